/*
 * Steps each alpha towards 1 or 0 by SpeedTrans, clamps it, and writes it to the object's graphic
 * if there is one.
 */
#include "frontend/menu/scene_fades.h"

#include <algorithm>

#include "platform/ui/graphic.h"

namespace game {

void TransisionScene::FixedUpdate() {
    Transparent =
        Transition ? std::min(Transparent + SpeedTrans, 1.0f) : std::max(Transparent - SpeedTrans, 0.0f);
    if (auto* g = GetComponent<eng::Graphic>()) g->color = eng::Color::Black().WithAlpha(Transparent);
}

void transitionInScene::FixedUpdate() {
    if (Transition) {
        const float t = Transparent + SpeedTrans;
        if (t >= 1) {
            Transparent = 1;
        } else {
            Transparent = t;
            // Looks one step ahead: with SpeedTrans 0.25 the flash turns back at 0.75, as 0.75 +
            // 0.25 exceeds 0.9.
            if (t + SpeedTrans > 0.9f && !OneTime) Transition = false;
        }
    } else {
        Transparent = std::max(Transparent - SpeedTrans, 0.0f);
    }
    if (auto* g = GetComponent<eng::Graphic>()) g->color = g->color.WithAlpha(Transparent);
}

}  // namespace game

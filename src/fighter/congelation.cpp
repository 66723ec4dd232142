/*
 * Holds a fighter rigid for a count of physics steps. ActivCongel records the pose and disables
 * the components Frozen lists; FixedUpdate then imposes the pose again, counts down, and at the
 * end disables itself and enables those components.
 */
#include "fighter/congelation.h"

#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/physics/physics.h"

namespace game {

std::vector<eng::Component*> congelation::Frozen() const {
    std::vector<eng::Component*> out;
    PlayerDirection* pd = charData ? charData->playerData : nullptr;
    if (!pd) return out;
    for (std::size_t k = 0; k < 2; ++k) {
        if (k < pd->corps.size()) out.push_back(pd->corps[k]);
        if (k < pd->pieds.size()) out.push_back(pd->pieds[k]);
        if (k < pd->jambes.size()) out.push_back(pd->jambes[k]);
    }
    out.push_back(pd);
    return out;
}

void congelation::ActivCongel(int time) {
    SetEnabled(true);
    TimeCongel = time;
    if (charData && !charData->allRb.empty()) {
        const auto& bodies = charData->allRb;
        relativeRot.assign(bodies.size(), 0);
        for (std::size_t i = 0; i < bodies.size(); ++i)
            relativeRot[i] = bodies[i]->rotation() - bodies[0]->rotation();
    }
    for (auto* c : Frozen())
        if (c) c->SetEnabled(false);
}

void congelation::FixedUpdate() {
    if (charData && !charData->allRb.empty()) {
        const auto& bodies = charData->allRb;
        // The first body leads. If it began at 10 degrees and another at 40, the stored offset is
        // 30; once the first reaches 25, the other is turned to 55.
        const float base = bodies[0]->rotation();
        for (std::size_t i = 0; i < bodies.size() && i < relativeRot.size(); ++i)
            bodies[i]->MoveRotation(base + relativeRot[i]);
    }
    // A time of 3 ends on the third step; 0 or less ends on the first.
    TimeCongel -= 1;
    if (TimeCongel <= 0) {
        SetEnabled(false);
        for (auto* c : Frozen())
            if (c) c->SetEnabled(true);
    }
}

}  // namespace game

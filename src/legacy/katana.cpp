/*
 * Runs two countdowns from one flick: Cooldown until the next power and FireCooldown for the
 * burning blade. The burn works by scaling maniment, the value handed to CountPushRead() on each
 * tick.
 */
#include "legacy/katana.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game::legacy {

void katana::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    DetachAll(ob);
}

void katana::FixedUpdate() {
    direction = CountPushRead(Cooldown, rb, direction, maniment);
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (symboleUlt) symboleUlt->color = ReadyColour(isBlue);
    }
    if (FireCooldown >= 1) {
        FireCooldown -= 1;
        // Set to 150 after this countdown, it reaches 2 exactly 148 ticks later. It then runs on
        // to 0 without matching again.
        if (FireCooldown == kBurnEndsAt) {
            if (symboleUlt) symboleUlt->color = colours::kWhite;
            maniment /= kBurnSwing;
            Show(fire, false);
        }
    }
    if (directionChosen) {
        PlayPower();
        Cooldown = kCooldown;
        directionChosen = false;
        Show(fire, true);
        FireCooldown = kBurnTicks;
        // Must be undone by exactly one division above; a second start during a burn would leave
        // the swing too strong.
        maniment *= kBurnSwing;
        if (Dragon) Launch(*Dragon, transform().position(), transform().rotation(), Power);
        if (symboleUlt) symboleUlt->color = colours::kFadedWhite;
    }
}

}  // namespace game::legacy

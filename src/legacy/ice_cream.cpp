/*
 * Counts a cooldown, reads the stick and, on a flick, relaunches one reused block from the
 * weapon's position.
 */
#include "legacy/ice_cream.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

void IceCream::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    if (symboleUlt) symboleUlt->color = Ready();
    DetachAll(ob);
}

void IceCream::FixedUpdate() {
    direction = CountPushRead(Cooldown, rb, direction, maniment);
    // Keeps the last non-zero reading, so the throw has a direction even if the stick reads zero
    // on the firing tick.
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (symboleUlt) symboleUlt->color = Ready();
    }
    if (!directionChosen) return;
    PlayPower();
    Cooldown = kCooldown;
    directionChosen = false;
    if (Montagne) {
        Launch(*Montagne, transform().position(), transform().rotation() + 180, Power * kThrow);
        // The block is reused, so its collider is switched on at each throw, whatever state the
        // last one left it in.
        if (auto* c = Montagne->GetComponent<eng::Collider2D>()) c->SetEnabled(true);
    }
    if (symboleUlt) symboleUlt->color = colours::kWhite;
}

}  // namespace game::legacy

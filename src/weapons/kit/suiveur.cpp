/*
 * Eases an object towards its target, slowing as the gap closes.
 */
#include "weapons/kit/suiveur.h"

#include "platform/core/world.h"

namespace game {

void suiveur::FixedUpdate() {
    eng::GameObject* target = Joueur.get();
    if (!target) return;
    const eng::Vec3 at = target->transform().position();
    eng::Vec3 p = transform().position();
    // At speed 2 a gap of 3 gives 6 units per second, or 0.12 in a 0.02 s step.
    xpos = speed * (at.x - p.x);
    ypos = speed * (delay + at.y - p.y);
    const float dt = eng::Time::fixedDeltaTime();
    transform().SetPosition({p.x + xpos * dt, p.y + ypos * dt, p.z});
}

}  // namespace game

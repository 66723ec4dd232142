/*
 * Pushes the weapon's body along the aim with a force scaled by the tick length, shows the ready
 * colour from the start and carries the body reference over to clones.
 */
#include "weapons/melee/icecream/icecream.h"

#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace game {

void IceCreamCont::Start() {
    WeaponController::Start();
    ShowReadyColour();
}

void IceCreamCont::AimForce() {
    if (rbIceCream) rbIceCream->AddForce(direction * (maniment * eng::Time::fixedDeltaTime()));
}

void IceCreamCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(rbIceCream);
}

}  // namespace game

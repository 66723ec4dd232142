/*
 * Turns a weapon number into a controller bound to a fighter's limb, reads the held number back,
 * and draws a random number from the built weapons in the list.
 */
#include "weapons/arming.h"

#include <vector>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/weapon_registry.h"

namespace game {

WeaponController* ArmFighter(eng::World& world, const ArmRequest& r) {
    const std::string_view name = WeaponTemplateName(r.weaponNumber);
    if (name.empty() || !r.fighter || !r.owner || !r.limb) return nullptr;
    eng::GameObject* obj = world.Instantiate(name, r.fighter);
    auto* controller = obj ? obj->GetComponent<WeaponController>() : nullptr;
    if (!controller) return nullptr;
    // HeldWeaponNumber reads the number back from this field.
    controller->weaponNumber = r.weaponNumber;
    controller->InitWeapon(r.limb, 0, r.owner, r.team, r.part);
    return controller;
}

int HeldWeaponNumber(const eng::GameObject& fighter) {
    // A controller whose object is already destroyed is passed over, so a weapon on its way out
    // does not count as held.
    for (const auto* c : fighter.GetComponentsInChildren<WeaponController>(true))
        if (!c->gameObject()->isDestroyed()) return c->weaponNumber;
    return 0;
}

int StandInWeapon(bool singleLimbOnly) {
    std::vector<int> built;
    for (const WeaponEntry& e : WeaponList())
        if (e.built() && (!singleLimbOnly || e.family->claim == LimbClaim::SingleLimb))
            built.push_back(e.number);
    if (built.empty()) return 0;
    // The index holds only because Range leaves out its upper bound: three built weapons give 0, 1
    // or 2.
    return built[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(built.size())))];
}

}  // namespace game

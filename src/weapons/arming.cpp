#include "weapons/arming.h"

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
    controller->weaponNumber = r.weaponNumber;
    controller->InitWeapon(r.limb, 0, r.owner, r.team, r.part);
    return controller;
}

int HeldWeaponNumber(const eng::GameObject& fighter) {
    for (const auto* c : fighter.GetComponentsInChildren<WeaponController>(true))
        if (!c->gameObject()->isDestroyed()) return c->weaponNumber;
    return 0;
}

}  // namespace game

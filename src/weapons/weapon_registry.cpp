#include "weapons/weapon_registry.h"

#include <array>
#include <string>

#include "platform/core/world.h"
#include "weapons/framework/impact_burst.h"
#include "weapons/framework/sword_template.h"

namespace game {

namespace {
// One line per weapon family, by weapon number.
constexpr std::array kWeapons{
    WeaponEntry{1, kSwordTemplate, RegisterSwordTemplates},
};
}  // namespace

std::span<const WeaponEntry> WeaponList() {
    return kWeapons;
}

std::string_view WeaponTemplateName(int weaponNumber) {
    for (const auto& w : kWeapons)
        if (w.number == weaponNumber) return w.templateName;
    return {};
}

void RegisterWeaponTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kImpactBurstTemplate), BuildImpactBurst);
    for (const auto& w : kWeapons) w.registerTemplates(world);
}

}  // namespace game

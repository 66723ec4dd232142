// The wheels' object template and data: "Wheels" (weapon 45), two rubber wheels with steel rims,
// one under each foot, each trailing sparks in the ride's ready colour.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kWheelsTemplate = "Wheels";

namespace wheels {
inline constexpr float kRadius = 0.3f;
// Each wheel's contact damage.
inline constexpr float kDamage = 0.12f;
}  // namespace wheels

const WeaponData& WheelsWeaponData();

eng::GameObject* BuildWheels(eng::World& world);
void RegisterWheelsTemplates(eng::World& world);

// One wheel, its hub at parent's origin.
void DrawWheels(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kWheelsFamily{kWheelsTemplate, RegisterWheelsTemplates, DrawWheels,
                                            LimbClaim::TwoFeet};

}  // namespace game

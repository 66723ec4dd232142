// The staff's object template and data: "Staff" (weapon 34), a long wooden staff with metal caps,
// held in both hands, with a band in the middle that shows the ready colour.
//
// The staff lies along its own x axis, which is the way it grows: the first hand's grip is at its
// origin, the second hand's a little further along it.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kStaffTemplate = "Staff";

namespace staff {
// Along the staff from the first hand's grip: its ends and the second hand's grip.
inline constexpr float kBack = -1.5f;
inline constexpr float kFront = 2.1f;
inline constexpr float kSecondGrip = 0.7f;
inline constexpr float kDamage = 0.14f;
}  // namespace staff

const WeaponData& StaffWeaponData();

eng::GameObject* BuildStaff(eng::World& world);
void RegisterStaffTemplates(eng::World& world);

// The staff upright, the first hand's grip at parent's origin.
void DrawStaff(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kStaffFamily{kStaffTemplate, RegisterStaffTemplates, DrawStaff,
                                           LimbClaim::TwoHands};

}  // namespace game

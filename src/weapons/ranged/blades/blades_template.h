// The twin blades' object template and data: "Blades" (weapon 40), two steel blades with dark
// grips, one held in each hand, a charge ring that follows the holder's head, the electric line
// and the electric bar between the blades in the owner's team colour.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kBladesTemplate = "Blades";

namespace blades {
inline constexpr float kReturnSpeed = 1;
inline constexpr float kLaunchSpeed = 12;
inline constexpr float kBladeDamage = 0.12f;
// The electric bar's damage by body part, and its base length before the stretch.
inline constexpr float kElecDamage = 0.1f;
inline constexpr float kElecLength = 1.5f;
}  // namespace blades

const WeaponData& BladesWeaponData();

eng::GameObject* BuildBlades(eng::World& world);
void RegisterBladesTemplates(eng::World& world);

// One blade and its grip, the grip at parent's origin, the point up.
void DrawBlade(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kBladesFamily{kBladesTemplate, RegisterBladesTemplates, DrawBlade,
                                            LimbClaim::TwoHands};

}  // namespace game

// The boots' object templates and data: "Boots" (weapon 11), a pair of leather boots with iron
// soles, wisps of the kick's ready colour rising from each; "BootsThrust", the flame that burns on
// each boot while the kick drives it, in the owner's team colour; "BootsBlast", the explosion where
// a kicking boot lands.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;
struct ParticleConteneur;

inline constexpr std::string_view kBootsTemplate = "Boots";
inline constexpr std::string_view kBootsThrustTemplate = "BootsThrust";
inline constexpr std::string_view kBootsBlastTemplate = "BootsBlast";

namespace boots {
// The kick's run and cooldown, in ticks: it drives the boots for its first kKickTicks - 141.
inline constexpr int kKickTicks = 175;
inline constexpr int kKickCooldown = 230;
// The drive on each boot.
inline constexpr float kSpeedDash = 420;
// Contact damage of a boot, and the explosion's damage and reach.
inline constexpr float kBootDamage = 0.07f;
inline constexpr float kBlastDamage = 0.2f;
inline constexpr float kBlastRadius = 1.9f;
inline constexpr int kBlastTicks = 16;
}  // namespace boots

const WeaponData& BootsWeaponData();
const ParticleConteneur& BootsEffects();

eng::GameObject* BuildBoots(eng::World& world);
void RegisterBootsTemplates(eng::World& world);

// One boot, its sole at parent's origin.
void DrawBoots(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kBootsFamily{kBootsTemplate, RegisterBootsTemplates, DrawBoots,
                                           LimbClaim::TwoFeet};

}  // namespace game

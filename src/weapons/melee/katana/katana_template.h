// The katana's object templates and data: "Katana" (weapon 14), a curved steel blade with a round
// guard and a long wrapped grip for both hands, with its fire (shown at each use, in the team's
// colour) at the blade; and "KatanaSlash", the slash wave its ability throws.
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

inline constexpr std::string_view kKatanaTemplate = "Katana";
inline constexpr std::string_view kKatanaSlashTemplate = "KatanaSlash";

namespace katana {
inline constexpr float kTipHeight = 3.0f;
// The second hand's grip, below the first.
inline constexpr float kSecondGrip = -0.45f;
inline constexpr float kDamage = 0.26f;
inline constexpr float kSlashDamage = 0.18f;
// How long the fire and a slash wave last, in ticks.
inline constexpr int kFireTicks = 35;
inline constexpr int kSlashTicks = 40;
}  // namespace katana

const WeaponData& KatanaWeaponData();
const ParticleConteneur& KatanaEffects();

eng::GameObject* BuildKatana(eng::World& world);
eng::GameObject* BuildKatanaSlash(eng::World& world);
void RegisterKatanaTemplates(eng::World& world);

// The blade, guard and grip, the first hand's grip at parent's origin.
void DrawKatana(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kKatanaFamily{kKatanaTemplate, RegisterKatanaTemplates, DrawKatana,
                                            LimbClaim::TwoHands};

}  // namespace game

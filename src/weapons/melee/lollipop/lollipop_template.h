// The lollipop's object templates and data: "Lollipop" (weapon 38), a white stick with a round
// candy in the ready colour and a white swirl; "LollipopTrail", the sugar sparkles of the lunge;
// "LollipopCharge", the glow that swells on the candy while the wielder recoils; "LollipopBlast",
// the candy ball the recoil fires. The three effects are in the owner's team colour.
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

inline constexpr std::string_view kLollipopTemplate = "Lollipop";
inline constexpr std::string_view kLollipopTrailTemplate = "LollipopTrail";
inline constexpr std::string_view kLollipopChargeTemplate = "LollipopCharge";
inline constexpr std::string_view kLollipopBlastTemplate = "LollipopBlast";

namespace lollipop {
// The candy's height above the grip, the lollipop's contact damage and the blast's.
inline constexpr float kCandyHeight = 2.6f;
inline constexpr float kDamage = 0.1f;
inline constexpr float kBlastDamage = 0.22f;
// Ticks the blast flies.
inline constexpr int kBlastTicks = 45;
}  // namespace lollipop

const WeaponData& LollipopWeaponData();
// The lunge's trail, the recoil's charge and the blast, at entries 0, 1 and 2.
const ParticleConteneur& LollipopEffects();

eng::GameObject* BuildLollipop(eng::World& world);
void RegisterLollipopTemplates(eng::World& world);

// The stick, the candy and its swirl, the grip at parent's origin.
void DrawLollipop(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kLollipopFamily{kLollipopTemplate, RegisterLollipopTemplates, DrawLollipop};

}  // namespace game

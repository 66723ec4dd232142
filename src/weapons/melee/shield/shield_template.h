// The shield's object templates and data: "Shield" (weapon 22), a round shield with a steel rim,
// crossed bands and a boss over a face that shows the ready ability in its colour (gold for the
// growing charge, cyan for the throw, pink for the wave); "ShieldWave", a ring of force in the
// owner's team colour, thrown from the shield's face.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct ColorSheme;
struct WeaponData;
struct ParticleConteneur;

inline constexpr std::string_view kShieldTemplate = "Shield";
inline constexpr std::string_view kShieldWaveTemplate = "ShieldWave";

namespace shield {
// Ability numbers.
inline constexpr int kGrow = 0, kThrow = 1, kWave = 2;
// The shield's radius and its contact damage; the wave's damage.
inline constexpr float kRadius = 0.95f;
inline constexpr float kDamage = 0.07f;
inline constexpr float kWaveDamage = 0.1f;
// The shield's mass on the hand and in flight; the grow's ratio and charge speed.
inline constexpr float kMass = 0.1f;
inline constexpr float kFlightMass = 0.5f;
inline constexpr float kExpandRatio = 2;
inline constexpr float kChargeSpeed = 45;
}  // namespace shield

const WeaponData& ShieldWeaponData();
// The ability colours the face takes, by ability number.
const ColorSheme& ShieldColours();
// The wave, at entry 0: the shield passes its variant number to its abilities.
const ParticleConteneur& ShieldWaves();

eng::GameObject* BuildShield(eng::World& world);
void RegisterShieldTemplates(eng::World& world);

// The rim, the face, the bands and the boss, the grip at parent's origin.
void DrawShield(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kShieldFamily{kShieldTemplate, RegisterShieldTemplates, DrawShield};

}  // namespace game

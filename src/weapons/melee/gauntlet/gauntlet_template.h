// The gauntlet's object templates and data: "Gauntlet" (weapon 23), an armoured glove with a gem on
// its back in the colour of the ready power; its five power objects, each in the owner's team
// colour beside the power's own: "GauntletFlame" (red, a burning field above the glove),
// "GauntletBolt" (cyan, a bolt), "GauntletVortex" (magenta, a vortex that draws enemies in),
// "GauntletThorns" (green, a bramble of thorns) and "GauntletRay" (orange, a fast ray).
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

inline constexpr std::string_view kGauntletTemplate = "Gauntlet";
inline constexpr std::string_view kGauntletFlameTemplate = "GauntletFlame";
inline constexpr std::string_view kGauntletBoltTemplate = "GauntletBolt";
inline constexpr std::string_view kGauntletVortexTemplate = "GauntletVortex";
inline constexpr std::string_view kGauntletThornsTemplate = "GauntletThorns";
inline constexpr std::string_view kGauntletRayTemplate = "GauntletRay";

namespace gauntlet {
// Damage of each power's object, by power.
inline constexpr float kPowerDamage[5] = {0.1f, 0.1f, 0.08f, 0.12f, 0.14f};
// Ticks the fields last.
inline constexpr int kFieldTicks = 40;
}  // namespace gauntlet

const WeaponData& GauntletWeaponData();
// The five power objects, by power.
const ParticleConteneur& GauntletPowers();

eng::GameObject* BuildGauntlet(eng::World& world);
void RegisterGauntletTemplates(eng::World& world);

// The glove, the wrist at parent's origin, the knuckles up.
void DrawGauntlet(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kGauntletFamily{kGauntletTemplate, RegisterGauntletTemplates, DrawGauntlet};

}  // namespace game

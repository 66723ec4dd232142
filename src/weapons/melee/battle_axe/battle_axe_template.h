// The battle axe's object templates and data: "BattleAxe" (weapon 31), a long ash haft with an
// iron socket, a broad blade in the colour of the ability that is ready and a steel spike behind
// it; "BattleAxeShock", the shock the hit sets off at the head; "BattleAxeWave", the electric
// ring the thrown axe sets off where it first strikes; "BattleAxeWind", the gust the wind ability
// blows along the aim. Every effect is in the owner's team colour.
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
struct ColorSheme;

inline constexpr std::string_view kBattleAxeTemplate = "BattleAxe";
inline constexpr std::string_view kBattleAxeShockTemplate = "BattleAxeShock";
inline constexpr std::string_view kBattleAxeWaveTemplate = "BattleAxeWave";
inline constexpr std::string_view kBattleAxeWindTemplate = "BattleAxeWind";

namespace battle_axe {
// Ability numbers.
inline constexpr int kHit = 0, kThrow = 1, kWind = 2;
// Damage of the hit's shock and of the throw's shock wave.
inline constexpr float kShockDamage = 0.2f;
inline constexpr float kWaveDamage = 0.25f;
// Ticks the shock wave and the wind last.
inline constexpr int kWaveTicks = 22;
inline constexpr int kWindTicks = 45;
// The wind's push on enemy bodies.
inline constexpr float kWindForce = 80;
}  // namespace battle_axe

const WeaponData& BattleAxeWeaponData();
// The blade's colour for each ability.
const ColorSheme& BattleAxeAbilityColours();
// Each ability's effect list: its effect at entry 0.
const ParticleConteneur& BattleAxeEffects(int ability);

eng::GameObject* BuildBattleAxe(eng::World& world);
void RegisterBattleAxeTemplates(eng::World& world);

// The haft, the socket, the blade and the spike, the grip at parent's origin.
void DrawBattleAxe(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kBattleAxeFamily{kBattleAxeTemplate, RegisterBattleAxeTemplates, DrawBattleAxe};

}  // namespace game

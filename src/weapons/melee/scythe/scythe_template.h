// The scythe's object templates and data: "Scythe" (weapon 17), a dark curved blade on a long
// wooden handle held near its foot, the blade in the ready colour; and "ScytheCrescent", the
// crescent its ability throws, in the thrower's team colour.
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

inline constexpr std::string_view kScytheTemplate = "Scythe";
inline constexpr std::string_view kScytheCrescentTemplate = "ScytheCrescent";

namespace scythe {
// The handle's and the blade's x beside the body's axis, which the mirroring flips.
inline constexpr float kOffset = 0.12f;
inline constexpr float kLength = 3.2f;
inline constexpr float kDamage = 0.25f;
inline constexpr float kCrescentDamage = 0.18f;
inline constexpr int kCrescentTicks = 45;
}  // namespace scythe

const WeaponData& ScytheWeaponData();
const ParticleConteneur& ScytheEffects();

eng::GameObject* BuildScythe(eng::World& world);
eng::GameObject* BuildScytheCrescent(eng::World& world);
void RegisterScytheTemplates(eng::World& world);

// The handle and blade, the grip at parent's origin.
void DrawScythe(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kScytheFamily{kScytheTemplate, RegisterScytheTemplates, DrawScythe};

}  // namespace game

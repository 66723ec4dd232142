// The pickaxe's object templates and data: "Pickaxe" (weapon 27), an iron pick head on an ash
// handle, a ready light on the handle, and a follower above the fighter's head showing the ready
// ability's sign (an orange pick for the strike, a brown burst for the quake, grey pebbles for the
// rocks); "PickaxeGrit", the trail of the strike; "PickaxeQuake", the burst of rocks at the head;
// "PickaxeRock", a thrown rock. The effects carry the owner's team colour.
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

inline constexpr std::string_view kPickaxeTemplate = "Pickaxe";
inline constexpr std::string_view kPickaxeGritTemplate = "PickaxeGrit";
inline constexpr std::string_view kPickaxeQuakeTemplate = "PickaxeQuake";
inline constexpr std::string_view kPickaxeRockTemplate = "PickaxeRock";

namespace pickaxe {
// Ability numbers.
inline constexpr int kStrike = 0, kQuake = 1, kRocks = 2;
inline constexpr float kQuakeDamage = 0.08f;
inline constexpr float kRockDamage = 0.1f;
inline constexpr int kQuakeTicks = 25;
// The follower floats this high above the head.
inline constexpr float kSignHeight = 2.2f;
}  // namespace pickaxe

const WeaponData& PickaxeWeaponData();
// Each ability's effect list: its effect at entry 0.
const ParticleConteneur& PickaxeEffects(int ability);

eng::GameObject* BuildPickaxe(eng::World& world);
void RegisterPickaxeTemplates(eng::World& world);

// The handle and the head, the grip at parent's origin.
void DrawPickaxe(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kPickaxeFamily{kPickaxeTemplate, RegisterPickaxeTemplates, DrawPickaxe};

}  // namespace game

// The potion's object templates and data: "Potion" (weapon 35), a round glass flask held by its
// neck with a label that shows the power drawn, "PotionPunch", the burst a giant's punch leaves
// where it lands, and "PotionBomb", the flask-shaped bomb of its throw, with its vapour and its
// splash in the owner's team colour.
//
// Power 0 is the giant potion (5 s of growth, punches for the whole run), power 1 the throw of
// potion bombs, which burn a short fuse that hits cut short.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kPotionTemplate = "Potion";
inline constexpr std::string_view kPotionPunchTemplate = "PotionPunch";
inline constexpr std::string_view kPotionBombTemplate = "PotionBomb";

namespace potion {
inline constexpr int kGiant = 0;
inline constexpr int kBombs = 1;
// The giant's run: a punch every 20 ticks, ending a little before the growth so that a giant
// may still throw a big bomb.
inline constexpr int kGiantTicks = 180;
inline constexpr float kPunchSpeed = 26;
inline constexpr float kFlaskDamage = 0.12f;
inline constexpr float kPunchDamage = 0.14f;
inline constexpr int kPunchBurstTicks = 14;
// The bombs.
inline constexpr int kFuse = 75;
inline constexpr float kSplashDamage = 0.28f;
inline constexpr int kSplashTicks = 20;
inline constexpr float kThrowSpeed = 8.5f;
inline constexpr int kPool = 3;
}  // namespace potion

const WeaponData& PotionWeaponData();

eng::GameObject* BuildPotion(eng::World& world);
eng::GameObject* BuildPotionPunch(eng::World& world);
eng::GameObject* BuildPotionBomb(eng::World& world);

void RegisterPotionTemplates(eng::World& world);

// The flask, held by its neck at parent's origin, its body up.
void DrawPotion(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kPotionFamily{kPotionTemplate, RegisterPotionTemplates, DrawPotion};

}  // namespace game

// The bazooka's object templates and data: "Bazooka" (weapon 26), a green tube held at its grip,
// its muzzle down its own -y; "BazookaRocket", the rocket of its repeating shot, which bursts in
// the owner's team colour where it ends; "Banana", the banana of its special ability; and
// "BazookaFlow", the smoke at the muzzle when a banana leaves.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kBazookaTemplate = "Bazooka";
inline constexpr std::string_view kBazookaRocketTemplate = "BazookaRocket";
inline constexpr std::string_view kBananaTemplate = "Banana";
inline constexpr std::string_view kBazookaFlowTemplate = "BazookaFlow";

namespace bazooka {
inline constexpr int kRepeatTicks = 45;
inline constexpr int kRockets = 4;
inline constexpr float kRocketSpeed = 2.4f;
inline constexpr float kRocketRecoil = -10;
inline constexpr float kBlastDamage = 0.16f;
inline constexpr int kRocketLife = 80;
// The banana's run (long enough for the rocket jump's 9 ticks) and cooldown.
inline constexpr int kBananaTicks = 12;
inline constexpr int kBananaCooldown = 150;
inline constexpr int kBananas = 3;
inline constexpr float kStunSeconds = 1.5f;
// The banana leaves against the ability aim: a negative speed (and recoil) sends it where the
// stick is pushed, out of the muzzle.
inline constexpr float kBananaSpeed = -4;
inline constexpr float kBananaRecoil = -30;
inline constexpr float kManiement = 800;
// The muzzle, down the tube's -y.
inline constexpr float kMuzzle = 1.75f;
}  // namespace bazooka

const WeaponData& BazookaWeaponData();

eng::GameObject* BuildBazooka(eng::World& world);

void RegisterBazookaTemplates(eng::World& world);

// The tube, grip and sight, the grip at parent's origin and the muzzle up.
void DrawBazooka(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kBazookaFamily{kBazookaTemplate, RegisterBazookaTemplates, DrawBazooka};

}  // namespace game

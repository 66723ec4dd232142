// The sabers' object template and data: "Sabers" (weapon 44, no menu caption), a curved steel
// blade in each hand with a gold guard whose gem shows the dash is ready, and on each blade the
// flow that glows in the owner's team colour while the dash winds up and strikes.
#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kSabersTemplate = "Sabers";

namespace saber {
inline constexpr int kWeaponNumber = 44;
// The blade's length, from the guard to the tip, and where the guard sits past the grip.
inline constexpr float kBladeLength = 2.1f;
inline constexpr float kBladeBase = 0.3f;
// Contact damage of a saber.
inline constexpr float kDamage = 0.2f;
// The dash's run and cooldown, in ticks.
inline constexpr int kDashTicks = 60;
inline constexpr int kDashCooldown = 150;
// The dash's forces and the sabers' set directions during it.
inline constexpr float kPropuls = 170;
inline constexpr float kDashPull = 25;
inline constexpr float kBras = 30;
inline constexpr float kRecul = 12;
inline constexpr eng::Vec2 kBladePos1{1, 0};
inline constexpr eng::Vec2 kBladePos2{-1, 0};
// The aim force on saber 2.
inline constexpr float kSpeedMain = 20;
}  // namespace saber

const WeaponData& SabersWeaponData();

eng::GameObject* BuildSabers(eng::World& world);
void RegisterSabersTemplates(eng::World& world);

// One saber, the grip at parent's origin and the blade pointing up.
void DrawSaber(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kSabersFamily{kSabersTemplate, RegisterSabersTemplates, DrawSaber,
                                            LimbClaim::TwoHands};

}  // namespace game

// The crossbow's object templates and data: "Crossbow" (weapon 36), a stock with a steel prod, its
// string and its sight; "CrossbowBolt", the bolt of its volleys, and "CrossbowBlastBolt", the
// heavy bolt of its second special ability, which bursts where it lands; "CrossbowSplinters",
// what a bolt leaves where it goes.
//
// The first special is the volley itself fired at once in multishot mode: a burst of bolts every
// 16 ticks with no stick. The second shoots a blast bolt (then multishot waits for the next
// volley).
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kCrossbowTemplate = "Crossbow";
inline constexpr std::string_view kCrossbowBoltTemplate = "CrossbowBolt";
inline constexpr std::string_view kCrossbowBlastBoltTemplate = "CrossbowBlastBolt";
inline constexpr std::string_view kCrossbowSplintersTemplate = "CrossbowSplinters";

namespace crossbow {
inline constexpr int kShotTime = 60;
// The volley's run (and the burst's), and the blast bolt's.
inline constexpr int kVolleyTicks = 120;
inline constexpr int kBlastTicks = 10;
inline constexpr int kBurstCooldown = 260;
inline constexpr int kBlastCooldown = 200;
inline constexpr int kBolts = 5;
inline constexpr float kBoltDamage = 0.2f;
inline constexpr float kBlastDamage = 0.3f;
inline constexpr int kBoltLife = 120;
// Shots leave against the ability aim: negative speeds (and recoil) send them where the stick is
// pushed, where the crossbow points.
inline constexpr float kBoltSpeed = -4.2f;
inline constexpr float kBlastBoltSpeed = -3.6f;
inline constexpr float kBlastRecoil = -30;
inline constexpr float kManiement = 650;
inline constexpr float kDash = 40;
}  // namespace crossbow

const WeaponData& CrossbowWeaponData();

eng::GameObject* BuildCrossbow(eng::World& world);

void RegisterCrossbowTemplates(eng::World& world);

// The stock and the prod, the grip at parent's origin and the crossbow facing up.
void DrawCrossbow(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kCrossbowFamily{kCrossbowTemplate, RegisterCrossbowTemplates, DrawCrossbow,
                                              LimbClaim::TwoHands};

}  // namespace game

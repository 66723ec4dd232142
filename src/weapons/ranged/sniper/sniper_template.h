// The sniper's object templates and data: "Sniper" (weapon 21), a long rifle held in both hands
// with its scope and crosshair; "SniperBullet", its bullet, a bright slug in the owner's team
// colour; and the bullet's explosion, made with it.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kSniperTemplate = "Sniper";
inline constexpr std::string_view kSniperBulletTemplate = "SniperBullet";

namespace sniper {
inline constexpr int kShotTicks = 10;
inline constexpr int kCooldown = 100;
inline constexpr int kPool = 3;
inline constexpr float kDamage = 0.3f;
inline constexpr float kBulletMass = 0.05f;
inline constexpr int kBulletLife = 90;
// The shot leaves against the ability aim: a negative speed (and recoil) sends it where the stick
// is pushed, where the rifle points.
inline constexpr float kSpeed = -3.5f;
inline constexpr float kRecoil = -40;
inline constexpr float kManiment = 900;
// The barrel's end and the second hand's grip, in the rifle's frame (the barrel along +y).
inline constexpr float kMuzzleHeight = 2.35f;
inline constexpr float kForeGrip = 0.95f;
}  // namespace sniper

const WeaponData& SniperWeaponData();

eng::GameObject* BuildSniper(eng::World& world);
eng::GameObject* BuildSniperBullet(eng::World& world);

void RegisterSniperTemplates(eng::World& world);

// The stock, barrel and scope, the grip at parent's origin and the barrel up.
void DrawSniper(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kSniperFamily{kSniperTemplate, RegisterSniperTemplates, DrawSniper,
                                            LimbClaim::TwoHands};

}  // namespace game

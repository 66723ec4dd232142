// The arm cannon's object templates and data: "ArmCannon" (weapon 32), a cannon held at its grip,
// its muzzle down its own -y, its body lit in the colour of the ability it holds; its pellets
// ("ArmCannonPellet"), the green ball and its flash ("ArmCannonGreenBall", "ArmCannonGreenFlash"),
// the laser, its charge glow and muzzle flash ("ArmCannonLaser", "ArmCannonLaserPrep") and the
// sticky plasma bolt ("ArmCannonPlasma"), which explodes where it ends.
//
// Abilities by number: 0 the green ball, 1 the red laser, 2 a shot of plasma bolts.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;
struct ColorSheme;

inline constexpr std::string_view kArmCannonTemplate = "ArmCannon";
inline constexpr std::string_view kArmCannonPelletTemplate = "ArmCannonPellet";
inline constexpr std::string_view kArmCannonPopTemplate = "ArmCannonPop";
inline constexpr std::string_view kArmCannonGreenBallTemplate = "ArmCannonGreenBall";
inline constexpr std::string_view kArmCannonGreenFlashTemplate = "ArmCannonGreenFlash";
inline constexpr std::string_view kArmCannonLaserTemplate = "ArmCannonLaser";
inline constexpr std::string_view kArmCannonLaserPrepTemplate = "ArmCannonLaserPrep";
inline constexpr std::string_view kArmCannonPlasmaTemplate = "ArmCannonPlasma";

namespace arm_cannon {
inline constexpr int kRepeatTicks = 14;
inline constexpr int kPellets = 6;
inline constexpr float kPelletDamage = 0.07f;
inline constexpr float kPelletSpeed = 1.6f;
inline constexpr int kPelletLife = 45;
inline constexpr float kGreenDamage = 0.24f;
inline constexpr float kLaserDamage = 0.32f;
inline constexpr float kPlasmaDamage = 0.26f;
// The laser's run: the brace and the shot; the plasma's fuse once stuck and its flight.
inline constexpr int kLaserTicks = 45;
inline constexpr int kPlasmaFuse = 45;
inline constexpr int kPlasmaFlight = 120;
// Shots leave against the ability aim: negative speeds (and recoils) send them where the stick is
// pushed, where the cannon points.
inline constexpr float kGreenSpeed = -2.4f;
inline constexpr float kLaserSpeed = -8;
inline constexpr float kPlasmaSpeed = -2.6f;
inline constexpr float kLaserPull = 30;
inline constexpr float kManiement = 750;
inline constexpr float kMuzzle = 1.45f;
}  // namespace arm_cannon

const WeaponData& ArmCannonWeaponData();
const ColorSheme& ArmCannonColours();

eng::GameObject* BuildArmCannon(eng::World& world);

void RegisterArmCannonTemplates(eng::World& world);

// The cannon, the grip at parent's origin and the muzzle up.
void DrawArmCannon(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kArmCannonFamily{kArmCannonTemplate, RegisterArmCannonTemplates, DrawArmCannon};

}  // namespace game

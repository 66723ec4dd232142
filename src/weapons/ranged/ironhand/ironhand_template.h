// The object templates and data of the iron hand and the lantern.
//
// "IronHand" (weapon 29): a steel gauntlet held at its cuff, pointing along the aim, a gem on its
// back showing the power drawn. Its effects, in the owner's team colour:
//   "IronHandFlame": the flame at the palm (power 0), which re-fires "IronHandFireball";
//   "IronHandJet": the jet at the palm (power 1);
//   "IronHandLaser": the laser bolt (power 2).
//
// "Lantern" (weapon 39): a brass lantern held out by its ring, its flame showing the power drawn:
//   "LanternFire": a fire shot (power 0);
//   "LanternWisp": a ring of flame burning round the lantern (power 1);
//   "LanternLaser": a laser bolt (power 2).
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
struct ParticleConteneur;

inline constexpr std::string_view kIronHandTemplate = "IronHand";
inline constexpr std::string_view kIronHandFlameTemplate = "IronHandFlame";
inline constexpr std::string_view kIronHandFireballTemplate = "IronHandFireball";
inline constexpr std::string_view kIronHandJetTemplate = "IronHandJet";
inline constexpr std::string_view kIronHandLaserTemplate = "IronHandLaser";
inline constexpr std::string_view kLanternTemplate = "Lantern";
inline constexpr std::string_view kLanternFireTemplate = "LanternFire";
inline constexpr std::string_view kLanternWispTemplate = "LanternWisp";
inline constexpr std::string_view kLanternLaserTemplate = "LanternLaser";

namespace ironhand {
inline constexpr float kLaserSpeed = 1.6f;
inline constexpr float kFireSpeed = 1.1f;
inline constexpr float kManiement = 900;
inline constexpr float kLaserDamage = 0.14f;
inline constexpr float kFireballDamage = 0.07f;
inline constexpr float kFlameDamage = 0.06f;
inline constexpr float kJetDamage = 0.04f;
// Ticks the flame and the jet burn.
inline constexpr int kFlameLife = 60;
inline constexpr int kJetLife = 45;
}  // namespace ironhand

namespace lantern {
inline constexpr float kLaserSpeed = 1.6f;
inline constexpr float kFireSpeed = 1.3f;
inline constexpr float kManiement = 800;
inline constexpr float kLaserDamage = 0.14f;
inline constexpr float kFireDamage = 0.12f;
inline constexpr float kWispDamage = 0.07f;
inline constexpr int kWispLife = 70;
}  // namespace lantern

const WeaponData& IronHandWeaponData();
const WeaponData& LanternWeaponData();
const ColorSheme& IronHandColours();
const ColorSheme& LanternColours();

eng::GameObject* BuildIronHand(eng::World& world);
eng::GameObject* BuildLantern(eng::World& world);
void RegisterIronHandTemplates(eng::World& world);
void RegisterLanternTemplates(eng::World& world);

// The gauntlet, the cuff at parent's origin, the fingers along +x.
void DrawIronHand(eng::World& world, eng::GameObject& parent);
// The lantern, the ring at parent's origin, held out along +x.
void DrawLantern(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kIronHandFamily{kIronHandTemplate, RegisterIronHandTemplates, DrawIronHand};
inline constexpr WeaponFamily kLanternFamily{kLanternTemplate, RegisterLanternTemplates, DrawLantern};

}  // namespace game

// The laser sword's object templates and data: "LaserSword" (weapon 25), a dark metal hilt with a
// glowing cyan blade and three glyphs on the pommel, one lit for the ability that is ready (a blue
// ring for the force shot, a yellow bolt for the electric shot, a magenta diamond for the throw);
// "LaserSwordForce", a crescent of force in the owner's team colour; "LaserSwordSpark", a
// crackling ball of lightning with a team-coloured halo.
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

inline constexpr std::string_view kLaserSwordTemplate = "LaserSword";
inline constexpr std::string_view kLaserSwordForceTemplate = "LaserSwordForce";
inline constexpr std::string_view kLaserSwordSparkTemplate = "LaserSwordSpark";

namespace laser_sword {
// Ability numbers.
inline constexpr int kForceShot = 0, kElectricShot = 1, kThrow = 2;
// Damage of the blade, of the force shot and of the electric shot.
inline constexpr float kBladeDamage = 0.06f;
inline constexpr float kForceDamage = 0.12f;
inline constexpr float kSparkDamage = 0.1f;
// The tip, where the shots leave.
inline constexpr float kTipHeight = 3.1f;
}  // namespace laser_sword

const WeaponData& LaserSwordWeaponData();
// The two shots: the force shot at entry 0, the electric shot at entry 1.
const ParticleConteneur& LaserSwordShots();

eng::GameObject* BuildLaserSword(eng::World& world);
void RegisterLaserSwordTemplates(eng::World& world);

// The hilt and the blade, the grip at parent's origin.
void DrawLaserSword(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kLaserSwordFamily{kLaserSwordTemplate, RegisterLaserSwordTemplates,
                                                DrawLaserSword};

}  // namespace game

// The gun's object templates and data: "Gun" (weapon 4), a dark steel pistol held at its grip,
// "GunBullet", the bullet of its repeating shot and of its fan, in the owner's team colour, and
// "GunBulletPop", the spark a bullet leaves where it hits.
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

inline constexpr std::string_view kGunTemplate = "Gun";
inline constexpr std::string_view kGunBulletTemplate = "GunBullet";
inline constexpr std::string_view kGunBulletPopTemplate = "GunBulletPop";

namespace gun {
// Ticks between the shots of a held stick.
inline constexpr int kRepeatTicks = 12;
// Bullets of the repeating shot that may fly at once, and in the fan.
inline constexpr int kShotPool = 6;
inline constexpr int kFanBullets = 5;
inline constexpr float kFanAngle = 11;
// A bullet's damage, mass and life when it hits nothing.
inline constexpr float kBulletDamage = 0.09f;
inline constexpr float kBulletMass = 0.05f;
inline constexpr int kBulletLife = 45;
// Launch impulses. The fan's code sends its bullets against the ability aim: a negative speed
// (and recoil) sends them where the stick is pushed, where the gun points.
inline constexpr float kShotSpeed = 1.9f;
inline constexpr float kFanSpeed = -1.25f;
inline constexpr float kFanRecoil = -25;
inline constexpr float kShotRecoil = -6;
inline constexpr float kManiement = 700;
// The muzzle, at the end of the barrel, in the gun's frame (the barrel points along +y).
inline constexpr float kMuzzleHeight = 1.2f;
}  // namespace gun

const WeaponData& GunWeaponData();
const ParticleConteneur& GunEffects();

eng::GameObject* BuildGun(eng::World& world);
eng::GameObject* BuildGunBullet(eng::World& world);

void RegisterGunTemplates(eng::World& world);

// The slide, barrel, grip and trigger guard, the grip at parent's origin, the barrel up.
void DrawGun(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kGunFamily{kGunTemplate, RegisterGunTemplates, DrawGun};

}  // namespace game

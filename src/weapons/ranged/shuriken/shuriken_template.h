// The shuriken's object templates and data: "Shuriken" (weapon 28), a steel throwing star held in
// both hands with the two indicators above it (a small star for a throw, a flame for the dash),
// "ShurikenStar", the thrown star, and "ShurikenFire", the fire that burns at the weapon during
// the dash, both in the owner's team colour.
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

inline constexpr std::string_view kShurikenTemplate = "Shuriken";
inline constexpr std::string_view kShurikenStarTemplate = "ShurikenStar";
inline constexpr std::string_view kShurikenFireTemplate = "ShurikenFire";

namespace shuriken {
// WeaponData entries.
inline constexpr int kThrow = 0;
inline constexpr int kDash = 1;
// Stars in flight at once, their throw impulse, damage and life.
inline constexpr int kPool = 3;
inline constexpr float kThrowSpeed = 2.6f;
inline constexpr float kStarDamage = 0.1f;
inline constexpr int kStarLife = 60;
// The dash's push per tick and the fire's damage.
inline constexpr float kSpeedDash = 12;
inline constexpr float kFireDamage = 0.1f;
inline constexpr float kManiment = 400;
}  // namespace shuriken

const WeaponData& ShurikenWeaponData();
const ParticleConteneur& ShurikenStars();
const ParticleConteneur& ShurikenFire();

eng::GameObject* BuildShuriken(eng::World& world);
eng::GameObject* BuildShurikenStar(eng::World& world);
eng::GameObject* BuildShurikenFire(eng::World& world);
void RegisterShurikenTemplates(eng::World& world);

// The star, centred on parent's origin.
void DrawShuriken(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kShurikenFamily{kShurikenTemplate, RegisterShurikenTemplates, DrawShuriken,
                                              LimbClaim::TwoHands};

}  // namespace game

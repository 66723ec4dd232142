// The lance's object templates and data: "Lance" (weapon 20), a long jousting lance with a steel
// tip and a vamplate bearing its two indicators, held in both hands; "LanceSpark", the spark its
// first ability throws; and "LanceOrb", the electric orb its second ability shows at the tip.
//
// The lance lies along its own x axis, the tip towards negative x; the first hand's tie is at its
// origin, the second's further back.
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

inline constexpr std::string_view kLanceTemplate = "Lance";
inline constexpr std::string_view kLanceSparkTemplate = "LanceSpark";
inline constexpr std::string_view kLanceOrbTemplate = "LanceOrb";

namespace lance {
inline constexpr float kButt = 1.3f;
inline constexpr float kSecondTie = 0.9f;
inline constexpr float kDamage = 0.24f;
inline constexpr float kSparkDamage = 0.15f;
inline constexpr float kOrbDamage = 0.2f;
inline constexpr int kSparkTicks = 45;
inline constexpr int kOrbTicks = 50;
}  // namespace lance

const WeaponData& LanceWeaponData();
const ParticleConteneur& LanceSparkEffects();
const ParticleConteneur& LanceOrbEffects();

eng::GameObject* BuildLance(eng::World& world);
eng::GameObject* BuildLanceSpark(eng::World& world);
eng::GameObject* BuildLanceOrb(eng::World& world);
void RegisterLanceTemplates(eng::World& world);

// The lance upright, the first hand's tie at parent's origin.
void DrawLance(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kLanceFamily{kLanceTemplate, RegisterLanceTemplates, DrawLance,
                                           LimbClaim::TwoHands};

}  // namespace game

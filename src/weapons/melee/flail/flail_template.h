// The flail's object templates and data: "Flail" (weapon 6), a spiked iron ball on a chain tied
// to the hand, and the two explosions its ability sets off at the ball, "FlailBlast" (a burst
// that hurts the enemies in it) and "FlailShock" (a ring that swells and throws them out), both
// in the owner's team colour.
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

inline constexpr std::string_view kFlailTemplate = "Flail";
inline constexpr std::string_view kFlailBlastTemplate = "FlailBlast";
inline constexpr std::string_view kFlailShockTemplate = "FlailShock";

namespace flail {
// The chain's length, from the hand to the ball's centre.
inline constexpr float kChain = 3.0f;
inline constexpr float kBallRadius = 0.5f;
// The ball's contact damage and the two explosions' damage.
inline constexpr float kDamage = 0.3f;
inline constexpr float kBlastDamage = 0.35f;
inline constexpr float kShockDamage = 0.15f;
// Ticks the explosions last.
inline constexpr int kBlastTicks = 20;
}  // namespace flail

const WeaponData& FlailWeaponData();
const ParticleConteneur& FlailEffects();

eng::GameObject* BuildFlail(eng::World& world);
eng::GameObject* BuildFlailBlast(eng::World& world);
eng::GameObject* BuildFlailShock(eng::World& world);
void RegisterFlailTemplates(eng::World& world);

// The chain and the ball, the chain's end at parent's origin and the flail hanging up.
void DrawFlail(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kFlailFamily{kFlailTemplate, RegisterFlailTemplates, DrawFlail};

}  // namespace game

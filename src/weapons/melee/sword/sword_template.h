// The sword's object templates and data: "Sword" (weapon 1), a steel blade held at its grip, and
// "SwordTrail", the ribbon its dash leaves, in the owner's team colour.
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

inline constexpr std::string_view kSwordTemplate = "Sword";
inline constexpr std::string_view kSwordTrailTemplate = "SwordTrail";

namespace sword {
// The blade's length from the grip (the hinge point, the object's origin) to the tip.
inline constexpr float kTipHeight = 2.75f;
// The sword's contact damage and dash speed.
inline constexpr float kDamage = 0.28f;
inline constexpr float kDashSpeed = 45;
}  // namespace sword

const WeaponData& SwordWeaponData();
const ParticleConteneur& SwordEffects();

eng::GameObject* BuildSword(eng::World& world);
eng::GameObject* BuildSwordTrail(eng::World& world);

// Registers both templates with the world.
void RegisterSwordTemplates(eng::World& world);

// The blade, guard, grip and pommel, the grip at parent's origin.
void DrawSword(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kSwordFamily{kSwordTemplate, RegisterSwordTemplates, DrawSword};

}  // namespace game

// The hammer's object templates and data: "Hammer" (weapon 2), an iron head on a wooden handle
// held at its grip, with a gauge across the head, and "HammerSpin", the whirl its spin leaves.
//
// The head is the weapon's root. Its own frame is turned a quarter turn from the handle: its x
// axis runs from the head down the handle to the grip, its y axis across the head, which is the
// way the spin pushes it round.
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

inline constexpr std::string_view kHammerTemplate = "Hammer";
inline constexpr std::string_view kHammerSpinTemplate = "HammerSpin";

namespace hammer {
// From the grip: the head's centre and the handle's centre.
inline constexpr float kHeadReach = 2.35f;
inline constexpr float kHandleCentre = 1.0f;
// The head's and the handle's contact damage.
inline constexpr float kDamage = 0.3f;
inline constexpr float kHandleDamage = 0.12f;
}  // namespace hammer

const WeaponData& HammerWeaponData();
const ParticleConteneur& HammerEffects();

eng::GameObject* BuildHammer(eng::World& world);
eng::GameObject* BuildHammerSpin(eng::World& world);
void RegisterHammerTemplates(eng::World& world);

// The handle and the head, the grip at parent's origin and the hammer pointing up.
void DrawHammer(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kHammerFamily{kHammerTemplate, RegisterHammerTemplates, DrawHammer};

}  // namespace game

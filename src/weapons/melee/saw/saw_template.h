// The circular saw's object template and data: "CircularSaw" (weapon 18), a steel disc with
// slanted teeth turning at the top of a short handle held at its grip.
//
// The disc is the weapon's root (it carries the grow ability and its collider); the handle, a
// body of its own under the disc, carries the grip hinge, and the disc turns on a motorised
// hinge to the handle.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kCircularSawTemplate = "CircularSaw";

namespace saw {
// From the grip: the disc's centre and the handle's centre.
inline constexpr float kDiscReach = 1.75f;
inline constexpr float kHandleCentre = 0.6f;
// The disc's and the handle's contact damage.
inline constexpr float kDamage = 0.22f;
inline constexpr float kHandleDamage = 0.08f;
inline constexpr int kTeeth = 8;
}  // namespace saw

const WeaponData& CircularSawWeaponData();

eng::GameObject* BuildCircularSaw(eng::World& world);
void RegisterCircularSawTemplates(eng::World& world);

// The handle and the disc, the grip at parent's origin and the saw pointing up.
void DrawCircularSaw(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kCircularSawFamily{kCircularSawTemplate, RegisterCircularSawTemplates,
                                                 DrawCircularSaw};

}  // namespace game

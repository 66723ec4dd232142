// The grapple's object template and data: "Grapple" (weapon 3), a steel launcher held at its grip
// with a hook at its mouth, the flying hook (with its rope) under it, shot in the
// owner's team colour.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kGrappleTemplate = "Grapple";

namespace grapple {
// The launcher's mouth, where the home hook sits and the rope starts, above the grip.
inline constexpr float kMouthY = 1.25f;
// The pull on the holder's limb (negative: towards the hook) and the launch impulse factor.
inline constexpr float kPull = -22;
inline constexpr float kShootForce = 9;
// Contact damage of the launcher, the home hook and the flying hook.
inline constexpr float kLauncherDamage = 0.05f;
inline constexpr float kHookDamage = 0.12f;
}  // namespace grapple

const WeaponData& GrappleWeaponData();

eng::GameObject* BuildGrapple(eng::World& world);
void RegisterGrappleTemplates(eng::World& world);

// The launcher and the home hook, the grip at parent's origin, the mouth up.
void DrawGrapple(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kGrappleFamily{kGrappleTemplate, RegisterGrappleTemplates, DrawGrapple};

}  // namespace game

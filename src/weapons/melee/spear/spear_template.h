// The spear's object template and data: "Spear" (weapon 24), a long spear whose head end is the
// weapon's root and whose shaft, a second body welded to it, carries the hinge to the hand. The
// spearhead shows which thrust is ready: the weak one's colour, then the strong one's.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kSpearTemplate = "Spear";

namespace spear {
// Contact damage of the head and of the shaft.
inline constexpr float kHeadDamage = 0.12f;
inline constexpr float kShaftDamage = 0.04f;
// Where the spear ends, from the grip (the hinge's point at rest), along the spear.
inline constexpr float kTipHeight = 2.1f;
inline constexpr float kButt = -3.5f;
}  // namespace spear

// ActiveDuration[0], Cooldown[0], and the ready colours of the weak and the strong thrust.
const WeaponData& SpearWeaponData();

eng::GameObject* BuildSpear(eng::World& world);

void RegisterSpearTemplates(eng::World& world);

// The spearhead, collar, shaft and butt, the grip at parent's origin.
void DrawSpear(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kSpearFamily{kSpearTemplate, RegisterSpearTemplates, DrawSpear};

}  // namespace game

// The whip's object template and data: "Whip" (weapon 46), a wooden handle with a coloured wrap and
// a tapering leather lash of hinged segments ending in a pale tip.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;
struct ColorSheme;

inline constexpr std::string_view kWhipTemplate = "Whip";

namespace whip {
// The lash: this many segments of this length, hanging from the top of the handle.
inline constexpr int kSegments = 9;
inline constexpr float kSegmentLength = 0.4f;
// The segments from this one out, and the tip, hurt what they strike.
inline constexpr int kFirstStriking = 4;
inline constexpr float kDamage = 0.07f;
// The aim force factor on the handle.
inline constexpr float kManiement = 1400;
}  // namespace whip

// The whip has no ability: no durations, cooldowns or ready colours.
const WeaponData& WhipWeaponData();
// The handle's three colours.
const ColorSheme& WhipColours();

eng::GameObject* BuildWhip(eng::World& world);
void RegisterWhipTemplates(eng::World& world);

// The handle and the lash in a gentle curve, the grip at parent's origin, pointing up.
void DrawWhip(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kWhipFamily{kWhipTemplate, RegisterWhipTemplates, DrawWhip};

}  // namespace game

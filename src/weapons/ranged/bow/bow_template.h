// The bow's object templates and data: "Bow" (weapon 7), a wooden bow held at its grip with its
// string, and "Arrow", the arrow it shoots, fletched in the owner's team colour, with
// "ArrowPuff", the splinters an arrow leaves where it goes.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kBowTemplate = "Bow";
inline constexpr std::string_view kArrowTemplate = "Arrow";
inline constexpr std::string_view kArrowPuffTemplate = "ArrowPuff";

namespace bow {
// Both a volley's run and the multishot's, and the multishot's cooldown.
inline constexpr int kRunTicks = 110;
inline constexpr int kCooldown = 300;
// Arrows that may fly at once.
inline constexpr int kQuiver = 6;
inline constexpr float kArrowDamage = 0.16f;
// The bow's own contact damage.
inline constexpr float kBowDamage = 0.04f;
inline constexpr float kArrowMass = 0.1f;
// An arrow that touches nothing flies this long.
inline constexpr int kArrowLife = 150;
// The shot leaves against the ability aim: a negative speed sends it where the stick is pushed,
// where the bow points.
inline constexpr float kArrowSpeed = -3.2f;
inline constexpr float kManiement = 600;
inline constexpr float kDash = 60;
}  // namespace bow

const WeaponData& BowWeaponData();

eng::GameObject* BuildBow(eng::World& world);
eng::GameObject* BuildArrow(eng::World& world);

void RegisterBowTemplates(eng::World& world);

// The arc, its tips and the grip, the grip at parent's origin and the bow facing up.
void DrawBow(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kBowFamily{kBowTemplate, RegisterBowTemplates, DrawBow, LimbClaim::TwoHands};

}  // namespace game

// The paintbrush's templates and data: "PaintBrush" (weapon 30), a wooden brush with inky
// bristles and its distance joint for tethers, and "InkBlob", the thrown blob with its ink line
// and the two bars it may leave (a black bouncy bar or a soft cyan block).
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kPaintbrushTemplate = "PaintBrush";
inline constexpr std::string_view kInkBlobTemplate = "InkBlob";

namespace paintbrush {
inline constexpr int kThrowTicks = 8;
inline constexpr int kCooldown = 75;
inline constexpr int kBlobs = 3;
inline constexpr int kBarsPerBlob = 2;
// A blob's life (a tether lasts it, 2 ticks more per unit of its length) and a bar's.
inline constexpr int kBlobLife = 150;
inline constexpr int kBarLife = 300;
inline constexpr float kThrowSpeed = 1.5f;
inline constexpr float kManiement = 750;
inline constexpr float kBarDamage = 0.05f;
// The bars' thickness at scale 1.
inline constexpr float kBarThickness = 0.6f;
inline constexpr float kTip = 1.7f;
}  // namespace paintbrush

const WeaponData& PaintbrushWeaponData();

eng::GameObject* BuildPaintbrush(eng::World& world);

void RegisterPaintbrushTemplates(eng::World& world);

// The handle and the bristles, the grip at parent's origin, the bristles up.
void DrawPaintbrush(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kPaintbrushFamily{kPaintbrushTemplate, RegisterPaintbrushTemplates,
                                                DrawPaintbrush};

}  // namespace game

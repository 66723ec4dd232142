// The looks of the arenas' parallax backdrops: for every built-in map number, what stands
// behind the arena in three depths (a far range taking the sky's top colour, a middle row of
// hills in a hazy tint, a near tree line taking the sky's colours) and whether rocks rise from
// its ground when the match starts. The shapes are flat silhouettes without outlines, so that
// they read as far away behind the outlined pieces of the play field.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace game::backdrop {

enum class FarShape { Peaks, Domes, Mesas, Spires, Towers, Karst };
enum class MidShape { Hills, Dunes, Ridge, Blocks };
enum class TreeShape { Round, Pine, Cactus, Spike, Lollipop, Palm, Chimney };

struct Look {
    FarShape far = FarShape::Domes;
    MidShape mid = MidShape::Hills;
    TreeShape trees = TreeShape::Round;
    // The middle row's own colour, before the sky's haze is mixed in.
    eng::Color tint;
    bool snowCaps = false;
    // A glowing crater on the highest far shape.
    bool volcano = false;
    // Tree layer tint: (sky horizon + sky top) / ratio.
    float treeRatio = 2.3f;
    // Where rocks rise from the arena's ground at the start (arena x; empty for none).
    std::vector<float> rocks;
};

// The look of a built-in map number; null for numbers without a built-in arena (21 and
// outside 0..41).
const Look* LookOfMap(int mapNumber);

// A small deterministic source for the shapes, so that a backdrop never draws from the game's
// random source (bots and weapons keep their sequences).
class ShapeRandom {
  public:
    explicit ShapeRandom(unsigned seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    // Uniform in [lo, hi].
    float Range(float lo, float hi);

  private:
    unsigned state_;
};

// Silhouettes standing on y = 0 and reaching `below` under it (so a layer moved up by the
// parallax shows no gap under it). Convex, relative to their foot.
std::vector<eng::Vec2> PeakShape(float width, float height, float lean, float below);
// The part of a convex shape above y (a snow cap); empty when nothing is above.
std::vector<eng::Vec2> ClipAbove(const std::vector<eng::Vec2>& shape, float y);
std::vector<eng::Vec2> DomeShape(float width, float height, float below);
std::vector<eng::Vec2> MesaShape(float width, float height, float below);

}  // namespace game::backdrop

// The pictures of the block tiles: one cell of each block's pattern, painted into a texture when
// the templates are registered, and repeated over a block in tiled mode. A cell is a flat
// colour with the game's dark rim, a soft bevel (lighter top, darker bottom) and a mark of its
// kind, so that blocks read apart at a glance and a cut cell at a block's edge is cropped
// cleanly instead of squeezed.
#pragma once

#include <memory>

#include "platform/core/math.h"

namespace eng {
class Texture2D;
}

namespace game {

// Texture pixels per unit of a cell.
inline constexpr float kTilePixelsPerUnit = 64;

// What sets one block kind's cell apart.
enum class CellMark { Stones, Crack, Coils, Crate, Shine, Diamond, Bricks, Rivet };

struct CellDef {
    eng::Color fill;
    CellMark mark = CellMark::Stones;
    eng::Vec2 size{1, 1};  // units
    float cornerPx = 3;
    float rimPx = 3;
};

// A new texture holding one cell.
std::shared_ptr<eng::Texture2D> PaintCell(const CellDef& def);

}  // namespace game

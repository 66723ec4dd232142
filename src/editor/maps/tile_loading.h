// Building the tiles of a map read from its file, in the editor and in the arena. Every value a
// file gives is checked first, so that a hand-made or damaged map never hands the physics a
// shape it cannot take: such a tile is left out with a log line naming the map and the tile.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/maps/save_data.h"

namespace eng {
class World;
}

namespace game {

class Tile;

// What a tile of a map file may be. The editor draws blocks on a 2.5-unit grid in a view at
// most 80 units high (its zoom stops at a half height of 40), under 200 units wide on the widest
// screens, and its view scrolls along while a drag goes on: a block 1000 units long is several
// views of dragging, and 10000 units from the middle is far outside any arena. Rotations are
// stored from 0 to 360 degrees. Within these limits the physics takes every tile.
namespace tile_limits {
inline constexpr float kMaxSize = 1000;       // |scale x| and |scale y|
inline constexpr float kMaxPosition = 10000;  // |x| and |y|
inline constexpr float kMaxRotation = 360;    // |rotation|, in degrees
}  // namespace tile_limits

// Why a record cannot be built as a tile (an id that is no tile kind, a value that is not a
// number or beyond the limits above), or nothing when it can.
std::optional<std::string> TileRecordFault(const TileData& record);

// The tile of one record of map `mapName` (its index-th, counted from 0): checked, made from
// templates[id], given the record itself (the list and the tile share it) and placed at (x, y,
// depth) with the stored rotation and scale (x, y, 0). Null, with a log line, when the record is
// faulty or its kind has no template.
Tile* PlaceTile(eng::World& world, const std::vector<std::string>& templates,
                const std::shared_ptr<TileData>& record, std::string_view mapName, int index, float depth);

}  // namespace game

// The tile templates of the map editor and the arena: one object template per tile kind, the
// kind being the record's id and the index in the table below. Registered with a World by one
// explicit call; the editor's loader and the arena find the templates through the table.
//
// Blocks (kinds 0 to 7) are boxes of one unit at scale 1, stretched by the tile's scale, whose
// picture sits on a child that keeps its pattern from stretching. Objects (kinds 8 and up) are
// placed at a point and scale as a whole.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {
class World;
class Texture2D;
}  // namespace eng

namespace game {

// Template names by tile kind.
inline constexpr std::array<std::string_view, 11> kTileTemplates{
    "Tile Ground",           // 0: plain ground block, tagged "sol"
    "Tile Falling",          // 1: falls once the map is played
    "Tile Bouncy",           // 2: bouncy surface, tagged "rebond" in play
    "Tile Dynamic",          // 3: a loose block pushed around in play
    "Tile Blinking",         // 4: blinks solid and ghostly
    "Tile Shrinking",        // 5: shrinks away once touched
    "Tile Wall",             // 6: wall, tagged "mur"
    "Tile Hook",             // 7: surface a grapple can hook onto
    "Tile Platform Across",  // 8: platform moving along the tile's x axis
    "Tile Platform Up",      // 9: platform moving along the tile's y axis
    "Tile Hinge",            // 10: plank turning on a hinge at its centre
};

// Every tile object carries, on itself (never on a child), one sprite renderer: the selection
// overlay of the map editor, the size of the tile and switched off; the pictures sit on children.
inline constexpr int kTileOverlayOrder = 5;

// How a kind looks, for a picture of it away from the map (the editor's palette): a block is
// its cell repeated, an object a rounded slab of one colour.
struct TileLook {
    bool block = false;
    std::shared_ptr<eng::Texture2D> cell;  // blocks
    eng::Vec2 cellSize{1, 1};              // units of one cell
    eng::Color color;                      // objects
    eng::Vec2 size{1, 1};                  // objects, units
};
TileLook LookOfTile(int id);

// The table as the loader's TilePrefab wants it.
std::vector<std::string> TileTemplateNames();

// Registers every tile template with the world (again replaces them).
void RegisterTileTemplates(eng::World& world);

}  // namespace game

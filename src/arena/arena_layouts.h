// The 41 built-in arenas, "Map1" to "Map41": each one line of a small layout language read by
// the arena builder, with a colour theme. Registered as object templates: an instance is the
// arena's root carrying its ArenaFrame (view and spawn points), its pieces below it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

// One piece of a layout: its letter and numbers, as the builder reads them.
//   g x0 x1 y        ground        r x0 y0 x1 y1   ramp          p x0 x1 y   platform
//   w x y0 y1        wall          b x0 x1 y       bouncy pad    l x0 x1 y   lava
//   k x0 x1 y        spikes up     K x0 x1 y       spikes down   o x y r     bumper
//   m x y            mine          t x y           countdown bomb
//   f x y len dir    fan blowing over len units towards +x (dir 1) or -x (dir -1)
//   G lowY highY     the station: trains on a lower and an upper track
//   c x0 x1 y        crumbling     x x y size      breakable crate   d x y h   wearing pillar
//   P x y angle      piston        S x y len       swinging plank    R x y len turning bar
//   X x0 x1 y        repelling block  B x0 x1 y    blinking platform  h x0 x1 y shrinking platform
//   s x y            spawn point (four per arena, in slot order)
struct LayoutPiece {
    char kind = 0;
    std::vector<float> values;
};

// Reads a layout line; a malformed piece ends the reading with the pieces before it and sets
// error.
std::vector<LayoutPiece> ParseLayout(std::string_view text, std::string& error);

// The layout line and theme of arena template n (1..41); an empty line outside.
std::string_view ArenaLayout(int templateNumber);
int ArenaThemeIndex(int templateNumber);

// Builds arena template n as a new root object (null outside 1..41).
eng::GameObject* BuildArena(eng::World& world, int templateNumber);
// Registers "Map1" .. "Map41".
void RegisterArenaTemplates(eng::World& world);

}  // namespace game

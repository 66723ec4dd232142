// The pieces built-in arenas are made of, each a static scene object with its collider and its
// picture: ground blocks and ramps ("sol" on the map layer), floating platforms, walls ("mur"),
// bouncy pads ("rebond"), lava pools and spike rows (the `endgame` hazard, layer 13), bumpers,
// the arena objects (mines, bombs, fans, the station; crumbling, breakable and wearing blocks,
// pistons, swinging and turning bars, repelling blocks) and a backdrop of hills drawn behind. The
// look follows the shared style: rounded blocks with a dark outline and a lighter top, pads in a
// bright colour.
#pragma once

#include <array>
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class World;
}

namespace game {

namespace pieces {
struct BlockLook;
}

// What stands on an arena's ground, for the look only.
enum class Decor { Tree, Cactus, Pine, Rock, Crystal, Lollipop, Lamp, Palm };

// Colours of one arena's ground, walls and backdrop, and its scenery.
struct ArenaTheme {
    eng::Color ground, groundTop, wall, pad, backdrop;
    bool peaks = false;  // the backdrop is mountains rather than hills
    Decor decor = Decor::Tree;
};

// Where an arena wants to be looked at and where its four fighters start (feet on the ground).
// Sits on the arena template's root.
class ArenaFrame : public eng::Behaviour<ArenaFrame> {
  public:
    eng::Vec2 viewCenter{0, 8};
    float viewSize = 22;  // the camera's half height
    std::array<eng::Vec2, 4> spawns{{{-20, 0}, {20, 0}, {-8, 0}, {8, 0}}};
};

class ArenaBuilder {
  public:
    ArenaBuilder(eng::World& world, eng::GameObject* root, const ArenaTheme& theme)
        : world_(world), root_(root), theme_(theme) {}

    // Ground from x0 to x1 with its top at y, reaching depth below it.
    eng::GameObject* Ground(float x0, float x1, float y, float depth = 6);
    // Sloping ground whose top runs from (x0, y0) to (x1, y1).
    eng::GameObject* Ramp(float x0, float y0, float x1, float y1, float depth = 6);
    // A thin floating platform with its top at y.
    eng::GameObject* Platform(float x0, float x1, float y);
    // A wall of width 2 centred on x from y0 up to y1.
    eng::GameObject* Wall(float x, float y0, float y1);
    // A bouncy pad set into the ground, its top at y.
    eng::GameObject* Pad(float x0, float x1, float y);
    // A lava pool whose surface is at y.
    eng::GameObject* Lava(float x0, float x1, float y, float depth = 4);
    // A row of spikes standing on y (or hanging from it when down).
    eng::GameObject* Spikes(float x0, float x1, float y, bool down);
    // A round bumper of radius r.
    eng::GameObject* Bumper(float x, float y, float r);
    // Hazards: a mine on (x, y), a countdown bomb on (x, y), a fan on (x, y) blowing over length
    // units towards +x (dir > 0) or -x, the station with its lower and upper tracks.
    eng::GameObject* Mine(float x, float y);
    eng::GameObject* Bomb(float x, float y);
    eng::GameObject* Fan(float x, float y, float length, float dir);
    eng::GameObject* Station(float lowY, float highY);
    // Blocks: crumbling (top at y), a breakable crate on (x, y), a wearing pillar on (x, y), a
    // piston with its face at (x, y) pushing along angle, a swinging plank and a turning bar about
    // (x, y), a repelling block (top at y).
    eng::GameObject* Crumbling(float x0, float x1, float y);
    eng::GameObject* Crate(float x, float y, float size);
    eng::GameObject* Pillar(float x, float y, float h);
    eng::GameObject* Piston(float x, float y, float angle);
    eng::GameObject* Swing(float x, float y, float len);
    eng::GameObject* Rotor(float x, float y, float len);
    eng::GameObject* Repeller(float x0, float x1, float y);
    // Platforms that blink solid and ghostly, and that shrink away once touched (top at y).
    eng::GameObject* Blinking(float x0, float x1, float y);
    eng::GameObject* Shrinking(float x0, float x1, float y);
    // A piece of the theme's scenery standing on (x, y), behind the fighters.
    void Scenery(float x, float y, int seed);
    // Hills or peaks behind the arena standing on baseY, fading into the haze colour.
    void Backdrop(float x0, float x1, float baseY, int seed, eng::Color haze);

  private:
    pieces::BlockLook Look() const;
    eng::GameObject* Piece(const std::string& name, const char* tag, int layer, eng::Vec2 at);
    eng::World& world_;
    eng::GameObject* root_;
    ArenaTheme theme_;
    int count_ = 0;
};

}  // namespace game

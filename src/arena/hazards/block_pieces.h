// The blocks as arena pieces: crumbling, breakable, wearing, pistons, swinging and turning bars,
// and the repelling block. Each reads as what it does: a cracked block that crumbles, a wooden
// crate held by brackets, a pale stone pillar that greys as it wears, a piston in its housing, a
// plank on a pivot, a striped turning bar, a block with a green panel and outward arrows.
#pragma once

#include "platform/core/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game::pieces {

// Colours a block takes from its arena.
struct BlockLook {
    eng::Color ground, groundTop, wall;
};

// A block from x0 to x1 with its top at y that crumbles away once touched.
eng::GameObject* Crumbling(eng::World& w, eng::GameObject* parent, const BlockLook& look, float x0, float x1,
                           float y);
// A crate of the given size standing on (x, y), held until a hard hit frees it.
eng::GameObject* Breakable(eng::World& w, eng::GameObject* parent, eng::Vec2 at, float size);
// A pillar standing on (x, y), h high, that weapon hits wear down.
eng::GameObject* Wearing(eng::World& w, eng::GameObject* parent, eng::Vec2 at, float h);
// A piston whose housing face is at (x, y), pushing along the angle (0, 90, 180 or 270 degrees).
eng::GameObject* Piston(eng::World& w, eng::GameObject* parent, const BlockLook& look, eng::Vec2 at,
                        float angle);
// A plank of length len on a pivot at (x, y), swinging back and forth.
eng::GameObject* Swing(eng::World& w, eng::GameObject* parent, const BlockLook& look, eng::Vec2 at,
                       float len);
// A bar of length len about (x, y) that starts turning three seconds into the match.
eng::GameObject* Rotor(eng::World& w, eng::GameObject* parent, eng::Vec2 at, float len);
// A platform from x0 to x1 with its top at y that blinks solid and ghostly.
eng::GameObject* Blinking(eng::World& w, eng::GameObject* parent, const BlockLook& look, float x0, float x1,
                          float y);
// A platform from x0 to x1 with its top at y that shrinks away once touched.
eng::GameObject* Shrinking(eng::World& w, eng::GameObject* parent, const BlockLook& look, float x0, float x1,
                           float y);
// A repelling block from x0 to x1 with its top at y.
eng::GameObject* Repeller(eng::World& w, eng::GameObject* parent, const BlockLook& look, float x0, float x1,
                          float y);

}  // namespace game::pieces

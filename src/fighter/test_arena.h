// A plain arena for physics tests and tuning: a long flat ground tagged "sol" on the map layer,
// a bouncy "rebond" pad set into it, and walls at both ends. Its builder has the signature of a
// scene builder, so it can be registered as a scene; it also names the layers, sets the world
// gravity from the game state's rule and adds the physics system when the world has none.
#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace eng {
class World;
}

namespace game {

namespace test_arena {
// The ground's top is y = 0 from x = -kHalfWidth to kHalfWidth.
inline constexpr float kHalfWidth = 60;
inline constexpr float kWallHeight = 40;
// The bouncy pad: the ground between these x, flush with it.
inline constexpr float kPadLeft = 30;
inline constexpr float kPadRight = 38;
// A place where a fighter can stand with nothing near it.
inline constexpr eng::Vec2 kSpawn{-20, 0};
inline constexpr std::string_view kSceneName = "TestArena";
}  // namespace test_arena

void BuildTestArena(eng::World& world);

}  // namespace game

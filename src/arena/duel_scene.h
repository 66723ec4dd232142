// The arena scene, "duel": physics and layers, the match camera, the sky line, clouds and moons,
// the four map borders, the READY and GO announcements, the fighters of the stored set-up and
// the GameBegin that builds the chosen map when the scene starts.
#pragma once

#include "platform/core/math.h"

namespace eng {
class World;
}

namespace game {

namespace duel_scene {
// Where the borders sit before a map changes them: 0 left, 1 right, 2 top, 3 bottom.
inline constexpr eng::Vec3 kBorderPosition[4] = {{-95, 10, 0}, {95, 10, 0}, {0, 60, 0}, {0, -35, 0}};
inline constexpr eng::Vec3 kBorderScale[4] = {{10, 200, 1}, {10, 200, 1}, {210, 10, 1}, {210, 10, 1}};
// The sky line at rest: a vertical line of this width, scaled by the object.
inline constexpr float kSkyWidth = 40;
inline constexpr eng::Vec3 kSkyPosition{0, 10, 27.9f};
inline constexpr eng::Vec3 kSkyScale{5, 160, 1};
// Fighters' places before the map moves them to its spawn points.
inline constexpr eng::Vec2 kDefaultSpawn[4] = {{-20, 0}, {20, 0}, {-8, 0}, {8, 0}};
}  // namespace duel_scene

void BuildDuelScene(eng::World& world);

}  // namespace game

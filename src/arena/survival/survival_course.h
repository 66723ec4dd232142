// The two survival courses, "SurvivalMap" and "SurvivalMap2" (courses -1 and -2 of the map
// choice): a long floor closed by walls, the generator that builds the stairs, launchers and
// platforms on it, the block droppers, the enemies and what brings them back, the marker with
// the live score above the human's head, and the end texts and buttons on the camera.
#pragma once

#include "platform/core/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

namespace survival_course {
inline constexpr const char* kCourse1 = "SurvivalMap";
inline constexpr const char* kCourse2 = "SurvivalMap2";
// The floor's top, where the human starts, and where the course is closed.
inline constexpr float kFloorTop = 1.5f;
inline constexpr eng::Vec2 kHumanSpawn{2, 1.5f};
inline constexpr float kLeftEnd = -46, kRightEnd = 300;
inline constexpr int kEnemyCount = 3;
inline constexpr float kEnemyHp = 0.5f;
inline constexpr int kEnemyBotLevel = 0;
inline constexpr int kEnemyTeam = 1;
// The enemies are switched on this long after the start (the fighters are released after 1 s).
inline constexpr float kCreateDelay = 1.5f;
inline constexpr int kDropperCount = 4;
}  // namespace survival_course

// Builds course 1 or 2 as a new root object.
eng::GameObject* BuildSurvivalCourse(eng::World& world, int course);

// Registers both courses and their pieces.
void RegisterSurvivalTemplates(eng::World& world);

}  // namespace game

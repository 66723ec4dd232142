// The pieces survival courses are generated from, drawn in the shared style (rounded blocks with
// a dark outline and a lighter top): rising, level and falling stairs standing on the course's
// floor, a launcher that throws fighters up to the platform rows, a floating platform, and the
// block the droppers let fall. Each course has its own colours, so its pieces are registered
// once per course under the names below with the course's number appended.
#pragma once

#include <string>

#include "platform/core/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

namespace survival_pieces {
// A stair piece is this wide (the generator's step) and climbs this high in its steps.
inline constexpr float kStairWidth = 17.66f;
inline constexpr int kSteps = 5;
inline constexpr float kStepRise = 0.8f;
inline constexpr float kPlatformWidth = 22;
inline constexpr float kPlatformThickness = 1.2f;
inline constexpr float kBlockSize = 2.6f;
// The launcher's pad and the column above it that pushes bodies (along the launcher's own x).
inline constexpr float kPadWidth = 3.6f;
inline constexpr float kPadHeight = 0.7f;
inline constexpr float kLiftHeight = 7;
inline constexpr float kLiftForce = 25;

inline constexpr const char* kStairUp = "SurvivalStairUp";
inline constexpr const char* kStairLevel = "SurvivalStairLevel";
inline constexpr const char* kStairDown = "SurvivalStairDown";
inline constexpr const char* kLauncher = "SurvivalLauncher";
inline constexpr const char* kPlatform = "SurvivalPlatform";
inline constexpr const char* kBlock = "SurvivalBlock";
}  // namespace survival_pieces

// Colours of one course.
struct SurvivalTheme {
    eng::Color ground, groundTop, stair, stairTop, platform, platformTop, launcher, launcherGlow, block,
        blockEdge;
};
const SurvivalTheme& SurvivalThemeOf(int course);

// The piece template names of course 1 or 2 ("SurvivalStairUp1", ...).
std::string SurvivalPieceName(const char* piece, int course);

// Registers the pieces of both courses.
void RegisterSurvivalPieces(eng::World& world);

// Static ground from x0 to x1 with its top at y, for the course's floor; a child of parent.
eng::GameObject* BuildSurvivalGround(eng::World& world, eng::GameObject* parent, const SurvivalTheme& theme,
                                     float x0, float x1, float y, float depth);
// A wall of the course's ends.
eng::GameObject* BuildSurvivalWall(eng::World& world, eng::GameObject* parent, const SurvivalTheme& theme,
                                   float x, float y0, float y1);

}  // namespace game

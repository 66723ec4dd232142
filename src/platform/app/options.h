// Command-line options of the game and of its batch mode.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace eng {

// A tap that a batch run gives the input layer: a finger goes down at the first frame whose game
// time reaches `at` and comes up one frame later, at a point of the screen (pixels from the top
// left, as a screenshot shows it) or at the middle of the interface object named `target`.
struct ScriptedTap {
    double at = 0;
    std::optional<Vec2> position;
    std::string target;
};

struct RunOptions {
    bool headless = false;
    std::optional<std::string> scene;  // build index or name
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::vector<std::pair<std::string, std::string>> sets;  // FIELD=VALUE, in order
    std::optional<double> maxSeconds;
    std::optional<std::filesystem::path> report;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0;
    // The drawing target's size (the off-screen picture, the window's first size).
    int screenWidth = 1280, screenHeight = 720;
    std::vector<ScriptedTap> taps;
    bool help = false;
};

// Parses argv; on a bad argument returns nothing and sets error to a message for the user.
std::optional<RunOptions> ParseRunOptions(int argc, const char* const* argv, std::string& error);
std::string RunOptionsUsage();

}  // namespace eng

// Command-line options of the game and of its batch mode.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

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
    bool help = false;
};

// Parses argv; on a bad argument returns nothing and sets error to a message for the user.
std::optional<RunOptions> ParseRunOptions(int argc, const char* const* argv, std::string& error);
std::string RunOptionsUsage();

}  // namespace eng

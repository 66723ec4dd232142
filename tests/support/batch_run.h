// One run of the game binary in batch mode on a fresh data folder: the stores it starts from, the
// arguments of the run, and what it leaves behind (exit code, report, stored preferences, output).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace test_support {

struct BatchRun {
    int exitCode = -1;
    nlohmann::json report, prefs;
    std::string output;
};

inline nlohmann::json ReadJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// Runs `binary --headless --data-dir DIR --report DIR/r.json args` with DIR holding `prefs` (and
// `savegame` when not empty); `name` keeps the folders of parallel runs apart.
inline BatchRun RunGame(const std::string& binary, const std::string& name, const std::string& prefs,
                        const std::string& savegame, const std::string& args) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ra_batch_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << prefs;
    if (!savegame.empty()) std::ofstream(dir / "savegame.json") << savegame;
    const std::string cmd = binary + " --headless --data-dir " + dir.string() + " --report " +
                            (dir / "r.json").string() + " " + args + " > " + (dir / "out.txt").string() +
                            " 2>&1";
    BatchRun r;
    const int status = std::system(cmd.c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.report = ReadJson(dir / "r.json");
    r.prefs = ReadJson(dir / "prefs.json");
    std::ifstream out(dir / "out.txt");
    r.output.assign(std::istreambuf_iterator<char>(out), {});
    fs::remove_all(dir);
    return r;
}

}  // namespace test_support

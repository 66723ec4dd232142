// The same seed plays the same match: four level-3 bots through the game's batch mode give the
// same report run after run, and a run that saves a screenshot plays as one that draws nothing
// (drawing, visibility and the frames left undrawn must not reach the play). The sweep over more
// arenas and seeds, before and after a change, is scripts/same_play.sh.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/batch_run.h"

namespace {

struct Case {
    int map, healthBar, seed;
    double shotAt;
};

test_support::BatchRun Play(const Case& c, const std::string& name, const std::string& extra = "") {
    return test_support::RunGame(
        RA_GAME_BINARY, name, R"({"mode": 1, "weaponB": 1, "weaponR": 1, "weaponG": 1, "weaponP": 1})",
        R"({"type": [3, 3, 3, 3], "team": [0, 1, 2, 3]})",
        "--scene 1 --seed " + std::to_string(c.seed) + " --set map=" + std::to_string(c.map) +
            " --set HealthBar=" + std::to_string(c.healthBar) + " --max-seconds 60 " + extra);
}

TEST(SamePlay, ASeedGivesTheSameMatchWithOrWithoutAScreenshot) {
    const Case cases[] = {{16, 1, 1, 3}, {5, 0, 2, 20}};
    for (const Case& c : cases) {
        const std::string what = "map " + std::to_string(c.map) + " seed " + std::to_string(c.seed);
        const auto shot =
            std::filesystem::temp_directory_path() /
            ("ra_same_play_" + std::to_string(::getpid()) + "_" + std::to_string(c.map) + ".png");
        const auto a = Play(c, "same_a");
        const auto b = Play(c, "same_b");
        const auto pictured =
            Play(c, "same_shot", "--screenshot " + shot.string() + " --at " + std::to_string(c.shotAt));
        ASSERT_EQ(a.exitCode, 0) << what;
        ASSERT_TRUE(a.report.is_object()) << what;
        EXPECT_EQ(a.report["fighters"].size(), 4u) << what;
        EXPECT_EQ(a.report["ticks"], 3001) << what;
        EXPECT_EQ(a.report, b.report) << what;
        auto withoutLog = [](nlohmann::json r) {
            r.erase("logLines");  // the screenshot's own line
            return r;
        };
        EXPECT_EQ(withoutLog(a.report), withoutLog(pictured.report)) << what;
        ASSERT_TRUE(std::filesystem::exists(shot)) << what;
        EXPECT_GT(std::filesystem::file_size(shot), 10000u) << what;
        std::filesystem::remove(shot);
    }
}

}  // namespace

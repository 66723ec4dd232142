// A survival run through the game's batch mode, as a player's stored set-up starts it (only the
// mode is stored): the human stands idle until the enemies knock it out, the run ends with its
// score and the end buttons, and "HighScore" is written only when the run beat it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/batch_run.h"

namespace {

using RunResult = test_support::BatchRun;

RunResult Play(const std::string& name, const std::string& prefs, int seed) {
    return test_support::RunGame(RA_GAME_BINARY, "survival_" + name, prefs, "",
                                 "--scene 1 --seed " + std::to_string(seed) + " --max-seconds 120");
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(survival_batch, AnIdleHumansRunEndsWithItsScoreAndTheBestScoreOnlyWhenBeaten) {
    struct Case {
        std::string name;
        std::string prefs;
        int seed;
        bool keepsStoredBest;
    };
    std::vector<Case> cases;
    for (int seed = 1; seed <= 4; ++seed) {
        cases.push_back({"first_" + std::to_string(seed), R"({"mode": 5})", seed, false});
        cases.push_back(
            {"unbeatable_" + std::to_string(seed), R"({"mode": 5, "HighScore": 100000.0})", seed, true});
    }
    // The runs at once: batch runs are quick, but there are several.
    std::vector<std::future<RunResult>> runs;
    for (const Case& c : cases) runs.push_back(std::async(std::launch::async, Play, c.name, c.prefs, c.seed));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        const RunResult r = runs[k].get();
        ASSERT_EQ(r.exitCode, 0) << r.output;
        ASSERT_TRUE(r.report.is_object()) << r.output;
        EXPECT_EQ(r.report["mode"], 5);
        EXPECT_EQ(r.report["errors"].size(), 0u) << r.report["errors"].dump();
        // The human alone in the player slots (the enemies belong to the course), knocked out.
        ASSERT_TRUE(r.report["fighters"].is_array());
        ASSERT_EQ(r.report["fighters"].size(), 1u) << r.report["fighters"].dump();
        EXPECT_EQ(r.report["fighters"][0]["kind"], "human");
        EXPECT_LE(r.report["fighters"][0]["health"].get<double>(), 0) << r.report["fighters"].dump();
        EXPECT_NE(r.output.find("map1"), std::string::npos);
        EXPECT_EQ(Count(r.output, "active replay button"), 1) << r.output;
        EXPECT_EQ(Count(r.output, "active watch button"), 1);
        ASSERT_TRUE(r.prefs.is_object());
        if (c.keepsStoredBest) {
            EXPECT_DOUBLE_EQ(r.prefs["HighScore"].get<double>(), 100000.0);
        } else if (r.prefs.contains("HighScore")) {
            // Written only because the run scored: a score of 0 beats nothing.
            EXPECT_GT(r.prefs["HighScore"].get<double>(), 0);
        }
    }
}

}  // namespace

// Whole boss fights through the game's batch mode, reached as a player reaches them, by the
// stored mode: a level-3 bot in slot 0 against the drawn boss in slot 2 ends with a winner in at
// least nine fights in ten, with a clean run, and leaves the player's own settings stored.
// RA_BOSS_SEEDS sets the number of seeds (default 4; the full check is 10).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/batch_run.h"

namespace {

struct FightRun : test_support::BatchRun {
    int seed = 0;
};

// The player's own slot-3 choices, kept in the stored settings.
constexpr const char* kPrefs =
    R"({"mode": 6, "weaponB": 1, "weaponG": 3, "skinG": 4, "color3": "abcdefabcde", "outG": 2,
        "damageMult": 1.5, "param": 5, "coin": 0, "exp": 0})";

FightRun Play(int seed) {
    FightRun r;
    r.seed = seed;
    static_cast<test_support::BatchRun&>(r) = test_support::RunGame(
        RA_GAME_BINARY, "boss_" + std::to_string(seed), kPrefs,
        R"({"type": [3, -1, -1, -1], "team": [0, 1, 2, 3]})",
        "--scene 1 --seed " + std::to_string(seed) + " --set HealthBar=1 --max-seconds 240");
    return r;
}

int Seeds() {
    const char* s = std::getenv("RA_BOSS_SEEDS");
    return s ? std::max(1, std::atoi(s)) : 4;
}

TEST(boss_batch, ABotAndTheBossFightToAWinner) {
    std::vector<FightRun> runs;
    const int seeds = Seeds();
    const int width = static_cast<int>(std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
    for (int at = 1; at <= seeds; at += width) {
        std::vector<std::future<FightRun>> batch;
        for (int seed = at; seed < std::min(seeds + 1, at + width); ++seed)
            batch.push_back(std::async(std::launch::async, Play, seed));
        for (auto& f : batch) runs.push_back(f.get());
    }

    int wins = 0;
    std::string summary;
    for (const FightRun& r : runs) {
        const std::string what = "seed " + std::to_string(r.seed);
        ASSERT_EQ(r.exitCode, 0) << what << "\n" << r.output;
        ASSERT_TRUE(r.report.is_object()) << what;
        EXPECT_EQ(r.report["mode"], 6) << what;
        EXPECT_TRUE(r.report["errors"].empty()) << what << ": " << r.report["errors"].dump();
        EXPECT_NE(r.output.find("num Boss = "), std::string::npos) << what;
        const auto& fighters = r.report["fighters"];
        ASSERT_EQ(fighters.size(), 2u) << what;
        EXPECT_EQ(fighters[0]["slot"], 0) << what;
        EXPECT_EQ(fighters[0]["level"], 3) << what;
        EXPECT_EQ(fighters[1]["slot"], 2) << what << ": the boss is Stickman 3";
        EXPECT_EQ(fighters[1]["kind"], "bot") << what;
        EXPECT_NE(fighters[1]["weapon"], 0) << what << ": the boss is armed";
        for (const auto& f : fighters) {
            ASSERT_TRUE(f["position"].is_array()) << what;
            for (const auto& v : f["position"])
                EXPECT_TRUE(v.is_number()) << what << ": not a finite position";
        }
        if (!r.report["winner"].is_null()) {
            ++wins;
            const int winner = r.report["winner"];
            EXPECT_TRUE(winner == 0 || winner == 2) << what;
            summary += " " + std::to_string(r.seed) + ":team " + std::to_string(winner);
        } else {
            summary += " " + std::to_string(r.seed) + ":none";
        }
        // The fight leaves the player's choices as they were stored.
        ASSERT_TRUE(r.prefs.is_object()) << what;
        EXPECT_EQ(r.prefs["mode"], 6) << what;
        EXPECT_EQ(r.prefs["weaponG"], 3) << what;
        EXPECT_EQ(r.prefs["skinG"], 4) << what;
        EXPECT_EQ(r.prefs["color3"], "abcdefabcde") << what;
        EXPECT_EQ(r.prefs["param"], 5) << what;
    }
    std::printf("boss fights:%s\n", summary.c_str());
    // At least nine in ten end with a winner (all of a smaller sample but one in ten).
    EXPECT_GE(wins * 10, static_cast<int>(runs.size()) * 9) << summary;
}

}  // namespace

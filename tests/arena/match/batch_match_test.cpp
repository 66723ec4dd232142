// Whole matches through the game's batch mode, as CI and players run it: two level-3 bots with
// swords on every built-in arena end with a winning team, with finite positions, no error line,
// and the coins and experience stored. RA_MATCH_SEEDS sets the seeds per arena (default 1; the
// full check is 10).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/batch_run.h"

namespace {

constexpr int kRandomArena = 21;
constexpr int kLastArena = 41;
// Arenas where the bots are known not to find their way to each other from some spawns (none
// today). Their runs are still checked for a clean run and a payment; take an arena off this list
// when its bots meet.
const std::set<int> kKnownStalemates{};

struct MatchRun : test_support::BatchRun {
    int map = 0, seed = 0;
};

MatchRun Play(int map, int seed) {
    MatchRun r;
    r.map = map;
    r.seed = seed;
    static_cast<test_support::BatchRun&>(r) = test_support::RunGame(
        RA_GAME_BINARY, "match_" + std::to_string(map) + "_" + std::to_string(seed),
        R"({"mode": 1, "weaponB": 1, "weaponR": 1, "coin": 0, "exp": 0})",
        R"({"type": [3, 3, -1, -1], "team": [0, 1, 2, 3]})",
        "--scene 1 --seed " + std::to_string(seed) + " --set map=" + std::to_string(map) +
            " --set HealthBar=1 --max-seconds 240");
    return r;
}

int Seeds() {
    const char* s = std::getenv("RA_MATCH_SEEDS");
    return s ? std::max(1, std::atoi(s)) : 1;
}

TEST(match_batch, TwoStrongBotsFinishAMatchOnEveryArena) {
    std::vector<std::pair<int, int>> jobs;
    for (int map = 0; map <= kLastArena; ++map) {
        if (map == kRandomArena) continue;
        for (int seed = 1; seed <= Seeds(); ++seed) jobs.emplace_back(map, seed);
    }
    std::vector<MatchRun> runs;
    const std::size_t width = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t at = 0; at < jobs.size(); at += width) {
        std::vector<std::future<MatchRun>> batch;
        for (std::size_t k = at; k < std::min(jobs.size(), at + width); ++k)
            batch.push_back(std::async(std::launch::async, Play, jobs[k].first, jobs[k].second));
        for (auto& f : batch) runs.push_back(f.get());
    }

    std::map<int, int> winsByArena;
    int paid = 0;
    for (const MatchRun& r : runs) {
        const std::string what = "map " + std::to_string(r.map) + " seed " + std::to_string(r.seed);
        ASSERT_EQ(r.exitCode, 0) << what;
        ASSERT_TRUE(r.report.is_object()) << what;
        EXPECT_TRUE(r.report["errors"].empty()) << what << ": " << r.report["errors"].dump();
        const auto& fighters = r.report["fighters"];
        ASSERT_EQ(fighters.size(), 2u) << what;
        for (const auto& f : fighters) {
            EXPECT_EQ(f["kind"], "bot") << what;
            EXPECT_EQ(f["level"], 3) << what;
            EXPECT_EQ(f["weapon"], 1) << what;
            ASSERT_TRUE(f["position"].is_array()) << what;
            for (const auto& v : f["position"])
                EXPECT_TRUE(v.is_number()) << what << ": not a finite position";
        }
        if (!r.report["winner"].is_null()) {
            ++winsByArena[r.map];
            const int winner = r.report["winner"];
            EXPECT_TRUE(winner == 0 || winner == 1) << what;
        }
        ASSERT_TRUE(r.prefs.is_object()) << what;
        ASSERT_TRUE(r.prefs.contains("coin") && r.prefs.contains("exp")) << what;
        if (r.prefs["exp"].get<int>() > 0) ++paid;
    }
    std::string summary;
    for (auto [map, wins] : winsByArena) summary += " " + std::to_string(map) + ":" + std::to_string(wins);
    std::printf("wins by arena out of %d:%s\n", Seeds(), summary.c_str());
    if (Seeds() >= 10) {
        // At least nine matches in ten end with a winner on every arena.
        const int needed = Seeds() - Seeds() / 10;
        for (int map = 0; map <= kLastArena; ++map) {
            if (map == kRandomArena || kKnownStalemates.count(map)) continue;
            EXPECT_GE(winsByArena[map], needed) << "map " << map;
        }
    } else {
        // A sample of a few seeds per arena can't hold each arena to nine in ten (one stalemate
        // is a tenth of ten runs but all of one): hold the whole sample to it instead.
        int wins = 0;
        for (auto [map, w] : winsByArena) wins += w;
        EXPECT_GE(wins * 10, static_cast<int>(runs.size()) * 9) << "wins:" << summary;
    }
    EXPECT_GT(paid, 0) << "bots' matches pay half, still something";
}

}  // namespace

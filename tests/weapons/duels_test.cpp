// Bot duels through the game's batch mode: two level-3 bots holding the same weapon, health bars
// on, 240 s on each of three arenas of different shapes. Every run is clean (exit 0, no error
// line, finite positions, both fighters hold the weapon); matches end with a winner; for ranged
// weapons the objects alive at 240 s are as many as at 60 s (pools and effects do not pile up;
// a match still on at 60 s that ends later is not compared, its end screen adds objects).
//
// RA_DUEL_SEEDS sets the seeds per arena (default 1, as CI runs it; the full check is 10, which
// asks for a winner in at least 8 runs of 10 on each arena). Under the sanitizers each weapon
// runs one short duel on the first arena only.
#include <gtest/gtest.h>

#include <algorithm>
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

// Flat and open, split by a hazard gap, a walled box with several levels.
constexpr int kArenas[] = {4, 13, 20};

struct Duel {
    int weapon;
    bool ranged = false;
    // Log lines that the runs of this weapon show between them (in the full check).
    std::vector<std::string> lines = {};
};

// One line per weapon.
const Duel kDuels[] = {
    {1},                                          // sword
    {2},                                          // hammer
    {4, true},                                    // gun
    {6},                                          // flail
    {7, true},                                    // bow
    {9, false, {"AUTO KNOCKBACK"}},               // boxing gloves: the flurry lands
    {12},                                         // dagger
    {15, true},                                   // bomb
    {19},                                         // axe
    {21, true},                                   // sniper
    {24, false, {"weakAttack", "strongAttack"}},  // spear
    {26, true},                                   // bazooka
    // battle axe: all three abilities fire
    {31, false, {"numAbility 0", "numAbility 1", "numAbility 2"}},
    {32, true, {"is efffect active = "}},  // arm cannon
    // crossbow: both special abilities fired
    {36, true, {"Ability Power =0", "Ability Power =1"}},
    {38},                          // lollipop
    {42},                          // claws
    {43, false, {"IcePower = "}},  // mace
    {18},                          // circular saw
    {34},                          // staff
    {14, false, {"numObj = "}},    // katana
    {10, false, {"numObj = "}},    // ice cream
    {17, false, {"numObj = "}},    // scythe
    // lance: both abilities fire
    {20, false, {"numAbility 0", "numAbility 1", "colorAbility = ", "numObj = "}},
    // laser sword: both shots and the throw fire
    {25, false, {"numAbility 0", "numAbility 1", "numAbility 2"}},
    {23},  // gauntlet
    // shield: the wave fires
    {22, false, {"colorAbility = ", "numObj = "}},
    // pickaxe: all three abilities fire
    {27, false, {"numAbility 0", "numAbility 1", "numAbility 2"}},
    {11},                                       // boots
    {44, false, {"AddForce Dash"}},             // sabers: the dash fires
    {35, true, {"Punch Potion", "numObj = "}},  // potion
    {13, true, {"numAbility 0", "numAbility 1", "numAbility 2", "colorAbility = "}},  // guitar
    {5, true, {"numAbility 0", "numAbility 1", "numAbility 2", "colorAbility = "}},   // scepter
    {37, true, {"numAbility 0", "numAbility 1", "numAbility 2", "eff.rbLink = "}},    // harp
    {3, true},                                                                        // grapple
    {8, true},                                                                        // boomerang
    {40, true},                                                                       // blades
    {28, true, {"numObj = "}},                                                        // shuriken
    {29, true, {"numAbility 0", "numAbility 1", "numAbility 2", "colorAbility = "}},  // iron hand
    {39, true, {"numAbility 0", "numAbility 1", "numAbility 2", "colorAbility = "}},  // lantern
    {16, true},                                                                       // portal gun
    {30, true},                                                                       // paintbrush
    {33, true, {"colorAbility = "}},                                                  // cards
    {45, false, {"jambe speed = "}},                                                  // wheels
    {46, false, {"colorAbility = "}},                                                 // whip
    {41, true, {"numAbility 0", "numAbility 1", "numAbility 2"}},                     // magnet
};

int Seeds() {
    const char* s = std::getenv("RA_DUEL_SEEDS");
    return s ? std::max(1, std::atoi(s)) : 1;
}

#ifdef RA_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct DuelRun : test_support::BatchRun {
    int map = 0, seed = 0, seconds = 0;
};

DuelRun Play(int weapon, int map, int seed, int seconds) {
    DuelRun r;
    r.map = map;
    r.seed = seed;
    r.seconds = seconds;
    const std::string w = std::to_string(weapon);
    static_cast<test_support::BatchRun&>(r) = test_support::RunGame(
        RA_GAME_BINARY,
        "duel_" + w + "_" + std::to_string(map) + "_" + std::to_string(seed) + "_" + std::to_string(seconds),
        R"({"mode": 1})", R"({"type": [3, 3, -1, -1], "team": [0, 1, 2, 3]})",
        "--scene 1 --seed " + std::to_string(seed) + " --set map=" + std::to_string(map) + " --set weaponB=" +
            w + " --set weaponR=" + w + " --set HealthBar=1 --max-seconds " + std::to_string(seconds));
    return r;
}

std::vector<DuelRun> PlayAll(int weapon, const std::vector<std::tuple<int, int, int>>& jobs) {
    std::vector<DuelRun> runs;
    const std::size_t width = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t at = 0; at < jobs.size(); at += width) {
        std::vector<std::future<DuelRun>> batch;
        for (std::size_t k = at; k < std::min(jobs.size(), at + width); ++k) {
            const auto [map, seed, seconds] = jobs[k];
            batch.push_back(std::async(std::launch::async, Play, weapon, map, seed, seconds));
        }
        for (auto& f : batch) runs.push_back(f.get());
    }
    return runs;
}

class WeaponDuel : public ::testing::TestWithParam<Duel> {};

TEST_P(WeaponDuel, TwoStrongBotsFightCleanlyToAWinner) {
    const Duel& duel = GetParam();
    const int seeds = kSanitized ? 1 : Seeds();
    const int seconds = kSanitized ? 60 : 240;
    std::vector<std::tuple<int, int, int>> jobs;
    for (int map : kArenas) {
        for (int seed = 1; seed <= seeds; ++seed) {
            jobs.emplace_back(map, seed, seconds);
            if (duel.ranged && !kSanitized) jobs.emplace_back(map, seed, 60);
        }
        if (kSanitized) break;
    }
    const std::vector<DuelRun> runs = PlayAll(duel.weapon, jobs);

    std::map<int, int> winners;
    std::map<std::pair<int, int>, int> objectsAt60;
    std::set<std::pair<int, int>> stillOnAt60;
    std::string output;
    for (const DuelRun& r : runs) {
        const std::string what = "map " + std::to_string(r.map) + " seed " + std::to_string(r.seed) + ", " +
                                 std::to_string(r.seconds) + " s";
        ASSERT_EQ(r.exitCode, 0) << what << "\n" << r.output;
        ASSERT_TRUE(r.report.is_object()) << what;
        EXPECT_TRUE(r.report["errors"].empty()) << what << ": " << r.report["errors"].dump();
        const auto& fighters = r.report["fighters"];
        ASSERT_EQ(fighters.size(), 2u) << what;
        for (const auto& f : fighters) {
            EXPECT_EQ(f["weapon"], duel.weapon) << what;
            ASSERT_TRUE(f["position"].is_array()) << what;
            for (const auto& v : f["position"])
                EXPECT_TRUE(v.is_number()) << what << ": a position is not finite";
        }
        if (r.seconds == 60 && seconds != 60) {
            // A match still on at 60 s that ends later shows its end screen at 240 s: those two
            // counts are not compared.
            if (r.report["winner"].is_null()) stillOnAt60.insert({r.map, r.seed});
            objectsAt60[{r.map, r.seed}] = r.report["objects"].get<int>();
            continue;
        }
        if (!r.report["winner"].is_null()) ++winners[r.map];
        output += r.output;
    }
    if (duel.ranged && !kSanitized) {
        for (const DuelRun& r : runs) {
            if (r.seconds != seconds) continue;
            if (stillOnAt60.count({r.map, r.seed}) && !r.report["winner"].is_null()) continue;
            EXPECT_EQ(r.report["objects"].get<int>(), (objectsAt60[{r.map, r.seed}]))
                << "map " << r.map << " seed " << r.seed << ": objects at 240 s against 60 s";
        }
    }
    if (kSanitized) return;
    int total = 0;
    for (int map : kArenas) {
        total += winners[map];
        if (seeds >= 10) {
            EXPECT_GE(winners[map], seeds * 8 / 10) << "map " << map << ": winners of " << seeds;
        }
    }
    EXPECT_GE(total, 1) << "no duel ended with a winner";
    if (seeds < 10) return;
    for (const std::string& line : duel.lines) {
        EXPECT_NE(output.find(line), std::string::npos) << "no run logged \"" << line << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Duels, WeaponDuel, ::testing::ValuesIn(kDuels),
                         [](const ::testing::TestParamInfo<Duel>& info) {
                             return "weapon" + std::to_string(info.param.weapon);
                         });

}  // namespace

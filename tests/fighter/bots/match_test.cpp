// Bots in a running scene: how often each level scans and how soon it lets go of the stick,
// what it does when no enemy is left, and two bots finding each other across the arena.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bot_fixture.h"

namespace bots_test {
namespace {

struct TimingCase {
    int level;
    float scanPeriod;    // seconds between scans
    float releaseDelay;  // seconds from a scan that decides to fire to the release
};

class bots_timing : public BotTest, public ::testing::WithParamInterface<TimingCase> {};

// Scans are seen as the stick being taken again (the test lets go of it after every tick), and
// releases as a scheduled release running. Both run between physics steps, so a time is seen
// at most one step late.
TEST_P(bots_timing, ScansAndReleasesAtTheLevelsPace) {
    const TimingCase& c = GetParam();
    Fighter bot = Enter({0, 0}, 0, c.level);
    Fighter enemy = Enter({4, 0}, 1);
    // Nobody moves: the enemy stays where the bot walks straight at it and may fire every scan.
    bot.pd->speed = 0;
    enemy.pd->speed = 0;
    Build();
    const float step = world->clock.fixedDeltaTime;

    std::vector<float> scans, releases;
    float scheduledAt = -1;
    for (int tick = 0; tick < 40 * kTicksPerSecond; ++tick) {
        Step();
        if (bot.pd->JoystickTouch) {
            scans.push_back(Now());
            bot.pd->JoystickTouch = false;
        }
        const bool pending = bot.ai->IsInvoking("ActiveAb");
        if (pending && scheduledAt < 0) scheduledAt = Now();
        if (!pending && scheduledAt >= 0) {
            releases.push_back(Now() - scheduledAt);
            scheduledAt = -1;
        }
    }

    ASSERT_GE(scans.size(), 20u);
    EXPECT_GE(scans.front(), 0.1f - 1e-4f);
    EXPECT_LE(scans.front(), 1.0f + step + 1e-4f) << "the first scan comes within a second";
    for (std::size_t i = 1; i < scans.size(); ++i)
        ASSERT_NEAR(scans[i] - scans[i - 1], c.scanPeriod, step + 1e-4f) << "scan " << i;
    EXPECT_NEAR((scans.back() - scans.front()) / float(scans.size() - 1), c.scanPeriod, 0.005f);

    ASSERT_GE(releases.size(), 3u);
    for (float delay : releases) EXPECT_NEAR(delay, c.releaseDelay, step + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Levels, bots_timing,
                         ::testing::Values(TimingCase{0, 0.7f, 0.35f}, TimingCase{1, 0.5f, 0.25f},
                                           TimingCase{2, 0.1f, 0.05f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class bots_last_enemy : public BotTest, public ::testing::WithParamInterface<bool> {};

// The last enemy leaves the referee's list (as its death does). Outside survival the bot centres
// its stick once and never scans again; in survival enemies come back, so it keeps scanning.
TEST_P(bots_last_enemy, GoneOutsideSurvivalTheBotStops) {
    const bool survival = GetParam();
    gm->Survival = survival;
    Fighter bot = Enter({0, 0}, 0, 2);
    Fighter enemy = Enter({20, 0}, 1);
    Build();
    Step(2 * kTicksPerSecond);
    ASSERT_NE(bot.pd->direction, Vec2{}) << "the bot was going for the enemy";

    referee->RemoveTarget(enemy.pd);
    Step(kTicksPerSecond / 5);
    EXPECT_EQ(bot.pd->direction, Vec2{});
    EXPECT_EQ(bot.ai->IsInvoking("bots"), survival);

    // Any later scan would take the stick again and centre it.
    bot.pd->direction = {0.5f, 0};
    bot.pd->JoystickTouch = false;
    Step(2 * kTicksPerSecond);
    EXPECT_EQ(bot.pd->JoystickTouch, survival);
    EXPECT_EQ(bot.pd->direction == Vec2{}, survival);
}

INSTANTIATE_TEST_SUITE_P(Modes, bots_last_enemy, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Survival" : "Battle"; });

class bots_meet : public BotTest, public ::testing::WithParamInterface<int> {};

// Two bots of a level placed facing each other across the arena walk up to each other.
TEST_P(bots_meet, TwoBotsFacingEachOtherCloseIn) {
    const int level = GetParam();
    Fighter left = Enter({-15, 0}, 0, level);
    Fighter right = Enter({15, 0}, 1, level);
    Build();
    const float leftStart = left.Chest().x, rightStart = right.Chest().x;
    float closest = Vec2::Distance(left.Chest(), right.Chest());
    float leftGain = 0, rightGain = 0;
    for (int tick = 0; tick < 12 * kTicksPerSecond; ++tick) {
        Step();
        const float gap = Vec2::Distance(left.Chest(), right.Chest());
        if (gap < closest) {
            closest = gap;
            leftGain = left.Chest().x - leftStart;
            rightGain = rightStart - right.Chest().x;
        }
        ASSERT_GT(left.Chest().y, -1.0f) << "fell through the arena at tick " << tick;
        ASSERT_GT(right.Chest().y, -1.0f) << "fell through the arena at tick " << tick;
    }
    EXPECT_LT(closest, 6.0f) << "within a sword's reach at some moment";
    // Both walked: neither just waited for the other.
    EXPECT_GT(leftGain, 5.0f);
    EXPECT_GT(rightGain, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, bots_meet, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace bots_test

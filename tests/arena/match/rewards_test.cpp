// What a match pays, the victory points, the level formula and its bar, and the end buttons.
#include <algorithm>
#include <climits>

#include "arena/match/match_fixture.h"
#include "platform/ui/graphic.h"

namespace match_test {
namespace {

// ---- Gains ----

struct GainCase {
    // Becomes the test's name suffix through the generator at the end of the suite, so it must be
    // unique and made of letters and digits.
    const char* name;
    std::array<int, 4> type, team;
    int winTeam;
    bool minTime;
    int calls;  // deaths counted in the same match
    // Lowest and highest totals expected over many draws, both inclusive.
    int expLo, expHi, coinLo, coinHi;
};

// Takes its parameter through WithParamInterface because MatchTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class match_gain : public MatchTest, public ::testing::WithParamInterface<GainCase> {};

// Draws the gains 400 times and compares the extremes seen with the row. Equality means the bounds
// must be reached as well as kept, so narrowing a range fails too. The fixture seeds the random
// generator, which keeps the draws repeatable.
TEST_P(match_gain, PaysWithinTheTablesBounds) {
    const GainCase& c = GetParam();
    gm->TypePl = c.type;
    gm->TeamPl = c.team;
    Build();
    game::StickmanManag& ref = *match.referee;
    // The extremes start reversed so that the first draw replaces both.
    int expLo = INT_MAX, expHi = INT_MIN, coinLo = INT_MAX, coinHi = INT_MIN;
    for (int k = 0; k < 400; ++k) {
        // CalcGain adds to the totals, so each round must start from zero. Setting minTime by hand
        // spares the test from running the match clock.
        ref.expToWin = ref.goldToWin = 0;
        ref.minTime = c.minTime;
        for (int n = 0; n < c.calls; ++n) ref.CalcGain(c.winTeam);
        expLo = std::min(expLo, ref.expToWin);
        expHi = std::max(expHi, ref.expToWin);
        coinLo = std::min(coinLo, ref.goldToWin);
        coinHi = std::max(coinHi, ref.goldToWin);
    }
    EXPECT_EQ(expLo, c.expLo);
    EXPECT_EQ(expHi, c.expHi);
    EXPECT_EQ(coinLo, c.coinLo);
    EXPECT_EQ(coinHi, c.coinHi);
}

// Every slot is its own team, so nobody has a team-mate.
constexpr std::array<int, 4> kTeams{0, 1, 2, 3};

// Halving rounds down: 7 to 11 experience becomes 3 to 5, and 3 to 5 coins becomes 1 to 2. With
// one loser counted twice, experience runs from 2 * 7 = 14 up to 22, which the cap cuts to 20, and
// even the lowest coins, 2 * 3 = 6, are cut to 5.
INSTANTIATE_TEST_SUITE_P(
    Tables, match_gain,
    ::testing::Values(GainCase{"HumanBeatsLevel1Bot", {0, 1, -1, -1}, kTeams, 0, true, 1, 7, 11, 3, 5},
                      GainCase{"HumanLoses", {0, 1, -1, -1}, kTeams, 1, true, 1, 1, 1, 1, 1},
                      GainCase{"BotsOnlyAreHalved", {1, 1, -1, -1}, kTeams, 0, true, 1, 3, 5, 1, 2},
                      GainCase{"UnderTheMinimumTime", {0, 1, -1, -1}, kTeams, 0, false, 1, 0, 0, 0, 0},
                      // A strong team-mate bot costs its level.
                      GainCase{"WithALevel3TeamMate", {0, 3, 1, -1}, {0, 0, 1, 3}, 0, true, 1, 4, 8, 1, 4},
                      GainCase{"ThreeBeatenAreCapped", {0, 1, 1, 1}, kTeams, 0, true, 1, 20, 20, 5, 5},
                      // Gains add up over the deaths of one match, within the caps.
                      GainCase{"TwoDeaths", {0, 1, 1, -1}, {0, 1, 2, 3}, 0, true, 2, 20, 20, 5, 5},
                      GainCase{"TwoDeathsOneLoser", {0, 1, -1, -1}, kTeams, 0, true, 2, 14, 20, 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Slots 0, 2 and 3 are on team 1 and gain a point each, although slot 2 has type -1. Slot 1 is on
// team 0 and keeps its 5.
TEST_F(MatchTest, VictoryPointsGoToEverySlotOfTheWinningTeam) {
    gm->TypePl = {0, 1, -1, 1};
    gm->TeamPl = {1, 0, 1, 1};
    gm->VictoryPl = {2, 5, 0, 0};
    Build();
    match.referee->WinningTeam = 1;
    match.referee->pointVictoryCalc();
    EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{3, 5, 1, 1})) << "dead and empty slots of the team too";
    EXPECT_EQ(LogLines("Winning Team = 1"), 1);
}

// Counters at the int limit stay there: a player with every coin an int holds keeps them all.
TEST_F(MatchTest, PaymentsAndVictoryPointsStopAtTheLimit) {
    // The first row is plain addition: 100 + 5, 40 + 20 and 2 + 1. In the second, INT_MAX - 2 plus
    // 5 would pass the limit by 3, and signed overflow is undefined in C++, so the sum has to be
    // limited before it is formed. The third starts at the limit.
    struct Case {
        int coins, gold, exp, gain, victories;
        int coinsAfter, expAfter, victoriesAfter;
    } cases[] = {
        {100, 5, 40, 20, 2, 105, 60, 3},
        {INT_MAX - 2, 5, INT_MAX - 1, 20, INT_MAX - 1, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, 5, INT_MAX, 20, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    gm->TypePl = {0, 1, -1, -1};
    Build();
    game::StickmanManag& ref = *match.referee;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        gm->coins = c.coins;
        gm->exp = c.exp;
        gm->VictoryPl = {c.victories, 0, 0, 0};
        ref.goldToWin = c.gold;
        ref.expToWin = c.gain;
        ref.WinningTeam = 0;
        // Both calls run once per row on the same referee and must pay every time, so the rule
        // that a match pays only once does not lie in them. All balances, gains and the winning
        // team have to be set beforehand.
        ref.pointVictoryCalc();
        ref.EndGameCalculation();
        EXPECT_EQ(gm->coins, c.coinsAfter);
        EXPECT_EQ(gm->exp, c.expAfter);
        EXPECT_EQ(gm->VictoryPl[0], c.victoriesAfter);
        EXPECT_EQ(eng::Preferences::GetInt("coin"), c.coinsAfter);
        EXPECT_EQ(eng::Preferences::GetInt("exp"), c.expAfter);
    }
}

// ---- The level formula and its bar ----

TEST(match_level, FollowsTheFormulaInSinglePrecision) {
    // The pairs sit on both sides of the steps, for example 11 is still level 0 and 12 is level 1,
    // so a small rounding change in the formula shows up.
    const std::pair<int, int> levels[] = {{0, 0},    {11, 0},    {12, 1},    {44, 1},  {45, 2},
                                          {50, 2},   {99, 2},    {100, 3},   {277, 4}, {278, 5},
                                          {1111, 9}, {1112, 10}, {10000, 30}};
    for (auto [exp, level] : levels) EXPECT_EQ(game::PlayerLevel(exp), level) << exp;
    // Bar starts are whole numbers and can lie one below the level's first experience: level 5's
    // bar starts at 277, yet 277 is still level 4 and 278 the first of level 5.
    const int starts[] = {0, 11, 44, 100, 177, 277, 400};
    for (int l = 0; l < 7; ++l) EXPECT_EQ(game::LevelBarStart(l), starts[l]) << l;
}

struct BarCase {
    int exp;
    // The bar is empty at a total of last and full at next, so fill is (exp - last) / (next -
    // last).
    int level, last, next;
    float fill;
};

class match_bar : public MatchTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(match_bar, FillsFromTheLevelsStartToTheNext) {
    const BarCase& c = GetParam();
    Build();
    game::AfterGameUpgrade& panel = *match.panel;
    // Checks the row itself first, since levelCalc is handed the level and would otherwise be
    // tested with a mismatched pair.
    ASSERT_EQ(game::PlayerLevel(c.exp), c.level);
    panel.levelCalc(c.level, c.exp);
    EXPECT_EQ(panel.expLastLevelTot, c.last);
    EXPECT_EQ(panel.expNextLevelTot, c.next);
    EXPECT_NEAR(panel.LevelBar->fillAmount, c.fill, 1e-6);
}

// With 50 experience the bar stands at (50 - 44) / (100 - 44) = 6/56. At 11 it is full while the
// level is still 0, and at 100 it is empty again. In the last row next is held at INT_MAX, which
// equals the experience, so the bar is full.
INSTANTIATE_TEST_SUITE_P(Experience, match_bar,
                         ::testing::Values(BarCase{0, 0, 0, 11, 0}, BarCase{11, 0, 0, 11, 1},
                                           BarCase{12, 1, 11, 44, 1.0f / 33},
                                           BarCase{50, 2, 44, 100, 6.0f / 56}, BarCase{100, 3, 100, 177, 0},
                                           // The most experience an int holds: the next level would
                                           // start beyond it.
                                           BarCase{INT_MAX, 13902, 2147395584, INT_MAX, 1}));

TEST_F(MatchTest, ThePanelStartsWithTheCoinsAndLevel) {
    // Set before Build, whose first frame is the only one to run before the panel's texts are
    // read.
    gm->coins = 123;
    gm->exp = 50;
    Build();
    EXPECT_EQ(match.panel->Golds[0]->text, "123");
    EXPECT_EQ(match.panel->Golds[1]->text, "123");
    EXPECT_EQ(match.panel->Exp[0]->text, "Lv 2");
    EXPECT_EQ(match.panel->Exp[1]->text, "Lv 2");
    EXPECT_NEAR(match.panel->LevelBar->fillAmount, 6.0f / 56, 1e-6);
    // The panel is filled in while still hidden; the end of a match is what shows it.
    EXPECT_FALSE(match.panel->gameObject()->activeSelf());
}

// ---- The end buttons ----

struct ButtonCase {
    // The stored "hasRated" preference and the game state's nombreParty.
    int hasRated, parties;
    bool rate;
};

class match_buttons : public MatchTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(match_buttons, RateAfterTenKnockOutsUntilRatedElseReplay) {
    const ButtonCase& c = GetParam();
    // Both inputs are written before Build so that the match objects start with them already in
    // place.
    eng::Preferences::SetInt("hasRated", c.hasRated);
    gm->nombreParty = c.parties;
    Build();
    // Called directly, so the choice of button is tested without playing a match to its end.
    match.referee->nextgame();
    EXPECT_EQ(match.referee->RateButton->activeSelf(), c.rate);
    EXPECT_EQ(match.referee->ReplayButton->activeSelf(), !c.rate);
    for (auto& stick : match.referee->Joystick) EXPECT_FALSE(stick->activeSelf());
}

// 10 and 9 pin the threshold from both sides, and the last row shows that having rated outweighs
// any count, here 50.
INSTANTIATE_TEST_SUITE_P(Stores, match_buttons,
                         ::testing::Values(ButtonCase{0, 10, true}, ButtonCase{0, 9, false},
                                           ButtonCase{1, 50, false}));

}  // namespace
}  // namespace match_test

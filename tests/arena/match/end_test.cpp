// The end of a match in a running scene: one team left, a double knock-out, and a payment that
// runs once whatever happens afterwards.
#include "arena/match/match_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"

namespace match_test {
namespace {

// Plays short matches to their end and checks the referee's verdict, the payment in the game state
// and in the stored preferences, and the panel that shows it. Each test sets slots and balances
// first, calls Build, lets time pass, knocks fighters out with Kill and then steps the world so
// that the referee can decide. How long a test waits before the first Kill matters, since a match
// that ends too early pays nothing.
class match_end : public MatchTest {
  protected:
    // The default of -1 tells a value that was never stored from a stored 0.
    int StoredCoins() const { return eng::Preferences::GetInt("coin", -1); }
    int StoredExp() const { return eng::Preferences::GetInt("exp", -1); }
};

TEST_F(match_end, TheLastTeamWinsAndThePlayerIsPaidAndShownTheRewards) {
    gm->VictoryPl = {0, 0, 0, 0};
    gm->coins = 10;
    // The smallest win gain is 7 and the largest 11, giving 47 to 51, and level 2 covers 45 to 99.
    gm->exp = 40;  // level 1; any win lifts it to 2
    Build();
    // Three seconds is past the minimum match time, so the win is paid; one second, as in a later
    // test, is not.
    Seconds(3);
    Kill(1);
    game::StickmanManag& ref = *match.referee;
    EXPECT_FALSE(ref.matchEnded) << "decided once the step is over";
    // The end marker that arena objects read ("EndMessage") shows only once the match is over.
    auto* endMessage = world->Find("EndMessage")->GetComponent<eng::SpriteRenderer>();
    EXPECT_FALSE(endMessage->enabled());
    Step();
    ASSERT_TRUE(ref.matchEnded);
    EXPECT_TRUE(endMessage->enabled());
    EXPECT_FALSE(ref.draw);
    EXPECT_EQ(ref.WinningTeam, 0);
    EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_GE(ref.goldToWin, 3);
    EXPECT_LE(ref.goldToWin, 5);
    EXPECT_GE(ref.expToWin, 7);
    EXPECT_LE(ref.expToWin, 11);
    EXPECT_EQ(gm->coins, 10 + ref.goldToWin);
    EXPECT_EQ(gm->exp, 40 + ref.expToWin);
    EXPECT_EQ(StoredCoins(), gm->coins);
    EXPECT_EQ(StoredExp(), gm->exp);
    EXPECT_FALSE(Hub(0)->enabled()) << "the winner's controls are off";
    EXPECT_TRUE(match.referee->ReplayButton->activeSelf());
    EXPECT_EQ(ref.newLevel, 2);
    EXPECT_EQ(LogLines("LEVEL UP"), 1);

    game::AfterGameUpgrade& panel = *match.panel;
    EXPECT_TRUE(panel.gameObject()->activeSelf());
    EXPECT_EQ(panel.addGold[0]->text, "+" + std::to_string(ref.goldToWin));
    EXPECT_EQ(panel.addExp[0]->text, "+" + std::to_string(ref.expToWin) + "exp");
    // The panel reveals its parts in turn, and the waits add up: at 1.2 s the coin gain shows but
    // not the experience gain, at 1.8 s the experience gain shows but not the banner, and at 2.6 s
    // the banner shows.
    Seconds(1.2f);
    EXPECT_EQ(panel.Golds[0]->text, std::to_string(gm->coins));
    EXPECT_TRUE(panel.addGold[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel.addExp[0]->gameObject()->activeSelf());
    EXPECT_EQ(panel.Exp[0]->text, "Lv 2");
    // Level 2 runs from 44 to 100, a span of 56. A gain of 7 makes 47 experience, so the bar
    // stands at 3/56.
    EXPECT_NEAR(panel.LevelBar->fillAmount, (gm->exp - 44) / 56.0f, 1e-6);
    Seconds(0.6f);
    EXPECT_TRUE(panel.addExp[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel.levelUp[0]->gameObject()->activeSelf());
    Seconds(0.8f);
    EXPECT_TRUE(panel.levelUp[0]->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel.levelUp[2]->text, "2");
    EXPECT_TRUE(panel.levelUp[2]->gameObject()->activeInHierarchy());
}

TEST_F(match_end, NoBannerWithoutARiseInLevel) {
    // Level 6 starts at 400, and a win against this bot adds 11 at most, so 511 is still the same
    // level.
    gm->exp = 500;
    Build();
    Seconds(3);
    Kill(1);
    // Longer than the 2.6 s after which the winning test sees the banner, so its absence here is
    // not just a matter of looking too soon.
    Seconds(3);
    ASSERT_TRUE(match.referee->matchEnded);
    EXPECT_EQ(LogLines("LEVEL UP"), 0);
    EXPECT_FALSE(match.panel->levelUp[0]->gameObject()->activeInHierarchy());
}

TEST_F(match_end, AMatchEndingWithinTheMinimumTimePaysNothing) {
    gm->coins = 10;
    Build();
    Seconds(1);
    Kill(1);
    Step();
    ASSERT_TRUE(match.referee->matchEnded);
    EXPECT_EQ(gm->coins, 10);
    // The test's own balance of 10 is in the store, so the end of a match saves the coins even
    // when it adds none.
    EXPECT_EQ(StoredCoins(), 10);
}

TEST_F(match_end, TheLastTwoKnockedOutInOneStepMakeADraw) {
    gm->coins = 10;
    gm->VictoryPl = {0, 0, 0, 0};
    Build();
    Seconds(3);
    // No step runs between the two kills, so the referee finds both teams gone at once. A step in
    // between would have given slot 0 the win.
    Kill(1);
    Kill(0);
    Step();
    game::StickmanManag& ref = *match.referee;
    ASSERT_TRUE(ref.matchEnded);
    EXPECT_TRUE(ref.draw);
    EXPECT_EQ(ref.WinningTeam, -1);
    EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{0, 0, 0, 0}));
    // The human took part and did not win.
    EXPECT_EQ(ref.goldToWin, 1);
    // One coin and one experience is the same pay as for a lost match.
    EXPECT_EQ(ref.expToWin, 1);
    EXPECT_EQ(gm->coins, 11);
    EXPECT_TRUE(match.panel->gameObject()->activeSelf());
    EXPECT_TRUE(ref.ReplayButton->activeSelf());
}

TEST_F(match_end, ThePaymentRunsOnceWhateverDiesAfterwards) {
    // A human alone against two bots of one team.
    gm->TypePl = {0, 1, 1, -1};
    gm->TeamPl = {0, 1, 1, 3};
    gm->coins = 10;
    gm->exp = 0;
    Build();
    Seconds(3);
    Kill(0);
    Step();
    game::StickmanManag& ref = *match.referee;
    ASSERT_TRUE(ref.matchEnded);
    EXPECT_EQ(ref.WinningTeam, 1);
    const int coins = gm->coins, exp = gm->exp;
    EXPECT_EQ(coins, 11);
    // The winners die later, one by one.
    Kill(1);
    Step();
    // With slot 2 gone no team is left, which would count as a draw if the referee judged again.
    // The checks below hold the first verdict and payment in place.
    Kill(2);
    Seconds(2);
    EXPECT_EQ(gm->coins, coins);
    EXPECT_EQ(gm->exp, exp);
    EXPECT_EQ(StoredCoins(), coins);
    EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{0, 1, 1, 0}));
    EXPECT_FALSE(ref.draw);
}

}  // namespace
}  // namespace match_test

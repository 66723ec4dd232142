// The practice scenes from the command line: found by name past the game's own scenes, played
// headless with a scripted tap on the right stick, reported like any batch run.
#include <gtest/gtest.h>

#include "support/batch_run.h"

namespace {

TEST(PracticeBatch, AScenePastTheGamesOwnIsOpenedByItsNameAndPlayed) {
    // Two bots, health bars on; the tap on the right stick flicks the carrier's weapon.
    const auto r =
        test_support::RunGame(RA_GAME_BINARY, "legacy_lance", "{}", R"({"type": [0, 1, -1, -1]})",
                              "--scene legacy-lance --set HealthBar=1 --tap 3:1190,570 --max-seconds 5");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.report["scene"], "legacy-lance");
    EXPECT_GE(r.report["sceneIndex"].get<int>(), 100);
    EXPECT_EQ(r.report["fighters"].size(), 2u);
    EXPECT_TRUE(r.report["errors"].empty()) << r.report["errors"];
    EXPECT_EQ(r.report["winner"], nullptr);
}

TEST(PracticeBatch, AnUnknownSceneNameIsRefused) {
    const auto r = test_support::RunGame(RA_GAME_BINARY, "legacy_none", "{}", "", "--scene legacy-nothing");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("no scene 'legacy-nothing'"), std::string::npos) << r.output;
}

}  // namespace

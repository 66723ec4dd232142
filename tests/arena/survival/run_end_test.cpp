// The end of a survival run and its continue: the human's death shows the score, the best score
// and the buttons, freezes the bodies and stops the drops; "HighScore" is written only when
// beaten; the continue after the rewarded video is offered once per run and brings everybody
// back to full health where the run stopped; "Replay Survival" reloads the scene.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <vector>

#include "arena/survival/createrrain.h"
#include "arena/survival/survivor_map_generation.h"
#include "fighter/char_hp.h"
#include "fighter/skinad.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "platform/ui/graphic.h"
#include "survival_fixture.h"

namespace {

using namespace survival_test;
using game::SurvivorMapGeneration;

// Stands in for the ad glue: remembers the request and pays when the test says so.
class FakeRewardedVideo : public eng::Behaviour<FakeRewardedVideo>, public game::RewardedVideoShower {
  public:
    int shown = 0;
    void ShowRewardVideo() override { ++shown; }
};

class RunEndTest : public SurvivalTest {
  protected:
    void Start() {
        human = AddHuman();
        course = game::BuildSurvivalCourse(*world, 1);
        run = course->GetComponent<SurvivorMapGeneration>();
        world->Frame(0);
        Seconds(1);
    }
    eng::GameObject* Button(const char* name) const { return world->Find(name); }
    game::CharHP* HumanHp() const { return human->GetComponent<game::CharHP>(); }
    void KillHuman() {
        HumanHp()->ApplyDamage(20);
        Step();
    }
    // Touches the centre of a button as a player would, one frame later.
    void Press(const char* name) {
        const eng::Vec3 at = Button(name)->transform().position();
        const eng::Vec3 screen = camera->WorldToScreenPoint(at);
        eng::Input::BeginFrame();
        eng::Input::FingerDown(1, {screen.x, screen.y});
        world->Frame(0.02);
        eng::Input::BeginFrame();
        eng::Input::FingerUp(1, {screen.x, screen.y});
        world->Frame(0.02);
        eng::Input::Reset();
    }
    bool BodiesFrozen(bool frozen) const {
        for (auto* s : world->FindObjectsOfType<game::skinad>(true))
            if (auto* rb = s->GetComponent<eng::Rigidbody2D>())
                if ((rb->constraints() == eng::FreezeAll) != frozen) return false;
        return true;
    }

    eng::GameObject* human = nullptr;
    eng::GameObject* course = nullptr;
    SurvivorMapGeneration* run = nullptr;
};

TEST_F(RunEndTest, TheHumansDeathEndsTheRunWithScoreBestScoreAndButtons) {
    Start();
    EXPECT_EQ(run->highScore->text, "Best Score : 0");
    EXPECT_TRUE(HumanHp()->Survival);
    EXPECT_FALSE(Button("Replay Survival")->activeSelf());
    EXPECT_FALSE(Button("Watch Video")->activeSelf());
    run->TimeRecord = 7;
    KillHuman();
    EXPECT_TRUE(HumanHp()->death);
    EXPECT_EQ(run->score->text, "");
    EXPECT_EQ(run->scoreText->text, "Score : 7");
    EXPECT_EQ(run->bestScoreText->text, "Best Score : 7");
    EXPECT_TRUE(Button("Replay Survival")->activeSelf());
    EXPECT_TRUE(Button("Watch Video")->activeSelf());
    EXPECT_EQ(LogLines("active replay button"), 1);
    EXPECT_EQ(LogLines("active watch button"), 1);
    EXPECT_TRUE(BodiesFrozen(true));
    for (auto* d : world->FindObjectsOfType<game::Createrrain>(true)) EXPECT_FALSE(d->active);
    // The referee is not told: survival deaths end the run instead.
    EXPECT_FALSE(referee->matchEnded);
}

TEST_F(RunEndTest, HighScoreIsWrittenOnlyWhenBeaten) {
    struct Case {
        std::optional<float> stored;
        int record;
        std::optional<float> after;
        const char* best;
    };
    const Case cases[] = {
        {std::nullopt, 0, std::nullopt, "Best Score : 0"},
        {std::nullopt, 4, 4.0f, "Best Score : 4"},
        {10.0f, 4, 10.0f, "Best Score : 10"},
        {10.0f, 10, 10.0f, "Best Score : 10"},
        {10.0f, 11, 11.0f, "Best Score : 11"},
        {2.5f, 2, 2.5f, "Best Score : 2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + (c.stored ? std::to_string(*c.stored) : std::string("none")) + ", record " +
                     std::to_string(c.record));
        eng::Preferences::DeleteKey("HighScore");
        if (c.stored) eng::Preferences::SetFloat("HighScore", *c.stored);
        eng::Preferences::Save();
        auto* o = world->CreateObject("Run");
        auto* gen = o->AddComponent<SurvivorMapGeneration>();
        gen->TimeRecord = c.record;
        gen->bestScoreText = o->AddComponent<eng::Text>();
        gen->endGame();
        EXPECT_EQ(eng::Preferences::HasKey("HighScore"), c.after.has_value());
        if (c.after) {
            EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("HighScore"), *c.after);
        }
        EXPECT_EQ(gen->bestScoreText->text, c.best);
        // What was written is on disk: a new start reads it back.
        eng::Preferences::Open(stores->dir());
        EXPECT_EQ(eng::Preferences::HasKey("HighScore"), c.after.has_value());
        world->Destroy(o);
        world->Frame(0);
    }
}

TEST_F(RunEndTest, WithoutAdGlueWatchVideoContinuesOnceAndReplayReloads) {
    Start();
    run->TimeRecord = 3;
    KillHuman();
    ASSERT_EQ(run->NumberReset, 0);
    Press("Watch Video");
    // The continue: the run picks up where it stopped.
    EXPECT_FALSE(run->RewardDisplay);
    EXPECT_FALSE(Button("Watch Video")->activeSelf());
    EXPECT_FALSE(Button("Replay Survival")->activeSelf());
    EXPECT_EQ(run->score->text, "3");
    EXPECT_FLOAT_EQ(run->score->color.a, 1);
    EXPECT_EQ(run->scoreText->text, "");
    EXPECT_EQ(run->bestScoreText->text, "");
    EXPECT_FLOAT_EQ(HumanHp()->Hp, 1);
    EXPECT_FALSE(HumanHp()->death);
    EXPECT_TRUE(BodiesFrozen(false));
    for (auto* d : world->FindObjectsOfType<game::Createrrain>()) EXPECT_TRUE(d->active);

    // The second death of the run: only the replay is offered.
    run->TimeRecord = 5;
    KillHuman();
    EXPECT_TRUE(Button("Replay Survival")->activeSelf());
    EXPECT_FALSE(Button("Watch Video")->activeSelf());
    EXPECT_EQ(LogLines("active watch button"), 1);
    EXPECT_EQ(LogLines("active replay button"), 2);
    EXPECT_EQ(run->scoreText->text, "Score : 5");

    const auto loads = world->sceneLoadCount();
    Press("Replay Survival");
    EXPECT_EQ(world->sceneLoadCount(), loads + 1);
    EXPECT_EQ(world->activeSceneName(), "duel");
    EXPECT_EQ(world->FindObjectOfType<SurvivorMapGeneration>(true), nullptr);
}

TEST_F(RunEndTest, WithAdGlueOnlyTheVideosRewardContinues) {
    auto* glue = world->CreateObject("AdManager")->AddComponent<FakeRewardedVideo>();
    Start();
    KillHuman();
    Press("Watch Video");
    EXPECT_EQ(glue->shown, 1);
    // Not paid yet: the run stays ended.
    Step();
    EXPECT_TRUE(HumanHp()->death);
    EXPECT_TRUE(Button("Watch Video")->activeSelf());
    // The reward arrives (the ad glue sets the same fields).
    for (auto* g : world->FindObjectsOfType<SurvivorMapGeneration>(true)) g->RewardDisplay = true;
    for (auto* d : world->FindObjectsOfType<game::Createrrain>()) d->active = true;
    world->Frame(0.02);
    EXPECT_FALSE(HumanHp()->death);
    EXPECT_FALSE(Button("Watch Video")->activeSelf());
}

}  // namespace

namespace {

// A player who left the game in survival starts in survival again: the stored mode alone makes
// the run (health bars on, the human alone unless slots were stored).
TEST(SurvivalStart, AStoredSurvivalModeStartsASurvivalRun) {
    struct Case {
        int mode;
        std::optional<std::vector<int>> storedType;
        bool survival;
        std::array<int, 4> type;
    };
    const Case cases[] = {
        {5, std::nullopt, true, {0, -1, -1, -1}},
        {5, std::vector<int>{0, 0, -1, -1}, true, {0, 0, -1, -1}},
        {1, std::nullopt, false, {0, 1, -1, -1}},
        {6, std::nullopt, false, {0, 1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        eng::Log::SetQuiet(true);
        test_support::ScratchStores stores("survival_start");
        eng::Preferences::SetInt("mode", c.mode);
        eng::Preferences::Save();
        if (c.storedType) eng::SaveGame::SaveInts("type", *c.storedType);
        eng::World world;
        auto* gm = world.CreateObject("GameManager")->AddComponent<game::GameManager>();
        world.Frame(0);
        EXPECT_EQ(gm->Mode, c.mode);
        EXPECT_EQ(gm->Survival, c.survival);
        if (c.survival) {
            EXPECT_TRUE(gm->HealthBar);
        }
        EXPECT_EQ(gm->TypePl, c.type);
    }
}

}  // namespace

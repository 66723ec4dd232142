// The in-match menu in an arena scene built with the in-match layer: music by mode, pause and
// continue (time and every sound source), and the reloads after replay and rate.
#include <functional>
#include <string>
#include <vector>

#include "arena/ingame/in_game_manag.h"
#include "arena/ingame/in_game_scene.h"
#include "ingame_fixture.h"
#include "platform/app/app.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace ingame_test {
namespace {

using game::inGameManag;

class InMatchMenu : public InGameTest {
  protected:
    static constexpr int kArena = 1;

    void SetUp() override {
        InGameTest::SetUp();
        world->RegisterScene(0, "Menu", [](eng::World&) {});
        world->RegisterScene(kArena, "duel", [](eng::World& w) {
            w.CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
            w.CreateObject("Crowd")->AddComponent<eng::AudioSource>();
            game::SetUpInGame(w);
            // The referee comes after the menu layer: they meet when the scene starts.
            auto* referee = w.CreateObject("StickmanManag")->AddComponent<game::StickmanManag>();
            referee->ReplayButton = w.CreateObject("ReplayButton");
            referee->RateButton = w.CreateObject("RateButton");
        });
    }
    void TearDown() override {
        eng::App::SetUrlOpener({});
        InGameTest::TearDown();
    }
    // Loads the arena in the given mode and runs its first frame.
    void Load(int mode) {
        gm->Mode = mode;
        gm->VolumeMusic = 0.4f;
        gm->VolumeSoundEffect = 0.25f;
        world->LoadSceneImmediate(kArena);
        Step();
        menu = world->FindObjectOfType<inGameManag>();
        ASSERT_NE(menu, nullptr);
    }
    eng::AudioSource* SourceOn(const char* name) const {
        return world->Find(name)->GetComponent<eng::AudioSource>();
    }
    eng::Button* ButtonNamed(const char* path) const {
        return world->Find(path)->GetComponent<eng::Button>();
    }
    // Voices the null mixer plays, by id (ids are handed out from 1).
    std::vector<float> PlayingVolumes() const {
        std::vector<float> out;
        for (int v = 1; v < 64; ++v)
            if (mixer->VolumeOf(v) >= 0) out.push_back(mixer->VolumeOf(v));
        return out;
    }

    inGameManag* menu = nullptr;
};

TEST_F(InMatchMenu, StartsTheMusicThatSuitsTheMode) {
    struct Case {
        int mode;
        const char* loop;  // the clip the music source plays, null for none
        bool intro;
    };
    const Case cases[] = {{1, "music_arena", true},  {2, "music_arena", true},     {3, "music_arena", false},
                          {4, "music_arena", false}, {5, "music_survival", false}, {6, nullptr, false},
                          {-1, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TearDown();
        SetUp();
        Load(c.mode);
        eng::AudioSource* music = menu->source3.get();
        ASSERT_NE(music, nullptr);
        // The time base of the match and the effect volume, whatever the mode.
        EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
        EXPECT_FLOAT_EQ(eng::Time::maximumDeltaTime(), 1.0f / 3.0f);
        EXPECT_FLOAT_EQ(menu->source1->volume(), 0.25f);
        EXPECT_FLOAT_EQ(menu->source2->volume(), 0.25f);
        // The announcement plays on the shared source; the intro or the loop on the music source.
        EXPECT_EQ(mixer->playingCount(), c.loop ? 2 : 1);
        if (!c.loop) {
            Step(200);
            EXPECT_FALSE(music->isPlaying());
            continue;
        }
        if (c.intro) {
            // The loop starts just before the intro ends.
            const float loopAt = menu->Intro->length() - inGameManag::kIntroOverlap;
            Step(static_cast<int>(loopAt / 0.02f) - 3);
            const int before = mixer->playingCount();
            Step(5);
            EXPECT_EQ(mixer->playingCount(), before + 1);
        }
        EXPECT_TRUE(music->isPlaying());
        ASSERT_NE(music->clip, nullptr);
        EXPECT_EQ(music->clip->name(), c.loop);
        EXPECT_TRUE(music->loop);
    }
}

TEST_F(InMatchMenu, PauseStopsTimeAndMutesEverySourceContinueBringsThemBack) {
    Load(1);
    SourceOn("Crowd")->clip = eng::SoundBank::Get("music_menu");
    SourceOn("Crowd")->loop = true;
    SourceOn("Crowd")->Play();
    SourceOn("SoundEffect")->PlayOneShot(eng::SoundBank::Get("music_editor"));
    Step(150);  // the music loop is on and faded in
    ASSERT_GE(PlayingVolumes().size(), 3u);

    ButtonNamed("InGameCanvas/Pause")->Click();
    Step();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(menu->Pause->activeSelf());
    EXPECT_TRUE(menu->PausePanel->activeSelf());
    EXPECT_TRUE(menu->PausePane2->activeSelf());
    for (auto* s : world->FindObjectsOfType<eng::AudioSource>(true)) EXPECT_TRUE(s->mute()) << s->name();
    for (float v : PlayingVolumes()) EXPECT_EQ(v, 0);
    // The panel opens on real time while the game stands still.
    const auto steps = world->clock.fixedStepCount;
    Step(40);
    EXPECT_EQ(world->clock.fixedStepCount, steps);
    EXPECT_EQ(menu->PausePanel->transform().localScale(), eng::Vec3(1, 1, 1));

    eng::Log::Clear();
    ButtonNamed("InGameCanvas/PausePanel/Continue")->Click();
    Step();
    EXPECT_TRUE(eng::Log::Contains("Continue GAME"));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(menu->Pause->activeSelf());
    EXPECT_FALSE(menu->PausePane2->activeSelf());
    for (auto* s : world->FindObjectsOfType<eng::AudioSource>(true)) EXPECT_FALSE(s->mute()) << s->name();
    for (float v : PlayingVolumes()) EXPECT_GT(v, 0);
    // The panel closes with its tween, then goes.
    EXPECT_TRUE(menu->PausePanel->activeSelf());
    Step(25);
    EXPECT_FALSE(menu->PausePanel->activeSelf());
    EXPECT_GT(world->clock.fixedStepCount, steps);
}

// Escape (a phone's back key) is the pause button in a match, and CONTINUE on the pause panel.
TEST_F(InMatchMenu, EscapePausesTheMatchAndContinuesIt) {
    Load(1);
    Step(10);
    auto escape = [&] {
        eng::Input::BeginFrame();
        eng::Input::Key(eng::KeyCode::Escape, true);
        Step();
        eng::Input::BeginFrame();
        eng::Input::Key(eng::KeyCode::Escape, false);
        Step();
    };
    escape();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(menu->PausePanel->activeSelf());
    EXPECT_FALSE(menu->Pause->activeSelf());
    Step(40);  // the panel is open
    escape();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(menu->Pause->activeSelf());
    Step(30);
    EXPECT_FALSE(menu->PausePanel->activeSelf());
    escape();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "and pauses again";
}

TEST_F(InMatchMenu, ReplayAndRateReloadTheArena48FramesLaterHomeLoadsTheMenu) {
    struct Case {
        const char* what;
        std::function<void(inGameManag*)> press;
        int frames;  // until the scene load
        int scene;
        const char* hidden;  // the end button hidden, if any
        int hasRated;        // -1: not written
        bool opensStore;
    };
    const Case cases[] = {
        {"replay", [](inGameManag* m) { m->Replay(); }, 48, kArena, "ReplayButton", -1, false},
        // The rating offer's buttons reach Rate by name, with their answer.
        {"rate later", [](inGameManag* m) { m->CallMethod("Rate0"); }, 48, kArena, "RateButton", 1, false},
        {"rate now", [](inGameManag* m) { m->CallMethod("Rate1"); }, 48, kArena, "RateButton", 1, true},
        {"home", [](inGameManag* m) { m->HomeG(); }, 1, 0, nullptr, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::vector<std::string> opened;
        eng::App::SetUrlOpener([&](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
        Load(1);
        // From the pause panel: the game time comes back for the transition.
        menu->PauseG();
        Step();
        const auto loads = world->sceneLoadCount();
        c.press(menu);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        if (c.hidden) {
            EXPECT_FALSE(world->Find(c.hidden)->activeSelf());
            EXPECT_TRUE(menu->transition->activeSelf());
        }
        int frames = 0;
        while (world->sceneLoadCount() == loads && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(world->activeSceneIndex(), c.scene);
        // What was recorded went to the file, not only to memory.
        eng::Preferences::Open(dataDir());
        EXPECT_EQ(eng::Preferences::GetInt("hasRated", -1), c.hasRated);
        EXPECT_EQ(opened, c.opensStore ? std::vector<std::string>{std::string(game::kStorePage)}
                                       : std::vector<std::string>{});
        if (c.scene == kArena) {
            // A fresh arena, idle again.
            auto* fresh = world->FindObjectOfType<inGameManag>();
            ASSERT_NE(fresh, nullptr);
            EXPECT_EQ(fresh->timeToReset, 1);
        }
    }
}

}  // namespace
}  // namespace ingame_test

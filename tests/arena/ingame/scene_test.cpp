// The arena scene (with its match objects) and the in-match layer, drawn off-screen: the camera
// frames both fighters of a duel, and the pause panel stands over the paused arena, on a
// desktop, a wide phone and a squarer window. The pictures go to RA_INGAME_SHOTS (default: the
// temporary folder) for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "arena/duel_scene.h"
#include "arena/ingame/in_game_manag.h"
#include "arena/ingame/in_game_scene.h"
#include "fighter/camera_dual_joystick.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/app/app.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "state/game_manager.h"
#include "support/layout_check.h"

namespace {

namespace fs = std::filesystem;

class ArenaScene : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("ingame_scene_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(dir_);
        eng::App::SetPersistentDataPath(dir_);
        eng::Preferences::Open(dir_);
        eng::SaveGame::Open(dir_);
        eng::Random::Seed(7);
        eng::Input::Reset();
    }
    void TearDown() override {
        world.reset();
        eng::Time::SetTimeScale(1);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // A duel on a built-in arena, drawn at width x height (or only laid out, for the tests that
    // measure rather than look): a human against a level-1 bot, or two humans.
    void Start(int width, int height, bool twoHumans = false, bool draw = true) {
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        world->AddSystem<eng::UiSystem>();
        world->AddSystem<eng::AudioSystem>(std::make_unique<eng::NullMixer>());
        if (draw)
            render =
                world->AddSystem<eng::RenderSystem>(eng::SdlRenderDevice::CreateOffscreen(width, height));
        else
            render =
                world->AddSystem<eng::RenderSystem>(std::make_unique<eng::NullRenderDevice>(width, height));
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        gm->Mode = twoHumans ? 2 : 1;
        gm->TypePl = {0, twoHumans ? 0 : 1, -1, -1};
        gm->map = 1;
        world->RegisterScene(1, "duel", game::BuildDuelScene);
        ASSERT_TRUE(world->LoadSceneImmediate(1));
    }
    static fs::path ShotDir() {
        const char* d = std::getenv("RA_INGAME_SHOTS");
        return d ? fs::path(d) : fs::temp_directory_path();
    }
    // A finger down on a screen point in one frame and up in the next.
    void TapAt(eng::Vec2 at) {
        eng::Input::BeginFrame();
        eng::Input::FingerDown(1, at);
        world->RunFixedFrames(1);
        eng::Input::BeginFrame();
        eng::Input::FingerUp(1, at);
        world->RunFixedFrames(1);
        eng::Input::BeginFrame();
    }
    static eng::Vec2 CentreOf(eng::GameObject* o) {
        auto* rt = o->GetComponent<eng::RectTransform>();
        return rt->LocalToScreen(rt->rect().center());
    }
    void Shoot(const std::string& name) {
        const fs::path file = ShotDir() / name;
        render->RequestScreenshotNow(file);
        world->RunFixedFrames(1);
        EXPECT_TRUE(fs::exists(file)) << file;
    }

    std::unique_ptr<eng::World> world;
    eng::RenderSystem* render = nullptr;
    game::GameManager* gm = nullptr;

  private:
    fs::path dir_;
};

TEST_F(ArenaScene, TheCameraFramesBothFightersOfATwoHumanDuel) {
    Start(1280, 720, true);
    world->RunFixedFrames(100);
    auto* follow = world->FindObjectOfType<game::cameraDualJoystick>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->OptionViewCam, game::cameraDualJoystick::kCentredPair);
    const auto* referee = world->FindObjectOfType<game::StickmanManag>();
    ASSERT_NE(referee, nullptr);
    ASSERT_EQ(referee->targets.size(), 2u);
    const eng::Rect2 view = follow->cam->WorldView();
    for (const game::PlayerDirection* p : referee->targets) {
        ASSERT_NE(p->AvanceCorps, nullptr);
        EXPECT_TRUE(view.Contains(p->AvanceCorps->position()))
            << p->AvanceCorps->position().x << ", " << p->AvanceCorps->position().y;
    }
    Shoot("ingame_duel.png");
}

// With gravity off nothing brings a fighter down again: one flung out of the view is pulled back
// toward its middle.
TEST_F(ArenaScene, InZeroGravityAFighterFlungOutOfTheViewIsPulledBackIntoIt) {
    Start(1280, 720, true, false);
    gm->Gravity = false;
    ASSERT_TRUE(world->LoadSceneImmediate(1));
    world->RunFixedFrames(60);
    auto* follow = world->FindObjectOfType<game::cameraDualJoystick>();
    const auto* referee = world->FindObjectOfType<game::StickmanManag>();
    ASSERT_TRUE(follow && referee && referee->targets.size() == 2u);
    const game::PlayerDirection* flung = referee->targets[1];
    auto seen = [&] { return follow->cam->WorldView().Contains(flung->AvanceCorps->position()); };
    ASSERT_TRUE(seen());
    // Far above the arena, at rest.
    for (auto* rb : flung->transform().root()->gameObject()->GetComponentsInChildren<eng::Rigidbody2D>()) {
        rb->SetPosition(rb->position() + eng::Vec2{0, 80});
        rb->SetVelocity({});
    }
    world->RunFixedFrames(5);
    ASSERT_FALSE(seen());
    int frames = 0;
    while (!seen() && frames < 5 * 50) {
        world->RunFixedFrames(1);
        ++frames;
    }
    EXPECT_TRUE(seen()) << "still out of view after 5 s, at height " << flung->AvanceCorps->position().y;
}

TEST_F(ArenaScene, ThePausePanelStandsOverThePausedArenaOnEveryWindowShape) {
    struct Case {
        int width, height;
        const char* file;
    };
    const Case cases[] = {{1280, 720, "ingame_pause.png"},
                          {1560, 720, "ingame_pause_phone.png"},
                          {1024, 768, "ingame_pause_4x3.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Start(c.width, c.height);
        world->RunFixedFrames(60);
        auto* button = world->Find("InGameCanvas/Pause")->GetComponent<eng::Button>();
        // The pause button sits in the top right corner, whole, whatever the window's shape.
        const eng::Rect2 r = button->GetComponent<eng::RectTransform>()->rect();
        const eng::Vec2 corner = button->GetComponent<eng::RectTransform>()->LocalToScreen(r.max);
        EXPECT_LE(corner.x, static_cast<float>(c.width));
        EXPECT_GT(corner.x, static_cast<float>(c.width) * 0.85f);
        EXPECT_LE(corner.y, static_cast<float>(c.height));
        EXPECT_GT(corner.y, static_cast<float>(c.height) * 0.8f);
        // The player taps it.
        TapAt(CentreOf(button->gameObject()));
        world->RunFixedFrames(40);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
        for (auto* s : world->FindObjectsOfType<eng::AudioSource>(true)) EXPECT_TRUE(s->mute());
        EXPECT_TRUE(world->Find("InGameCanvas/PausePanel")->activeSelf());
        Shoot(c.file);
        world.reset();
        eng::Time::SetTimeScale(1);
    }
}

// A player on the keyboard (one human plays on the arrow keys) walks at the bot, swinging as they
// go, until the match ends one way or the other; the rewards panel then offers a replay, and
// pressing it starts the arena again.
TEST_F(ArenaScene, APlayerOnTheKeysFightsTheBotToTheEndAndReplays) {
    Start(1280, 720);
    gm->HealthBar = true;
    ASSERT_TRUE(world->LoadSceneImmediate(1));
    world->RunFixedFrames(10);
    auto* referee = world->FindObjectOfType<game::StickmanManag>();
    ASSERT_NE(referee, nullptr);
    game::PlayerDirection* human = nullptr;
    game::PlayerDirection* bot = nullptr;
    for (auto* p : world->FindObjectsOfType<game::PlayerDirection>()) (p->Type == 0 ? human : bot) = p;
    ASSERT_TRUE(human && bot && human->AvanceCorps && bot->AvanceCorps && bot->CharData);

    using eng::Input;
    using eng::KeyCode;
    float botLowest = 1;
    const int limit = 180 * 50;
    int frame = 0;
    for (; frame < limit && !referee->matchEnded; ++frame) {
        Input::BeginFrame();
        const bool alive = !human->CharData || !human->CharData->death;
        const float dx = alive ? bot->AvanceCorps->position().x - human->AvanceCorps->position().x : 0;
        Input::Key(KeyCode::RightArrow, dx > 0);
        Input::Key(KeyCode::LeftArrow, dx < 0);
        // A hop and a swing now and then, as a player does.
        Input::Key(KeyCode::UpArrow, (frame / 20) % 3 == 0);
        world->RunFixedFrames(1);
        botLowest = std::min(botLowest, bot->CharData->Hp);
    }
    Input::Reset();
    ASSERT_TRUE(referee->matchEnded) << "no end after " << frame / 50 << " s";
    EXPECT_LT(botLowest, 1.0f) << "the player never touched the bot";

    // The end panel appears with a replay (or, later in a player's life, a rate) button.
    world->RunFixedFrames(150);
    eng::GameObject* replay = referee->ReplayButton.get();
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(replay->activeInHierarchy());
    Shoot("ingame_rewards.png");
    TapAt(CentreOf(replay));
    world->RunFixedFrames(60);
    auto* again = world->FindObjectOfType<game::StickmanManag>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->matchEnded);
    EXPECT_EQ(again->targets.size(), 2u);
}

// Later in a player's life the match ends with the rating offer instead of the replay: rating
// opens the game's store page, declining does not; either answer is recorded, the offer goes and
// the arena starts again 48 frames later, behind the transition.
TEST_F(ArenaScene, TheRatingOfferRatesOrDeclinesThenTheArenaStartsAgain) {
    struct Case {
        const char* button;
        bool opensStore;
    };
    for (const Case& c : {Case{"Rate", true}, Case{"NotNow", false}}) {
        SCOPED_TRACE(c.button);
        eng::Preferences::SetInt("hasRated", 0);
        std::vector<std::string> opened;
        eng::App::SetUrlOpener([&](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
        Start(1280, 720, false, false);
        gm->nombreParty = 12;
        world->RunFixedFrames(60);
        auto* referee = world->FindObjectOfType<game::StickmanManag>();
        ASSERT_NE(referee, nullptr);
        referee->nextgame();
        world->RunFixedFrames(1);
        eng::GameObject* offer = referee->RateButton.get();
        ASSERT_TRUE(offer && offer->activeInHierarchy());
        EXPECT_FALSE(referee->ReplayButton->activeSelf());
        const auto loads = world->sceneLoadCount();
        TapAt(CentreOf(offer->transform().Find(c.button)->gameObject()));
        world->RunFixedFrames(1);  // the button's call
        EXPECT_FALSE(offer->activeSelf());
        EXPECT_TRUE(world->Find("TransitionCanvas/Transition")->activeSelf());
        EXPECT_EQ(eng::Preferences::GetInt("hasRated", 0), 1);
        EXPECT_EQ(opened.size(), c.opensStore ? 1u : 0u);
        int frames = 1;  // the frame of the call
        while (world->sceneLoadCount() == loads && frames < 200) {
            world->RunFixedFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, 48);
        eng::App::SetUrlOpener(nullptr);
        world.reset();
    }
}

// The end of a survival run on every window shape: the score panel of the interface layer stands
// whole on screen above the two end buttons (world objects under the camera, where a touch finds
// them), clear of the best-score line, and the sticks are gone from over the buttons.
TEST_F(ArenaScene, TheSurvivalEndPanelStandsClearOfItsButtonsOnEveryWindowShape) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1024, 768}, Case{1280, 720}, Case{2400, 1080}, Case{800, 600}}) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(size);
        Start(c.width, c.height, false, false);
        gm->Mode = 5;
        gm->Survival = true;
        gm->TypePl = {0, -1, -1, -1};
        ASSERT_TRUE(world->LoadSceneImmediate(1));
        world->RunFixedFrames(30);
        auto* human = world->Find(game::FighterTemplateName(0));
        ASSERT_NE(human, nullptr);
        human->GetComponent<game::CharHP>()->ApplyDamage(20);
        world->RunFixedFrames(2);

        const eng::Rect2 screen{{0, 0}, {static_cast<float>(c.width), static_cast<float>(c.height)}};
        auto inside = [&](const eng::Rect2& r) {
            return r.min.x >= screen.min.x && r.min.y >= screen.min.y && r.max.x <= screen.max.x &&
                   r.max.y <= screen.max.y;
        };
        auto onScreen = [](eng::GameObject* o) {
            auto* rt = o->GetComponent<eng::RectTransform>();
            return eng::Rect2{rt->LocalToScreen(rt->rect().min), rt->LocalToScreen(rt->rect().max)};
        };
        eng::GameObject* panel = world->Find("End Panel");
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        const eng::Rect2 panelRect = onScreen(panel);
        EXPECT_TRUE(inside(panelRect));
        EXPECT_FALSE(panelRect.Overlaps(onScreen(world->Find("Best Score Line"))));
        const eng::Camera* cam = eng::Camera::main();
        for (const char* name : {"Replay Survival", "Watch Video"}) {
            eng::GameObject* button = world->Find(name);
            ASSERT_TRUE(button && button->activeInHierarchy()) << name;
            const eng::Vec2 half = button->GetComponent<eng::BoxCollider2D>()->size() * 0.5f;
            const eng::Vec3 at = button->transform().position();
            const eng::Vec3 low = cam->WorldToScreenPoint(at - eng::Vec3(half.x, half.y, 0));
            const eng::Vec3 high = cam->WorldToScreenPoint(at + eng::Vec3(half.x, half.y, 0));
            const eng::Rect2 r{{low.x, low.y}, {high.x, high.y}};
            EXPECT_TRUE(inside(r)) << name;
            EXPECT_FALSE(r.Overlaps(panelRect)) << name;
        }
        const auto* referee = world->FindObjectOfType<game::StickmanManag>(true);
        for (const auto& stick : referee->Joystick) EXPECT_FALSE(stick->activeSelf());
        for (const std::string& fault : test_support::LayoutCheck::Faults(*world)) ADD_FAILURE() << fault;
        world.reset();
    }
}

// The match's interface on every window shape the game opens in: playing (the pause button and
// the sticks), paused, and the end with the rewards panel and a level up, with the replay button
// or the rating offer. Nothing shown leaves the screen, overlaps, or hides a text.
TEST_F(ArenaScene, TheMatchScreensFitEveryWindowShape) {
    struct Screen {
        const char* name;
        std::function<void(game::StickmanManag&, game::inGameManag&)> open;
    };
    auto end = [&](game::StickmanManag& referee) {
        gm->exp = 40;  // the match's experience takes the player to a new level
        referee.expToWin = 20;
        referee.nextgame();
        referee.EndGameCalculation();
    };
    const Screen screens[] = {
        {"playing", [](game::StickmanManag&, game::inGameManag&) {}},
        {"paused", [](game::StickmanManag&, game::inGameManag& menu) { menu.PauseG(); }},
        {"the end, replay", [&](game::StickmanManag& referee, game::inGameManag&) { end(referee); }},
        {"the end, rating offer",
         [&](game::StickmanManag& referee, game::inGameManag&) {
             eng::Preferences::SetInt("hasRated", 0);
             gm->nombreParty = 12;
             end(referee);
         }},
    };
    struct Size {
        int width, height;
    };
    for (const Size& size : {Size{1024, 768}, Size{1280, 720}, Size{2400, 1080}, Size{800, 600}}) {
        for (const Screen& s : screens) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", " + s.name);
            Start(size.width, size.height, false, false);
            world->RunFixedFrames(30);
            auto* referee = world->FindObjectOfType<game::StickmanManag>();
            auto* menu = world->FindObjectOfType<game::inGameManag>();
            ASSERT_TRUE(referee && menu);
            s.open(*referee, *menu);
            world->RunFixedFrames(200);
            for (const std::string& fault : test_support::LayoutCheck::Faults(*world)) ADD_FAILURE() << fault;
            world.reset();
            eng::Time::SetTimeScale(1);
        }
    }
}

}  // namespace

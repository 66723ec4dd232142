// The real map editor scene in a world with the interface, sound on a mixer that records what
// it plays, a game state, and a scratch data folder for the map files. Touches, the mouse, the
// wheel and keys go through the input layer, frame by frame, as a player's would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_manag.h"
#include "editor/editor_scene.h"
#include "editor/maps/save_data.h"
#include "editor/maps/tile.h"
#include "platform/app/app.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"
#include "platform/window/presentation.h"
#include "state/game_manager.h"
#include "support/recording_mixer.h"
#include "support/scratch_stores.h"

namespace editor_test {

namespace fs = std::filesystem;

using test_support::RecordingMixer;

// A world and the input of one player on a fresh data folder; the scenes are the caller's.
class Driver {
  public:
    static constexpr double kFrame = 0.02;

    // A first run of the game: no game state, no current map, quiet log, stores and map
    // folder in a scratch folder.
    void FreshGame(const char* folder, std::uint64_t seed) {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        eng::Random::Seed(seed);
        game::GameManager::instance.reset();
        game::SaveData::current.reset();
        stores = std::make_unique<test_support::ScratchStores>(folder);
        eng::App::SetPersistentDataPath(stores->dir());
    }
    void CloseGame() {
        world.reset();
        game::GameManager::instance.reset();
        game::SaveData::current.reset();
        eng::Input::Reset();
        stores.reset();
    }

    // A world drawing into a screen of that size: off screen when pictures are wanted.
    void NewWorld(int width, int height, bool draw) {
        world = std::make_unique<eng::World>();
        auto mixer = std::make_unique<RecordingMixer>();
        played = mixer->played;
        std::unique_ptr<eng::RenderDevice> device;
        if (draw) device = eng::SdlRenderDevice::CreateOffscreen(width, height);
        if (!device) device = std::make_unique<eng::NullRenderDevice>(width, height);
        drawing = draw;
        eng::InstallPresentationSystems(*world, std::move(device), std::move(mixer));
        eng::Screen::SetSize(width, height);
        eng::Input::Reset();
    }

    void Frame(const std::function<void()>& events = {}) {
        eng::Input::BeginFrame();
        if (events) events();
        world->Frame(kFrame);
    }
    void Wait(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // ---- Touches (screen pixels from the bottom left) ----
    void Down(eng::Vec2 at) {
        ++finger_;
        Frame([&] { eng::Input::FingerDown(finger_, at); });
    }
    void Move(eng::Vec2 at) {
        Frame([&] { eng::Input::FingerMove(finger_, at); });
    }
    void Up(eng::Vec2 at) {
        Frame([&] { eng::Input::FingerUp(finger_, at); });
    }
    void Cancel() {
        Frame([&] { eng::Input::FingerCancel(finger_); });
    }
    void Tap(eng::Vec2 at) {
        Down(at);
        Up(at);
    }
    // A finger from one point to another in steps, then up.
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 6, bool lift = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        if (lift) Up(to);
    }

    // ---- The interface ----
    eng::Vec2 UiPoint(const std::string& name) const {
        eng::GameObject* o = world->Find(name);
        EXPECT_NE(o, nullptr) << name;
        auto* rt = o ? o->GetComponent<eng::RectTransform>() : nullptr;
        EXPECT_TRUE(rt && rt->laidOut() && o->activeInHierarchy()) << name << " is not on screen";
        return rt ? rt->LocalToScreen(rt->rect().center()) : eng::Vec2{};
    }
    // A tap on an interface object, then the time its delayed call and the tool lock need.
    void Press(const std::string& name, double after = 0.6) {
        Tap(UiPoint(name));
        Wait(after);
    }
    bool Shown(const std::string& name) const {
        eng::GameObject* o = world->Find(name);
        return o && o->activeInHierarchy();
    }

    // ---- Mouse and keys ----
    void Key(eng::KeyCode k) {
        Frame([&] { eng::Input::Key(k, true); });
        Frame([&] { eng::Input::Key(k, false); });
    }
    void Wheel(float notches, eng::Vec2 at) {
        Frame([&] {
            eng::Input::MouseMove(at);
            eng::Input::MouseWheel({0, notches});
        });
    }
    void ButtonDrag(int button, eng::Vec2 from, eng::Vec2 to, int steps = 6) {
        Frame([&] { eng::Input::MouseButton(button, true, from); });
        for (int i = 1; i <= steps; ++i)
            Frame([&] { eng::Input::MouseMove(from + (to - from) * (static_cast<float>(i) / steps)); });
        Frame([&] { eng::Input::MouseButton(button, false, to); });
    }

    // A picture of the screen into RA_SHOT_DIR, when that is set and the world draws.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("RA_SHOT_DIR");
        if (!dir || !drawing) return;
        fs::create_directories(dir);
        world->GetSystem<eng::RenderSystem>()->RequestScreenshotNow(fs::path(dir) / (name + ".png"));
        Frame();
    }

    int CountPlayed(const std::string& clip) const {
        int n = 0;
        for (const auto& c : *played) n += c == clip;
        return n;
    }

    std::unique_ptr<test_support::ScratchStores> stores;
    std::unique_ptr<eng::World> world;
    std::shared_ptr<std::vector<std::string>> played;
    bool drawing = false;

  private:
    std::int64_t finger_ = 100;
};

// The editor scene alone, opened on a scratch data folder, its opening and start-up over.
class EditorScene : public ::testing::Test, public Driver {
  public:
    void SetUp() override { Open(1280, 720); }
    void TearDown() override { CloseGame(); }
    void Open(int width, int height, bool draw = false) {
        FreshGame("editor_test", 7);
        NewWorld(width, height, draw);
        world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->RegisterScene(0, "Menu", [](eng::World&) {});
        world->RegisterScene(2, "Editor", [](eng::World& w) { game::BuildEditorScene(w); });
        world->Frame(0);
        world->LoadSceneImmediate(2);
        Wait(0.8);
        editor = world->FindObjectOfType<game::EditorManag>(true);
        ASSERT_NE(editor, nullptr);
    }

    // The view centred on a world point, with that half height.
    void Look(eng::Vec2 at, float size) {
        editor->cam->transform().SetPosition({at.x, at.y, -10});
        editor->camSettings->orthographicSize = size;
    }
    eng::Vec2 ScreenOf(eng::Vec2 w) const {
        const eng::Vec3 s = editor->camSettings->WorldToScreenPoint({w.x, w.y, 0});
        return {s.x, s.y};
    }
    eng::Vec2 View() const {
        const eng::Vec3 p = editor->cam->transform().position();
        return {p.x, p.y};
    }
    // A tool chosen through its button, the lock over.
    void Tool(int option) {
        static const char* const names[] = {"ToolHand", "ToolRotate", "ToolDelete", "ToolBox"};
        Press(names[option]);
    }
    void ChooseTile(int id) {
        Press("TileButton", 0.3);
        Press("Tile " + std::to_string(id));
    }
    void DragWorld(eng::Vec2 from, eng::Vec2 to, int steps = 6) { Drag(ScreenOf(from), ScreenOf(to), steps); }
    void TapWorld(eng::Vec2 at) { Tap(ScreenOf(at)); }
    // A block drawn with the place tool from one corner to the other.
    eng::GameObject* Draw(int id, eng::Vec2 from, eng::Vec2 to) {
        ChooseTile(id);
        DragWorld(from, to);
        Frame();
        return editor->tile.get();
    }
    std::vector<game::Tile*> Tiles() const { return world->FindObjectsOfType<game::Tile>(); }
    fs::path MapFile(const std::string& name) const { return stores->dir() / "saves" / (name + ".fun"); }

    game::EditorManag* editor = nullptr;
};

}  // namespace editor_test

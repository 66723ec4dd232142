// The real home menu scene in a world with the interface system, sound on a mixer that records
// what it plays, and a game state on a scratch data folder; taps go through the input layer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/menu/menu_manager.h"
#include "frontend/menu/menu_scene.h"
#include "platform/app/app.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/store/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "platform/window/presentation.h"
#include "state/game_manager.h"
#include "support/recording_mixer.h"
#include "support/scratch_stores.h"

namespace menu_test {

using test_support::RecordingMixer;

// Stands in for the ad glue: counts the starts of the ad network. Made before the menu's own
// objects, so the game state finds it first.
class FakeAds : public eng::Behaviour<FakeAds>, public game::AdNetworkStarter {
  public:
    static inline int started = 0;
    void InitAd() override { ++started; }
};

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        game::GameManager::instance.reset();
        FakeAds::started = 0;
        eng::App::SetSystemLanguage("English");
        stores = std::make_unique<test_support::ScratchStores>("menu_test");
        eng::App::SetPersistentDataPath(stores->dir());
        eng::App::SetUrlOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
        eng::Input::Reset();
        NewWorld();
    }
    void TearDown() override {
        world.reset();
        game::GameManager::instance.reset();
        eng::App::SetUrlOpener({});
        eng::App::ResetQuit();
        eng::Input::Reset();
        stores.reset();
    }
    void NewWorld() {
        world = std::make_unique<eng::World>();
        auto mixer = std::make_unique<RecordingMixer>();
        played = mixer->played;
        eng::InstallPresentationSystems(*world, nullptr, std::move(mixer));
        world->RegisterScene(0, "Menu", [](eng::World& w) {
            w.CreateObject("FakeAds")->AddComponent<FakeAds>();
            game::BuildMenuScene(w);
        });
        world->RegisterScene(1, "duel", [](eng::World&) {});
        world->RegisterScene(2, "Editor", [](eng::World&) {});
    }
    // A saved map file of that name in the data folder.
    void SaveMap(const std::string& name) {
        std::filesystem::create_directories(stores->dir() / "saves");
        std::ofstream(stores->dir() / "saves" / name) << "map";
    }
    // Loads the menu and runs its first second (data taken, taps accepted).
    void Start(double seconds = 1.0) {
        world->LoadSceneImmediate(0);
        Run(seconds);
        menu = world->FindObjectOfType<game::MenuManager>(true);
        gm = game::GameManager::instance.get();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(gm, nullptr);
    }
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / 0.02 + 0.5);
        for (int i = 0; i < frames; ++i) {
            eng::Input::BeginFrame();
            world->Frame(0.02);
        }
    }
    eng::GameObject* Obj(const char* name) const { return world->Find(name); }
    bool Shown(const char* name) const {
        auto* o = Obj(name);
        return o && o->activeInHierarchy();
    }
    bool Shown(const eng::Ref<eng::GameObject>& o) const { return o && o->activeInHierarchy(); }
    // A finger down and up on the middle of an interface object, then `after` seconds.
    void Tap(const char* name, double after = 0.1) {
        auto* o = Obj(name);
        ASSERT_NE(o, nullptr) << name;
        auto* rt = o->GetComponent<eng::RectTransform>();
        ASSERT_TRUE(rt && rt->laidOut()) << name;
        const eng::Vec2 at = rt->LocalToScreen(rt->rect().center());
        eng::Input::BeginFrame();
        eng::Input::FingerDown(++finger_, at);
        world->Frame(0.02);
        eng::Input::BeginFrame();
        eng::Input::FingerUp(finger_, at);
        world->Frame(0.02);
        Run(after);
    }
    // Presses a mode button through its interface button and lets the transition pass.
    void Mode(const char* button) {
        Obj(button)->GetComponent<eng::Button>()->Click();
        Run(0.7);
    }
    int CountPlayed(const std::string& clip) const {
        int n = 0;
        for (const auto& c : *played) n += c == clip;
        return n;
    }

    std::unique_ptr<test_support::ScratchStores> stores;
    std::unique_ptr<eng::World> world;
    std::shared_ptr<std::vector<std::string>> played;
    std::vector<std::string> opened;
    game::MenuManager* menu = nullptr;
    game::GameManager* gm = nullptr;

  private:
    int finger_ = 0;
};

}  // namespace menu_test

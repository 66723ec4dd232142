// The map editor as a player meets it, from the home menu with the game's own scenes: MAP EDITOR,
// ground drawn under the fighters' starting points and tiles of every kind, some moved, turned,
// boxed and deleted, the map saved as "01", a test run and back, the menu again; then the mode
// screen's map selector reaches the saved map and two level-3 bots fight on it to a winner, in
// this process and in a batch run of the game.
//
// Set RA_SHOT_DIR to draw the run at 1280x720 and 2400x1080 and keep its pictures there
// ("editor_<size>_<state>.png").
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes.h"
#include "arena/game_begin.h"
#include "editor/maps/save_system.h"
#include "editor_fixture.h"
#include "fighter/stickman_manag.h"
#include "frontend/menu/menu_logic.h"
#include "frontend/menu/menu_manager.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"

namespace {

using editor_test::Driver;
using eng::KeyCode;
using eng::Vec2;
using game::EditorManag;
namespace fs = std::filesystem;

class EditorFlow : public ::testing::Test, public Driver {
  public:
    void TearDown() override { CloseGame(); }
    // The game on a fresh data folder whose player answered the consent question and set both
    // slots to level-3 bots, at the home menu.
    void Start(int width, int height, bool draw) {
        FreshGame("editor_flow", 11);
        eng::App::SetSystemLanguage("English");
        eng::Preferences::SetInt("Eu", 1);
        eng::Preferences::Save();
        eng::SaveGame::SaveInts("type", {3, 3, -1, -1});
        // A returning player's maps 02 to 14, one block each: the editor's list of them scrolls,
        // and the first free number is 01.
        game::SaveData::current = std::make_shared<game::SaveData>();
        auto block = std::make_shared<game::TileData>();
        block->scale = {10, 2.5f};
        game::SaveData::current->tiles.Add(block);
        for (int n = 2; n <= 14; ++n) game::SaveSystem::Save(game::MapFolder::NumberName(n));
        game::SaveData::current.reset();
        NewWorld(width, height, draw);
        game::RegisterScenes(*world);
        world->LoadSceneImmediate(game::kSceneMenu);
        world->Frame(0);
        Wait(1);
        size_ = std::to_string(width) + "x" + std::to_string(height);
    }
    void Picture(const std::string& state) { Shot("editor_" + size_ + "_" + state); }

    EditorManag* Editor() const { return world->FindObjectOfType<EditorManag>(true); }
    eng::Vec2 ScreenOf(eng::Vec2 w) const {
        const eng::Vec3 s = Editor()->camSettings->WorldToScreenPoint({w.x, w.y, 0});
        return {s.x, s.y};
    }
    void DragWorld(Vec2 from, Vec2 to) { Drag(ScreenOf(from), ScreenOf(to)); }
    void TapWorld(Vec2 at) { Tap(ScreenOf(at)); }
    void ChooseTile(int id) {
        Press("TileButton", 0.3);
        Press("Tile " + std::to_string(id));
    }
    // A block from corner to corner, or an object at a point.
    void Place(int id, Vec2 from, Vec2 to) {
        ChooseTile(id);
        if (id < EditorManag::kFirstObject)
            DragWorld(from, to);
        else
            TapWorld(from);
        Wait(0.1);
    }
    std::vector<game::Tile*> Tiles() const { return world->FindObjectsOfType<game::Tile>(); }
    game::Tile* TileOfKind(int id) const {
        for (game::Tile* t : Tiles())
            if (t->tileData->id == id) return t;
        return nullptr;
    }

    // The editor session: every tile kind, some edited, saved, tried and left.
    void EditTheMap() {
        Press("MapEditorButton", 1.2);
        ASSERT_EQ(world->activeSceneName(), "Editor");
        EditorManag* e = Editor();
        ASSERT_NE(e, nullptr);
        Picture("open");
        // The wheel steps back a little from the pointer at the middle of the map.
        Wheel(-2, ScreenOf({0, 4}));
        EXPECT_FLOAT_EQ(e->camSettings->orthographicSize, 30);

        // Ground under the four starting points, walls at its ends, and one of every other kind.
        Place(0, {-25, -5}, {25, 0});
        Place(6, {-30, -5}, {-25, 12.5f});
        Place(6, {25, -5}, {30, 12.5f});
        Place(1, {-17.5f, 7.5f}, {-12.5f, 10});
        Place(2, {10, 0}, {15, 2.5f});
        Place(3, {17.5f, 0}, {20, 2.5f});
        Place(4, {-7.5f, 10}, {-2.5f, 12.5f});
        Place(5, {2.5f, 10}, {7.5f, 12.5f});
        Place(7, {12.5f, 10}, {20, 12.5f});
        Place(8, {-5, 17}, {});
        Place(9, {21, 5}, {});
        Place(10, {-21, 4}, {});
        Place(0, {-2.5f, 20}, {2.5f, 22.5f});  // one too many, deleted below
        ASSERT_EQ(Tiles().size(), 13u);
        Picture("every_kind");

        // Move the crate one step left with the hand, turn the falling block a little.
        Press("ToolHand");
        TapWorld({18.75f, 1.25f});
        ASSERT_EQ(e->selectTiles.size(), 1u);
        DragWorld({19, 2}, {16.5f, 2});
        EXPECT_NEAR(TileOfKind(3)->transform().position().x, 16.25f, 0.05f);
        Press("ToolHand");
        TapWorld({-15, 8.75f});
        ASSERT_EQ(e->selectTiles.size(), 1u);
        Press("ToolRotate");
        const Vec2 m = e->pointMedian;
        Down(ScreenOf(m + Vec2{5, 0}));
        for (int i = 1; i <= 5; ++i) Move(ScreenOf(m + Vec2{5, 0}.Rotated(4.0f * static_cast<float>(i))));
        Up(ScreenOf(m + Vec2{5, 0}.Rotated(20)));
        EXPECT_NEAR(TileOfKind(1)->transform().rotation(), 20, 1);
        Press("ToolHand");
        TapWorld({-15, 8.75f});
        ASSERT_TRUE(e->selectTiles.empty());
        // Box the blinking and shrinking blocks: the box shows while the finger holds.
        Press("ToolBox");
        Down(ScreenOf({-9, 9}));
        Move(ScreenOf({0, 11}));
        Move(ScreenOf({9, 13.5f}));
        Picture("box");
        Up(ScreenOf({9, 13.5f}));
        EXPECT_EQ(e->selectTiles.size(), 2u);
        Picture("selection");
        // The spare block: boxed alone and deleted with the delete tool.
        Press("ToolHand");
        TapWorld({-5, 11.25f});
        TapWorld({5, 11.25f});
        ASSERT_TRUE(e->selectTiles.empty());
        Press("ToolBox");
        DragWorld({-4, 19}, {4, 24});
        ASSERT_EQ(e->selectTiles.size(), 1u);
        Press("ToolDelete");
        EXPECT_EQ(Tiles().size(), 12u);
        // The palette, open.
        Press("TileButton", 0.6);
        Picture("palette");
        Key(KeyCode::Escape);
        EXPECT_FALSE(Shown("TileList"));

        // Save: the first map file, "01", open.
        Press("SaveButton");
        EXPECT_TRUE(fs::exists(stores->dir() / "saves" / "01.fun"));
        EXPECT_EQ(e->MapNum->text, "01");
        EXPECT_EQ(e->mapsOption.size(), 14u);
        auto saved = game::SaveSystem::LoadTile("01");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->tiles.Count(), 12);
        // The load list and the delete question, each closed again.
        Press("LoadButton", 0.6);
        EXPECT_TRUE(e->MapAffichage->isExpanded());
        Picture("load_list");
        Key(KeyCode::Escape);
        Press("DeleteMapButton", 0.6);
        Picture("delete_question");
        Press("CancelDelete");
        EXPECT_TRUE(fs::exists(stores->dir() / "saves" / "01.fun"));

        // A test run: the tiles play, the figure runs on the keys; stop puts them back.
        const eng::Vec3 crate = TileOfKind(3)->transform().position();
        const eng::Vec3 falling = TileOfKind(1)->transform().position();
        Press("PlayButton", 0.5);
        ASSERT_TRUE(e->test);
        Frame([] { eng::Input::Key(KeyCode::D, true); });
        Wait(1.5);
        Picture("test_run");
        Frame([] { eng::Input::Key(KeyCode::D, false); });
        EXPECT_LT(TileOfKind(1)->transform().position().y, falling.y - 1);
        Press("StopButton");
        EXPECT_FALSE(e->test);
        EXPECT_NEAR(TileOfKind(3)->transform().position().x, crate.x, 1e-3f);
        EXPECT_NEAR(TileOfKind(1)->transform().position().y, falling.y, 1e-3f);
        EXPECT_FALSE(Shown("FirstRunHint"));

        Press("QuitButton", 1);
        EXPECT_EQ(world->activeSceneName(), "Menu");
    }

    // The mode screen: health bars on (a saved map has no hazard to knock a fighter out), the
    // map selector stepped to the saved map, Go.
    void FightOnIt() {
        Press("Player1Button", 1);
        auto* menu = world->FindObjectOfType<game::MenuManager>(true);
        ASSERT_NE(menu, nullptr);
        Press("Coeur1", 0.4);
        ASSERT_TRUE(menu->BarreDeVie);
        // From the random arena (21) up past the built-in ones to the first saved map, "01".
        for (int i = 0; i < 45 && menu->mapBattle != game::menu_logic::kFirstSavedMap; ++i)
            Press("MapPlus", 0.3);
        ASSERT_EQ(menu->mapBattle, game::menu_logic::kFirstSavedMap);
        Picture("map_selector");
        Press("Go", 1.5);
        ASSERT_EQ(world->activeSceneName(), "duel");
        auto* begin = world->FindObjectOfType<game::GameBegin>(true);
        ASSERT_NE(begin, nullptr);
        EXPECT_EQ(begin->tilesBuilt, 12);
        Wait(4);
        Picture("match");
        auto* referee = world->FindObjectOfType<game::StickmanManag>(true);
        ASSERT_NE(referee, nullptr);
        for (int s = 0; s < 180 && !referee->matchEnded; ++s) Wait(1);
        EXPECT_TRUE(referee->matchEnded);
        EXPECT_FALSE(referee->draw);
        EXPECT_GE(referee->WinningTeam, 0);
    }

    std::string size_;
};

TEST_F(EditorFlow, FromTheHomeMenuAMapIsBuiltSavedTriedAndFoughtOn) {
    struct Size {
        int w, h;
    };
    const bool pictures = std::getenv("RA_SHOT_DIR") != nullptr;
    const std::vector<Size> sizes =
        pictures ? std::vector<Size>{{1280, 720}, {2400, 1080}} : std::vector<Size>{{1280, 720}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Start(s.w, s.h, pictures);
        EditTheMap();
        if (HasFatalFailure()) return;
        FightOnIt();
        if (HasFatalFailure()) return;
    }

    // The same in a batch run of the game on the data folder the editor wrote: the mode, health
    // bars, the map selector stepped from the random arena to the first saved map, Go.
    const fs::path report = stores->dir() / "report.json";
    std::string taps = " --tap 1:Player1Button --tap 1.8:Coeur1";
    double at = 2.2;
    for (int i = 0; i < 21; ++i, at += 0.3) taps += " --tap " + std::to_string(at) + ":MapPlus";
    taps += " --tap " + std::to_string(at + 0.3) + ":Go";
    const std::string cmd = std::string(RA_GAME_BINARY) + " --headless --data-dir " + stores->dir().string() +
                            " --seed 3 --max-seconds 150 --report " + report.string() + taps + " > " +
                            (stores->dir() / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(report);
    const auto r = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["map"], game::menu_logic::kFirstSavedMap);
    EXPECT_EQ(r["tiles"], 12);
    ASSERT_EQ(r["fighters"].size(), 2u);
    for (const auto& f : r["fighters"]) EXPECT_EQ(f["level"], 3);
    EXPECT_FALSE(r["winner"].is_null()) << r.dump();
    EXPECT_TRUE(r["errors"].empty()) << r["errors"].dump();
}

}  // namespace

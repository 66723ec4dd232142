// The editor's map management through its buttons, on a scratch data folder: save, the load
// list, new, copy and the confirmed delete, the map limit, and what a missing or corrupt file, a
// stale list or a test run must not do to the open map.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "editor/maps/save_system.h"
#include "editor_fixture.h"

namespace {

using editor_test::EditorScene;
using eng::Vec2;
using game::EditorManag;
namespace fs = std::filesystem;

class EditorMaps : public EditorScene {
  public:
    void SetUp() override {
        EditorScene::SetUp();
        Look({0, 0}, 10);
        Frame();
    }
    // A map file holding n ground blocks, written beside the editor.
    void WriteMap(const std::string& name, int n) {
        auto keep = game::SaveData::current;
        game::SaveData::current = std::make_shared<game::SaveData>();
        for (int i = 0; i < n; ++i) {
            auto r = std::make_shared<game::TileData>();
            r->position = {static_cast<float>(i) * 6, -10};
            r->scale = {5, 2.5f};
            game::SaveData::current->tiles.Add(r);
        }
        game::SaveSystem::Save(name);
        game::SaveData::current = keep;
    }
    // Tiles stored in a map file, -1 when it gives no map.
    int TilesIn(const std::string& name) {
        auto keep = game::SaveData::current;
        auto map = game::SaveSystem::LoadTile(name);
        game::SaveData::current = keep;
        return map ? map->tiles.Count() : -1;
    }
    // The editor again, so that its listing starts from the folder as it is.
    void Reopen() {
        world->LoadSceneImmediate(2);
        Wait(0.8);
        editor = world->FindObjectOfType<EditorManag>(true);
        Look({0, 0}, 10);
        Frame();
    }
    void Block(Vec2 from, Vec2 to) { Draw(0, from, to); }
    // Opens the load list and taps its item i.
    void Pick(int i) {
        Press("LoadButton", 0.3);
        auto* list = editor->MapAffichage.get();
        ASSERT_TRUE(list && list->isExpanded());
        auto* rt = list->GetComponent<eng::RectTransform>();
        const float h = rt->rect().size().y * rt->localToDevice().UniformScale();
        const Vec2 box = UiPoint("MapList");
        Tap(box - Vec2{0, h * static_cast<float>(i - list->firstVisibleItem() + 1)});
        Wait(0.6);
    }
    std::string Open() const { return editor->MapNum->text; }
};

TEST_F(EditorMaps, SaveLoadNewCopyAndDeleteThroughTheButtons) {
    WriteMap("01", 1);
    WriteMap("02", 2);
    Reopen();
    EXPECT_EQ(editor->totMap, 2);
    EXPECT_EQ(Open(), "x");

    // With no map open, saving writes the next number and opens it.
    Block({0, 0}, {5, 5});
    Press("SaveButton");
    EXPECT_EQ(TilesIn("03"), 1);
    EXPECT_EQ(Open(), "03");
    EXPECT_TRUE(editor->load);
    EXPECT_EQ(editor->mapList->value(), 2);
    EXPECT_EQ(editor->mapsOption, (std::vector<std::string>{"map 01", "map 02", "map 03"}));
    // Saving again writes over the open map.
    Block({10, 0}, {15, 5});
    Press("SaveButton");
    EXPECT_EQ(TilesIn("03"), 2);
    EXPECT_FALSE(fs::exists(MapFile("04")));

    // New: an empty map under the next number, open; copy: the scene under the next one.
    Press("NewButton");
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(TilesIn("04"), 0);
    EXPECT_EQ(Open(), "04");
    Block({0, 0}, {5, 5});
    Press("CopyButton");
    EXPECT_EQ(TilesIn("05"), 1);
    EXPECT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Open(), "05");
    EXPECT_EQ(editor->mapList->value(), 4);

    // The load list: a pick opens that map in place of the scene.
    Pick(1);
    EXPECT_EQ(Open(), "02");
    EXPECT_EQ(Tiles().size(), 2u);
    EXPECT_FALSE(editor->MapAffichage->gameObject()->activeSelf());
    // Picking the map that is chosen already opens it again (over unsaved changes).
    Block({20, 0}, {25, 5});
    Pick(1);
    EXPECT_EQ(Tiles().size(), 2u);

    // Delete asks first; the confirmation removes the file and opens the map before it.
    Press("DeleteMapButton");
    EXPECT_TRUE(Shown("DeleteMapScreen"));
    Press("CancelDelete");
    EXPECT_TRUE(fs::exists(MapFile("02")));
    Press("DeleteMapButton");
    Press("ConfirmDelete");
    EXPECT_FALSE(fs::exists(MapFile("02")));
    EXPECT_EQ(editor->mapList->value(), 0);
    EXPECT_EQ(Open(), "01");
    EXPECT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(editor->mapsOption, (std::vector<std::string>{"map 01", "map 03", "map 04", "map 05"}));
    // The next save fills the gap.
    Press("NewButton");
    EXPECT_EQ(Open(), "02");
    EXPECT_EQ(TilesIn("02"), 0);
}

TEST_F(EditorMaps, TheLimitAndTheLastMap) {
    WriteMap("01", 1);
    WriteMap("02", 1);
    Reopen();
    editor->MAP_LIMIT = 2;
    // At the limit no new map is made: save with no open map is refused, new and copy too,
    // before anything of the scene is lost.
    Block({0, 0}, {5, 5});
    Press("SaveButton");
    EXPECT_EQ(CountPlayed("button_select"), 1);
    EXPECT_FALSE(fs::exists(MapFile("03")));
    Press("NewButton");
    EXPECT_EQ(CountPlayed("buttonerror"), 1);
    EXPECT_EQ(Tiles().size(), 1u);
    Press("CopyButton");
    EXPECT_EQ(CountPlayed("buttonerror"), 2);
    EXPECT_FALSE(fs::exists(MapFile("03")));
    // An open map is still saved over at the limit.
    Pick(0);
    Block({10, 0}, {15, 5});
    Press("SaveButton");
    EXPECT_EQ(TilesIn("01"), 2);

    // Deleting down to nothing leaves no map open and the load refused.
    Press("DeleteMapButton");
    Press("ConfirmDelete");
    EXPECT_EQ(Open(), "02");
    Press("DeleteMapButton");
    Press("ConfirmDelete");
    EXPECT_EQ(Open(), "x");
    EXPECT_FALSE(editor->load);
    EXPECT_TRUE(editor->mapsOption.empty());
    EXPECT_EQ(CountPlayed("buttonerror"), 3);
    // With nothing open, delete is refused.
    Press("DeleteMapButton");
    Press("ConfirmDelete");
    EXPECT_EQ(CountPlayed("buttonerror"), 4);
}

TEST_F(EditorMaps, AFailedOrRefusedActionLeavesTheOpenMapAsItWas) {
    struct Case {
        const char* what;
        std::function<void(EditorMaps&)> act;
        // Afterwards: the tiles of the scene, the number shown, the open map's name and whether
        // it is open.
        int tiles;
        const char* shown;
        const char* name;
        bool open;
    };
    const Case cases[] = {
        {"a corrupt file picked from the list", [](EditorMaps& t) { t.Pick(1); }, 3, "03", "03", true},
        {"the list's index past the listing",
         [](EditorMaps& t) {
             t.editor->mapList->SetValueWithoutNotify(2);
             fs::remove(t.MapFile("03"));
             t.editor->lMap();
         },
         3, "03", "03", true},
        {"a delete of a map whose name is not two digits",
         [](EditorMaps& t) {
             t.editor->MapToSave = "3";
             t.Press("DeleteMapButton");
             t.Press("ConfirmDelete");
         },
         3, "03", "3", true},
        {"a delete whose next map, 02, is corrupt",
         [](EditorMaps& t) {
             t.Press("DeleteMapButton");
             t.Press("ConfirmDelete");
         },
         0, "x", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(stores->dir() / "saves");
        WriteMap("01", 1);
        std::ofstream(MapFile("02"), std::ios::binary) << "not a map";
        WriteMap("03", 3);
        Reopen();
        Pick(2);
        ASSERT_EQ(Open(), "03");
        ASSERT_EQ(Tiles().size(), 3u);
        const int errors = CountPlayed("buttonerror");
        c.act(*this);
        Wait(0.6);
        EXPECT_EQ(CountPlayed("buttonerror"), errors + 1);
        EXPECT_EQ(Tiles().size(), static_cast<std::size_t>(c.tiles));
        EXPECT_EQ(Open(), c.shown);
        EXPECT_EQ(editor->MapToSave, c.name);
        EXPECT_EQ(editor->load, c.open);
        // A delete refused for the name removed no file.
        if (std::string(c.name) == "3") {
            EXPECT_TRUE(fs::exists(MapFile("03")));
        }
    }
}

TEST_F(EditorMaps, NothingIsSavedLoadedMadeOrDeletedDuringATestRun) {
    WriteMap("01", 2);
    Reopen();
    Pick(0);
    Block({0, 0}, {5, 5});
    // Each action asked for during the run, or just before it so that it comes due during it.
    struct Action {
        const char* what;
        std::function<void(EditorManag&)> act;
        bool before;
    };
    const Action actions[] = {
        {"save", [](EditorManag& e) { e.SaveMap(); }, true},
        {"copy", [](EditorManag& e) { e.CreateNewMap(1); }, true},
        {"delete", [](EditorManag& e) { e.DeleteMap(); }, true},
        {"load", [](EditorManag& e) { e.LoadMapAff(0); }, true},
        {"new", [](EditorManag& e) { e.CreateNewMap(0); }, false},
        {"save now", [](EditorManag& e) { e.sMap(); }, false},
        {"copy now", [](EditorManag& e) { e.cNMap(); }, false},
        {"delete now", [](EditorManag& e) { e.DMap(); }, false},
    };
    for (const Action& a : actions)
        for (bool before : {true, false}) {
            if (before && !a.before) continue;
            SCOPED_TRACE(std::string(a.what) + (before ? ", before the run" : ", during the run"));
            const int errors = CountPlayed("buttonerror");
            if (before) a.act(*editor);
            editor->testing();
            if (!before) a.act(*editor);
            Wait(0.6);
            EXPECT_TRUE(editor->test);
            editor->testing();
            Wait(0.1);
            EXPECT_EQ(CountPlayed("buttonerror"), errors + 1);
            EXPECT_EQ(TilesIn("01"), 2);
            EXPECT_FALSE(fs::exists(MapFile("02")));
            EXPECT_EQ(Tiles().size(), 3u);
            EXPECT_EQ(Open(), "01");
        }
}

}  // namespace

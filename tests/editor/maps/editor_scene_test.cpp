// The editor scene and the map files: saving the scene's tiles, loading a map into the scene,
// and the tile records that tie the two together.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/maps/level_input_test.h"
#include "editor/maps/map_file_reader.h"
#include "editor/maps/save_system.h"
#include "editor/maps/tile.h"
#include "map_test_util.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace {

using game::LevelInputTest;
using game::SaveData;
using game::Tile;

// Every test starts with eleven templates, Kind0 to Kind10, each making an object whose tile
// record has its own number as id. The loader gets the same list, so a record's id is the index of
// its template: id 3 is built from names[3], "Kind3".
class EditorSceneTest : public maptest::DataDirTest {
  protected:
    void SetUp() override {
        DataDirTest::SetUp();
        // A fixed seed makes random draws repeat from one run to the next.
        eng::Random::Seed(7);
        world = std::make_unique<eng::World>();
        for (int id = 0; id <= 10; ++id) {
            const std::string name = "Kind" + std::to_string(id);
            // id and name are captured by value because the template runs long after this loop
            // step has ended.
            world->RegisterTemplate(name, [id, name](eng::World& w) {
                auto* o = w.CreateObject(name);
                o->AddComponent<Tile>()->tileData->id = id;
                return o;
            });
            names.push_back(name);
        }
        loader = world->CreateObject("LevelInput")->AddComponent<LevelInputTest>();
        loader->TilePrefab = names;
        // An object without a Tile, which clearing the scene's tiles must leave alone.
        world->CreateObject("Main Camera");
        world->RunFixedFrames(1);
    }
    eng::GameObject* Place(int id, eng::Vec3 position, float rotation, eng::Vec3 scale) {
        // The id indexes names without a check, so it has to be 0 to 10.
        auto* o = world->Instantiate(names[static_cast<std::size_t>(id)], position, rotation);
        o->transform().SetLocalScale(scale);
        return o;
    }
    std::vector<Tile*> Tiles() const { return world->FindObjectsOfType<Tile>(); }

    std::vector<std::string> names;
    std::unique_ptr<eng::World> world;
    LevelInputTest* loader = nullptr;
};

TEST_F(EditorSceneTest, SavingTheSceneWritesTheTilesFromTheirTransforms) {
    // Turned by -90 degrees: stored as 270. The depth is not stored.
    auto* block = Place(3, {-3.5f, 10, 0.7f}, -90, {2, 1, 1});
    loader->Save("01");
    // Equal bytes cover the list's bookkeeping as well: one clear and one addition give version 2,
    // and a single tile sits in an array of 4.
    EXPECT_EQ(ReadFile(Saves() / "01.fun"), maptest::LoadHex("map_n1_c4.hex"));
    ASSERT_EQ(loader->tileSave.size(), 1u);
    EXPECT_EQ(loader->tileSave[0].get(), block->GetComponent<Tile>());
    ASSERT_EQ(SaveData::current->tiles.Count(), 1);
    EXPECT_EQ(SaveData::current->tiles[0], block->GetComponent<Tile>()->tileData);  // the tile's own record
}

TEST_F(EditorSceneTest, LoadingReplacesTheSceneTilesByThoseOfTheFile) {
    WriteFile("02.fun", maptest::LoadHex("map_n5_c8.hex"));
    // Two tiles the file knows nothing of: if they outlived the load, the count below would be 7
    // instead of 5.
    Place(1, {50, 50, 0}, 0, {1, 1, 1});
    Place(2, {60, 50, 0}, 0, {1, 1, 1});
    loader->Load("02");
    world->RunFixedFrames(1);  // destruction is deferred

    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 5u);
    const SaveData& map = *SaveData::current;
    ASSERT_EQ(map.tiles.Count(), 5);
    EXPECT_EQ(map.tiles.Capacity(), 8);
    // A new list would stand at 6 after the same clear and additions, so 12 shows that the count
    // read from the file was carried on.
    EXPECT_EQ(map.tiles.Version(), 6 + 1 + 5);  // continues from the file: one clear, five additions
    const int ids[] = {1, 2, 10, 4, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& record = map.tiles[i];
        EXPECT_EQ(record->id, ids[i]);
        // Matched by pointer, not by value: the tile in the scene and the list in current must
        // share one record, and the order in which the world returns its tiles does not matter.
        auto it = std::find_if(tiles.begin(), tiles.end(), [&](Tile* t) { return t->tileData == record; });
        ASSERT_NE(it, tiles.end()) << "no tile holds the listed record";
        const eng::Transform& t = (*it)->transform();
        EXPECT_EQ(eng::Vec2(t.position()), eng::Vec2(record->position[0], record->position[1]));
        // The file has no depth, so the loaded z can only be held to a range.
        EXPECT_GE(t.position().z, -1.0f);
        EXPECT_LE(t.position().z, 1.0f);
        EXPECT_FLOAT_EQ(t.rotation(), record->rotation);
        // A record keeps two scale numbers; the third is 0 after a load, whatever it was when the
        // tile was saved.
        EXPECT_EQ(t.localScale(), eng::Vec3(record->scale[0], record->scale[1], 0));
        EXPECT_EQ((*it)->gameObject()->name(), names[static_cast<std::size_t>(ids[i])]);
    }

    // Saved again, the map is the file it came from but for the change count.
    loader->Save("03");
    auto again = game::MapFileReader::Read(ReadFile(Saves() / "03.fun"));
    ASSERT_TRUE(again);
    ASSERT_EQ(again->tiles.Count(), 5);
    EXPECT_EQ(again->tiles.Capacity(), 8);
    EXPECT_EQ(again->tiles.Version(), 12 + 1 + 5);
    // Sorted before comparing, so the test does not depend on the order in which saving collects
    // the tiles.
    std::vector<int> savedIds;
    for (const auto& r : again->tiles) savedIds.push_back(r->id);
    std::sort(savedIds.begin(), savedIds.end());
    EXPECT_EQ(savedIds, (std::vector<int>{0, 1, 2, 4, 10}));
}

TEST_F(EditorSceneTest, AMapThatGivesNothingLeavesTheSceneAsItWas) {
    Place(1, {0, 0, 0}, 0, {1, 1, 1});
    Place(2, {5, 0, 0}, 0, {1, 1, 1});
    loader->Save("01");
    // Holding the pointer lets the checks below tell the same map object from an equal one put in
    // its place.
    auto before = SaveData::current;
    WriteFile("02.fun", maptest::LoadHex("map_n5_c8.hex").substr(0, 300));
    // 02 exists but is cut short and 09 does not exist; both end in the same log line and change
    // nothing.
    for (const char* name : {"02", "09"}) {
        SCOPED_TRACE(name);
        loader->Load(name);
        world->RunFixedFrames(1);
        EXPECT_EQ(Tiles().size(), 2u);
        EXPECT_EQ(SaveData::current, before);
        EXPECT_EQ(SaveData::current->tiles.Count(), 2);
        EXPECT_TRUE(eng::Log::Contains("Save file not fount in " +
                                       (Saves() / (std::string(name) + ".fun")).string()));
    }
}

TEST_F(EditorSceneTest, RecordsWithoutATemplateAreSkippedWithALogLine) {
    WriteFile("01.fun", maptest::LoadHex("map_n5_c8.hex"));  // ids 1, 2, 10, 4, 0
    // Two ways to have no template: id 10 lies past the end of these five entries, while id 4
    // finds a name that was never registered. Ids 1, 2 and 0 remain, which makes three tiles.
    loader->TilePrefab = {names[0], names[1], names[2], names[3], "NoSuchTemplate"};
    loader->Load("01");
    world->RunFixedFrames(1);
    EXPECT_EQ(Tiles().size(), 3u);
    // A skipped record is left out of the current map too, so list and scene agree.
    EXPECT_EQ(SaveData::current->tiles.Count(), 3);
    EXPECT_TRUE(eng::Log::Contains("No tile template for id 10: tile skipped"));
    EXPECT_TRUE(eng::Log::Contains("No tile template for id 4: tile skipped"));
}

TEST_F(EditorSceneTest, RecordsNoTileCanHaveAreSkippedWithALogLineNamingTheMap) {
    auto record = [](int id, float size, float x) {
        auto r = std::make_shared<game::TileData>();
        r->id = id;
        r->scale = {size, 1};
        r->position = {x, 0};
        return r;
    };
    SaveData::current = std::make_shared<SaveData>();
    // The first record is valid, the second is far too wide and the third has no usable position.
    // The log counts from 1, so they are tiles 1, 2 and 3.
    for (auto r : {record(0, 3, 0), record(1, 1e20f, 5), record(6, 2, NAN)}) SaveData::current->tiles.Add(r);
    // Saved through SaveSystem because the loader's Save would write the scene's tiles, and the
    // scene has none.
    ASSERT_TRUE(game::SaveSystem::Save("04"));
    // With current dropped, the map checked below can only have come from the file.
    SaveData::current.reset();
    loader->Load("04");
    world->RunFixedFrames(1);
    EXPECT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(SaveData::current->tiles.Count(), 1);
    EXPECT_TRUE(eng::Log::Contains("Map 04: tile 2 skipped: size 1e+20, 1 is beyond 1000"));
    EXPECT_TRUE(eng::Log::Contains("Map 04: tile 3 skipped: position nan, 0 is not a number"));
}

TEST_F(EditorSceneTest, TileRecordOperations) {
    auto* block = Place(4, {1, 2, 0}, 30, {3, 4, 1});
    Tile* tile = block->GetComponent<Tile>();

    // A clone owns its own record, as an instance of a template does.
    Tile* copy = world->Instantiate(block)->GetComponent<Tile>();
    ASSERT_NE(copy->tileData, tile->tileData);
    EXPECT_EQ(copy->tileData->id, 4);

    // Until now the record had only the id from its template; OnSave fills in position, rotation
    // and scale from the transform.
    tile->OnSave();
    EXPECT_EQ(tile->tileData->position, (std::array<float, 2>{1, 2}));
    EXPECT_FLOAT_EQ(tile->tileData->rotation, 30);
    EXPECT_EQ(tile->tileData->scale, (std::array<float, 2>{3, 4}));
    game::TileData snapshot(*tile);
    EXPECT_EQ(snapshot.position, tile->tileData->position);
    EXPECT_EQ(snapshot.id, 4);

    SaveData::current.reset();
    tile->removeToList();  // creates current when absent
    ASSERT_TRUE(SaveData::current);
    tile->addToList();
    copy->addToList();
    // Both records have id 4, yet only the tile's own leaves the list: removal goes by record, not
    // by id.
    tile->removeToList();
    ASSERT_EQ(SaveData::current->tiles.Count(), 1);
    EXPECT_EQ(SaveData::current->tiles[0], copy->tileData);

    ASSERT_TRUE(loader->CallMethod("DestroyExistingTiles"));
    // Destroyed objects are still found until a frame has run.
    world->RunFixedFrames(1);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_NE(world->Find("Main Camera"), nullptr);
}

}  // namespace

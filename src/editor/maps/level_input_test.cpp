/*
 * Moves tiles between the scene and a map file through the shared current SaveData. Saving refills
 * its list from the scene before writing, and loading makes the file's data current, builds the
 * new tiles, then removes the old ones and lists the new.
 */
#include "editor/maps/level_input_test.h"

#include "editor/maps/save_system.h"
#include "editor/maps/tile_loading.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace game {

void LevelInputTest::Save(const std::string& mapSave) {
    SaveData& current = SaveData::Current();
    current.tiles.Clear();
    auto tiles = world().FindObjectsOfType<Tile>();
    tileSave.assign(tiles.begin(), tiles.end());
    for (Tile* t : tiles) {
        // The record must take the tile's present placement before it joins the list that is
        // written.
        t->OnSave();
        t->addToList();
    }
    SaveSystem::Save(mapSave);
}

void LevelInputTest::Load(const std::string& mapLoad) {
    SaveData::Current();
    std::vector<eng::Ref<eng::GameObject>> previous;
    // Gathered before any new tile exists, so that only the old ones are destroyed below.
    for (Tile* t : world().FindObjectsOfType<Tile>()) previous.emplace_back(t->gameObject());

    auto loaded = SaveSystem::LoadTile(mapLoad);
    if (!loaded) return;
    SaveData::current = loaded;
    // Copied because the list is emptied next and refilled from the tiles actually created.
    const std::vector<TileList::Item> records(loaded->tiles.begin(), loaded->tiles.end());
    loaded->tiles.Clear();

    std::vector<eng::Ref<Tile>> created;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (Tile* t = PlaceTile(world(), TilePrefab, records[i], mapLoad, static_cast<int>(i),
                                eng::Random::Range(-1.0f, 1.0f)))
            created.emplace_back(t);
    for (auto& obj : previous)
        if (obj) world().Destroy(obj.get());
    for (auto& t : created)
        if (t) t->addToList();
}

void LevelInputTest::DestroyExistingTiles() {
    for (Tile* t : world().FindObjectsOfType<Tile>()) world().Destroy(t->gameObject());
}

bool LevelInputTest::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"DestroyExistingTiles", &LevelInputTest::DestroyExistingTiles}});
}

}  // namespace game

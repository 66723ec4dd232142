#include "editor/maps/level_input_test.h"

#include "editor/maps/save_system.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace game {

void LevelInputTest::Save(const std::string& mapSave) {
    SaveData& current = SaveData::Current();
    current.tiles.Clear();
    auto tiles = world().FindObjectsOfType<Tile>();
    tileSave.assign(tiles.begin(), tiles.end());
    for (Tile* t : tiles) {
        t->OnSave();
        t->addToList();
    }
    SaveSystem::Save(mapSave);
}

void LevelInputTest::Load(const std::string& mapLoad) {
    SaveData::Current();
    std::vector<eng::Ref<eng::GameObject>> previous;
    for (Tile* t : world().FindObjectsOfType<Tile>()) previous.emplace_back(t->gameObject());

    auto loaded = SaveSystem::LoadTile(mapLoad);
    if (!loaded) return;
    SaveData::current = loaded;
    const std::vector<TileList::Item> records(loaded->tiles.begin(), loaded->tiles.end());
    loaded->tiles.Clear();

    std::vector<eng::Ref<Tile>> created;
    for (const auto& record : records)
        if (Tile* t = Build(record)) created.emplace_back(t);
    for (auto& obj : previous)
        if (obj) world().Destroy(obj.get());
    for (auto& t : created)
        if (t) t->addToList();
}

Tile* LevelInputTest::Build(const std::shared_ptr<TileData>& record) {
    const std::int32_t id = record->id;
    const bool known = id >= 0 && static_cast<std::size_t>(id) < TilePrefab.size() &&
                       world().HasTemplate(TilePrefab[static_cast<std::size_t>(id)]);
    eng::GameObject* obj = known ? world().Instantiate(TilePrefab[static_cast<std::size_t>(id)]) : nullptr;
    Tile* tile = obj ? obj->GetComponent<Tile>() : nullptr;
    if (!tile) {
        if (obj) world().Destroy(obj);
        eng::Log::Warning("No tile template for id " + std::to_string(id) + ": tile skipped");
        return nullptr;
    }
    tile->tileData = record;  // the record itself, so that the list and the tile share it
    eng::Transform& t = obj->transform();
    t.SetPosition({record->position[0], record->position[1], eng::Random::Range(-1.0f, 1.0f)});
    t.SetRotation(record->rotation);
    t.SetLocalScale({record->scale[0], record->scale[1], 0});
    return tile;
}

void LevelInputTest::DestroyExistingTiles() {
    for (Tile* t : world().FindObjectsOfType<Tile>()) world().Destroy(t->gameObject());
}

bool LevelInputTest::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"DestroyExistingTiles", &LevelInputTest::DestroyExistingTiles}});
}

}  // namespace game

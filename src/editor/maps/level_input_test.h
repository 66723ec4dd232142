// The editor's bridge between the scene and the map files: saves the scene's tiles under a map
// name and replaces them by those of a map file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/maps/save_data.h"
#include "editor/maps/tile.h"
#include "platform/core/object.h"

namespace game {

class LevelInputTest : public eng::Behaviour<LevelInputTest> {
  public:
    std::shared_ptr<TileData> tile;        // no behaviour reads it
    std::vector<eng::Ref<Tile>> tileSave;  // the tiles found at the last save
    // Object template names of the World, indexed by TileData::id.
    std::vector<std::string> TilePrefab;
    eng::Ref<eng::Component> EditorManag;  // the editor controller; no behaviour reads it

    // Collects the scene's tiles into SaveData::current (its list cleared first) and writes it
    // to the map file of that name.
    void Save(const std::string& mapSave);
    // Replaces the scene's tiles by those of the map file; leaves the scene as it is when the
    // file gives nothing. Records that are no tile (see PlaceTile) are skipped with a log line.
    void Load(const std::string& mapLoad);
    // Destroys every tile object of the scene (at the end of the frame).
    void DestroyExistingTiles();

    bool CallMethod(std::string_view method) override;
};

}  // namespace game

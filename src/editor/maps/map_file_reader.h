// Reads a map file: any well-formed MS-NRBF stream whose root object is a SaveData holding a
// List<TileData>. Classes and members are matched by name and objects by id, whatever the
// order of the records, the kind of class records or the extra records in the stream.
#pragma once

#include <memory>
#include <string_view>

#include "editor/maps/save_data.h"

namespace game {

class MapFileReader {
  public:
    // The map, or null when the bytes are not such a stream (malformed, truncated, another root).
    static std::shared_ptr<SaveData> Read(std::string_view bytes);
};

}  // namespace game

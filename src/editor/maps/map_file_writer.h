// Writes a map as an MS-NRBF object stream (the .NET Remoting binary format), the format every
// map file of the game is in. The records and their order are fixed, so that two writes of the
// same map give the same bytes:
//   header; library; SaveData; its List<TileData>; the list's backing array (with its empty
//   slots as null records); the TileData objects (the first describes the class, later ones
//   refer to it); their scale and position float arrays; message end.
#pragma once

#include <string>
#include <string_view>

#include "editor/maps/save_data.h"

namespace game {

// The library the map classes belong to, as named in every map file. Readers don't depend on it.
inline constexpr std::string_view kMapLibraryName =
    "RagdollArena, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

class MapFileWriter {
  public:
    // The file's bytes for the map.
    static std::string Write(const SaveData& map);
};

}  // namespace game

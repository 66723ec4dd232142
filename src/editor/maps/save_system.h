// Map files on disk: the folder "saves" of the persistent data folder, its listing, the naming
// of a new map, deletion, and writing and reading one map.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/maps/save_data.h"

namespace game {

class MapFolder {
  public:
    // <persistent data>/saves
    static std::filesystem::path Path();
    // <persistent data>/saves/<name>.fun
    static std::filesystem::path FilePath(std::string_view name);
    // Creates the folder when it is missing.
    static void EnsureExists();

    // The one listing of saved maps, shared by the editor, the home menu and the arena, so that
    // a map number names the same file everywhere: the full paths of the files "01.fun" to
    // "99.fun" in ascending order. Anything else in the folder is left out, since one stray
    // name would shift the numbering (a new map could overwrite "01.fun", a delete remove the
    // wrong file). Does not create the folder.
    static std::vector<std::string> ListMapFiles();
    // Whether a file name (without folder) is one of the listed map names.
    static bool IsMapFileName(std::string_view fileName);

    // n written with two digits: "01" to "09", then "10" to "99".
    static std::string NumberName(int n);
    // The lowest free map name by walking the listing; nothing when 01 to 99 are all taken.
    static std::optional<std::string> NewMapName();
    // Deletes the first listed map named k with two digits and logs its path; false when none.
    static bool DeleteMap(int k);
};

class SaveSystem {
  public:
    // Writes SaveData::current to the map file of that name, through a temporary file and a
    // rename, so that a failed write leaves the old map whole. False when it could not be written.
    static bool Save(const std::string& saveName);
    // The map stored under that name, or null when the file is missing, unreadable, malformed
    // or holds another kind of object (all logged as a missing file).
    static std::shared_ptr<SaveData> LoadTile(const std::string& saveName);
};

}  // namespace game

// The save-game store: typed values (integer arrays, boolean arrays, and single values) under
// string keys, in "savegame.json" of the persistent data folder. Every Save writes the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

class SaveGame {
  public:
    static void Open(const std::filesystem::path& folder);
    static std::filesystem::path FilePath();

    static bool Exists(std::string_view key);
    static void Delete(std::string_view key);

    // A missing key or one of another type gives the default.
    static std::vector<int> LoadInts(std::string_view key, std::vector<int> defaultValue = {});
    static std::vector<bool> LoadBools(std::string_view key, std::vector<bool> defaultValue = {});
    static int LoadInt(std::string_view key, int defaultValue = 0);
    static bool SaveInts(std::string_view key, const std::vector<int>& value);
    static bool SaveBools(std::string_view key, const std::vector<bool>& value);
    static bool SaveInt(std::string_view key, int value);
};

}  // namespace eng

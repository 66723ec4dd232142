// The preferences store: integers, reals and strings under string keys, in "prefs.json" of
// the persistent data folder. Changes are kept in memory until Save().
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Preferences {
  public:
    // Binds the store to a folder and reads its file (empty when missing or corrupt).
    static void Open(const std::filesystem::path& folder);
    static std::filesystem::path FilePath();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // A key of another kind (a real that is not whole, or beyond the int range, for an integer)
    // reads as the default, with a warning.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // Writes the file; false when it could not be written.
    static bool Save();
};

// A stored value as an int: an integer, or a whole real, within the int range.
std::optional<int> StoredIntOf(const nlohmann::json& value);

}  // namespace eng

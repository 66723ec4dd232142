// The ad network settings: the SDK key and the two ad-unit identifiers. They are configuration,
// not code: an "ads.json" in the data folder (for a player's or a test's own values) wins over
// the one shipped with the build. Malformed values are logged and left empty, so the ad kind
// they belong to is never requested.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

struct AdSettings {
    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
};

// 86 characters of letters, digits, '-' and '_'.
bool IsValidSdkKey(std::string_view key);
// 16 lower-case hexadecimal characters.
bool IsValidAdUnitId(std::string_view id);

// Reads the settings from a file of the form
//   {"SdkKey": "...", "InterstitialAdUnitId": "...", "RewardedAdUnitId": "..."}.
// Missing, corrupt or malformed entries are logged and come back empty.
AdSettings ReadAdSettings(const std::filesystem::path& file);

// The settings in force: the data folder's "ads.json" when there is one, else the shipped file.
AdSettings LoadAdSettings();

// The settings file shipped with the build.
std::filesystem::path ShippedAdSettingsFile();

}  // namespace game

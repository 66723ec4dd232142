/*
 * Turns one JSON file into an AdSettings whose entries are either well formed or empty.
 * LoadAdSettings picks the file, ReadAdSettings opens it, and Entry fetches each value and runs
 * the validator given for it. The choice falls on a whole file, not on single entries: a value
 * absent from the data folder's file is not looked up in the shipped one.
 */
#include "frontend/ads/ad_settings.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/store/json_file.h"

#ifndef RA_ADS_SETTINGS_FILE
// The build can define another path; this default is relative to the working directory.
#define RA_ADS_SETTINGS_FILE "ads.json"
#endif

namespace game {

namespace {

constexpr std::size_t kSdkKeyLength = 86;
constexpr std::size_t kAdUnitIdLength = 16;

// One entry of the file, checked; empty (and a log line) when absent or malformed.
std::string Entry(const nlohmann::json& data, const char* key, bool (*valid)(std::string_view)) {
    // On JSON that is not an object, find returns end(), so such a file counts as having no
    // entries.
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) {
        eng::Log::Error(std::string("Ad settings: no ") + key);
        return {};
    }
    std::string value = it->get<std::string>();
    if (!valid(value)) {
        eng::Log::Error(std::string("Ad settings: malformed ") + key);
        return {};
    }
    return value;
}

}  // namespace

bool IsValidSdkKey(std::string_view key) {
    return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               // The cast is needed because isalnum is undefined for negative values, which a
               // plain char can hold.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

bool IsValidAdUnitId(std::string_view id) {
    return id.size() == kAdUnitIdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

AdSettings ReadAdSettings(const std::filesystem::path& file) {
    AdSettings s;
    // With an error code, exists reports a file system error as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        eng::Log::Error("Ad settings: no file " + file.string());
        return s;
    }
    eng::Log::Info("Ad settings: " + file.string());
    eng::JsonFile json(file);
    const auto& data = json.data();
    s.SdkKey = Entry(data, "SdkKey", IsValidSdkKey);
    s.InterstitialAdUnitId = Entry(data, "InterstitialAdUnitId", IsValidAdUnitId);
    s.RewardedAdUnitId = Entry(data, "RewardedAdUnitId", IsValidAdUnitId);
    return s;
}

std::filesystem::path ShippedAdSettingsFile() {
    return RA_ADS_SETTINGS_FILE;
}

AdSettings LoadAdSettings() {
    std::error_code ec;
    const auto own = eng::App::PersistentDataPath() / "ads.json";
    if (std::filesystem::exists(own, ec)) return ReadAdSettings(own);
    return ReadAdSettings(ShippedAdSettingsFile());
}

}  // namespace game

#include "platform/store/preferences.h"

#include <cmath>
#include <limits>

#include "platform/store/json_file.h"

namespace eng {
namespace {
JsonFile& Store() {
    static JsonFile f;
    return f;
}
const nlohmann::json* Get(std::string_view key) {
    auto& d = Store().data();
    auto it = d.find(std::string(key));
    return it == d.end() ? nullptr : &*it;
}
}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
    Store().Open(folder / "prefs.json");
}
std::filesystem::path Preferences::FilePath() {
    return Store().path();
}

bool Preferences::HasKey(std::string_view key) {
    return Get(key) != nullptr;
}
void Preferences::DeleteKey(std::string_view key) {
    Store().data().erase(std::string(key));
}
void Preferences::DeleteAll() {
    Store().data() = nlohmann::json::object();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto* v = Get(key);
    if (!v) return defaultValue;
    if (v->is_number_integer()) {
        auto i = v->get<long long>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return defaultValue;
        return static_cast<int>(i);
    }
    if (v->is_number_float()) {
        double d = v->get<double>();
        // A whole real written by hand counts as an integer.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2e9) return static_cast<int>(d);
    }
    return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Get(key);
    if (!v || !v->is_number()) return defaultValue;
    double d = v->get<double>();
    return std::isfinite(d) ? static_cast<float>(d) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Get(key);
    if (!v || !v->is_string()) return std::string(defaultValue);
    return v->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().data()[std::string(key)] = value;
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store().data()[std::string(key)] = static_cast<double>(value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().data()[std::string(key)] = std::string(value);
}

bool Preferences::Save() {
    return Store().Save();
}

}  // namespace eng

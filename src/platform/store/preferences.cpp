/*
 * Gives typed access to one JSON object that lives in memory for the whole process. The static
 * methods share a single JsonFile, and the getters and HasKey look keys up through Get. Open has
 * to run before stored values can be read; setters and deletes then change memory alone until
 * Save. A missing key gives the default silently, a value of the wrong kind gives it with a
 * warning.
 */
#include "platform/store/preferences.h"

#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/store/json_file.h"

namespace eng {
namespace {
// Built on first call, so use from another unit's static initialiser does not depend on
// initialisation order.
JsonFile& Store() {
    static JsonFile f;
    return f;
}
// Uses find because operator[] would insert a null for an absent key. The pointer leads into the
// stored object, so it must not be held across an erase or DeleteAll.
const nlohmann::json* Get(std::string_view key) {
    auto& d = Store().data();
    auto it = d.find(std::string(key));
    return it == d.end() ? nullptr : &*it;
}
void OfAnotherKind(std::string_view key, const char* wanted) {
    Log::Warning("Preference \"" + std::string(key) + "\" is not " + wanted + ": default used");
}
}  // namespace

std::optional<int> StoredIntOf(const nlohmann::json& v) {
    constexpr long long kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // Must come before the signed test: is_number_integer is true for unsigned values too, and
    // 18446744073709551615 read as long long would turn into -1 and pass the range check.
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        return u <= static_cast<unsigned long long>(kMax) ? std::optional<int>(static_cast<int>(u))
                                                          : std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<long long>();
        return i >= kMin && i <= kMax ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
    }
    if (v.is_number_float()) {
        // A whole real written by hand counts as an integer.
        const double d = v.get<double>();
        // 3.0 gives 3; 3.5 and 2147483648.0 give nothing. The range is checked before the cast,
        // which is undefined for a value that does not fit.
        if (std::isfinite(d) && d == std::floor(d) && d >= kMin && d <= kMax) return static_cast<int>(d);
    }
    return std::nullopt;
}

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
    if (const auto i = StoredIntOf(*v)) return *i;
    OfAnotherKind(key, "an integer from -2147483648 to 2147483647");
    return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Get(key);
    if (!v) return defaultValue;
    // NAN stands for "not a number at all", so the finite test below refuses it together with
    // reals beyond the float range, such as 1e39.
    const double d = v->is_number() ? v->get<double>() : NAN;
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    OfAnotherKind(key, "a number");
    return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Get(key);
    if (!v) return std::string(defaultValue);
    if (v->is_string()) return v->get<std::string>();
    OfAnotherKind(key, "a text");
    return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().data()[std::string(key)] = value;
}
void Preferences::SetFloat(std::string_view key, float value) {
    // Widening to double is exact, so GetFloat narrows back to the same float.
    Store().data()[std::string(key)] = static_cast<double>(value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().data()[std::string(key)] = std::string(value);
}

bool Preferences::Save() {
    return Store().Save();
}

}  // namespace eng

/*
 * Keeps typed values in a JsonFile of its own, separate from the preferences, and writes that file
 * on each save or delete. Open binds and reads the file first; loads are then answered from
 * memory. An array loads whole or not at all: one element of the wrong type gives the caller's
 * default.
 */
#include "platform/store/save_game.h"

#include "platform/core/log.h"
#include "platform/store/json_file.h"
#include "platform/store/preferences.h"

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
void TypeMismatch(std::string_view key) {
    Log::Warning("Save game key \"" + std::string(key) + "\" has another type: default used");
}
}  // namespace

void SaveGame::Open(const std::filesystem::path& folder) {
    Store().Open(folder / "savegame.json");
}
std::filesystem::path SaveGame::FilePath() {
    return Store().path();
}

bool SaveGame::Exists(std::string_view key) {
    return Get(key) != nullptr;
}
// An absent key is no error, and the file is written either way.
void SaveGame::Delete(std::string_view key) {
    Store().data().erase(std::string(key));
    Store().Save();
}

std::vector<int> SaveGame::LoadInts(std::string_view key, std::vector<int> defaultValue) {
    const auto* v = Get(key);
    if (!v) return defaultValue;
    if (!v->is_array()) {
        TypeMismatch(key);
        return defaultValue;
    }
    std::vector<int> out;
    for (auto& e : *v) {
        // Stricter than the preferences: StoredIntOf alone would accept a whole real, but the
        // integer test refuses it first. [1, 2.0] therefore gives the default, not {1} or {1, 2}.
        const auto i = e.is_number_integer() ? StoredIntOf(e) : std::nullopt;
        if (!i) {
            TypeMismatch(key);
            return defaultValue;
        }
        out.push_back(*i);
    }
    return out;
}

std::vector<bool> SaveGame::LoadBools(std::string_view key, std::vector<bool> defaultValue) {
    const auto* v = Get(key);
    if (!v) return defaultValue;
    if (!v->is_array()) {
        TypeMismatch(key);
        return defaultValue;
    }
    std::vector<bool> out;
    for (auto& e : *v) {
        // Numbers do not stand in for booleans: [true, 1] gives the default.
        if (!e.is_boolean()) {
            TypeMismatch(key);
            return defaultValue;
        }
        out.push_back(e.get<bool>());
    }
    return out;
}

int SaveGame::LoadInt(std::string_view key, int defaultValue) {
    const auto* v = Get(key);
    if (!v) return defaultValue;
    // 5.0 is refused by the type test, 3000000000 by the range check in StoredIntOf.
    const auto i = v->is_number_integer() ? StoredIntOf(*v) : std::nullopt;
    if (!i) {
        TypeMismatch(key);
        return defaultValue;
    }
    return *i;
}

bool SaveGame::SaveInts(std::string_view key, const std::vector<int>& value) {
    // Memory changes before the write, so after a false result the loads still return the new
    // value and the next successful save includes it.
    Store().data()[std::string(key)] = value;
    return Store().Save();
}
bool SaveGame::SaveBools(std::string_view key, const std::vector<bool>& value) {
    // Starting from an explicit array makes an empty vector store as [] and not as null, which
    // LoadBools would reject.
    auto arr = nlohmann::json::array();
    for (bool b : value) arr.push_back(b);
    Store().data()[std::string(key)] = std::move(arr);
    return Store().Save();
}
bool SaveGame::SaveInt(std::string_view key, int value) {
    Store().data()[std::string(key)] = value;
    return Store().Save();
}

}  // namespace eng

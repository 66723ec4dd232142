#include "state/game_manager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"

namespace game {

using eng::Log;
using eng::Preferences;
using eng::SaveGame;

eng::Ref<GameManager> GameManager::instance;

namespace {
const char* const kSlotLetters[4] = {"B", "R", "G", "P"};

// A number as a player would write it: 5, 0.125, 2147483647.
std::string NumberText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}
std::string RangeText(const GameManager::Range& r) {
    return NumberText(r.lo) + ".." + NumberText(r.hi);
}
bool Within(double v, const GameManager::Range& r) {
    return v >= r.lo && v <= r.hi;
}
void OutsideRange(std::string_view key, std::string_view what, double v, const GameManager::Range& r) {
    Log::Warning("Stored \"" + std::string(key) + "\"" + std::string(what) + " " + NumberText(v) +
                 " is outside " + RangeText(r) + ": default used");
}

// A stored setting of the field's kind and range; anything else is the default.
int LoadInt(std::string_view key, std::string_view field, int def) {
    const auto r = GameManager::RangeOf(field);
    return r ? StoredInt(key, def, static_cast<int>(r->lo), static_cast<int>(r->hi))
             : Preferences::GetInt(key, def);
}
float LoadFloat(std::string_view key, std::string_view field, float def) {
    const float v = Preferences::GetFloat(key, def);
    const auto r = GameManager::RangeOf(field);
    if (!r || Within(v, *r)) return v;
    OutsideRange(key, "", v, *r);
    return def;
}

// Stored arrays of four whose entries lie in the field's range; anything else is the default.
std::array<int, 4> LoadSlotArray(const char* key, std::string_view field, const std::array<int, 4>& def) {
    std::vector<int> v = SaveGame::LoadInts(key, std::vector<int>(def.begin(), def.end()));
    if (v.size() != 4) {
        Log::Warning(std::string("Stored \"") + key + "\" has " + std::to_string(v.size()) +
                     " entries instead of 4: default used");
        return def;
    }
    const auto range = GameManager::RangeOf(field);
    std::array<int, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (range && !Within(v[i], *range)) {
            OutsideRange(key, " entry", v[i], *range);
            out[i] = def[i];
        } else {
            out[i] = v[i];
        }
    }
    return out;
}

std::string LoadColor(const char* key, const char* def) {
    std::string c = Preferences::GetString(key, def);
    if (c.size() != 11) {
        Log::Warning(std::string("Stored \"") + key + "\" is not 11 characters: default used");
        return def;
    }
    return c;
}
}  // namespace

int StoredInt(std::string_view key, int defaultValue, int lo, int hi) {
    const int v = Preferences::GetInt(key, defaultValue);
    const GameManager::Range r{static_cast<double>(lo), static_cast<double>(hi)};
    if (Within(v, r)) return v;
    OutsideRange(key, "", v, r);
    return defaultValue;
}

std::optional<GameManager::Range> GameManager::RangeOf(std::string_view field) {
    constexpr double kMaxCount = std::numeric_limits<int>::max();
    struct Row {
        std::string_view field;
        Range range;
    };
    // The menus' own limits: kinds of slot, teams, outline styles, weapon and map numbers, modes,
    // the four packed rules, the volumes and the rules panel's sliders. Counters start at 0.
    static constexpr Row kRows[] = {
        {"exp", {0, kMaxCount}},
        {"level", {0, kMaxCount}},
        {"coins", {0, kMaxCount}},
        {"nombreParty", {0, kMaxCount}},
        {"VictoryPl", {0, kMaxCount}},
        {"TypePl", {-1, 3}},
        {"TeamPl", {0, 3}},
        {"Outline1", {0, 2}},
        {"Outline2", {0, 2}},
        {"Outline3", {0, 2}},
        {"Outline4", {0, 2}},
        {"weaponB", {0, defaults::kLastWeapon}},
        {"weaponR", {0, defaults::kLastWeapon}},
        {"weaponG", {0, defaults::kLastWeapon}},
        {"weaponP", {0, defaults::kLastWeapon}},
        {"Mode", {-1, 6}},
        {"mode", {-1, 6}},
        {"map", {0, defaults::kLastMap}},
        {"mapSurvival", {-2, -1}},
        {"Param", {0, 15}},
        {"VolumeMusic", {0, 1}},
        {"VolumeSoundEffect", {0, 1}},
        {"damageMult", {0, 5}},
        {"jumpTime", {5, 55}},
        {"jumpForce", {50, 300}},
    };
    for (const Row& row : kRows)
        if (row.field == field) return row.range;
    return std::nullopt;
}

int GameManager::PackRules(bool bulletColWall, bool damage, bool energyShield, bool gravity) {
    return (bulletColWall ? 8 : 0) + (damage ? 4 : 0) + (energyShield ? 2 : 0) + (gravity ? 1 : 0);
}

void GameManager::UnpackRules(int value) {
    bulletColWall = value >= 8;
    if (bulletColWall) value -= 8;
    Damage = value >= 4;
    if (Damage) value -= 4;
    EnergyShield = value >= 2;
    if (EnergyShield) value -= 2;
    Gravity = value >= 1;
}

int& GameManager::WeaponOf(int slot) {
    switch (slot) {
        case 1:
            return weaponR;
        case 2:
            return weaponG;
        case 3:
            return weaponP;
        default:
            return weaponB;
    }
}
int& GameManager::AccessoryOf(int slot) {
    switch (slot) {
        case 1:
            return AccesorieR;
        case 2:
            return AccesorieG;
        case 3:
            return AccesorieP;
        default:
            return AccesorieB;
    }
}
int& GameManager::OutlineOf(int slot) {
    switch (slot) {
        case 1:
            return Outline2;
        case 2:
            return Outline3;
        case 3:
            return Outline4;
        default:
            return Outline1;
    }
}
std::string& GameManager::ColorOf(int slot) {
    switch (slot) {
        case 1:
            return color2;
        case 2:
            return color3;
        case 3:
            return color4;
        default:
            return color1;
    }
}

void GameManager::Awake() {
    Log::Info(std::string("instance = ") + (instance ? "False" : "True"));
    if (!instance) {
        world().DontDestroyOnLoad(gameObject());
        Log::Info("AffichageGdp");
        AffichageGdp();
        GetParam();
        if (Preferences::HasKey("value")) {
            Log::Info("Old Player");
            if (Preferences::HasKey("Upd")) {
                Log::Info("Already Updated");
            } else {
                Log::Info("Adapt New Update");
                fupd = true;
                Preferences::SetInt("Upd", 0);
                Preferences::Save();
            }
        } else {
            Log::Info("New Player");
        }
        nombreParty = LoadInt("value", "nombreParty", 0);
        instance = this;
    } else if (instance.get() != this) {
        Log::Info("Destroy");
        world().Destroy(gameObject());
    }
}

void GameManager::GetParam() {
    Param = LoadInt("param", "Param", defaults::kParam);
    damageMult = LoadFloat("damageMult", "damageMult", defaults::kDamageMult);
    jumpTime = LoadFloat("jumpTime", "jumpTime", defaults::kJumpTime);
    jumpForce = LoadFloat("jumpForce", "jumpForce", defaults::kJumpForce);
    VolumeMusic = LoadFloat("music", "VolumeMusic", defaults::kMusic);
    VolumeSoundEffect = LoadFloat("se", "VolumeSoundEffect", defaults::kSoundEffect);
    for (int s = 0; s < 4; ++s) {
        const std::string n = std::to_string(s + 1), letter = kSlotLetters[s];
        ColorOf(s) = LoadColor(("color" + n).c_str(), defaults::kColors[s]);
        WeaponOf(s) = LoadInt("weapon" + letter, "weapon" + letter, 0);
        AccessoryOf(s) = Preferences::GetInt("skin" + letter, 1);
        OutlineOf(s) = LoadInt("out" + letter, "Outline" + n, 1);
    }
    Mode = LoadInt("mode", "Mode", 0);
    coins = LoadInt("coin", "coins", 0);
    exp = LoadInt("exp", "exp", 0);
    TypePl = LoadSlotArray("type", "TypePl", defaults::kType);
    TeamPl = LoadSlotArray("team", "TeamPl", defaults::kTeam);
    // A stored survival mode plays as the survival button set it up: the run flag and health bars
    // on, and the human alone when no slots were stored.
    constexpr int kSurvivalMode = 5;
    if (Mode == kSurvivalMode) {
        Survival = true;
        HealthBar = true;
        if (!SaveGame::Exists("type")) {
            TypePl = {0, -1, -1, -1};
            TeamPl[0] = TeamPl[1] = 0;
        }
    }
    Log::Info(color1);
    Log::Info("GET PARAM");
    UnpackRules(Param);
}

void GameManager::SaveParam() {
    Param = PackRules(bulletColWall, Damage, EnergyShield, Gravity);
    Preferences::SetInt("param", Param);
    Preferences::SetFloat("damageMult", damageMult);
    Preferences::SetFloat("jumpTime", jumpTime);
    Preferences::SetFloat("jumpForce", jumpForce);
    Preferences::SetFloat("music", VolumeMusic);
    Preferences::SetFloat("se", VolumeSoundEffect);
    for (int s = 0; s < 4; ++s) {
        Preferences::SetString("color" + std::to_string(s + 1), ColorOf(s));
        Preferences::SetInt(std::string("weapon") + kSlotLetters[s], WeaponOf(s));
        Preferences::SetInt(std::string("skin") + kSlotLetters[s], AccessoryOf(s));
        Preferences::SetInt(std::string("out") + kSlotLetters[s], OutlineOf(s));
    }
    Preferences::SetInt("mode", Mode);
    SaveGame::SaveInts("type", std::vector<int>(TypePl.begin(), TypePl.end()));
    SaveGame::SaveInts("team", std::vector<int>(TeamPl.begin(), TeamPl.end()));
    Preferences::Save();
}

bool GameManager::IsConsentLanguage(std::string_view language) {
    static const char* const kLanguages[] = {
        "French",   "Italian",   "Greek",     "Dutch",   "Danish",        "Finnish", "Bulgarian",  "Catalan",
        "Estonian", "German",    "Hungarian", "Latvian", "Lithuanian",    "Polish",  "Portuguese", "Romanian",
        "Slovak",   "Slovenian", "Spanish",   "Swedish", "SerboCroatian", "Czech"};
    for (const char* l : kLanguages)
        if (language == l) return true;
    return false;
}

void GameManager::AffichageGdp() {
    if (IsConsentLanguage(eng::App::SystemLanguage())) IsEuropean = true;
    if (!IsEuropean) {
        ActiveAd = true;
        activateAd();
        return;
    }
    if (Preferences::GetInt("Eu", 0) == 0) {
        // The consent panel of the home menu ("Gdp") asks first; its answer starts the ads.
        if (auto* panel = world().Find("Gdp")) panel->SetActive(true);
    } else {
        ActiveAd = true;
        activateAd();
    }
}

void GameManager::activateAd() {
    if (!ActiveAd) return;
    ActiveAd = false;
    for (auto* c : world().FindObjectsOfType<eng::Component>(true))
        if (auto* glue = dynamic_cast<AdNetworkStarter*>(c)) {
            glue->InitAd();
            return;
        }
}

RewardedVideoShower* FindRewardedVideoShower(eng::World& world) {
    for (auto* c : world.FindObjectsOfType<eng::Component>(true))
        if (auto* shower = dynamic_cast<RewardedVideoShower*>(c)) return shower;
    return nullptr;
}

void GameManager::DesactiveGdpr() {
    if (auto* panel = world().Find("Gdp")) panel->SetActive(false);
}

void GameManager::desactivateSkin() {
    if (!Survival || world().activeSceneName() != "duel") return;
    if (auto* obj = world().Find("SkinSuccess")) {
        // The object's drawing components are its renderers; switching them off hides the sprite.
        for (auto& c : obj->components()) c->SetEnabled(false);
    }
}

bool GameManager::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"GetParam", &GameManager::GetParam},
                          {"SaveParam", &GameManager::SaveParam},
                          {"AffichageGdp", &GameManager::AffichageGdp},
                          {"activateAd", &GameManager::activateAd},
                          {"DesactiveGdpr", &GameManager::DesactiveGdpr},
                          {"desactivateSkin", &GameManager::desactivateSkin}});
}

// ---------------- --set FIELD=VALUE ----------------

namespace {
bool ParseInt(std::string_view v, int& out) {
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && p == v.data() + v.size();
}
bool ParseFloat(std::string_view v, float& out) {
    try {
        std::size_t used = 0;
        std::string s(v);
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
bool ParseBool(std::string_view v, bool& out) {
    if (v == "1" || v == "true" || v == "True") return out = true, true;
    if (v == "0" || v == "false" || v == "False") return out = false, true;
    return false;
}
// "1,0,-1,-1" into four integers.
bool ParseArray4(std::string_view v, std::array<int, 4>& out) {
    std::array<int, 4> tmp{};
    for (std::size_t i = 0; i < 4; ++i) {
        auto comma = v.find(',');
        std::string_view part = v.substr(0, comma);
        if (!ParseInt(part, tmp[i])) return false;
        if (i < 3) {
            if (comma == std::string_view::npos) return false;
            v = v.substr(comma + 1);
        } else if (comma != std::string_view::npos) {
            return false;
        }
    }
    out = tmp;
    return true;
}
}  // namespace

bool GameManager::SetField(std::string_view field, std::string_view value, std::string& error) {
    std::unordered_map<std::string_view, int*> ints = {{"exp", &exp},
                                                       {"level", &level},
                                                       {"coins", &coins},
                                                       {"nombreParty", &nombreParty},
                                                       {"Outline1", &Outline1},
                                                       {"Outline2", &Outline2},
                                                       {"Outline3", &Outline3},
                                                       {"Outline4", &Outline4},
                                                       {"player1Skin", &player1Skin},
                                                       {"player2Skin", &player2Skin},
                                                       {"player3Skin", &player3Skin},
                                                       {"player4Skin", &player4Skin},
                                                       {"weaponB", &weaponB},
                                                       {"weaponR", &weaponR},
                                                       {"weaponG", &weaponG},
                                                       {"weaponP", &weaponP},
                                                       {"AccesorieB", &AccesorieB},
                                                       {"AccesorieR", &AccesorieR},
                                                       {"AccesorieG", &AccesorieG},
                                                       {"AccesorieP", &AccesorieP},
                                                       {"Mode", &Mode},
                                                       {"mode", &Mode},
                                                       {"map", &map},
                                                       {"mapSurvival", &mapSurvival},
                                                       {"Param", &Param}};
    std::unordered_map<std::string_view, float*> floats = {{"VolumeMusic", &VolumeMusic},
                                                           {"VolumeSoundEffect", &VolumeSoundEffect},
                                                           {"damageMult", &damageMult},
                                                           {"jumpTime", &jumpTime},
                                                           {"jumpForce", &jumpForce}};
    std::unordered_map<std::string_view, bool*> bools = {{"Survival", &Survival},
                                                         {"HealthBar", &HealthBar},
                                                         {"TwoPlayerSurvival", &TwoPlayerSurvival},
                                                         {"LeftUser", &LeftUser},
                                                         {"RandomSameWeapon", &RandomSameWeapon},
                                                         {"IsEuropean", &IsEuropean},
                                                         {"ActiveAd", &ActiveAd},
                                                         {"BlueVerrou", &BlueVerrou},
                                                         {"EnergyShield", &EnergyShield},
                                                         {"Damage", &Damage},
                                                         {"Gravity", &Gravity},
                                                         {"bulletColWall", &bulletColWall},
                                                         {"fupd", &fupd}};
    std::unordered_map<std::string_view, std::string*> strings = {
        {"color1", &color1}, {"color2", &color2}, {"color3", &color3}, {"color4", &color4}};
    std::unordered_map<std::string_view, std::array<int, 4>*> arrays = {
        {"TeamPl", &TeamPl}, {"TypePl", &TypePl}, {"VictoryPl", &VictoryPl}};

    std::string what(field);
    const auto range = RangeOf(field);
    auto outside = [&](double v) {
        if (!range || Within(v, *range)) return false;
        error = what + " must lie in " + RangeText(*range);
        return true;
    };
    if (auto it = ints.find(field); it != ints.end()) {
        int v = 0;
        if (!ParseInt(value, v)) {
            error = what + " needs an integer";
            return false;
        }
        if (outside(v)) return false;
        *it->second = v;
        if (field == "Param") UnpackRules(Param);
        return true;
    }
    if (auto it = floats.find(field); it != floats.end()) {
        float v = 0;
        if (!ParseFloat(value, v)) {
            error = what + " needs a number";
            return false;
        }
        if (outside(v)) return false;
        *it->second = v;
        return true;
    }
    if (auto it = bools.find(field); it != bools.end()) {
        if (ParseBool(value, *it->second)) return true;
        error = what + " needs 0/1 or true/false";
        return false;
    }
    if (auto it = strings.find(field); it != strings.end()) {
        if (value.size() != 11) {
            error = what + " needs an 11-character colour code";
            return false;
        }
        *it->second = std::string(value);
        return true;
    }
    if (auto it = arrays.find(field); it != arrays.end()) {
        std::array<int, 4> v{};
        if (!ParseArray4(value, v)) {
            error = what + " needs four integers separated by commas";
            return false;
        }
        for (int entry : v)
            if (outside(entry)) return false;
        *it->second = v;
        return true;
    }
    error = "GameManager has no field '" + what + "'";
    return false;
}

}  // namespace game

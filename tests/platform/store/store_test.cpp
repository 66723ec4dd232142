// The preferences and save-game stores: round trips, missing and corrupt files, atomic writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/store/json_file.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

// Exercises the two JSON stores, the atomic file writer and the mapping from locales to languages.
// Each StoreTest case works in a temporary folder named after the process id and the test, so
// cases running side by side do not collide. The stores are reached through static calls, so a
// case points them at its folder with Open, and opening the same folder again is how it proves
// that values came back from disk. The log is shared too, and is cleared before lines are counted.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        dir = fs::temp_directory_path() / ("ra_store_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder under the same process id and
        // test name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary, so it is flushed and closed when the statement ends and the next
    // Open sees the whole text.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
    std::string Read(const std::string& file) const {
        // A file that cannot be opened reads as empty text, so a missing file shows up as a failed
        // comparison, not an exception.
        std::ifstream in(dir / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The names in the folder.
    std::set<std::string> Names() const {
        // Directory order is unspecified; a set makes the names comparable.
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    fs::path dir;
};

TEST_F(StoreTest, PreferencesRoundTripThroughTheFile) {
    eng::Preferences::Open(dir);
    EXPECT_FALSE(eng::Preferences::HasKey("mode"));
    eng::Preferences::SetInt("mode", 3);
    eng::Preferences::SetFloat("damageMult", 1.5f);
    // All digits and beyond the range of int, yet it must come back as the same text.
    eng::Preferences::SetString("color1", "99999999999");
    ASSERT_TRUE(eng::Preferences::Save());
    eng::Preferences::Open(dir);
    EXPECT_EQ(eng::Preferences::GetInt("mode"), 3);
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("damageMult"), 1.5f);
    EXPECT_EQ(eng::Preferences::GetString("color1"), "99999999999");
    // Nothing is saved after this, so the checks below see the deletion in memory.
    eng::Preferences::DeleteKey("mode");
    EXPECT_FALSE(eng::Preferences::HasKey("mode"));
    EXPECT_EQ(eng::Preferences::GetInt("mode", 7), 7);
}

TEST_F(StoreTest, PreferencesOfAnotherKindReadAsTheDefaultWithAWarning) {
    Write("prefs.json", R"({"a": "text", "b": 2, "c": 2.5, "d": 1.0, "e": 99999999999,
                            "f": 18446744073709551615, "g": 1e300, "h": [1]})");
    eng::Preferences::Open(dir);
    // A read that does not fit gives the caller's default and one warning, so warnings equals the
    // number of defaults in the row: "a" falls back as int and as float but not as text, hence 2.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
        int warnings;  // of the three reads
    } cases[] = {
        {"a", -1, -1.0f, "text", 2},
        {"b", 2, 2.0f, "-", 1},             // an integer reads as a real too
        {"c", -1, 2.5f, "-", 2},            // a fraction is not an integer
        {"d", 1, 1.0f, "-", 1},             // a whole real written by hand is
        {"e", -1, 99999999999.0f, "-", 2},  // out of int range
        {"f", -1, 18446744073709551615.0f, "-", 2},
        {"g", -1, -1.0f, "-", 3},  // beyond what a real of the game holds
        {"h", -1, -1.0f, "-", 3},
    };
    for (auto& c : cases) {
        eng::Log::Clear();
        EXPECT_EQ(eng::Preferences::GetInt(c.key, -1), c.asInt) << c.key;
        // Compared with a tolerance because a float cannot hold a value such as 99999999999
        // exactly.
        EXPECT_FLOAT_EQ(eng::Preferences::GetFloat(c.key, -1), c.asFloat) << c.key;
        EXPECT_EQ(eng::Preferences::GetString(c.key, "-"), c.asString) << c.key;
        int warnings = 0;
        for (auto& l : eng::Log::Lines())
            warnings += l.level == eng::LogLevel::Warning &&
                        l.text.starts_with("Preference \"" + std::string(c.key) + "\" is not ");
        EXPECT_EQ(warnings, c.warnings) << c.key;
    }
}

TEST_F(StoreTest, CorruptAndMissingFilesReadAsEmpty) {
    // Broken syntax, valid JSON that is not an object, an empty file and raw bytes.
    for (const char* text : {"{not json", "[1, 2, 3]", "", "\x01\x02\xff"}) {
        Write("prefs.json", text);
        Write("savegame.json", text);
        eng::Log::Clear();
        eng::Preferences::Open(dir);
        eng::SaveGame::Open(dir);
        EXPECT_FALSE(eng::Preferences::HasKey("mode"));
        EXPECT_EQ(eng::SaveGame::LoadInts("type", {0, 1, -1, -1}), (std::vector<int>{0, 1, -1, -1}));
        // At least one line for each of the two stores.
        EXPECT_GE(eng::Log::Count(), 2u) << "corrupt file not logged: " << text;
    }
    fs::remove(dir / "prefs.json");
    // Opening a folder that does not exist must still leave a usable, empty store.
    eng::Preferences::Open(dir / "nowhere");
    EXPECT_EQ(eng::Preferences::GetInt("x", 4), 4);
    // Saving into a missing folder creates it.
    eng::Preferences::SetInt("x", 5);
    EXPECT_TRUE(eng::Preferences::Save());
    EXPECT_TRUE(fs::exists(dir / "nowhere" / "prefs.json"));
}

TEST_F(StoreTest, SaveGameTypedArraysRoundTripAndMismatchesGiveTheDefault) {
    eng::SaveGame::Open(dir);
    ASSERT_TRUE(eng::SaveGame::SaveInts("type", {0, 2, -1, 3}));
    ASSERT_TRUE(eng::SaveGame::SaveBools("weapon", {true, false, true}));
    eng::SaveGame::Open(dir);
    EXPECT_EQ(eng::SaveGame::LoadInts("type"), (std::vector<int>{0, 2, -1, 3}));
    EXPECT_EQ(eng::SaveGame::LoadBools("weapon"), (std::vector<bool>{true, false, true}));
    // Both arrays exist, but with elements of the other type, so the default comes back.
    EXPECT_EQ(eng::SaveGame::LoadBools("type", {false}), (std::vector<bool>{false}));
    EXPECT_EQ(eng::SaveGame::LoadInts("weapon", {9}), (std::vector<int>{9}));
    // One fraction spoils the whole array: "type" gives {7}, not the three whole numbers. "team"
    // is a bare number, not an array.
    Write("savegame.json", R"({"type": [0, 1.5, 2, 3], "team": 4})");
    eng::SaveGame::Open(dir);
    EXPECT_EQ(eng::SaveGame::LoadInts("type", {7}), (std::vector<int>{7}));
    EXPECT_EQ(eng::SaveGame::LoadInts("team", {7}), (std::vector<int>{7}));
}

TEST_F(StoreTest, AtomicWriteLeavesNoTemporaryAndKeepsTheOldFileOnFailure) {
    fs::path file = dir / "prefs.json";
    // A folder where an older game put its one temporary file is in nobody's way now.
    fs::create_directories(dir / "prefs.json.tmp");
    // The folder made above is expected to stay, so any further name is a leftover temporary file.
    const std::set<std::string> expected{"prefs.json", "prefs.json.tmp"};
    ASSERT_TRUE(eng::WriteFileAtomic(file, "{\"a\": 1}\n"));
    // The first write creates the file; this one replaces an existing file.
    ASSERT_TRUE(eng::WriteFileAtomic(file, "{\"a\": 2}\n"));
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Read("prefs.json"), "{\"a\": 2}\n");
    // A write that fails half way, as on a full disk, leaves the old file whole and no temporary.
    {
        // The text is 9 bytes long, over the limit of 4. The block ends the limit's lifetime
        // before the checks that follow.
        test_support::FileSizeLimit full(4);
        EXPECT_FALSE(eng::WriteFileAtomic(file, "{\"a\": 3}\n"));
    }
    EXPECT_EQ(Read("prefs.json"), "{\"a\": 2}\n");
    EXPECT_EQ(Names(), expected);
}

// The region and encoding do not change the result, whether set off by an underscore or a hyphen;
// two codes may share one language, and an empty or unlisted locale gives "Unknown", not English.
TEST(AppTest, LanguagesFromLocales) {
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {{"fr_FR.UTF-8", "French"},  {"pt-BR", "Portuguese"},    {"sr", "SerboCroatian"},
                 {"hr_HR", "SerboCroatian"}, {"en_US.UTF-8", "English"}, {"", "Unknown"},
                 {"xx", "Unknown"}};
    for (auto& c : cases) EXPECT_EQ(eng::App::LanguageFromLocale(c.locale), c.language) << c.locale;
}

}  // namespace

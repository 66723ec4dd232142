// The preferences and save-game stores: round trips, missing and corrupt files, atomic writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/store/json_file.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"

namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        dir = fs::temp_directory_path() / ("ra_store_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
    fs::path dir;
};

TEST_F(StoreTest, PreferencesRoundTripThroughTheFile) {
    eng::Preferences::Open(dir);
    EXPECT_FALSE(eng::Preferences::HasKey("mode"));
    eng::Preferences::SetInt("mode", 3);
    eng::Preferences::SetFloat("damageMult", 1.5f);
    eng::Preferences::SetString("color1", "99999999999");
    ASSERT_TRUE(eng::Preferences::Save());
    eng::Preferences::Open(dir);
    EXPECT_EQ(eng::Preferences::GetInt("mode"), 3);
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("damageMult"), 1.5f);
    EXPECT_EQ(eng::Preferences::GetString("color1"), "99999999999");
    eng::Preferences::DeleteKey("mode");
    EXPECT_FALSE(eng::Preferences::HasKey("mode"));
    EXPECT_EQ(eng::Preferences::GetInt("mode", 7), 7);
}

TEST_F(StoreTest, PreferencesOfAnotherKindReadAsTheDefault) {
    Write("prefs.json", R"({"a": "text", "b": 2, "c": 2.5, "d": 1.0, "e": 99999999999})");
    eng::Preferences::Open(dir);
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    } cases[] = {
        {"a", -1, -1.0f, "text"},
        {"b", 2, 2.0f, "-"},             // an integer reads as a real too
        {"c", -1, 2.5f, "-"},            // a fraction is not an integer
        {"d", 1, 1.0f, "-"},             // a whole real written by hand is
        {"e", -1, 99999999999.0f, "-"},  // out of int range
    };
    for (auto& c : cases) {
        EXPECT_EQ(eng::Preferences::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_FLOAT_EQ(eng::Preferences::GetFloat(c.key, -1), c.asFloat) << c.key;
        EXPECT_EQ(eng::Preferences::GetString(c.key, "-"), c.asString) << c.key;
    }
}

TEST_F(StoreTest, CorruptAndMissingFilesReadAsEmpty) {
    for (const char* text : {"{not json", "[1, 2, 3]", "", "\x01\x02\xff"}) {
        Write("prefs.json", text);
        Write("savegame.json", text);
        eng::Log::Clear();
        eng::Preferences::Open(dir);
        eng::SaveGame::Open(dir);
        EXPECT_FALSE(eng::Preferences::HasKey("mode"));
        EXPECT_EQ(eng::SaveGame::LoadInts("type", {0, 1, -1, -1}), (std::vector<int>{0, 1, -1, -1}));
        EXPECT_GE(eng::Log::Count(), 2u) << "corrupt file not logged: " << text;
    }
    fs::remove(dir / "prefs.json");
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
    EXPECT_EQ(eng::SaveGame::LoadBools("type", {false}), (std::vector<bool>{false}));
    EXPECT_EQ(eng::SaveGame::LoadInts("weapon", {9}), (std::vector<int>{9}));
    Write("savegame.json", R"({"type": [0, 1.5, 2, 3], "team": 4})");
    eng::SaveGame::Open(dir);
    EXPECT_EQ(eng::SaveGame::LoadInts("type", {7}), (std::vector<int>{7}));
    EXPECT_EQ(eng::SaveGame::LoadInts("team", {7}), (std::vector<int>{7}));
}

TEST_F(StoreTest, AtomicWriteLeavesNoTemporaryAndKeepsTheOldFileOnFailure) {
    fs::path file = dir / "prefs.json";
    ASSERT_TRUE(eng::WriteFileAtomic(file, "{\"a\": 1}\n"));
    ASSERT_TRUE(eng::WriteFileAtomic(file, "{\"a\": 2}\n"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "{\"a\": 2}\n");
    // A folder standing where the temporary file goes makes the write fail; the old file stays.
    fs::create_directories(dir / "prefs.json.tmp");
    EXPECT_FALSE(eng::WriteFileAtomic(file, "{\"a\": 3}\n"));
    std::ifstream again(file);
    std::string kept((std::istreambuf_iterator<char>(again)), {});
    EXPECT_EQ(kept, "{\"a\": 2}\n");
}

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

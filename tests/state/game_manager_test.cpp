// The persistent game state: first start, returning players, the duplicate on reload, the packed
// rules, the consent decision and stored values that must not reach the game.
#include "state/game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <tuple>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"

namespace fs = std::filesystem;
using game::GameManager;

namespace {

// Stands in for the ad glue: counts how often the ad network is started.
class FakeAds : public eng::Behaviour<FakeAds>, public game::AdNetworkStarter {
  public:
    // Static, because the scene builder creates the component inside the world and the tests hold
    // no pointer to it. The count outlives a world, so SetUp and each consent case set it back to
    // zero by hand.
    static int started;
    void InitAd() override { ++started; }
};
int FakeAds::started = 0;

// Gives each test its own data folder, stores and world. The stores and GameManager::instance live
// outside the world, so they have to be reset separately from it, in SetUp, TearDown and Restart
// alike.
class GameManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        // The instance is shared by the tests of one process. One left over from an earlier test
        // would make the manager of this test the duplicate, which gets destroyed.
        GameManager::instance.reset();
        FakeAds::started = 0;
        eng::App::SetSystemLanguage("English");
        // Process id and test name keep parallel runs apart; the folder is emptied first in case
        // an earlier run left one of the same name.
        dir = fs::temp_directory_path() / ("ra_gm_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Needs the folder to exist, and has to come before any manager is created, since a
        // manager reads its values from these stores when it starts.
        OpenStores();
        world = std::make_unique<eng::World>();
        world->RegisterScene(0, "Menu", [](eng::World& w) {
            w.CreateObject("AdManager")->AddComponent<FakeAds>();
            auto* gdp = w.CreateObject("Gdp");
            // Starts hidden, so a test that finds it active knows that the game's own code showed
            // it.
            gdp->SetActive(false);
            w.CreateObject("GameManager")->AddComponent<GameManager>();
        });
        // An empty scene, there only so that a test can leave the menu and come back to it.
        world->RegisterScene(1, "duel", [](eng::World&) {});
    }
    void TearDown() override {
        world.reset();
        GameManager::instance.reset();
        fs::remove_all(dir);
    }
    void OpenStores() {
        eng::Preferences::Open(dir);
        eng::SaveGame::Open(dir);
    }
    // A new run of the game on the same data folder.
    GameManager& Start() {
        // Builds the menu, then runs one frame of 0.02 s, so the caller sees the state after the
        // manager's first step and not merely after its creation. The returned reference is good
        // only until Restart or TearDown destroys the world.
        world->LoadSceneImmediate(0);
        world->Frame(0.02);
        return *GameManager::instance;
    }
    // Imitates ending the process and starting it again: the world and the instance go, and the
    // stores are read anew from their files. Only what reached the disk carries over, including
    // files a test wrote by hand just before. The log and the ad counter are left as they are.
    void Restart() {
        world.reset();
        GameManager::instance.reset();
        OpenStores();
        SetUpWorldAgain();
    }
    // Registers the menu alone, so after a Restart scene 1 is not available to load.
    void SetUpWorldAgain() {
        world = std::make_unique<eng::World>();
        world->RegisterScene(0, "Menu", [](eng::World& w) {
            w.CreateObject("AdManager")->AddComponent<FakeAds>();
            w.CreateObject("Gdp")->SetActive(false);
            w.CreateObject("GameManager")->AddComponent<GameManager>();
        });
    }
    // A missing or malformed file makes parse throw, which fails the test instead of yielding an
    // empty value.
    nlohmann::json ReadJson(const char* file) {
        std::ifstream in(dir / file);
        return nlohmann::json::parse(in);
    }
    fs::path dir;
    std::unique_ptr<eng::World> world;
};

TEST_F(GameManagerTest, FirstStartHasTheDefaultsAndSaveParamWritesThem) {
    GameManager& gm = Start();
    // These lines show the path the start took: this manager became the instance, found no earlier
    // matches and read its parameters.
    EXPECT_TRUE(eng::Log::Contains("instance = True"));
    EXPECT_TRUE(eng::Log::Contains("New Player"));
    EXPECT_TRUE(eng::Log::Contains("GET PARAM"));
    EXPECT_TRUE(gm.Gravity);
    EXPECT_FALSE(gm.EnergyShield);
    EXPECT_FALSE(gm.Damage);
    EXPECT_FALSE(gm.bulletColWall);
    EXPECT_FLOAT_EQ(gm.damageMult, 1);
    EXPECT_FLOAT_EQ(gm.jumpTime, 30);
    EXPECT_FLOAT_EQ(gm.jumpForce, 175);
    EXPECT_FLOAT_EQ(gm.VolumeMusic, 0.1f);
    EXPECT_FLOAT_EQ(gm.VolumeSoundEffect, 0.125f);
    EXPECT_EQ(gm.color1, "99999999999");
    EXPECT_EQ(gm.color2, "55555555555");
    EXPECT_EQ(gm.color3, "77777777777");
    EXPECT_EQ(gm.color4, "bbbbbbbbbbb");
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(gm.WeaponOf(s), 0);
        EXPECT_EQ(gm.AccessoryOf(s), 1);
        EXPECT_EQ(gm.OutlineOf(s), 1);
    }
    EXPECT_EQ(gm.Mode, 0);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(gm.TypePl, (std::array<int, 4>{0, 1, -1, -1}));
    EXPECT_EQ(gm.TeamPl, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(gm.nombreParty, 0);

    // One call fills both stores: single values go to prefs.json, the per-slot lists to
    // savegame.json.
    gm.SaveParam();
    auto prefs = ReadJson("prefs.json");
    // Of the four packed rules only Gravity is on by default, and the packed value is 1, so
    // Gravity is the lowest bit.
    EXPECT_EQ(prefs["param"], 1);
    EXPECT_EQ(prefs["color4"], "bbbbbbbbbbb");
    EXPECT_EQ(prefs["mode"], 0);
    EXPECT_EQ(prefs["skinP"], 1);
    EXPECT_FALSE(prefs.contains("coin"));  // written by the match end and the shop only
    auto save = ReadJson("savegame.json");
    EXPECT_EQ(save["type"], (nlohmann::json{0, 1, -1, -1}));
    EXPECT_EQ(save["team"], (nlohmann::json{0, 1, 2, 3}));
}

TEST_F(GameManagerTest, ReturningPlayerGetsTheUpdateMarkerOnce) {
    // The match count is what tells a returning player from a new one; the same 12 comes back as
    // nombreParty below.
    eng::Preferences::SetInt("value", 12);
    eng::Preferences::Save();
    OpenStores();
    GameManager& gm = Start();
    EXPECT_TRUE(eng::Log::Contains("Old Player"));
    EXPECT_TRUE(eng::Log::Contains("Adapt New Update"));
    EXPECT_TRUE(gm.fupd);
    EXPECT_EQ(gm.nombreParty, 12);
    // Nothing is saved here by the test, so the first start must itself have stored the marker
    // that the second one finds.
    Restart();
    // The log still holds the first run's "Adapt New Update", which would fail the negative check
    // below.
    eng::Log::Clear();
    GameManager& again = Start();
    EXPECT_TRUE(eng::Log::Contains("Already Updated"));
    EXPECT_FALSE(eng::Log::Contains("Adapt New Update"));
    EXPECT_FALSE(again.fupd);
}

TEST_F(GameManagerTest, ReloadingTheMenuKeepsTheFirstStateAndDestroysTheCopy) {
    GameManager& gm = Start();
    // Changed in memory only and not saved, so finding 250 after the reload shows that the first
    // object survived, not that its values were read back.
    gm.coins = 250;
    gm.VictoryPl = {2, 1, 0, 0};
    world->LoadScene(1);
    world->Frame(0.02);
    world->LoadScene(0);
    world->Frame(0.02);
    world->Frame(0.02);
    EXPECT_TRUE(eng::Log::Contains("instance = False"));
    EXPECT_TRUE(eng::Log::Contains("Destroy"));
    int copies = 0;
    // The comparison adds 1 for each object carrying a manager and 0 for the others.
    world->ForEachObject([&](eng::GameObject& o) { copies += o.GetComponent<GameManager>() != nullptr; });
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(GameManager::instance.get(), &gm);
    EXPECT_EQ(gm.coins, 250);
    EXPECT_EQ(gm.VictoryPl[0], 2);
}

TEST_F(GameManagerTest, EveryPackedRuleValueComesBackUnchanged) {
    GameManager& gm = Start();
    // Four on/off rules give 16 combinations, 0 to 15.
    for (int v = 0; v < 16; ++v) {
        gm.UnpackRules(v);
        gm.SaveParam();
        EXPECT_EQ(eng::Preferences::GetInt("param"), v);
        // Clears the four rules, so that GetParam can restore them only from the stored value and
        // not from what UnpackRules(v) left behind.
        gm.UnpackRules(0);
        gm.GetParam();
        EXPECT_EQ(gm.Param, v);
        EXPECT_EQ(GameManager::PackRules(gm.bulletColWall, gm.Damage, gm.EnergyShield, gm.Gravity), v);
    }
}

TEST_F(GameManagerTest, ConsentDecidesWhenTheAdNetworkStarts) {
    struct Case {
        const char* language;
        int eu;
        int startedAtOnce;
        bool panelShown;
    } cases[] = {
        {"French", 0, 0, true},   // asked first; the panel's answer starts the ads
        {"French", 1, 1, false},  // already answered
        {"Czech", 0, 0, true},
        {"English", 0, 1, false},  // no consent question
    };
    for (auto& c : cases) {
        Restart();
        // Language and stored answer must be in place before Start, because the consent decision
        // is made while the manager starts.
        eng::App::SetSystemLanguage(c.language);
        // Drops what the previous case stored, such as its "Eu" answer.
        eng::Preferences::DeleteAll();
        eng::Preferences::SetInt("Eu", c.eu);
        FakeAds::started = 0;
        GameManager& gm = Start();
        EXPECT_EQ(FakeAds::started, c.startedAtOnce) << c.language << " Eu=" << c.eu;
        EXPECT_EQ(world->Find("Gdp")->activeSelf(), c.panelShown) << c.language;
        EXPECT_EQ(gm.IsEuropean, std::string(c.language) != "English");
        // The panel's answer: one start, and only one however often it is asked.
        gm.ActiveAd = true;
        gm.activateAd();
        gm.activateAd();
        // Counted on top of the automatic start: unanswered French goes from 0 to 1, English from
        // 1 to 2.
        EXPECT_EQ(FakeAds::started, c.startedAtOnce + 1);
    }
}

// The first case has numbers below their range, a colour of 3 characters and lists of 2 and 5
// entries; the second has a colour of 12 characters and lists of the right length with entries out
// of range.
TEST_F(GameManagerTest, StoredValuesThatWouldBreakTheGameFallBackToDefaults) {
    struct Case {
        const char* prefs;
        const char* save;
    } cases[] = {
        {R"({"jumpTime": 0, "damageMult": -2, "color1": "123"})",
         R"({"type": [0, 1], "team": [0, 1, 2, 3, 0]})"},
        {R"({"jumpTime": -5, "color3": "123456789012"})",
         R"({"type": [0, 1, 9, -4], "team": [0, 7, -1, 3]})"},
    };
    for (auto& c : cases) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Restart opens the stores.
        std::ofstream(dir / "prefs.json") << c.prefs;
        std::ofstream(dir / "savegame.json") << c.save;
        Restart();
        eng::Log::Clear();
        GameManager& gm = Start();
        EXPECT_FLOAT_EQ(gm.jumpTime, 30) << c.prefs;
        EXPECT_FLOAT_EQ(gm.damageMult, 1) << c.prefs;
        EXPECT_EQ(gm.color1.size(), 11u);
        EXPECT_EQ(gm.color3.size(), 11u);
        for (int s = 0; s < 4; ++s) {
            EXPECT_GE(gm.TypePl[s], -1);
            EXPECT_LE(gm.TypePl[s], 3);
            EXPECT_GE(gm.TeamPl[s], 0);
            EXPECT_LE(gm.TeamPl[s], 3);
        }
        std::size_t warnings = 0;
        for (auto& l : eng::Log::Lines()) warnings += l.level == eng::LogLevel::Warning;
        // A lower bound, since a case may hold more bad values than three; the first has three in
        // its preferences alone.
        EXPECT_GE(warnings, 3u) << c.prefs;
    }
}

// Hand-edited numbers outside what the game can set: each falls back to its default with the
// warning every range check gives, and the limits themselves are kept.
TEST_F(GameManagerTest, StoredNumbersOutsideTheirFieldsRangeFallBackWithAWarning) {
    struct Case {
        const char* key;
        const char* stored;
        // Reads the field under test; returning double lets int and float fields share one table,
        // and it holds 2147483647 exactly.
        std::function<double(const GameManager&)> field;
        double expected;
        bool warned;
    } cases[] = {
        {"coin", "-5", [](auto& g) { return g.coins; }, 0, true},
        {"coin", "2147483647", [](auto& g) { return g.coins; }, 2147483647, false},
        {"exp", "-1", [](auto& g) { return g.exp; }, 0, true},
        {"value", "-3", [](auto& g) { return g.nombreParty; }, 0, true},
        {"weaponB", "-2147483648", [](auto& g) { return g.weaponB; }, 0, true},
        {"weaponP", "47", [](auto& g) { return g.weaponP; }, 0, true},
        {"weaponP", "46", [](auto& g) { return g.weaponP; }, 46, false},
        {"outR", "3", [](auto& g) { return g.Outline2; }, 1, true},
        {"mode", "7", [](auto& g) { return g.Mode; }, 0, true},
        {"param", "16", [](auto& g) { return g.Param; }, 1, true},
        {"music", "1.5", [](auto& g) { return g.VolumeMusic; }, 0.1f, true},
        {"damageMult", "5", [](auto& g) { return g.damageMult; }, 5, false},
        {"damageMult", "5.5", [](auto& g) { return g.damageMult; }, 1, true},
        {"jumpTime", "4", [](auto& g) { return g.jumpTime; }, 30, true},
        {"jumpForce", "1000", [](auto& g) { return g.jumpForce; }, 175, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // The stored text goes in unquoted, so it is read as a JSON number: {"coin": -5}. The file
        // is replaced for each case and holds that single key.
        std::ofstream(dir / "prefs.json") << "{\"" << c.key << "\": " << c.stored << "}";
        Restart();
        eng::Log::Clear();
        GameManager& gm = Start();
        EXPECT_FLOAT_EQ(static_cast<float>(c.field(gm)), static_cast<float>(c.expected));
        // Only the start and end of the line are matched, for example Stored "weaponP" 47 and ":
        // default used"; the wording between them is free to change.
        const std::string warning = std::string("Stored \"") + c.key + "\" " + c.stored;
        bool warned = false;
        for (auto& l : eng::Log::Lines())
            warned |= l.level == eng::LogLevel::Warning && l.text.starts_with(warning) &&
                      l.text.ends_with(": default used");
        // Checked both ways: weaponP 47 must warn, while 46, the limit itself, must be kept
        // without a warning.
        EXPECT_EQ(warned, c.warned);
    }
}

// --set goes through the same ranges: a value outside is refused with the range, and the field
// keeps what it held.
TEST_F(GameManagerTest, SetFieldRefusesValuesOutsideTheFieldsRange) {
    GameManager& gm = Start();
    struct Case {
        const char* field;
        const char* value;
        const char* range;  // nothing: accepted
    } cases[] = {
        {"TeamPl", "9,-7,0,0", "0..3"},
        {"TypePl", "7,7,7,7", "-1..3"},
        {"damageMult", "-1", "0..5"},
        {"jumpTime", "0", "5..55"},
        {"map", "9999", "0..140"},
        {"map", "-5", "0..140"},
        {"weaponB", "-2147483648", "0..46"},
        {"Mode", "7", "-1..6"},
        {"VictoryPl", "-1,0,0,0", "0..2147483647"},
        {"map", "140", nullptr},
        {"TypePl", "-1,3,0,1", nullptr},
        {"damageMult", "5", nullptr},
        {"VictoryPl", "2147483647,0,0,0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value);
        // make_tuple copies the values, so this is a snapshot. It is taken anew for each case
        // because accepted values stay in the shared manager.
        const auto before = std::make_tuple(gm.TeamPl, gm.TypePl, gm.damageMult, gm.jumpTime, gm.map,
                                            gm.weaponB, gm.Mode, gm.VictoryPl);
        std::string err;
        EXPECT_EQ(gm.SetField(c.field, c.value, err), c.range == nullptr);
        if (c.range) {
            EXPECT_EQ(err, std::string(c.field) + " must lie in " + c.range);
            // Compares all eight fields, so a refused list such as "9,-7,0,0" may not be partly
            // assigned, nor may another field change.
            EXPECT_TRUE(before == std::make_tuple(gm.TeamPl, gm.TypePl, gm.damageMult, gm.jumpTime, gm.map,
                                                  gm.weaponB, gm.Mode, gm.VictoryPl));
        }
    }
}

TEST_F(GameManagerTest, SetFieldAssignsByNameAndRefusesBadValues) {
    GameManager& gm = Start();
    std::string err;
    EXPECT_TRUE(gm.SetField("map", "5", err));
    EXPECT_EQ(gm.map, 5);
    EXPECT_TRUE(gm.SetField("HealthBar", "1", err));
    EXPECT_TRUE(gm.HealthBar);
    EXPECT_TRUE(gm.SetField("TypePl", "0,2,-1,3", err));
    EXPECT_EQ(gm.TypePl, (std::array<int, 4>{0, 2, -1, 3}));
    EXPECT_TRUE(gm.SetField("damageMult", "1.5", err));
    EXPECT_FLOAT_EQ(gm.damageMult, 1.5f);
    // The first pair fixes the element type for the rest. The cases are a non-number, a
    // non-boolean, two entries instead of four, a colour that is not 11 characters long and an
    // unknown field.
    for (auto [field, value] : {std::pair{"map", "x"},
                                {"HealthBar", "maybe"},
                                {"TypePl", "1,2"},
                                {"color1", "short"},
                                {"nosuch", "1"}}) {
        EXPECT_FALSE(gm.SetField(field, value, err)) << field;
        EXPECT_FALSE(err.empty());
    }
}

}  // namespace

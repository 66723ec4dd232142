// The shop as a player meets it, in batch runs on one data folder: a match pays coins, the coins
// buy an accessory or a weapon on the mode screen's grids, a second tap chooses it, and the
// fighter wears or holds it in the next match; the choice is still there on the next visit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "fighter/accessories/accessory_drawings.h"
#include "frontend/menu/unlockables.h"
#include "weapons/weapon_registry.h"

namespace fs = std::filesystem;

namespace {

class ShopBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ra_shop_batch_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        Write("prefs.json", R"({"Eu": 1})");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const char* file, const std::string& text) { std::ofstream(dir / "data" / file) << text; }
    nlohmann::json Read(const char* file) const {
        std::ifstream in(dir / "data" / file);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Sets preference keys and keeps the others.
    void SetPrefs(const nlohmann::json& keys) {
        nlohmann::json p = Read("prefs.json");
        if (!p.is_object()) p = nlohmann::json::object();
        for (auto& [k, v] : keys.items()) p[k] = v;
        Write("prefs.json", p.dump());
    }
    nlohmann::json Run(const std::string& args) {
        const fs::path report = dir / "report.json";
        fs::remove(report);
        const std::string cmd = std::string(RA_GAME_BINARY) + " --headless --data-dir " +
                                (dir / "data").string() + " --report " + report.string() + " " + args +
                                " > " + (dir / "out.txt").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::ifstream in(report);
        return nlohmann::json::parse(in, nullptr, false);
    }
    int Coins() const {
        const auto p = Read("prefs.json");
        return p.contains("coin") ? p["coin"].get<int>() : 0;
    }
    bool Flag(const char* key, int index) const {
        const auto s = Read("savegame.json");
        return s.contains(key) && s[key].size() > static_cast<std::size_t>(index) &&
               s[key][index].get<bool>();
    }
    fs::path dir;
};

// Buying and choosing item n of the left grid, then Go.
std::string BuyChooseAndGo(const char* picker, int n) {
    const std::string item = "\"Item " + std::to_string(n) + "\"";
    return "--tap 1:Player1Button --tap 2:" + std::string(picker) + " --tap 2.6:" + item +
           " --tap 3.2:" + item + " --tap 3.8:Go --max-seconds 7";
}

TEST_F(ShopBatchTest, CoinsFromAMatchBuyAnAccessoryTheFighterThenWears) {
    // Two bots fight it out: the match pays.
    Write("savegame.json", R"({"type": [3, 3, -1, -1]})");
    SetPrefs({{"mode", 1}});
    Run("--scene 1 --set map=5 --set HealthBar=1 --seed 4 --max-seconds 90");
    const int earned = Coins();
    ASSERT_GT(earned, 0) << "a match pays coins";
    // An accessory of exactly that price, if there is one; else the coins are made to match.
    int hat = 0;
    for (int n = 2; n <= game::accessories::kLast && !hat; ++n)
        if (game::accessories::PriceOf(n) == earned) hat = n;
    if (!hat) {
        hat = 4;
        SetPrefs({{"coin", game::accessories::PriceOf(hat)}});
    }
    ASSERT_LE(hat, 11) << "the item must show without scrolling";
    Write("savegame.json", R"({"type": [0, 1, -1, -1]})");
    const auto r = Run(BuyChooseAndGo("skin_G", hat));
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Flag("skin", hat - 1));
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["scene"], "duel");
    EXPECT_EQ(r["fighters"][0]["accessory"], hat);
    // Back home, the choice remains: the next match wears it without a tap on the grid.
    EXPECT_EQ(Read("prefs.json")["skinB"], hat);
    const auto again = Run("--tap 1:Player1Button --tap 2:Go --max-seconds 5");
    EXPECT_EQ(again["fighters"][0]["accessory"], hat);
}

TEST_F(ShopBatchTest, ALockedWeaponIsBoughtThenHeldAndOneNotInTheGameKeepsTheCoins) {
    // The sword stored locked, and just its price in coins.
    Write("savegame.json",
          R"({"type": [0, 1, -1, -1], "weapon": [false, false, false, false, false, false]})");
    SetPrefs({{"coin", game::WeaponPrice(1)}});
    const auto r = Run(BuyChooseAndGo("weapon_G", 1));
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Flag("weapon", 0));
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["fighters"][0]["weapon"], 1);

    // A weapon whose family is not in the game yet, among the first rows of the grid.
    int soon = 0;
    for (int n = 2; n <= 11 && !soon; ++n)
        if (game::WeaponTemplateName(n).empty()) soon = n;
    if (!soon) GTEST_SKIP() << "the first rows are all built";
    SetPrefs({{"coin", 9}});
    const std::string item = "\"Item " + std::to_string(soon) + "\"";
    Run("--tap 1:Player1Button --tap 2:weapon_G --tap 2.6:" + item + " --tap 3.2:" + item +
        " --max-seconds 4");
    EXPECT_EQ(Coins(), 9);
    EXPECT_FALSE(Flag("weapon", soon - 1));
    EXPECT_NE(Read("prefs.json")["weaponB"], soon);
}

}  // namespace

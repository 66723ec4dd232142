// The shop: the unlock and pool flags as stored and grown, purchases from the grids, the pool
// checkbox, and the markers that a refresh draws anew.
#include <fstream>
#include <nlohmann/json.hpp>

#include "fighter/accessories/accessory_drawings.h"
#include "frontend/menu/selection_fixture.h"
#include "weapons/weapon_registry.h"

namespace menu_test {
namespace {

// The first weapon number of the menu whose family is built (or not), above the ones unlocked
// from the start; 0 when there is none.
int FirstWeapon(bool built) {
    for (int n = game::kUnlockedWeapon + 2; n <= game::kMenuWeaponCount; ++n)
        if (game::WeaponTemplateName(n).empty() != built) return n;
    return 0;
}

int StoredCoins(const std::filesystem::path& dir) {
    std::ifstream in(dir / "prefs.json");
    const auto j = nlohmann::json::parse(in, nullptr, false);
    return j.is_object() && j.contains("coin") ? j["coin"].get<int>() : -1;
}

TEST_F(SelectionTest, TheFlagArraysLoadWithTheirDefaultsAndGrow) {
    StartOneVsOne();
    struct Case {
        const char* name;
        int stored;  // elements stored in each array (0: absent)
    };
    for (Case c : {Case{"absent", 0}, Case{"38 elements from an older game", 38}}) {
        SCOPED_TRACE(c.name);
        if (c.stored > 0) {
            // An older game: everything it had unlocked, its last weapon out of the pool.
            std::vector<bool> all(static_cast<std::size_t>(c.stored), true), pool = all;
            pool.back() = false;
            eng::SaveGame::SaveBools("weapon", all);
            eng::SaveGame::SaveBools("skin", all);
            eng::SaveGame::SaveBools("randWeap", pool);
        }
        shop->CalcStart();
        ASSERT_EQ(shop->weapon.size(), 41u);
        ASSERT_EQ(shop->skin.size(), 41u);
        ASSERT_EQ(shop->randWeap.size(), 41u);
        for (int i = 0; i < 41; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const bool old = i < c.stored;
            EXPECT_EQ(shop->weapon[k], c.stored ? old : i <= game::kUnlockedWeapon) << i;
            EXPECT_EQ(shop->skin[k], c.stored ? old : i <= game::kUnlockedSkin) << i;
            EXPECT_EQ(shop->randWeap[k], i != c.stored - 1) << i;
        }
    }
}

TEST_F(SelectionTest, ABuyingTapUnlocksForItsPriceAndLeavesTheGridOpen) {
    const int axe = FirstWeapon(true);
    if (axe == 0) GTEST_SKIP() << "no built weapon is locked on a first start";
    const int hat = 4, hatPrice = game::accessories::PriceOf(hat), axePrice = game::WeaponPrice(axe);
    struct Case {
        const char* name;
        bool weapon;
        int coinsOverPrice;
    };
    const Case cases[] = {
        {"a weapon, one coin short", true, -1},        {"a weapon, the price exactly", true, 0},
        {"a weapon, two coins more", true, 2},         {"an accessory, one coin short", false, -1},
        {"an accessory, the price exactly", false, 0}, {"an accessory, three more", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const int price = c.weapon ? axePrice : hatPrice;
        const int coins = price + c.coinsOverPrice;
        StartOneVsOne(coins);
        Tap(c.weapon ? "weapon_G" : "skin_G", 0.3);
        const int flag = (c.weapon ? axe : hat) - 1;
        Touch(Item(true, c.weapon ? axe : hat));
        const bool bought = c.coinsOverPrice >= 0;
        EXPECT_EQ(c.weapon ? shop->WeaponUnlocked(flag) : shop->SkinUnlocked(flag), bought);
        EXPECT_EQ(gm->coins, bought ? coins - price : coins);
        // The coins on disk with the unlock, the grid still open, nothing chosen yet.
        EXPECT_EQ(StoredCoins(stores->dir()), bought ? coins - price : coins);
        EXPECT_EQ(
            eng::SaveGame::LoadBools(c.weapon ? "weapon" : "skin").size() > static_cast<std::size_t>(flag) &&
                eng::SaveGame::LoadBools(c.weapon ? "weapon" : "skin")[static_cast<std::size_t>(flag)],
            bought);
        EXPECT_TRUE(Shown(menu->Items1));
        EXPECT_EQ(CountPlayed("wrong"), bought ? 0 : 1);
        EXPECT_EQ(CountPlayed("coin"), bought ? 1 : 0);
        EXPECT_NE(c.weapon ? gm->weaponB : gm->AccesorieB, c.weapon ? axe : hat);
        EXPECT_EQ(menu->CoinAff.empty() || menu->CoinAff[0]->text == std::to_string(gm->coins), true);
        // A second tap chooses what was bought.
        Touch(Item(true, c.weapon ? axe : hat));
        if (bought) {
            EXPECT_EQ(c.weapon ? gm->weaponB : gm->AccesorieB, c.weapon ? axe : hat);
            EXPECT_FALSE(Shown(menu->Items1));
        }
    }
}

TEST_F(SelectionTest, AWeaponNotInTheGameYetIsNeitherBoughtNorChosen) {
    const int soon = FirstWeapon(false);
    if (soon == 0) GTEST_SKIP() << "every weapon is built";
    StartOneVsOne(99);
    Tap("weapon_G", 0.3);
    EXPECT_GE(Markers(true, "soonIcon"), 1);
    const int before = gm->weaponB;
    Touch(Item(true, soon));
    EXPECT_EQ(gm->coins, 99);
    EXPECT_FALSE(shop->WeaponUnlocked(soon - 1));
    EXPECT_EQ(gm->weaponB, before);
    EXPECT_TRUE(Shown(menu->Items1));
    EXPECT_EQ(CountPlayed("wrong"), 1);
}

TEST_F(SelectionTest, ThePoolCheckboxTogglesAndRefreshesDrawEachMarkerOnce) {
    StartOneVsOne();
    Tap("weapon_G", 0.3);
    // Pool markers on the unlocked built weapons, a lock or a "not yet" mark on every other.
    const int pool = Markers(true, "randomIcon"), locks = Markers(true, "LockIcon"),
              soon = Markers(true, "soonIcon");
    EXPECT_GE(pool, 1);
    EXPECT_EQ(pool + locks + soon, 41) << "Random has no marker";
    eng::Transform* sword = Item(true, 1)->transform().Find("randomIcon");
    // (the markers carry their prototype's name)
    ASSERT_NE(sword, nullptr);
    shop->randWeapSelect(sword->GetChild(2)->gameObject());
    EXPECT_FALSE(shop->randWeap[0]);
    EXPECT_TRUE(shop->WeaponUnlocked(0)) << "out of the pool, still unlocked";
    EXPECT_FALSE(sword->GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(sword->GetChild(3)->gameObject()->activeSelf());
    EXPECT_FALSE(eng::SaveGame::LoadBools("randWeap")[0]);
    for (int refresh = 0; refresh < 2; ++refresh) {
        shop->AchatWeapon(0, false);
        Run(0.1);
    }
    EXPECT_EQ(Markers(true, "randomIcon"), pool);
    EXPECT_EQ(Markers(true, "LockIcon"), locks);
    EXPECT_EQ(Markers(true, "soonIcon"), soon);
    // Redrawn from the flags: the sword's new marker shows it out of the pool.
    eng::Transform* redrawn = nullptr;
    for (eng::Transform* c : Item(true, 1)->transform().children())
        if (c->gameObject()->name() == "randomIcon" && !c->gameObject()->isDestroyed()) redrawn = c;
    ASSERT_NE(redrawn, nullptr);
    EXPECT_TRUE(redrawn->GetChild(3)->gameObject()->activeSelf());
}

TEST_F(SelectionTest, ARefreshKeepsTheGridWhereItWasScrolled) {
    StartOneVsOne(0);
    Tap("weapon_G", 0.3);
    menu->selectObject->scroll1->SetVerticalNormalizedPosition(0.4f);
    Run(0.1);
    shop->AchatWeapon(0, true);
    Run(0.2);
    EXPECT_NEAR(menu->selectObject->scroll1->verticalNormalizedPosition(), 0.4f, 1e-3f);
    // Closed and opened again, on another kind, it starts at its top.
    ms->annulerGauche();
    Run(0.3);
    Tap("color_G", 0.3);
    EXPECT_FLOAT_EQ(menu->selectObject->scroll1->verticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace menu_test

// The sabers are weapon 44, outside the menu: no caption, no tile in the grid, locked, and never
// drawn for "Random" whatever the stores unlock; asked for by number they arm the fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "arena/match/match_setup.h"
#include "arena/match/weapon_choose.h"
#include "platform/store/save_game.h"
#include "saber_fixture.h"

namespace {

using saber_test::SaberFixture;
constexpr int kNumber = game::saber::kWeaponNumber;

TEST_F(SaberFixture, NumberFortyFourHasNoCaptionAndIsOutsideTheMenu) {
    EXPECT_EQ(game::WeaponCaptionOf(kNumber).text, " ");
    EXPECT_EQ(game::WeaponCaptionOf(kNumber).size, 29);
    EXPECT_GT(kNumber, game::kMenuWeaponCount) << "no tile in the weapon grid";
    EXPECT_EQ(game::WeaponTemplateName(kNumber), game::kSabersTemplate);
    const weapons_test::Fighter f = Enter({0, 0}, 0, 0);
    auto* c = ArmNumber(f, kNumber, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->weaponNumber, kNumber);
    EXPECT_NE(dynamic_cast<game::SaberCont*>(c), nullptr);
}

TEST_F(SaberFixture, RandomNeverDrawsTheSabers) {
    struct Case {
        const char* stores;
        std::optional<std::vector<bool>> unlocked, random;
    };
    const Case cases[] = {
        {"a first start", std::nullopt, std::nullopt},
        // Everything the shop can unlock, as it stores it.
        {"the whole grid bought", std::vector<bool>(game::kMenuWeaponCount, true),
         std::vector<bool>(game::kMenuWeaponCount, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stores);
        if (c.unlocked) eng::SaveGame::SaveBools("weapon", *c.unlocked);
        if (c.random) eng::SaveGame::SaveBools("randWeap", *c.random);
        game::weaponChoose wc;
        wc.weapon = game::WeaponTemplates();
        wc.InitWeapon();
        ASSERT_FALSE(wc.weaponAvailable.empty());
        EXPECT_EQ(std::count(wc.weaponAvailable.begin(), wc.weaponAvailable.end(), kNumber - 1), 0);
    }
}

}  // namespace

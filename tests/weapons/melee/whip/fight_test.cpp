// A scripted whip fight in the test arena: fighter 0 swings its stick up and over towards fighter 1
// the way a human does, again and again, letting go now and then. The lash cracks down on the enemy
// and hurts it; the releases start nothing.
#include <gtest/gtest.h>

#include <string>

#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/melee/whip/whip.h"

namespace {

class WhipFight : public weapons_test::WeaponsTest {};

TEST_F(WhipFight, LashesOverTheTopHurtTheEnemy) {
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-22, 0}, 0, 0);
    const weapons_test::Fighter foe = Enter({-18.5f, 0}, 1, 1);
    auto* whip = dynamic_cast<game::whipCont*>(ArmNumber(me, 46, 0));
    ASSERT_NE(whip, nullptr);
    Step(game::WeaponController::kStartTicks);
    ASSERT_FLOAT_EQ(foe.Health(), 1);

    const auto byLash = [&] {
        for (auto* part : whip->colWeap)
            if (part->AuJoueurHp == foe.hp) return true;
        return false;
    };
    for (int lash = 0; lash < 6 && foe.Health() >= 1; ++lash) {
        // Back over the shoulder, then down at the enemy, then let go.
        for (int k = 0; k < 15; ++k) Push(me, eng::Vec2{-0.5f, 1}.Normalized());
        for (int k = 0; k < 15; ++k) Push(me, eng::Vec2{1, -0.3f}.Normalized());
        Release(me);
        EXPECT_LE(whip->TimeAbilityActive, 0) << "a release starts nothing";
        Step(10);
    }
    EXPECT_LT(foe.Health(), 1) << "the lash hurt the enemy";
    EXPECT_TRUE(byLash());
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

}  // namespace

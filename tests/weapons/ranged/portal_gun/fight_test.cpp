// A scripted portal-gun fight in the test arena: the gunner opens one portal at its feet and one
// high up; an enemy walking at the gunner steps into the first and is carried to the second,
// hurt by the portal's edge, while the gunner stays where it stands.
#include <gtest/gtest.h>

#include "portal_fixture.h"

namespace {

using portal_test::PortalFixture;
namespace bp = weapons_test::bp;

TEST_F(PortalFixture, AnEnemyWalkingIntoAPortalIsCarriedAndHurt) {
    const weapons_test::Fighter enemy = Enter({-8, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    // One portal on the floor a few steps ahead of the gunner, one high above it.
    Flick(gunner, eng::Vec2(1, -0.12f).Normalized());
    WaitReady(*gun);
    Flick(gunner, {0, 1});
    for (int t = 0; t < game::portal_gun::kShotLife + 5; ++t) Release(gunner);
    ASSERT_TRUE(PortalAt(0).gameObject()->activeSelf());
    ASSERT_TRUE(PortalAt(1).gameObject()->activeSelf());
    ASSERT_GT(PortalAt(1).transform().position().x, -37) << "the floor portal opened at the gunner's feet";
    const float high = PortalAt(0).transform().position().y;
    ASSERT_GT(high, 8);
    ASSERT_LT(PortalAt(1).transform().position().x, enemy.Body(bp::kChest)->position().x - 3);

    const float health = enemy.Health();
    const eng::Vec2 gunnerAt = gunner.Body(bp::kChest)->position();
    bool carried = false;
    for (int t = 0; t < 500 && !carried; ++t) {
        const eng::Vec2 before = enemy.Body(bp::kChest)->position();
        enemy.pd->direction = {-1, 0};
        Release(gunner);
        carried = (enemy.Body(bp::kChest)->position() - before).Length() > 6;
    }
    ASSERT_TRUE(carried) << "the enemy never went through";
    EXPECT_GT(enemy.Body(bp::kChest)->position().y, high - 3);
    EXPECT_LT(enemy.Health(), health);
    EXPECT_FLOAT_EQ(gunner.Health(), 1);
    EXPECT_LT((gunner.Body(bp::kChest)->position() - gunnerAt).Length(), 3);
    Step(20);
    ExpectWhole(enemy);
}

}  // namespace

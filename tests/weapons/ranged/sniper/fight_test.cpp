// Scripted sniper fights in the test arena: a shot at an enemy costs it the bullet's damage by
// the part hit and cuts the rifle's reload; a steep shot into the ground beside an enemy blows it
// away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fighter/fighter_blueprint.h"
#include "sniper_fixture.h"

namespace {

using sniper_test::SniperFixture;
namespace bp = weapons_test::bp;

TEST_F(SniperFixture, AHitCostsTheDamageByPartAndCutsTheReload) {
    const weapons_test::Fighter enemy = Enter({-6, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    struct Case {
        bp::Part at;
        float factor;
    };
    for (const Case c : {Case{bp::kChest, 0.66f}, Case{bp::kHead, 0.83f}}) {
        SCOPED_TRACE(c.at);
        WaitReady(*rifle);
        const float health = enemy.Health();
        const eng::Vec2 muzzle = shot->SpawnPoint->position();
        Flick(marksman, (enemy.Body(c.at)->position() - muzzle).Normalized());
        const int cooldown = rifle->TimeAbilityActive;
        ASSERT_GT(cooldown, 0);
        int ticks = 0;
        while (FlyingCount() > 0 && ticks < 60) {
            Step();
            ++ticks;
        }
        EXPECT_NEAR(health - enemy.Health(), game::sniper::kDamage * c.factor, 1e-4f);
        // The reload left was cut by the hit.
        if (c.at == bp::kHead) {
            EXPECT_LE(rifle->TimeAbilityActive, game::BullSn::kHeadshotCooldown);
        } else {
            EXPECT_LT(rifle->TimeAbilityActive, (cooldown - ticks) * 0.75f);
        }
    }
    EXPECT_FLOAT_EQ(marksman.Health(), 1);
}

TEST_F(SniperFixture, ASteepShotIntoTheGroundBlowsANearbyEnemyAway) {
    const weapons_test::Fighter enemy = Enter({-16.5f, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    // Straight down in front of the marksman, between the two.
    const eng::Vec2 muzzle = shot->SpawnPoint->position();
    const eng::Vec2 target{-17.5f, 0};
    Flick(marksman, (target - muzzle).Normalized());
    const float x0 = enemy.Body(bp::kChest)->position().x;
    float pushed = 0;
    for (int t = 0; t < 20; ++t) {
        Step();
        pushed = std::max(pushed, enemy.Body(bp::kChest)->position().x - x0);
    }
    EXPECT_EQ(FlyingCount(), 0) << "the bullet blew up";
    EXPECT_GT(pushed, 0.5f) << "the blast pushes the enemy away";
}

}  // namespace

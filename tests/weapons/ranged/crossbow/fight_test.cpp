// Scripted crossbow fights in the test arena: volleys held at an enemy hurt it by the part each
// bolt meets; the burst fires bolts every 16 ticks with the stick let go; the blast bolt bursts at
// the enemy and hurts it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "crossbow_fixture.h"
#include "fighter/fighter_blueprint.h"

namespace {

using crossbow_test::CrossbowFixture;
namespace bp = weapons_test::bp;

eng::Vec2 Towards(const weapons_test::Fighter& from, const weapons_test::Fighter& to) {
    return (to.Body(bp::kChest)->position() - from.Body(bp::kChest)->position()).Normalized();
}

TEST_F(CrossbowFixture, HeldVolleysHurtAnEnemyByThePartEachBoltMeets) {
    const weapons_test::Fighter enemy = Enter({-8, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    float health = enemy.Health();
    int hits = 0;
    const float d = game::crossbow::kBoltDamage;
    for (int t = 0; t < 500 && hits < 2; ++t) {
        Push(hunter, Towards(hunter, enemy));
        const float lost = health - enemy.Health();
        health = enemy.Health();
        if (lost < 1e-6f) continue;
        bool bolt = false;
        for (float f : {0.66f, 0.5f, 0.83f}) bolt |= std::fabs(lost - d * f) < 1e-4f;
        hits += bolt;
    }
    EXPECT_EQ(hits, 2) << "bolts by part";
    EXPECT_FLOAT_EQ(hunter.Health(), 1);
}

TEST_F(CrossbowFixture, TheBurstShootsEverySixteenTicksWithTheStickLetGo) {
    const weapons_test::Fighter enemy = Enter({-8, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    crossbow->AbilityActive = 0;
    const float health = enemy.Health();
    Flick(hunter, Towards(hunter, enemy));
    ASSERT_TRUE(volley->enabled());
    std::vector<int> shots;
    for (int t = 0; volley->enabled() && t < 300; ++t) {
        const auto before = Flying();
        Release(hunter);
        if (Left(before)) shots.push_back(t);
    }
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t k = 1; k < shots.size(); ++k) EXPECT_EQ(shots[k] - shots[k - 1], 16) << k;
    EXPECT_LT(enemy.Health(), health);
}

TEST_F(CrossbowFixture, TheBlastBoltBurstsAtTheEnemy) {
    const weapons_test::Fighter enemy = Enter({-9, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    crossbow->AbilityActive = 1;
    const float health = enemy.Health();
    Flick(hunter, Towards(hunter, enemy));
    Step(60);
    // The bolt's own contact, then the blast's area: more than a bolt's worth.
    EXPECT_LT(enemy.Health(), health - game::crossbow::kBoltDamage * 0.5f);
}

}  // namespace

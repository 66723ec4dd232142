// Scripted bazooka fights in the test arena: rockets held at an enemy burst on it; a banana
// fired at its feet spins it; a banana fired straight down lifts the gunner.
#include <gtest/gtest.h>

#include <algorithm>

#include "bazooka_fixture.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/tournate_state.h"

namespace {

using bazooka_test::BazookaFixture;
namespace bp = weapons_test::bp;

// Plays the bazooka through the stick alone and judges it by health, spin and height. Holding the
// stick sends rockets, while a flick followed by ticks of release fires a banana. Each test waits
// out the start ticks before its first input.
TEST_F(BazookaFixture, RocketsHeldAtAnEnemyBurstOnIt) {
    const weapons_test::Fighter enemy = Enter({-10, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    const float health = enemy.Health();
    for (int t = 0; t < 200; ++t) {
        // The aim is taken anew each tick because both chests can move during the fight.
        const eng::Vec2 to = enemy.Body(bp::kChest)->position() - gunner.Body(bp::kChest)->position();
        Push(gunner, to.Normalized());
    }
    EXPECT_LT(enemy.Health(), health - game::bazooka::kBlastDamage * 0.5f);
    EXPECT_FLOAT_EQ(gunner.Health(), 1);
}

TEST_F(BazookaFixture, ABananaAtAnEnemysFeetSpinsIt) {
    const weapons_test::Fighter enemy = Enter({-14, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    const eng::Vec2 to = enemy.Body(bp::kFoot1)->position() - gunner.Body(bp::kChest)->position();
    Flick(gunner, to.Normalized());
    bool spun = false;
    // Looked at tick by tick and ended at the first spin, because a spin ends by itself and could
    // be missed by one look at the end.
    for (int t = 0; t < 100 && !spun; ++t) {
        Release(gunner);
        spun = enemy.hp->stunTurn->Active;
    }
    EXPECT_TRUE(spun);
}

TEST_F(BazookaFixture, ABananaStraightDownLiftsTheGunner) {
    Step(game::WeaponController::kStartTicks);
    const float standing = gunner.Body(bp::kChest)->position().y;
    Flick(gunner, {0, -1});
    ASSERT_EQ(bananas->PowerRecul, game::BazookaBanana::kRocketJump);
    // The peak counts, not the last height: the gunner may be down again before the 80 ticks end.
    float highest = standing;
    for (int t = 0; t < 80; ++t) {
        Release(gunner);
        highest = std::max(highest, gunner.Body(bp::kChest)->position().y);
    }
    EXPECT_GT(highest, standing + 3) << "a rocket jump of " << highest - standing;
}

}  // namespace

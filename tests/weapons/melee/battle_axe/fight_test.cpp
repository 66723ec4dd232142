// Scripted battle-axe fights in the test arena: the wielder on team 0 pushes its stick towards a
// team-1 fighter and lets go, the way a human does, with each ability in turn the one ready (the
// controller's draw seeded for it). The hit swings the head along the aim and its shock hurts the
// enemy; the throw flies out, hurts the enemy at its raised damage, sets off one shock wave, is
// pulled back from 0.5 s and caught near the hand with its damage back to normal; the wind shows
// turned to the aim and blows the enemy away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle_axe_fixture.h"
#include "fighter/char_hp.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using battle_axe_test::BattleAxeFixture;
using game::BattleAxeLaunch;
namespace ba = game::battle_axe;
namespace bp = weapons_test::bp;

class BattleAxeFight : public BattleAxeFixture {
  protected:
    float Along(eng::Vec2 v, eng::Vec2 aim) const { return v.x * aim.x + v.y * aim.y; }
};

TEST_F(BattleAxeFight, TheHitSwingsTheHeadAlongTheAimAndItsShockHurtsTheEnemy) {
    StartFight(ba::kHit, {-22, 0}, 6);
    const eng::Vec2 aim = eng::Vec2{1, 0.15f}.Normalized();
    auto* hit = AbilityOf<game::BatteAxeHit>(ba::kHit);
    Fire(aim);
    ASSERT_TRUE(hit->enabled());
    const int run = game::BattleAxeWeaponData().ActiveDuration[ba::kHit];
    ASSERT_EQ(hit->time, run);

    float lostToShock = 0, swing = 0;
    bool struck = false;
    for (int k = 1; k <= run; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        const float health = foe.Health();
        const eng::Vec2 at = axe->Rb->position();
        const float v = Along(axe->Rb->velocity(), aim);
        Step();
        const float moved = Along(axe->Rb->position() - at, aim);
        if (k == 1) {
            EXPECT_LT(Along(axe->Rb->velocity(), aim), v) << "the back-swing";
        }
        if (k >= 3 && k <= 21) {
            EXPECT_GT(moved, 0) << "driven along the aim";
            swing += moved;
        }
        const bool shown = hit->Flow && hit->Flow->activeSelf();
        EXPECT_EQ(shown, k >= game::BatteAxeHit::kShockTick && k < run);
        if (k == game::BatteAxeHit::kShockTick) {
            EXPECT_LT(eng::Vec2::Distance(eng::Vec2(hit->Flow->transform().position()), axe->Rb->position()),
                      0.5f)
                << "at the head";
        }
        if (shown) {
            lostToShock += health - foe.Health();
            struck = struck || hit->Flow->GetComponent<game::ColisionAera>()->time > 0;
        }
    }
    EXPECT_GT(swing, 3) << "the swing carries the head well forward";
    EXPECT_TRUE(struck) << "the shock hit the enemy";
    EXPECT_GE(lostToShock, ba::kShockDamage * 0.5f);
    EXPECT_FALSE(hit->enabled());
    EXPECT_FALSE(hit->Flow->activeSelf()) << "hidden when the run ends";
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

TEST_F(BattleAxeFight, TheThrowHurtsOnTheWayOutSetsOffOneWaveAndIsCaughtNearTheHand) {
    StartFight(ba::kThrow, {-22, 0}, 9);
    const eng::Vec2 aim = eng::Vec2{1, 0.2f}.Normalized();
    auto* launch = AbilityOf<BattleAxeLaunch>(ba::kThrow);
    Fire(aim);
    ASSERT_TRUE(launch->Throw);
    EXPECT_FALSE(axe->hj->enabled()) << "out of the hand";
    EXPECT_FLOAT_EQ(axe->colWeap->DAMAGE, BattleAxeLaunch::kThrownHeadDamage);
    EXPECT_FLOAT_EQ(axe->colWeapManche->DAMAGE, BattleAxeLaunch::kThrownHandleDamage);
    const eng::Vec2 hand0 = me.pd->mainsR[0]->position();

    float lostOut = 0, farthest = 0;
    int waves = 0, returnAt = 0, caughtAt = 0;
    bool waveOn = false;
    for (int k = 1; k <= 300 && !caughtAt; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        const float health = foe.Health();
        Step();
        farthest = std::max(farthest, eng::Vec2::Distance(axe->Rb->position(), hand0));
        const bool on = launch->Flow && launch->Flow->activeSelf();
        if (on && !waveOn) ++waves;
        waveOn = on;
        if (!launch->Return && launch->Throw) {
            const float lost = health - foe.Health();
            // Raised damage: more than any held part deals on any body part.
            if (lost > 0) {
                EXPECT_GT(lost, BattleAxeLaunch::kHeldHeadDamage * 0.83f);
            }
            lostOut += lost;
        }
        if (launch->Return && !returnAt) returnAt = k;
        if (!launch->Throw) {
            caughtAt = k;
            EXPECT_LT(launch->distanceReal, BattleAxeLaunch::kCatchDistance);
            EXPECT_TRUE(axe->hj->enabled());
        }
    }
    EXPECT_GT(farthest, 5) << "it flew off";
    EXPECT_GT(lostOut, 0) << "it hurt the enemy on the way out";
    EXPECT_EQ(waves, 1);
    // The pull begins 0.5 s after the throw, on the run's 25th tick.
    EXPECT_EQ(returnAt, 25);
    ASSERT_GT(caughtAt, returnAt);
    Step(2);
    EXPECT_FLOAT_EQ(axe->colWeap->DAMAGE, BattleAxeLaunch::kHeldHeadDamage);
    EXPECT_FLOAT_EQ(axe->colWeapManche->DAMAGE, BattleAxeLaunch::kHeldHandleDamage);
    EXPECT_TRUE(axe->hj->useLimits());
    EXPECT_LT(eng::Vec2::Distance(axe->rbManche->position(), me.pd->mainsR[0]->position()), 0.5f);
}

TEST_F(BattleAxeFight, TheWindTurnsToTheAimAndBlowsTheEnemyAway) {
    StartFight(ba::kWind, {-22, 0}, 5);
    const eng::Vec2 aim = eng::Vec2{1, 0.1f}.Normalized();
    auto* wind = AbilityOf<game::BattleAxeWind>(ba::kWind);
    Fire(aim);
    ASSERT_NE(wind->Flow, nullptr);
    EXPECT_TRUE(wind->Flow->activeSelf());
    // Drawn blowing up its frame: turned to the aim's angle plus the correction.
    EXPECT_NEAR(wind->Flow->transform().up().x, aim.x, 1e-3f);
    EXPECT_NEAR(wind->Flow->transform().up().y, aim.y, 1e-3f);
    const float x0 = foe.Body(bp::kChest)->position().x;
    Step(15);
    EXPECT_GT(foe.Body(bp::kChest)->velocity().x, 5) << "blown along the aim";
    EXPECT_GT(foe.Body(bp::kChest)->position().x, x0 + 1);
    Step(ba::kWindTicks);
    EXPECT_FALSE(wind->Flow->activeSelf()) << "the wind ends by itself";
}

}  // namespace

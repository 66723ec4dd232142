// A scripted flail fight in the test arena: fighter 0 flicks its stick towards fighter 1 the way
// a human does. The ball is driven along the aim for 5 ticks; on the fifth both explosions show
// at it and hurt the enemy; the ball stands still until tick 50 and moves again after.
#include <gtest/gtest.h>

#include <string>

#include "support/weapon_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/flail/flail.h"
#include "weapons/melee/flail/flail_template.h"

namespace {

class FlailFight : public weapons_test::WeaponsTest {};

TEST_F(FlailFight, TheBallGoesOutExplodesOnTheEnemyStandsStillThenSwingsAgain) {
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-22, 0}, 0, 0);
    const weapons_test::Fighter foe = Enter({-17.5f, 0}, 1, 1);
    auto* flail = dynamic_cast<game::FlailCont*>(ArmNumber(me, 6, 0));
    ASSERT_NE(flail, nullptr);
    auto* blow = flail->exploseFlail;
    Step(game::WeaponController::kStartTicks);
    ASSERT_FLOAT_EQ(foe.Health(), 1);

    const eng::Vec2 aim = eng::Vec2{1, 0.2f}.Normalized();
    Push(me, aim);
    Release(me);
    ASSERT_TRUE(blow->enabled());
    const int run = game::FlailWeaponData().ActiveDuration[0];
    ASSERT_GE(run, game::FlailExplosion::kReleaseTick);

    eng::Vec2 last = flail->rb->position(), heldAt;
    bool struck[2] = {false, false};
    for (int k = 1; k <= 60; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        Step();
        const eng::Vec2 now = flail->rb->position();
        if (k < 5) {
            EXPECT_GT(eng::Vec2::Dot(now - last, aim), 0.05f) << "out along the aim";
            EXPECT_FALSE(blow->explose1);
        }
        if (k == 5) {
            ASSERT_TRUE(blow->explose1 && blow->explose2);
            EXPECT_TRUE(blow->explose1->activeSelf() && blow->explose2->activeSelf()) << "both show";
            EXPECT_LT(eng::Vec2::Distance(blow->explose1->transform().position(), now), 1e-3f)
                << "at the ball";
            EXPECT_LT(eng::Vec2::Distance(blow->explose2->transform().position(), now), 1e-3f);
            heldAt = now;
        }
        if (k > 5 && k < 50) {
            EXPECT_LT(eng::Vec2::Distance(now, heldAt), 1e-2f) << "stands still";
        }
        if (k >= 5 && k <= 5 + game::flail::kBlastTicks) {
            // An area waits after each hit it deals, and these only hit the owner's enemies.
            for (int e = 0; e < 2; ++e) {
                const auto& blast = e == 0 ? blow->explose1 : blow->explose2;
                struck[e] = struck[e] || blast->GetComponent<game::ColisionAera>()->time > 0;
            }
        }
        last = now;
    }
    EXPECT_GT(eng::Vec2::Distance(flail->rb->position(), heldAt), 0.05f) << "it moves again after tick 50";
    EXPECT_TRUE(struck[0]) << "the blast hit the enemy";
    EXPECT_TRUE(struck[1]) << "the shock hit the enemy";
    EXPECT_LE(foe.Health(), 1 - (game::flail::kBlastDamage + game::flail::kShockDamage) * 0.5f + 1e-4f);
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

}  // namespace

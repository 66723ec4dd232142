// A scripted axe fight in the test arena: fighter 0 pushes its stick towards fighter 1 and lets
// go, the way a human does, then steers the leap towards it. The fighter rises over the leap and
// is driven down over the smash; the axe head explodes on the first thing it lands on after 35
// ticks, and the enemy caught in the blast loses health.
#include <gtest/gtest.h>

#include <string>

#include "support/weapon_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/axe/axe.h"
#include "weapons/melee/axe/axe_template.h"

namespace {

// What gravity takes off a vertical velocity in one tick.
constexpr float kGravityPerTick = 9.81f * 0.02f;

class AxeFight : public weapons_test::WeaponsTest {};

TEST_F(AxeFight, TheLeapRisesTheSmashDrivesDownAndTheHeadExplodesOnTheEnemy) {
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-22, 0}, 0, 0);
    const weapons_test::Fighter foe = Enter({-15, 0}, 1, 1);
    auto* axe = dynamic_cast<game::AxeCont*>(ArmNumber(me, 19, 0));
    ASSERT_NE(axe, nullptr);
    auto* smash = axe->GetComponent<game::AxeExplosion>();
    Step(game::WeaponController::kStartTicks);
    ASSERT_FLOAT_EQ(foe.Health(), 1) << "out of reach until the leap";

    const eng::Vec2 towards{1, 0};
    Push(me, towards);
    Release(me);
    ASSERT_TRUE(smash->enabled());
    const int run = game::AxeWeaponData().ActiveDuration[0];
    ASSERT_EQ(smash->time, run) << "the release tick fires; the run starts with the next one";

    const eng::Rigidbody2D& body = *me.pd->AvanceCorps;
    float lastY = body.position().y, lastVy = 0, lostInBlast = 0;
    int explodedAt = 0, shows = 0;
    bool wasShown = false, struck = false;
    for (int k = 1; k <= run; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        const float health = foe.Health();
        // The stick held towards the enemy steers the run.
        Push(me, towards);
        const bool shown = smash->ExplosionAxe && smash->ExplosionAxe->activeInHierarchy();
        if (shown && !wasShown) {
            ++shows;
            if (!explodedAt) explodedAt = k;
            EXPECT_LT(eng::Vec2::Distance(smash->ExplosionAxe->transform().position(),
                                          axe->head->transform().position()),
                      1e-3f)
                << "at the head";
        }
        wasShown = shown;
        if (k < 20) {
            EXPECT_GT(body.position().y, lastY) << "the leap lifts the fighter";
        }
        // Driven down: it stops rising much faster than gravity would stop it, then falls on
        // every tick until the head lands.
        if (k > 20 && k < 60 && !explodedAt) {
            if (lastVy > 0) {
                EXPECT_LT(body.velocity().y, lastVy - 5 * kGravityPerTick);
            } else {
                EXPECT_LT(body.position().y, lastY);
            }
        }
        lastY = body.position().y;
        lastVy = body.velocity().y;
        if (explodedAt && k <= explodedAt + game::axe::kBlastTicks) {
            lostInBlast += health - foe.Health();
            // The area waits after each hit it deals, and it only hits its owner's enemies.
            struck = struck || smash->ExplosionAxe->GetComponent<game::ColisionAera>()->time > 0;
        }
    }
    EXPECT_GT(explodedAt, 35) << "not before tick 36";
    EXPECT_LT(explodedAt, 60) << "it landed on the enemy during the smash";
    EXPECT_EQ(shows, 1) << "one explosion per run";
    EXPECT_TRUE(struck) << "the blast hit the enemy";
    EXPECT_GE(lostInBlast, game::axe::kBlastDamage * 0.5f)
        << "who lost at least the blast's damage on a limb";
    EXPECT_FLOAT_EQ(me.Health(), 1) << "the blast spares its owner";
}

}  // namespace

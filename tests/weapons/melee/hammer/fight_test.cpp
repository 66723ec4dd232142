// A scripted hammer fight in the test arena: fighter 0 flicks its stick towards fighter 1 the way
// a human does. On the ground, the spin launches it along the aim with the head going round
// towards the aim's side; the head strikes the enemy, who is carried with the hammer on the next
// tick (its torso is moved towards where the head sends it) and loses health.
#include <gtest/gtest.h>

#include <string>

#include "fighter/char_hp.h"
#include "support/weapon_fixture.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/melee/hammer/hammer.h"
#include "weapons/melee/hammer/hammer_template.h"

namespace {

class HammerFight : public weapons_test::WeaponsTest {};

TEST_F(HammerFight, TheSpinLaunchesAlongTheAimAndDragsTheEnemyItStrikes) {
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-22, 0}, 0, 0);
    const weapons_test::Fighter foe = Enter({-17, 0}, 1, 1);
    auto* hammer = dynamic_cast<game::HammerCont*>(ArmNumber(me, 2, 0));
    ASSERT_NE(hammer, nullptr);
    Step(game::WeaponController::kStartTicks);
    ASSERT_EQ(me.pd->DirectionHaut, 1) << "on the ground";
    ASSERT_FLOAT_EQ(foe.Health(), 1);

    const eng::Vec2 aim = eng::Vec2{1, 0.3f}.Normalized();
    Push(me, aim);
    const eng::Vec2 before = me.pd->AvanceCorps->velocity();
    Release(me);
    ASSERT_TRUE(hammer->RotationAttack->enabled());
    const eng::Vec2 launch = me.pd->AvanceCorps->velocity() - before;
    EXPECT_GT(eng::Vec2::Dot(launch.Normalized(), aim), 0.9f) << "launched along the aim";
    EXPECT_GT(launch.Length(), 5.0f);

    float turned = 0;
    auto headAngle = [&] {
        return game::kit::AngleOf(eng::Vec2(hammer->transform().position()) - me.pd->mainsR[0]->position());
    };
    float last = headAngle();
    int drags = 0;
    while (hammer->RotationAttack->enabled()) {
        if (hammer->frappe) {
            // The drag the controller makes on this tick, from what it sees as the tick starts.
            ASSERT_EQ(hammer->corpAutre.get(), foe.hp);
            const eng::Vec2 p = foe.hp->corps->position();
            const eng::Vec2 target = game::HammerCont::DragTarget(
                p, p - me.pd->AvanceCorps->position(),
                eng::Vec2(hammer->transform().position()) - hammer->rbManche->position(), hammer->veloce,
                hammer->type);
            Step();
            SCOPED_TRACE("drag " + std::to_string(drags));
            // Pulled through its joints by the rest of its body, the torso goes part of the way.
            const eng::Vec2 moved = foe.hp->corps->position() - p;
            EXPECT_GT(eng::Vec2::Dot(moved, (target - p).Normalized()),
                      0.25f * eng::Vec2::Distance(p, target))
                << "carried towards the head";
            ++drags;
        } else {
            Step();
        }
        const float now = headAngle();
        turned += eng::math::DeltaAngle(last, now);
        last = now;
    }
    EXPECT_GE(drags, 1) << "the spinning head struck the enemy";
    EXPECT_LT(turned, -180) << "the head went round clockwise, towards the aim's side";
    EXPECT_LT(foe.Health(), 1);
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

}  // namespace

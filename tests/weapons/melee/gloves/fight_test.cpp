// Scripted fights with the gloves and the claws in the test arena: the wielder on team 0 pushes
// its stick towards a team-1 fighter and lets go, the way a human does. Fired at once the gloves
// dash, carried along the aim while more than 120 ticks are left, and their two punches fly at
// 119 ticks left and 10 ticks in and strike the enemy; fired after waiting 150 ticks they punch in
// a flurry, the gloves swapping every few ticks, each strike sending the struck body off at 30
// times the aim, and end back on their hinges. The claws keep the wielder's own movement stopped
// (its arm stun held at 20) while their strikes hurt the enemy.
#include <gtest/gtest.h>

#include <string>

#include "gloves_fixture.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"

namespace {

using game::BoxingCont;
using game::BoxingDash;
using gloves_test::GlovesFixture;
namespace bp = weapons_test::bp;
namespace gl = game::gloves;

float Along(eng::Vec2 v, eng::Vec2 aim) {
    return v.x * aim.x + v.y * aim.y;
}

class GlovesFight : public GlovesFixture {};

TEST_F(GlovesFight, AtOnceTheGlovesDashAndTheirTwoPunchesStrikeTheEnemy) {
    auto* gloves = StartFight<BoxingCont>(gloves_test::kBoxingGloves, {-22, 0}, 9);
    Step(game::WeaponController::kStartTicks);
    ASSERT_EQ(gloves->AbilityActive, gl::kDash) << "still within 150 ticks of the start";
    const eng::Vec2 aim = eng::Vec2{1, 0.1f}.Normalized();
    auto* dash = dynamic_cast<BoxingDash*>(gloves->DashAttack[gl::kDash]);
    Fire(aim);
    ASSERT_TRUE(dash->enabled());
    const int T = static_cast<int>(dash->TotalTime);
    ASSERT_GT(T, BoxingDash::kCarryAbove);

    int carried = 0, struck = 0;
    float lostToPunches = 0;
    bool wasOut[2] = {false, false};
    for (int k = 1; k <= T; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        const eng::Vec2 at[2] = {gloves->rbgloves[0]->position(), gloves->rbgloves[1]->position()};
        const float health = foe.Health();
        Step();
        const int t = dash->time;
        if (t > BoxingDash::kCarryAbove) {
            ++carried;
            // Carried along the aim, towards the dash's speed (the arms hold them back a little).
            const float step = dash->speedDash * 0.02f;
            for (std::size_t g = 0; g < 2; ++g) {
                const float moved = Along(gloves->rbgloves[g]->position() - at[g], aim);
                EXPECT_GT(moved, step * 0.15f) << g;
                EXPECT_LT(moved, step * 1.05f) << g;
            }
        }
        for (std::size_t g = 0; g < 2; ++g) {
            const bool out = dash->PropulsePunch[g]->activeSelf();
            if (out && !wasOut[g]) {
                // The second glove's punch with 119 ticks left, the first's 10 ticks in, from its glove.
                EXPECT_EQ(t, g == 1 ? BoxingDash::kSecondPunch : T - BoxingDash::kFirstPunchAfter) << g;
                EXPECT_GT(Along(dash->RbPropulsePunch[g]->velocity(), aim), 15) << "flying along the aim";
                EXPECT_LT(eng::Vec2::Distance(dash->RbPropulsePunch[g]->position(),
                                              gloves->rbgloves[g]->position()),
                          1.5f);
            }
            if (out) lostToPunches += health - foe.Health();
            if (!out && wasOut[g] && health > foe.Health()) ++struck;
            wasOut[g] = out;
        }
    }
    EXPECT_EQ(carried, T - 1 - BoxingDash::kCarryAbove);
    EXPECT_GE(lostToPunches, gl::kPunchDamage * 0.5f) << "the punches struck the enemy";
    EXPECT_FALSE(dash->enabled());
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

TEST_F(GlovesFight, AfterWaitingTheGlovesPunchInTurnAndEndBackOnTheirHinges) {
    auto* gloves = StartFight<BoxingCont>(gloves_test::kBoxingGloves, {-22, 0}, 3);
    // 150 ticks after the cooldown ended (it ends on the first tick): the flurry is ready.
    Step(BoxingCont::kFlurryWait);
    ASSERT_EQ(gloves->AbilityActive, gl::kFlurry);
    const eng::Vec2 aim{1, 0};
    auto* flurry = dynamic_cast<game::clawMuliAttack*>(gloves->DashAttack[gl::kFlurry]);
    const float health = foe.Health();
    eng::Log::Clear();
    Fire(aim, 4);
    ASSERT_TRUE(flurry->enabled());
    const int T = static_cast<int>(flurry->TotalTime);
    int swaps = 0, strikes = 0;
    bool firstOut = true;
    for (int k = 1; k <= T; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        Step();
        // A glove's contact leaves the struck body moving at 30 times the aim.
        for (auto* rb : foe.root->GetComponentsInChildren<eng::Rigidbody2D>())
            if (eng::Vec2::Distance(rb->velocity(), aim * game::clawMuliAttack::kStrike) < 1e-3f) ++strikes;
        EXPECT_GE(me.pd->stunBras, game::clawMuliAttack::kStun / 1.5f)
            << "the wielder's own movement stopped";
        if (!flurry->enabled()) break;
        // One glove out on its own, the other on its hinge; they swap every few ticks.
        EXPECT_NE(gloves->hj[0]->enabled(), gloves->hj[1]->enabled());
        const bool nowFirstOut = !gloves->hj[0]->enabled();
        if (nowFirstOut != firstOut) {
            ++swaps;
            EXPECT_EQ(k % flurry->DefaulttimeReverse, 0);
        }
        firstOut = nowFirstOut;
        EXPECT_EQ(gloves->sp[0]->color, game::clawMuliAttack::kPunching);
    }
    EXPECT_EQ(swaps, (T - 1) / flurry->DefaulttimeReverse);
    EXPECT_FALSE(flurry->enabled());
    EXPECT_LT(foe.Health(), health) << "the enemy was struck";
    EXPECT_GT(strikes, 0) << "a struck body sent off at 30 times the aim";
    EXPECT_GE(weapons_test::LogLinesWith("AUTO KNOCKBACK"), 1);
    // Both back on their hinges, at their hands.
    Step(10);
    for (std::size_t g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(gloves->hj[g]->enabled());
        EXPECT_LT(eng::Vec2::Distance(gloves->rbgloves[g]->position(), me.pd->mainsR[g]->position()), 0.2f);
        EXPECT_EQ(gloves->sp[g]->color, BoxingCont::kUsed);
        EXPECT_FALSE(gloves->Flux[g]->activeSelf());
    }
}

// The claws' stance keeps the wielder from walking along the stick held at the enemy: over the
// stance it goes less far than in the same scene where nothing fires (the second hand, carried
// along the aim, still drags it some way), and its strikes hurt the enemy.
TEST_F(GlovesFight, TheClawsKeepTheWielderStillWhileTheirStrikesHurtTheEnemy) {
    const eng::Vec2 aim{1, 0};
    const auto walk = [&](bool fire) {
        auto* claws = StartFight<game::clawCont>(gloves_test::kClaws, {-22, 0}, 2.5f);
        Step(game::WeaponController::kStartTicks);
        auto* stance = dynamic_cast<game::clawAbility*>(claws->DashAttack);
        for (int k = 0; k < 4; ++k) Push(me, aim);
        me.pd->direction = {};
        me.pd->JoystickTouch = !fire;
        Step();
        EXPECT_EQ(stance->enabled(), fire);
        if (fire) {
            EXPECT_EQ(claws->sp[0]->color, game::clawCont::kUsed);
        }
        const float x0 = me.Body(bp::kChest)->position().x, health = foe.Health();
        const int T = claws->weapData->ActiveDuration[0];
        for (int k = 1; k <= T; ++k) {
            SCOPED_TRACE("tick " + std::to_string(k));
            Push(me, aim);
            if (fire) {
                EXPECT_GE(me.pd->stunBras, game::clawMuliAttack::kStun - 1) << "no movement of its own";
            }
        }
        EXPECT_FALSE(stance->enabled());
        return std::pair{me.Body(bp::kChest)->position().x - x0, health - foe.Health()};
    };
    const auto [walked, hurt] = walk(false);
    const auto [held, struck] = walk(true);
    EXPECT_LT(held, walked - 1) << "held back";
    EXPECT_GT(struck, 0) << "the claws hurt the enemy";
    (void)hurt;
}

}  // namespace

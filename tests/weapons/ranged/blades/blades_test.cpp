// The twin blades: the electric line's charge and firing, the catch window of a thrown blade,
// throws with both blades away, the electric bar's stretch, a charge length the ring cannot
// divide by, and a scripted fight: a blade thrown at an enemy hurts it and comes back.
#include "weapons/ranged/blades/blades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/blades/blades_template.h"

namespace {

using game::BladesCont;
using weapons_test::Fighter;

// Checks the blades tick by tick against the controller's own counters. ThrowOne starts a throw
// directly between two ticks, while Flick goes through the stick and so also starts the cooldown.
// The fixture runs no ticks after arming the holder, so the charge test sees the counter from its
// beginning, and a test that needs the stick waits out the start ticks itself. The timing tests
// switch gravity off, which leaves the blades to the weapon's own forces.
constexpr int kBlades = 40;

class BladesTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        holder = Enter({-20, 0}, 0, 0);
        blades = static_cast<BladesCont*>(ArmNumber(holder, kBlades, 0));
        ASSERT_NE(blades, nullptr);
        throwBlade = blades->GetComponent<game::BladesAbility>();
        ASSERT_NE(throwBlade, nullptr);
    }
    // A throw as the controller starts it, between two ticks.
    void ThrowOne(eng::Vec2 aim = {0, 1}) {
        // The aim goes in before the call, since activated gets the fighter's data and no
        // direction of its own.
        holder.pd->dirPower = aim;
        throwBlade->activated(10, holder.pd, 0, 0);
    }
    bool LineOn() const { return blades->Line->gameObject()->activeSelf(); }
    bool ElecOn() const { return blades->elec->gameObject()->activeSelf(); }
    eng::Rigidbody2D* Hand(int i) const { return holder.pd->mainsR[static_cast<std::size_t>(i)]; }

    Fighter holder;
    BladesCont* blades = nullptr;
    game::BladesAbility* throwBlade = nullptr;
};

TEST_F(BladesTest, TheLineWaitsChargedUntilABladeIsAwayThenFiresForItsDuration) {
    Weightless();
    for (int t = 0; t < 3 * BladesCont::kDelayUlt; ++t) {
        Step();
        ASSERT_FALSE(LineOn()) << "tick " << t;
        ASSERT_LE(blades->tempo, BladesCont::kDelayUlt);
    }
    // The counter holds one short of full while both blades are in hand, so the first tick after a
    // throw can complete the charge and light the line.
    EXPECT_EQ(blades->tempo, BladesCont::kDelayUlt - 1) << "waiting full";
    ThrowOne();
    Step();
    EXPECT_TRUE(LineOn()) << "the tick after the throw";
    EXPECT_FALSE(ElecOn());
    Step();
    EXPECT_TRUE(ElecOn());
    EXPECT_EQ(blades->elec->gameObject()->layer(), game::layers::kAbility[0]);
    // The line has been on for 2 ticks by now. These bring it to kDurationUlt in all, so the tick
    // after them must put out both the line and the bar.
    Step(BladesCont::kDurationUlt - 2);
    EXPECT_TRUE(LineOn() && ElecOn());
    Step();
    EXPECT_FALSE(LineOn() || ElecOn()) << "fired for its duration";
    EXPECT_EQ(blades->tempo, 0) << "charging again";
}

TEST_F(BladesTest, AThrownBladeIsCaughtOnlyAfterThirtyOneTicks) {
    Weightless();
    Step(2);
    ThrowOne();
    EXPECT_FALSE(blades->InHand(0));
    EXPECT_TRUE(blades->InHand(1)) << "blade 1 goes first";
    EXPECT_TRUE(blades->telep[0]->enabled());
    // The blade is put back on the hand before each tick, so distance cannot be what delays the
    // catch, only the flight count. With kCatchAfter at 30, ticks 1 to 30 must pass without a
    // catch and the 31st makes it.
    for (int t = 1; t <= BladesCont::kCatchAfter; ++t) {
        blades->rbBlades[0]->SetPosition(Hand(0)->position());
        Step();
        ASSERT_FALSE(blades->InHand(0)) << "caught at flight tick " << t;
    }
    blades->rbBlades[0]->SetPosition(Hand(0)->position());
    Step();
    EXPECT_TRUE(blades->InHand(0)) << "caught at flight tick 31";
    EXPECT_FALSE(blades->telep[0]->enabled());
    EXPECT_EQ(blades->Count1, 0);
}

TEST_F(BladesTest, WithBothBladesAwayAThrowThrowsNothingButTheCooldownStarts) {
    Weightless();
    Step(game::WeaponController::kStartTicks);
    // The first throw takes blade 0 and the second blade 1, which leaves nothing in hand for the
    // flick.
    ThrowOne({1, 0});
    ThrowOne({-1, 0});
    ASSERT_FALSE(blades->InHand(0) || blades->InHand(1));
    Step();
    // Read just before the flick, so that the checks below see the change it brings and not the
    // speed left from the first two throws.
    const eng::Vec2 v0 = blades->rbBlades[0]->velocity(), v1 = blades->rbBlades[1]->velocity();
    Flick(holder, {0, 1});
    EXPECT_GT(blades->TimeAbilityActive, 0);
    // Only the springs act on the blades: nothing threw them upwards.
    EXPECT_LT(blades->rbBlades[0]->velocity().y - v0.y, 1);
    EXPECT_LT(blades->rbBlades[1]->velocity().y - v1.y, 1);
}

TEST_F(BladesTest, TheElectricBarStretchesByTheSquaredLength) {
    // Pairs of squared length and divisor, on both sides of each step. The limit itself belongs to
    // the lower step: a length of 10, squared 100, still gives 10, while 101 gives 15.
    const float cases[][2] = {{50, 10},  {100, 10},  {101, 15},  {250, 15},  {251, 20},   {400, 20},
                              {401, 30}, {1000, 30}, {1001, 65}, {3000, 65}, {3001, 100}, {9000, 100}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(BladesCont::ElecDivisor(c[0]), c[1]) << c[0];
}

TEST_F(BladesTest, HealthBelowZeroPutsTheLineOutAtOnce) {
    Weightless();
    Step(BladesCont::kDelayUlt);
    ThrowOne();
    // The line comes on in the first tick and the bar in the second, so after three both are lit
    // and the drop in health is what ends them.
    Step(3);
    ASSERT_TRUE(LineOn() && ElecOn());
    holder.hp->Hp = -0.01f;
    Step();
    EXPECT_FALSE(LineOn() || ElecOn());
}

TEST_F(BladesTest, AChargeLengthOfZeroOrLessIsRefused) {
    for (int delay : {0, -5}) {
        SCOPED_TRACE(delay);
        Fighter other = Enter({10, 0}, 2, 2);
        auto* c = static_cast<BladesCont*>(ArmNumber(other, kBlades, 2));
        c->DelayUlt = delay;
        // Cleared so that the single refusal counted below comes from this pass's one step.
        eng::Log::Clear();
        Step();
        EXPECT_EQ(c->DelayUlt, BladesCont::kDelayUlt);
        EXPECT_EQ(weapons_test::LogLinesWith("DelayUlt " + std::to_string(delay) + " refused"), 1);
        // Dividing by a length of 0 would leave the indicator's scale infinite or not a number. A
        // finite one shows the default was back in place before the ring was scaled.
        EXPECT_TRUE(std::isfinite(c->spIndic->transform().localScale().x));
        // Removed so that the next pass enters its fighter at the same place with the same
        // numbers.
        world->Destroy(other.root);
    }
}

// An enemy stands ahead: a flick at it throws blade 1, which hurts it by the touched part; the
// spring brings the blade back into the hand.
TEST_F(BladesTest, AThrownBladeHurtsTheEnemyAndComesBack) {
    Fighter enemy = Enter({-13, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    const eng::Vec2 to = enemy.pd->corpsR->position() - blades->rbBlades[0]->position();
    Flick(holder, to.Normalized());
    ASSERT_FALSE(blades->InHand(0));
    bool back = false;
    float farthest = 0;
    for (int t = 0; t < 250 && !back; ++t) {
        Step();
        // The greatest distance shows a real flight: a blade that merely hung by the hand until
        // the window opened would also count as back.
        farthest = std::max(farthest, (blades->rbBlades[0]->position() - Hand(0)->position()).Length());
        back = blades->InHand(0);
    }
    EXPECT_LT(enemy.Health(), 1) << "the enemy was hurt";
    EXPECT_GT(farthest, 4);
    EXPECT_TRUE(back) << "the blade came back";
    EXPECT_FLOAT_EQ(holder.Health(), 1);
}

}  // namespace

// The double axe and the axe: their powers' timelines and the edge cases that matter.
#include "legacy/double_axe.h"
#include "legacy/hache.h"
#include "legacy_bench.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/timers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- DoubleAxe ----------------

class DoubleAxeTest : public LegacyBench {
  protected:
    // The script pointer is taken after Open, because the axe it points to belongs to the scene
    // just opened. Each test therefore starts with a fresh scene and the first attack delay
    // already behind it.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-double-axe");
        axe = &Script<DoubleAxe>();
        PastFirstAttackDelay();
    }
    // Fires the given power with a flick to the right.
    void FirePower(int power) {
        // PowerChoice is written just before the flick, so the release uses this power and the
        // tests don't depend on the random draw.
        axe->PowerChoice = power;
        Flick({1, 0});
    }
    // Both components are dereferenced without a check, so these two helpers may only be given
    // objects that carry them: the axe and its Manche for the mark, the Manche for the damage.
    bool Marked(eng::GameObject* o) { return o->GetComponent<game::teleportable>()->enabled(); }
    float HandleDamage() { return axe->Manche->GetComponent<game::CollisionWeapon>()->DAMAGE; }
    DoubleAxe* axe = nullptr;
};

TEST_F(DoubleAxeTest, AThrownAxeFliesOutReturnsAndIsCaughtBeforeItsCooldownRuns) {
    FirePower(DoubleAxe::kThrow);
    ASSERT_TRUE(axe->Throw);
    EXPECT_FALSE(axe->jointArme->enabled());
    EXPECT_FLOAT_EQ(axe->lameChar->DAMAGE, DoubleAxe::kThrownBlade);
    EXPECT_FLOAT_EQ(HandleDamage(), DoubleAxe::kThrownHandle);
    EXPECT_TRUE(Marked(axe->gameObject()) && Marked(axe->Manche));
    EXPECT_EQ(axe->IndicColor->color, colours::kWhite);
    // A tick is 0.02 s, so 24 ticks make 0.48 s and the return has not begun. Two more make 0.52
    // s, just past the half second.
    Step(24);
    EXPECT_FALSE(axe->Return) << "the return starts 0.5 s after the throw";
    EXPECT_FLOAT_EQ(axe->Cooldown, DoubleAxe::kThrowCooldown) << "frozen while the axe is away";
    Step(2);
    EXPECT_TRUE(axe->Return);
    int ticks = 0;
    // The bound ends the loop even if the axe never comes back, and it also separates the two
    // kinds of catch: a count below kForcedCatchTicks means the axe was caught by distance, not by
    // force.
    while (axe->Throw && ticks < DoubleAxe::kForcedCatchTicks) {
        Step();
        ++ticks;
    }
    ASSERT_FALSE(axe->Throw) << "caught within the squared distance of 20";
    EXPECT_LT(ticks, DoubleAxe::kForcedCatchTicks);
    EXPECT_FALSE(Marked(axe->Manche));
    Step(2);
    EXPECT_TRUE(axe->gameObject()->activeSelf());
    EXPECT_TRUE(axe->jointArme->enabled() && axe->jointArme->useLimits());
    EXPECT_FLOAT_EQ(axe->lameChar->DAMAGE, DoubleAxe::kHeldBlade);
    EXPECT_FLOAT_EQ(HandleDamage(), DoubleAxe::kHeldHandle);
    EXPECT_LT(axe->Cooldown, DoubleAxe::kThrowCooldown) << "counting again once caught";
}

TEST_F(DoubleAxeTest, AnAxeKeptFromItsArmIsCaughtByForceThreeSecondsIntoItsReturn) {
    FirePower(DoubleAxe::kThrow);
    Step(26);
    ASSERT_TRUE(axe->Return);
    // Counting starts from the script's own returnTicks, since the return has already begun by
    // now. That is what lets the total be compared exactly with kForcedCatchTicks below. The cap
    // of 400 only ends the loop if no catch comes.
    int ticks = axe->returnTicks;
    while (axe->Throw && ticks < 400) {
        // Held far out of reach, as behind a wall.
        axe->rbSword->SetPosition(Position(carrier, bp::kChest) + eng::Vec2{0, 15});
        Step();
        ++ticks;
    }
    EXPECT_FALSE(axe->Throw);
    // Fifteen units above the chest is a squared distance of about 225, far beyond the 20 that
    // allows a normal catch. Only the tick count can end this throw, so the match must be exact.
    EXPECT_EQ(ticks, DoubleAxe::kForcedCatchTicks);
    Step(3);
    EXPECT_LT(axe->Cooldown, DoubleAxe::kThrowCooldown) << "the cooldown runs again";
    EXPECT_LT((axe->rbSword->position() - Position(carrier, bp::kHand1)).Length(), 5) << "back at the arm";
}

TEST_F(DoubleAxeTest, OnlyTheFirstTouchOfAThrowSetsOffAShockWaveWhetherBladeOrHandle) {
    // The collision is left empty and handed straight to the handlers, so the test picks the
    // moment of each touch and what was hit plays no part.
    eng::Collision2D touch;
    axe->OnCollisionEnter2D(touch);
    EXPECT_FALSE(axe->electricChocWave->enabled()) << "a held axe sets off nothing";
    FirePower(DoubleAxe::kThrow);
    // The handle touches first and the blade only later. Both must share one allowance per throw,
    // so the handle's touch has to use up the blade's as well.
    axe->Manche->GetComponent<macheElec>()->OnCollisionEnter2D(touch);
    ASSERT_TRUE(axe->electricChocWave->enabled());
    ASSERT_TRUE(axe->ElectricWaveEffect->activeSelf());
    // The position is read before another tick runs, as the handle would fly on and leave the wave
    // behind.
    const eng::Vec2 at = axe->ElectricWaveEffect->transform().position();
    EXPECT_LT((at - eng::Vec2(axe->Manche->transform().position())).Length(), 1e-3f)
        << "where the handle touched";
    // After 40 ticks, or 0.8 s, the visible effect is off again while the area is still enabled. A
    // second wave would switch the effect back on, so its staying off proves that the blade's
    // touch was ignored.
    Step(40);
    axe->OnCollisionEnter2D(touch);
    EXPECT_FALSE(axe->ElectricWaveEffect->activeSelf()) << "no second wave while the first area stays";
    while (axe->Throw) Step();
    Step();
    EXPECT_FALSE(axe->electricChocWave->enabled()) << "the area ends with the catch";
}

TEST(DoubleAxePowers, TheWindNeverComesTwiceInARowAndEveryPowerFollowsTheOthers) {
    // The fixed seed makes the 600 draws the same on every run, so the counts below can't fail by
    // chance now and then.
    eng::Random::Seed(27);
    // The arrays are indexed by the power itself, so the powers returned by NextPower must lie
    // between 0 and 2.
    int afterWind[3] = {}, afterThrow[3] = {};
    for (int i = 0; i < 600; ++i) {
        ++afterWind[DoubleAxe::NextPower(DoubleAxe::kWind)];
        ++afterThrow[DoubleAxe::NextPower(DoubleAxe::kThrow)];
    }
    EXPECT_EQ(afterWind[DoubleAxe::kWind], 0);
    EXPECT_GT(afterWind[DoubleAxe::kThrow], 0);
    EXPECT_GT(afterWind[DoubleAxe::kRage], 0);
    // The throw's own count is included here: unlike the wind, a throw may follow itself.
    for (int n : afterThrow) EXPECT_GT(n, 0);
}

TEST_F(DoubleAxeTest, TheRageWindsBackSwingsAndPunchesAt128) {
    FirePower(DoubleAxe::kRage);
    ASSERT_TRUE(axe->rage);
    EXPECT_FLOAT_EQ(axe->Cooldown, DoubleAxe::kRageCooldown);
    const float startX = axe->rbSword->position().x;
    // The loop ends one above kPunchAt, with the punch checked as off after each tick on the way.
    // The single step after it must then turn the punch on and end the rage together.
    while (axe->Cooldown > DoubleAxe::kPunchAt + 1) {
        Step();
        EXPECT_FALSE(axe->axePunch->activeInHierarchy());
    }
    EXPECT_GT(axe->rbSword->position().x, startX) << "the swing carries the axe along the flick";
    Step();
    EXPECT_TRUE(axe->axePunch->activeInHierarchy());
    EXPECT_FALSE(axe->rage);
}

TEST_F(DoubleAxeTest, TheWindTurnsAlongTheFlickBuildsUpFrom194AndDropsAt10) {
    FirePower(DoubleAxe::kWind);
    ASSERT_TRUE(axe->Wind);
    ASSERT_TRUE(axe->Vent->activeInHierarchy());
    EXPECT_NEAR(axe->Vent->transform().rotation(), 90, 1e-3f);
    // The next power is already drawn when the wind starts, and it must not be the wind again.
    EXPECT_NE(axe->PowerChoice, DoubleAxe::kWind);
    struct Beat {
        int cooldown;
        float force;
    };
    // From 194 down the force is -(235 - cooldown) / 7: at 194 that is -41 / 7, at 100 it is -135
    // / 7. At 195 it is still zero, so the build-up starts with a jump and not from nothing. The
    // beats must be listed from high to low, because the cooldown only falls while the loop waits
    // for each.
    for (const Beat b : {Beat{235, 0}, Beat{195, 0}, Beat{194, -41.0f / 7}, Beat{100, -135.0f / 7}}) {
        while (axe->Cooldown > static_cast<float>(b.cooldown)) Step();
        EXPECT_NEAR(axe->WindParam->forceMagnitude, b.force, 1e-4f) << "cooldown " << b.cooldown;
    }
    while (axe->Cooldown > DoubleAxe::kWindEndsAt) Step();
    EXPECT_FALSE(axe->Wind);
    EXPECT_EQ(axe->WindParam->forceMagnitude, 0);
}

// ---------------- Hache ----------------

class HacheTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-axe");
        axe = &Script<Hache>();
        PastFirstAttackDelay();
    }
    // Stops at the first cooldown not above the given one and does nothing if it is already there,
    // so successive calls must go downwards.
    void StepTo(int cooldown) {
        while (axe->Cooldown > cooldown) Step();
    }
    Hache* axe = nullptr;
};

TEST_F(HacheTest, TheLeapAndSmashHoldTheBodyUprightAndThePowerLayerUntil150) {
    Flick({0.3f, 1});
    ASSERT_EQ(axe->Cooldown, Hache::kCooldown);
    EXPECT_EQ(axe->gameObject()->layer(), game::layers::kAbility[0]);
    EXPECT_TRUE(axe->Corps->freezeRotation());
    EXPECT_EQ(axe->symboleUlt->color, colours::kWhite);
    StepTo(Hache::kLeapAbove + 1);
    EXPECT_GT(axe->Corps->velocity().y, 10) << "the leap";
    StepTo(Hache::kSmashAbove + 1);
    EXPECT_LT(axe->Corps->velocity().y, 0) << "the smash";
    // One tick before the end the power layer must still hold. The next step gives back the weapon
    // layer and the body's free rotation together.
    StepTo(Hache::kLayerBackAt + 1);
    EXPECT_EQ(axe->gameObject()->layer(), game::layers::kAbility[0]);
    Step();
    EXPECT_EQ(axe->gameObject()->layer(), game::layers::kWeapon[0]);
    EXPECT_FALSE(axe->Corps->freezeRotation());
}

TEST_F(HacheTest, ThePushesGiveTheFighterItsImpulsesAndAt250Neither) {
    // Weightless, so that only the power changes the momentum of the fighter and its axe.
    Weightless();
    auto momentum = [&] { return CarrierMomentum().y; };
    Flick({0, 1});
    const float dt = 0.02f;
    struct Beat {
        int cooldown;
        float impulse;
    };
    // The rows sit on the edges of the two pushes: 251 is the last tick of the leap, 249 and 211
    // are the ends of the smash, and 250 and 210 beside them must add nothing. An impulse is the
    // force times the 0.02 s of one tick.
    const Beat beats[] = {{252, Hache::kLeap * dt},
                          {251, Hache::kLeap * dt},
                          {250, 0},
                          {249, (Hache::kSmashBody + Hache::kSmashAxe) * dt},
                          {211, (Hache::kSmashBody + Hache::kSmashAxe) * dt},
                          {210, 0}};
    for (const Beat b : beats) {
        // Stopping one above the beat leaves a single tick between the two momentum readings, so
        // their difference is the impulse of that tick alone.
        StepTo(b.cooldown + 1);
        const float before = momentum();
        Step();
        ASSERT_EQ(axe->Cooldown, b.cooldown);
        EXPECT_NEAR(momentum() - before, b.impulse, 0.5f) << "cooldown " << b.cooldown;
    }
}

TEST_F(HacheTest, TheSpikeRisesOnceOnGroundOrABodyTouchedWhileTheCooldownIs144To1) {
    eng::GameObject* ground = world->Find("Ground");
    eng::Collider2D* groundCollider = ground->GetComponent<eng::Collider2D>();
    eng::Collider2D* body = target.Part(bp::kChest)->GetComponent<eng::Collider2D>();
    eng::Collider2D* wall = world->Find("Wall R")->GetComponent<eng::Collider2D>();
    struct Case {
        const char* what;
        int cooldown;
        eng::Collider2D* other;
        bool spike;
    };
    // The window includes both its ends: 144 and 1 raise the spike, 200 and 0 don't. Inside it the
    // kind of collider decides, which is why the wall at 100 raises nothing.
    const Case cases[] = {
        {"ground before the window", 200, groundCollider, false},
        {"a wall in the window", 100, wall, false},
        {"ground at the window's start", 144, groundCollider, true},
        {"a fighter's body", 60, body, true},
        {"ground at the window's end", 1, groundCollider, true},
        {"ground at ready", 0, groundCollider, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        axe->Montagne->SetActive(false);
        // Impact is what remembers that the spike has been raised, so it is cleared for each case.
        // No tick runs in this loop, so the cooldown stays as set.
        axe->Impact = false;
        axe->Cooldown = c.cooldown;
        axe->OnTriggerEnter2D(*c.other);
        EXPECT_EQ(axe->Montagne->activeSelf(), c.spike);
        if (!c.spike) continue;
        EXPECT_TRUE(axe->Impact);
        // Once per power: a second landing raises nothing while the spike stands or after it.
        axe->Montagne->SetActive(false);
        // The cooldown is still inside the window and the collider is the same, so only Impact can
        // refuse this second landing.
        axe->OnTriggerEnter2D(*c.other);
        EXPECT_FALSE(axe->Montagne->activeSelf());
    }
}

}  // namespace
}  // namespace legacy_test

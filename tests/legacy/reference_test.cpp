// The sword, the yoyo, the katana and the lance: each power's timeline, keyed on the counter
// values that drive it.
#include "legacy/katana.h"
#include "legacy/lance.h"
#include "legacy/sword.h"
#include "legacy/yoyo.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- Sword ----------------

class SwordTest : public LegacyBench {
  protected:
    // The base SetUp comes first so the bench is ready before a scene is opened, and the
    // first-attack delay is over before the repeating refill is cancelled. Each test therefore
    // starts with a sword that can fire and a gauge moved by the drive or by the test's own
    // recupstate calls.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-sword");
        sword = &Script<Sword>();
        PastFirstAttackDelay();
        // The refill is stepped by hand where a test needs it.
        sword->CancelInvoke("recupstate");
    }
    Sword* sword = nullptr;
};

// Propulsion climbs while the gauge drains, so empty is the higher end of its range. A tick counts
// as driven when the value rose and Gaz is still on after it.
TEST_F(SwordTest, TheHitDrivesTheBladeUntilTheGaugeEmptiesAndIgnoresTheStickMeanwhile) {
    Flick({1, 0});
    ASSERT_EQ(sword->RecupHit, Sword::kHitTicks);
    EXPECT_TRUE(sword->Gaz->activeSelf());
    EXPECT_EQ(sword->Powerhit, (eng::Vec2{2, 0})) << "twice the raw stick";
    // The stick pushed elsewhere does not steer the hit.
    Stick({0, 1});
    int driven = 0;
    // The count in the condition only bounds the loop: a Gaz that never switches off ends in a
    // failed check and not in a hang.
    while (sword->Gaz->activeSelf() && driven < Sword::kHitTicks) {
        const float before = sword->Propulsion;
        Step();
        if (sword->Propulsion > before && sword->Gaz->activeSelf()) {
            ++driven;
            EXPECT_EQ(sword->Powerhit, (eng::Vec2{2, 0}));
        }
    }
    // (3.4 - 0.96) / 0.0505 rounded up: 49 ticks of drive, then the gauge is empty.
    EXPECT_EQ(driven, 49);
    // Fifty ticks have run by now. From -3.4, 48 steps of 0.0505 reach -0.976, just short of
    // -0.96, and the 49th reaches about -0.926. The 50th sets the value back to empty and switches
    // Gaz off, so it is missing from driven but has come off RecupHit.
    EXPECT_TRUE(sword->zeroAtteintGaz);
    EXPECT_FLOAT_EQ(sword->Propulsion, Sword::kGaugeEmpty);
    EXPECT_EQ(sword->Powerhit, eng::Vec2{});
    EXPECT_EQ(sword->RecupHit, Sword::kHitTicks - 50);
}

TEST_F(SwordTest, AnEmptyGaugeStaysEmptyUntilTheHitEndsThenRefillsAndFreesTheLegs) {
    Flick({1, 0});
    while (!sword->zeroAtteintGaz) Step();
    // For the rest of the hit the empty value is run through the drive again and set back.
    Step();
    // One tick overshoots by kDrainStep and the next sets the value back, so it swings between
    // these two levels while the hit lasts.
    EXPECT_NEAR(sword->Propulsion, Sword::kGaugeEmpty + Sword::kDrainStep, 1e-5f);
    Step();
    EXPECT_FLOAT_EQ(sword->Propulsion, Sword::kGaugeEmpty);
    // A refill step taken meanwhile is undone.
    sword->recupstate();
    for (int i = 0; i < 8; ++i) Step();
    // A lower bound is enough, as the value may stand on either level after these ticks. A refill
    // step that had stuck would leave it below kGaugeEmpty, because refilling lowers Propulsion.
    EXPECT_GE(sword->Propulsion, Sword::kGaugeEmpty - 1e-5f);
    while (sword->RecupHit > 0) Step();
    Step(2);
    // Read two ticks after the hit ends, so a last correction of the gauge is not taken for drift.
    const float rest = sword->Propulsion;
    Step(5);
    EXPECT_FLOAT_EQ(sword->Propulsion, rest) << "nothing moves the gauge once the hit is over";

    // Refilling: the stick does not drive the legs until the gauge passes -3.1.
    Stick({1, 0});
    // The condition looks one refill ahead. The loop stops with the gauge still above
    // kGaugeDriveAgain, and the single refill after it is the one that crosses the mark.
    while (sword->Propulsion - Sword::kRefillStep > Sword::kGaugeDriveAgain) {
        sword->recupstate();
        Step();
        EXPECT_EQ(sword->Powerhit, eng::Vec2{}) << sword->Propulsion;
    }
    sword->recupstate();
    Step();
    EXPECT_EQ(sword->Powerhit, (eng::Vec2{2, 0})) << sword->Propulsion;
    while (sword->Propulsion > Sword::kGaugeFull) sword->recupstate();
    // The refill moves the gauge alone; the script needs a tick with the full gauge before its
    // flag and colours are read.
    Step();
    EXPECT_FALSE(sword->zeroAtteintGaz);
    EXPECT_EQ(sword->SwordCharge->startColor, sword->SwordColor[0]);
    EXPECT_EQ(sword->SwordCharge->endColor, sword->SwordColor[1]);
}

// ---------------- Yoyo ----------------

class YoyoTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-yoyo");
        yoyo = &Script<Yoyo>();
        PastFirstAttackDelay();
    }
    // Works downward only: with Cooldown already at or below the value it does nothing, so
    // successive calls must go from high to low.
    void StepTo(int cooldown) {
        while (yoyo->Cooldown > cooldown) Step();
    }
    Yoyo* yoyo = nullptr;
};

TEST_F(YoyoTest, AThrowPushesFiveTicksThenHoldsTheYoyoWithItsBlastThenHandsItBack) {
    Flick({1, 0});
    ASSERT_EQ(yoyo->Cooldown, Yoyo::kCooldown);
    EXPECT_EQ(yoyo->yoyoPower, Yoyo::kThrowHold);
    struct Beat {
        int cooldown;
        int constraints;
    };
    // Listed in falling order because StepTo cannot go back. The pairs 196/195 and 151/150 stand
    // on both sides of a change, so a hold that starts or ends one tick off fails.
    const Beat beats[] = {{199, eng::FreezeNone}, {196, eng::FreezeNone}, {195, eng::FreezeAll},
                          {170, eng::FreezeAll},  {151, eng::FreezeAll},  {150, eng::FreezeNone}};
    float speed = 0;
    for (const Beat& b : beats) {
        StepTo(b.cooldown);
        SCOPED_TRACE(b.cooldown);
        EXPECT_EQ(yoyo->rb->constraints(), b.constraints);
        // The comparison checks both ways: the collider must be on at kBlastAt and off at the
        // other beats.
        EXPECT_EQ(yoyo->ExplosionYoyoCollider->activeSelf(), b.cooldown == Yoyo::kBlastAt);
        // Each pushed beat must be faster than the one before it, and the first faster than zero,
        // so a steady speed does not pass for a push.
        if (b.cooldown >= Yoyo::kPushedUntil) {
            EXPECT_GT(yoyo->rb->velocity().x, speed) << "still pushed";
            speed = yoyo->rb->velocity().x;
        }
        if (b.cooldown == Yoyo::kBlastAt) {
            EXPECT_LT((eng::Vec2(yoyo->ExplosionYoyoCollider->transform().position()) -
                       eng::Vec2(yoyo->transform().position()))
                          .Length(),
                      0.5f);
            EXPECT_TRUE(yoyo->ExplosionYoyo->activeSelf());
            EXPECT_EQ(yoyo->ImageIsReady->color, colours::kNearBlack);
            EXPECT_EQ(yoyo->TrailYOYO->trailColor.colorKeys[0].color, colours::kWhite);
        }
    }
    StepTo(0);
    EXPECT_EQ(yoyo->TrailYOYO->trailColor.colorKeys[0].color, colours::kCyan);
}

TEST_F(YoyoTest, AWeaponTouchBrakesAtOnceAndOnEachOfTheNextThreeTicks) {
    // Without drag, the brakes are what is left to slow the yoyo along x, so each drop can be
    // checked as a plain division.
    yoyo->rb->SetDrag(0);
    yoyo->rb->SetVelocity({20, 0});
    eng::GameObject* blade = world->CreateObject("Blade");
    // The handler is called directly with a tagged object, so no real contact has to be staged;
    // gameObject is the one field of the collision that is filled in.
    blade->SetTag("arme");
    eng::Collision2D touch;
    touch.gameObject = blade;
    yoyo->OnCollisionEnter2D(touch);
    EXPECT_FLOAT_EQ(yoyo->rb->velocity().x, 20 / Yoyo::kHitBrake);
    float v = yoyo->rb->velocity().x;
    // Goes on past kBrakeTicks to catch a brake that does not stop. Each tick is compared with the
    // speed measured just before it, so small errors do not add up.
    for (int i = 0; i < 4; ++i) {
        Step();
        const float now = yoyo->rb->velocity().x;
        if (i < Yoyo::kBrakeTicks)
            EXPECT_NEAR(now, v / Yoyo::kBrake, 0.05f) << "tick " << i;
        else
            EXPECT_NEAR(now, v, 0.05f) << "no more braking";
        v = now;
    }
}

TEST_F(YoyoTest, TheStringPullsTheFighterOnlyWhenTheYoyoIsFartherThanItsLength) {
    Weightless();
    struct Case {
        float distance;
        bool pulls;
    };
    // The two distances lie on either side of the string's length, which pins it between 7.5 and
    // 8.2.
    for (const Case c : {Case{7.5f, false}, Case{8.2f, true}}) {
        SCOPED_TRACE(c.distance);
        Step(20);
        const eng::Vec2 chest = Position(carrier, bp::kChest);
        yoyo->rb->SetPosition(chest + eng::Vec2{c.distance, 0});
        // Stopped so that the yoyo's own motion does not change the distance during the one tick
        // measured.
        yoyo->rb->SetVelocity({});
        const float before = carrier.Body(bp::kChest)->velocity().x;
        Step();
        const float gain = carrier.Body(bp::kChest)->velocity().x - before;
        // 70 x 8.2 units of force on a ragdoll of about 9 mass units gives about 1.3 a tick.
        if (c.pulls)
            EXPECT_GT(gain, 1.0f);
        else
            EXPECT_LT(std::fabs(gain), 0.2f);
    }
}

// ---------------- katana ----------------

TEST_F(LegacyBench, KatanaLoosesADragonAndBurnsTheBladeFor148TicksThenWaitsOutItsCooldown) {
    Open("legacy-katana");
    auto& k = Script<katana>();
    PastFirstAttackDelay();
    const float swing = k.maniment;
    Flick({0, 1});
    ASSERT_EQ(k.Cooldown, katana::kCooldown);
    EXPECT_TRUE(k.fire->activeSelf());
    EXPECT_FLOAT_EQ(k.maniment, swing * katana::kBurnSwing);
    EXPECT_EQ(k.symboleUlt->color, colours::kFadedWhite);
    ASSERT_TRUE(k.Dragon->activeInHierarchy());
    Step();
    EXPECT_GT(k.Dragon->GetComponent<eng::Rigidbody2D>()->velocity().y, 15)
        << "the dragon flies up the flick";

    // The firing tick and the one just stepped.
    int burning = 2;
    // The loop adds 147 to the two ticks already counted, and the last of them is the one that
    // puts the fire out.
    while (k.fire->activeSelf()) {
        Step();
        ++burning;
    }
    EXPECT_EQ(burning, 149) << "the firing tick and 148 more";
    EXPECT_EQ(k.FireCooldown, katana::kBurnEndsAt);
    // Compared without rounding tolerance, unlike the multiplied swing above: multiplying and then
    // dividing floats may miss the old value by a last digit.
    EXPECT_EQ(k.maniment, swing) << "the swing is back exactly";
    EXPECT_EQ(k.symboleUlt->color, colours::kWhite);

    // A flick while the cooldown runs arms nothing.
    Flick({1, 0});
    // A second firing would have put the counter back to kCooldown, so a value this low shows that
    // the countdown was left alone.
    EXPECT_LT(k.Cooldown, katana::kCooldown - burning);
    EXPECT_FALSE(k.PowerhitReady);
    while (k.Cooldown > 0) Step();
    Flick({1, 0});
    EXPECT_EQ(k.Cooldown, katana::kCooldown);
}

// ---------------- Lance ----------------

struct LanceCase {
    const char* mode;
    int waitAtReady;  // ticks left at ready before the flick
    float step, reach;
};

class LanceThrust : public LegacyBench, public ::testing::WithParamInterface<LanceCase> {};

// Runs once per LanceCase. Cooldown goes on falling below zero while the lance is ready, so
// waiting 150 ticks means stepping until it reads -150.
TEST_P(LanceThrust, StrokesOutAndBackOnItsAnchorAndRestoresTheGripAt130) {
    const LanceCase c = GetParam();
    Open("legacy-lance");
    auto& lance = Script<Lance>();
    PastFirstAttackDelay();
    while (lance.Cooldown > -c.waitAtReady) Step();
    Flick({1, 0});
    ASSERT_EQ(lance.Cooldown, Lance::kCooldown);
    EXPECT_FLOAT_EQ(lance.NewAnchorSpeed, c.step);
    EXPECT_EQ(lance.ImageIsReady->color, colours::kGrey);
    float top = lance.JointManche->anchor().y;
    float last = top;
    int outward = 0, back = 0;
    // Compares the anchor with its value one tick earlier to tell outward from backward strokes,
    // and keeps the farthest point for the reach checks.
    while (lance.Cooldown > Lance::kStrokesUntil) {
        Step();
        const float y = lance.JointManche->anchor().y;
        if (y > last) ++outward;
        if (y < last) ++back;
        top = std::max(top, y);
        last = y;
        if (lance.Cooldown == Lance::kHoldAt) {
            EXPECT_TRUE(lance.rb->freezeRotation());
            EXPECT_TRUE(lance.bras->freezeRotation());
        }
    }
    EXPECT_GT(top, c.reach);
    // The anchor turns back after it has passed the reach, so it may overshoot by up to one step;
    // the small extra allows for float rounding.
    EXPECT_LT(top, c.reach + c.step + 1e-4f);
    EXPECT_GT(outward, 0);
    EXPECT_GT(back, 0);
    while (lance.Cooldown > Lance::kResetAt) Step();
    EXPECT_FLOAT_EQ(lance.JointManche->anchor().y, Lance::kBack);
    EXPECT_EQ(lance.rb->constraints(), eng::FreezeNone);
    EXPECT_EQ(lance.bras->constraints(), eng::FreezeNone);
    // The next ready moment is a short thrust again.
    while (lance.Cooldown > 0) Step();
    // Holds for both cases: a long thrust does not leave the lance in its long mode.
    EXPECT_TRUE(lance.AbilityMelee);
    EXPECT_EQ(lance.ImageIsReady->color, colours::kCyan);
}

// The mode doubles as the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, LanceThrust,
                         ::testing::Values(LanceCase{"short", 0, Lance::kShortStep, Lance::kShortReach},
                                           LanceCase{"long", 150, Lance::kLongStep, Lance::kLongReach}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(LegacyBench, LanceWaitingExactly150TicksAtReadyTurnsLong) {
    Open("legacy-lance");
    auto& lance = Script<Lance>();
    PastFirstAttackDelay();
    while (lance.Cooldown > Lance::kLongAfter + 1) Step();
    // One tick before the limit the thrust is still short, which together with the check after the
    // next Step fixes the change to a single tick.
    EXPECT_TRUE(lance.AbilityMelee);
    Step();
    EXPECT_FALSE(lance.AbilityMelee);
    EXPECT_EQ(lance.ImageIsReady->color, colours::kDeepBlue);
}

}  // namespace
}  // namespace legacy_test

// The laser sword and the knife: their powers' timelines and the edge cases that matter.
#include <cmath>
#include <functional>

#include "legacy/knife.h"
#include "legacy/lightsab.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- lightsab ----------------

class LightsabTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-laser-sword");
        saber = &Script<lightsab>();
        PastFirstAttackDelay();
    }
    // Flicks with the power drawn as given and steps to the cast.
    void CastPower(int power, eng::Vec2 d = {1, 0}) {
        // Replaces the drawn power, so the cast is known in advance. The helper returns void, as
        // gtest's ASSERT macros need.
        saber->power = power;
        Flick(d);
        ASSERT_EQ(saber->Cooldown, lightsab::kCooldown);
        ASSERT_TRUE(saber->powerAcitavtion);
        // The speed is projected on the flick's direction, so the same check serves a flick to any
        // side. It is read before the wait and compared one tick before the cast, as the swing
        // comes ahead of the power.
        const float armBefore = eng::Vec2::Dot(saber->autreBras->velocity(), d);
        while (saber->Cooldown > lightsab::kCastAt + 1) Step();
        EXPECT_GT(eng::Vec2::Dot(saber->autreBras->velocity(), d), armBefore)
            << "the other arm swings forward";
        Step();
        ASSERT_EQ(saber->Cooldown, lightsab::kCastAt);
        EXPECT_TRUE(saber->active);
    }
    lightsab* saber = nullptr;
};

struct CastCase {
    const char* what;
    int power;
    std::function<void(lightsab&)> check;
};

// Runs the one test body below once for each power, with the power as the parameter.
class LightsabCast : public LightsabTest, public ::testing::WithParamInterface<int> {};

TEST_P(LightsabCast, TheDrawnPowerIsCastFromTheOtherArmFiveTicksAfterTheFlick) {
    const int power = GetParam();
    CastPower(power);
    const eng::Vec2 arm = saber->autreBras->position();
    switch (power) {
        case lightsab::kLightning:
            // Each power has a marker that shows it is drawn and an object that carries it out.
            // The cast must swap them, so one is on and the other off.
            ASSERT_TRUE(saber->forceEclairPower->activeSelf());
            EXPECT_FALSE(saber->forceEclair->activeSelf());
            EXPECT_LT((eng::Vec2(saber->forceEclairPower->transform().position()) - arm).Length(), 1.5f);
            EXPECT_NEAR(eng::math::DeltaAngle(saber->forceEclairPower->transform().rotation(), -90), 0, 1);
            break;
        case lightsab::kPush:
            ASSERT_TRUE(saber->forcePunchPower->gameObject()->activeSelf());
            EXPECT_FALSE(saber->forcePunch->activeSelf());
            // An impulse divided by the mass gives the speed it adds. The margin of 8 is wide
            // because other motion may add to it within the tick.
            EXPECT_NEAR(saber->forcePunchPower->velocity().x,
                        lightsab::kPushImpulse / saber->forcePunchPower->mass(), 8);
            break;
        // The throw is the only value in the suite that gets here, and a new power added to the
        // list would land here too. In flight the saber has left its hinge and has no weight.
        default:
            // The flight's first tick is the cast's own.
            EXPECT_EQ(saber->trow, lightsab::kThrowTicks - 1);
            EXPECT_FALSE(saber->mainHing->enabled());
            EXPECT_TRUE(saber->tele->enabled());
            EXPECT_EQ(saber->rb->gravityScale(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Powers, LightsabCast,
                         ::testing::Values(lightsab::kLightning, lightsab::kPush, lightsab::kThrow));

TEST_F(LightsabTest, ThePowerCannotBeArmedFromTheCastUntilTheNextDraw) {
    CastPower(lightsab::kPush);
    // The cooldown runs out 1.9 s after the cast; the draw comes 4.5 s after it.
    Step(100);
    ASSERT_LT(saber->Cooldown, 0);
    // The cooldown has run out and the stick is held, so only the power already cast can keep the
    // weapon from arming.
    Stick({1, 0});
    Step(3);
    EXPECT_FALSE(saber->PowerhitReady);
    Stick({});
    // The draw comes 4.5 * 50 = 225 ticks after the cast. With 100 and 3 ticks already run, 123
    // more make 226, one past the draw.
    Step(4.5f * 50 - 103 + 1);
    EXPECT_FALSE(saber->active) << "a new power drawn";
    Flick({1, 0});
    EXPECT_EQ(saber->Cooldown, lightsab::kCooldown);
}

// Built on the plain bench, because the fixture's set-up steps past the first attack delay and
// this test needs the time before the first draw.
TEST_F(LegacyBench, ALaserSwordReleaseBeforeTheFirstDrawCastsTheLightning) {
    Open("legacy-laser-sword");
    auto& saber = Script<lightsab>();
    Step(10);
    // The timer is pushed past the delay by hand after only 10 ticks, so a release is accepted
    // although nothing has been drawn yet. The power is not set here either: the lightning comes
    // from the script's starting value.
    saber.timeFirsAtt = kFirstAttackDelay + 1;
    Flick({1, 0});
    ASSERT_TRUE(saber.powerAcitavtion);
    EXPECT_FALSE(saber.forceEclair->activeSelf() || saber.forcePunch->activeSelf() ||
                 saber.forcethrow->activeSelf())
        << "no marker before the first draw";
    Step(5);
    EXPECT_TRUE(saber.forceEclairPower->activeSelf());
}

TEST_F(LightsabTest, AThrownSaberSpinsOutHomesBackWithItsCountBelowZeroAndIsCaught) {
    // Up and away from the target, so that nothing stops the saber on its way out.
    CastPower(lightsab::kThrow, {-0.6f, 0.8f});
    int ticks = 0, outward = 0, atSpeed = 0, spinning = 0, lowest = saber->trow;
    float turn = saber->rb->rotation();
    // An inactive saber is the sign of the catch. The cap of 400 ticks ends the loop if none
    // comes.
    while (saber->gameObject()->activeSelf() && ticks < 400) {
        Step();
        ++ticks;
        if (saber->trow >= lightsab::kOutwardUntil) {
            ++outward;
            if (std::fabs(saber->rb->velocity().Length() - lightsab::kFlightSpeed) < 1) ++atSpeed;
            // 700 degrees a second, clockwise for a flick to the left.
            if (std::fabs(saber->rb->rotation() - turn + lightsab::kSpin * 0.02f) < 1) ++spinning;
        }
        turn = saber->rb->rotation();
        lowest = std::min(lowest, saber->trow);
    }
    // The cast has already used one tick, so the count stands at kThrowTicks - 1 and the first
    // step here brings it to kThrowTicks - 2. Were the two constants 50 and 40, the counted values
    // would run from 48 to 40, which is 9, or 50 - 40 - 1.
    EXPECT_EQ(outward, lightsab::kThrowTicks - lightsab::kOutwardUntil - 1);
    // A clash with the target's sword may take a tick or two.
    EXPECT_GE(atSpeed, outward - 3);
    EXPECT_GE(spinning, outward - 3);
    ASSERT_FALSE(saber->gameObject()->activeSelf()) << "caught near the other arm";
    EXPECT_LT(lowest, 0) << "still homing after its count ran out";
    // The delay is in seconds and 50 ticks make one, so this stops a tick after the saber is given
    // back to the hand.
    Step(lightsab::kRecupDelay * 50 + 1);
    EXPECT_TRUE(saber->gameObject()->activeSelf());
    EXPECT_TRUE(saber->mainHing->enabled());
    EXPECT_FALSE(saber->tele->enabled());
    EXPECT_FLOAT_EQ(saber->rb->gravityScale(), lightsab::kCaughtGravity);
    EXPECT_TRUE(saber->bc->enabled());
}

TEST_F(LightsabTest, AThrowStabsOneBodyCarriesItThirtyTicksAndLetsItGoSlowed) {
    CastPower(lightsab::kThrow);
    Step(3);
    // The touch is made by hand and passed to the handler, so the stab begins on a known tick and
    // on a known body.
    eng::Collision2D touch;
    touch.gameObject = target.Part(bp::kChest);
    touch.rigidbody = target.Body(bp::kChest);
    saber->OnCollisionEnter2D(touch);
    ASSERT_EQ(saber->Stab, lightsab::kStabTicks);
    EXPECT_FALSE(saber->bc->enabled());
    EXPECT_NEAR(saber->ab.x, 0.5f, 1e-5f) << "half speed on the way out";
    eng::Collision2D other;
    other.gameObject = target.Part(bp::kHead);
    other.rigidbody = target.Body(bp::kHead);
    // The head is touched while the chest is already held. The first body must stay the stabbed
    // one, or the carried body would change in mid-flight.
    saber->OnCollisionEnter2D(other);
    EXPECT_EQ(saber->stabObject, target.Body(bp::kChest)) << "one stab per throw";
    // The rotation stays frozen through all but the last of the stab's ticks. The step after the
    // loop is the one that brings Stab to 0 and releases both.
    for (int i = 0; i < lightsab::kStabTicks - 1; ++i) {
        Step();
        EXPECT_TRUE(saber->rb->freezeRotation());
    }
    Step();
    EXPECT_EQ(saber->Stab, 0);
    EXPECT_FALSE(saber->rb->freezeRotation());
    EXPECT_LT(target.Body(bp::kChest)->velocity().Length(), 5) << "let go with a tenth of its speed";
}

// ---------------- Knife ----------------

TEST_F(LegacyBench, KnifeDashesInPairsTheSecondStrongerAndFollowedByTheLongCooldown) {
    Open("legacy-knife");
    auto& knife = Script<Knife>();
    PastFirstAttackDelay();
    // In the air, so that the ground does not brake the dash.
    InTheAir(10);
    struct Dash {
        float speed;
        int cooldownAfter;
    };
    // The order matters, as the script counts the dashes in pairs. A cooldownAfter of 0 marks the
    // first dash, which ends at the normal kEndAt, while the second starts the long cooldown.
    for (const Dash d : {Dash{Knife::kFirstDash, 0}, Dash{Knife::kSecondDash, Knife::kLongCooldown}}) {
        SCOPED_TRACE(d.speed);
        Flick({1, 0});
        ASSERT_TRUE(knife.Dash);
        EXPECT_EQ(knife.ImageIsReady->color, colours::kWhite);
        Step();
        ASSERT_EQ(knife.Cooldown, Knife::kDashAt);
        // Its own push adds a little every tick.
        EXPECT_NEAR(knife.corps->velocity().x, d.speed, 1.5f);
        while (knife.Dash) Step();
        // The count stands at 1 between the two dashes and is back at 0 after the second, ready
        // for a new pair.
        EXPECT_EQ(knife.numberOfUlt, d.cooldownAfter == 0 ? 1 : 0);
        EXPECT_EQ(knife.Cooldown, d.cooldownAfter > 0 ? d.cooldownAfter : Knife::kEndAt);
        while (knife.Cooldown > 0) Step();
        EXPECT_EQ(knife.ImageIsReady->color, Knife::kReadyBlue);
        // The second dash waits for the next flick, however late.
        Step(80);
        EXPECT_FALSE(knife.Dash);
        // Back where it started, still in the air.
        const eng::Vec2 back = eng::Vec2{-4, 12} - Position(carrier, bp::kChest);
        // All the fighter's bodies move by the same vector, so they keep their places relative to
        // each other and the joints are not pulled. Clearing the speeds lets the second dash be
        // measured from rest.
        for (auto* rb : carrier.root->GetComponentsInChildren<eng::Rigidbody2D>()) {
            rb->SetPosition(rb->position() + back);
            rb->SetVelocity({});
        }
    }
}

TEST_F(LegacyBench, KnifeSelfPushKeepsSpeedsBoundedInAMinuteOfBotFighting) {
    Open("legacy-knife", kBotLevel3, kBotLevel3);
    float fastest = 0;
    // 60 * 50 ticks make one minute of play. Every body of the carrier is measured on each tick,
    // so a brief peak in a single limb counts too.
    for (int tick = 0; tick < 60 * 50; ++tick) {
        Step();
        for (auto* rb : carrier.root->GetComponentsInChildren<eng::Rigidbody2D>())
            fastest = std::max(fastest, rb->velocity().Length());
    }
    RecordProperty("fastest", std::to_string(fastest));
    // The dashes set 60 at most; the self-push only keeps a motion going, the ground and walls end it.
    EXPECT_LT(fastest, 120);
}

}  // namespace
}  // namespace legacy_test

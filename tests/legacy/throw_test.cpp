// The boomerang and the twin blades: hits that make the boomerang intangible and catchable again,
// the order in which the blades leave the hands, and the electric line that waits for a throw.
#include "legacy/blade.h"
#include "legacy/boomerang.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/timers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;
namespace layers = game::layers;

// ---------------- Boomerang ----------------

class BoomerangTest : public LegacyBench {
  protected:
    // The script pointer is fetched only after Open, because it belongs to the scene just opened.
    // The delay and the lift off the ground are done here, so each test starts with a boomerang
    // that is in hand and ready to throw.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-boomerang");
        boom = &Script<Boomerang>();
        PastFirstAttackDelay();
        InTheAir();
    }
    // Throws with a flick to the right by default and requires that the boomerang left the hand. A
    // fatal assertion returns from this helper only, so the calling test runs on with the failure
    // recorded.
    void Throw(eng::Vec2 d = {1, 0}) {
        Flick(d);
        ASSERT_FALSE(boom->InHand());
    }
    bool Teleportable() { return boom->GetComponent<game::teleportable>()->enabled(); }
    // Keeps the boomerang near the arm (a catch is possible) and still.
    void HoldNearArm() {
        // Two units from the arm lies inside the catch distance of five. Both position and
        // velocity are reset before each step, as one step is enough for the boomerang to move off
        // again.
        boom->rb->SetPosition(eng::Vec2(boom->bras->position()) + eng::Vec2{2, 0});
        boom->rb->SetVelocity({});
    }
    Boomerang* boom = nullptr;
};

TEST_F(BoomerangTest, AThrowHitsHarderAndACatchWithinFiveUnitsComesNoSoonerThan21Ticks) {
    EXPECT_FALSE(Teleportable());
    Throw();
    EXPECT_FLOAT_EQ(boom->BoomStat->DAMAGE, Boomerang::kThrownDamage);
    EXPECT_FLOAT_EQ(boom->BoomStat->chocpowerWeapon, Boomerang::kThrownKnock);
    EXPECT_TRUE(Teleportable()) << "a portal may carry it in flight";
    EXPECT_GT(boom->rb->velocity().x, 20);
    // The loop keeps the boomerang within reach on every tick and ends with the counter one short
    // of kCatchFrom. Distance is thus satisfied throughout, and only the counter can be what
    // delays the catch; the single step after the loop must complete it.
    while (boom->timeToRetakeBoomerang < Boomerang::kCatchFrom - 1) {
        HoldNearArm();
        Step();
        ASSERT_FALSE(boom->InHand()) << boom->timeToRetakeBoomerang;
    }
    HoldNearArm();
    Step();
    EXPECT_TRUE(boom->InHand());
    EXPECT_FLOAT_EQ(boom->BoomStat->DAMAGE, Boomerang::kHeldDamage);
    EXPECT_FLOAT_EQ(boom->BoomStat->chocpowerWeapon, Boomerang::kHeldKnock);
    EXPECT_FALSE(Teleportable());
}

TEST_F(BoomerangTest, ThePullGrowsFromTick36WhileItIsOut) {
    Throw({0, 1});
    // Eight units above the arm is beyond the catch distance, so the boomerang stays out while the
    // counter climbs. The loop stops one tick before the growth begins, where the factor must
    // still be exactly 1.
    while (boom->timeToRetakeBoomerang < Boomerang::kPullGrowsFrom - 1) {
        boom->rb->SetPosition(eng::Vec2(boom->bras->position()) + eng::Vec2{0, 8});
        Step();
    }
    EXPECT_FLOAT_EQ(boom->SpeedReturnFactor, 1);
    boom->rb->SetPosition(eng::Vec2(boom->bras->position()) + eng::Vec2{0, 8});
    Step(10);
    // The growth is a sum: ten ticks add ten times kPullGrowth to 1. The first of the ten is the
    // tick on which the counter reaches kPullGrowsFrom, so that tick already counts.
    EXPECT_NEAR(boom->SpeedReturnFactor, 1 + 10 * Boomerang::kPullGrowth, 1e-4f);
}

// One kind of object to be hit. The field what becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores; recoverIn is the value expected in
// timeRecoverBoomerang directly after the contact.
struct HitCase {
    const char* what;
    const char* tag;
    int layer;
    int recoverIn;
};

// The parameter comes in through WithParamInterface because the bench fixture already supplies the
// test base class; TestWithParam would bring in a second one.
class BoomerangHit : public BoomerangTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BoomerangHit, MakesItIntangibleUntilTimeRepearIs2AndCatchableThreeTicksLater) {
    const HitCase c = GetParam();
    Throw({0, 1});
    Step(2);
    // The counter has to be below kHitRetake before the contact. Otherwise the equality checked
    // after it would not show that the hit moved the counter forward.
    ASSERT_LT(boom->timeToRetakeBoomerang, Boomerang::kHitRetake);
    eng::GameObject* other = world->CreateObject("Other");
    other->SetTag(c.tag);
    other->SetLayer(c.layer);
    // The contact is built by hand and given straight to the handler, so the result does not
    // depend on the physics bringing two bodies together on a certain tick.
    eng::Collision2D hit;
    hit.gameObject = other;
    boom->OnCollisionEnter2D(hit);
    EXPECT_EQ(boom->gameObject()->layer(), layers::kIntangible);
    EXPECT_EQ(boom->AutreBoomerang->layer(), layers::kIntangible);
    EXPECT_EQ(boom->timeToRetakeBoomerang, Boomerang::kHitRetake);
    EXPECT_EQ(boom->timeRecoverBoomerang, c.recoverIn);
    EXPECT_TRUE(boom->explosion->activeSelf());
    // Kept near the arm: the third tick after the hit catches it.
    for (int tick = 1; tick <= 2; ++tick) {
        // On the first two ticks the boomerang is near enough to be caught and still has to stay
        // out, which shows that the hit shortens the wait but does not cancel it.
        HoldNearArm();
        Step();
        EXPECT_FALSE(boom->InHand()) << tick;
    }
    HoldNearArm();
    Step();
    EXPECT_TRUE(boom->InHand());
    // Solid again once its intangible count has fallen to 2.
    while (boom->TimeRepear > Boomerang::kSolidAt + 1) {
        // The loop ends with TimeRepear at kSolidAt + 1 and the layer still intangible. With
        // kSolidAt at 2, as the test's name has it, that is 3, and the one step that follows
        // brings the count to 2 and both objects back to InitialLayer.
        Step();
        ASSERT_EQ(boom->gameObject()->layer(), layers::kIntangible) << boom->TimeRepear;
    }
    Step();
    EXPECT_EQ(boom->TimeRepear, Boomerang::kSolidAt);
    EXPECT_EQ(boom->gameObject()->layer(), boom->InitialLayer);
    EXPECT_EQ(boom->AutreBoomerang->layer(), boom->InitialLayer);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, BoomerangHit,
    ::testing::Values(HitCase{"FighterBody", "membre", layers::kBody[1], Boomerang::kRecoverAfterBody},
                      HitCase{"Weapon", "arme", layers::kWeapon[1], Boomerang::kRecoverAfterWeapon}),
    [](const auto& info) { return std::string(info.param.what); });

// Nothing is thrown here, so the handler meets a boomerang in hand. The other object is on the
// same body layer as in the FighterBody case, where a contact in flight does change the layer.
TEST_F(BoomerangTest, AContactInHandChangesNothing) {
    eng::GameObject* other = world->CreateObject("Other");
    other->SetLayer(layers::kBody[1]);
    eng::Collision2D hit;
    hit.gameObject = other;
    boom->OnCollisionEnter2D(hit);
    EXPECT_EQ(boom->gameObject()->layer(), boom->InitialLayer);
    EXPECT_EQ(boom->TimeRepear, 0);
}

// ---------------- blade ----------------

class BladesTest : public LegacyBench {
  protected:
    // Unlike the boomerang's set-up, this one neither waits out the first attack delay nor leaves
    // the ground; the tests that need either ask for it themselves.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-blades");
        blades = &Script<blade>();
    }
    blade* blades = nullptr;
};

TEST_F(BladesTest, WithBothInHandTheChargedLineWaitsAndFiresAsSoonAsOneIsThrown) {
    // Sixty ticks beyond the delay show that the charge is held at DelayUlt - 1 and neither runs
    // on nor starts again while both blades are in hand.
    Step(blades->DelayUlt + 60);
    EXPECT_EQ(blades->tempo, static_cast<float>(blades->DelayUlt - 1));
    EXPECT_FALSE(blades->Line->enabled());
    EXPECT_FALSE(blades->elec->activeSelf());
    EXPECT_NEAR(blades->indic_1->transform().localScale().x, blade::kIndicatorFull, 0.01f);
    Flick({1, 0.5f});
    EXPECT_FALSE(blades->Line->enabled()) << "the charge looked before the throw";
    Step();
    EXPECT_TRUE(blades->Line->enabled()) << "the tick after the throw";
    EXPECT_FALSE(blades->elec->activeSelf());
    Step();
    EXPECT_TRUE(blades->elec->activeSelf());
    // The step that showed elec was the first of DurationUlt ticks, so one fewer remains before
    // tempo is back at 0 and both parts are off.
    Step(blades->DurationUlt - 1);
    EXPECT_EQ(blades->tempo, 0);
    EXPECT_FALSE(blades->Line->enabled());
    EXPECT_FALSE(blades->elec->activeSelf());
}

TEST_F(BladesTest, TheFirstThrowTakesBlade1AndTheNextBlade2) {
    PastFirstAttackDelay();
    Flick({1, 0});
    EXPECT_FALSE(blades->InHand(1));
    EXPECT_TRUE(blades->InHand(2));
    EXPECT_TRUE(blades->bl_1->GetComponent<game::teleportable>()->enabled());
    Flick({-1, 0});
    EXPECT_FALSE(blades->InHand(2));
    // Blade 1 still flies right after the flick to the left, so the second throw acted on blade 2
    // alone.
    EXPECT_GT(blades->bl_1->velocity().x, 0);
    EXPECT_LT(blades->bl_2->velocity().x, 0);
}

TEST_F(BladesTest, AThrownBladeIsCaughtWithinFiveUnitsNoSoonerThan31TicksOut) {
    PastFirstAttackDelay();
    InTheAir();
    Flick({1, 0});
    auto hold = [&] {
        blades->bl_1->SetPosition(blades->bras->position() + eng::Vec2{2, 0});
        blades->bl_1->SetVelocity({});
    };
    // The last pass leaves Count1 at kCatchAfter with the blade still out, so reaching that count
    // is not enough. The catch belongs to the next tick, whereas the boomerang is caught on the
    // very tick that reaches its limit.
    while (blades->Count1 < blade::kCatchAfter) {
        hold();
        Step();
        ASSERT_FALSE(blades->InHand(1)) << blades->Count1;
    }
    hold();
    Step();
    EXPECT_TRUE(blades->InHand(1));
    EXPECT_FALSE(blades->bl_1->GetComponent<game::teleportable>()->enabled());
}

// The gap between the blades and the upper bound for the bolt's length at that gap.
struct SpreadCase {
    float distance;
    float longest;
};

class BladesSpread : public BladesTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(BladesSpread, TheBoltStaysOfModerateLengthHoweverFarApartTheBladesAre) {
    const SpreadCase c = GetParam();
    PastFirstAttackDelay();
    Weightless();
    Flick({1, 0});
    Flick({-1, 0});
    // Two counts past the waiting value of DelayUlt - 1, the point at which the bolt is out. The
    // comparison is exact, so the loop relies on tempo moving in whole counts and passing through
    // this value.
    while (blades->tempo != static_cast<float>(blades->DelayUlt) + 1) {
        // Both far from the arm, inside the walls.
        blades->bl_2->SetPosition({-22, 10});
        // Both blades are put back before every step, as their own motion would change the gap. At
        // a distance of 45 blade 1 stands at x = 23.
        blades->bl_1->SetPosition({-22 + c.distance, 10});
        Step();
    }
    const float d2 = c.distance * c.distance;
    const float length = blades->elec->transform().localScale().x;
    // The length is the squared distance divided by a step that depends on it. At a distance of 45
    // the square is 2025, so a bolt of at most 32 needs a step of at least about 63.3.
    EXPECT_NEAR(length, d2 / blade::LengthStep(d2), 0.05f * length);
    EXPECT_LE(length, c.longest);
    EXPECT_NEAR(blades->elec->transform().localScale().y, blade::kElecHeight, 1e-4f);
    const eng::Vec2 mid{-22 + c.distance * 0.5f, 10};
    EXPECT_LT((eng::Vec2(blades->elec->transform().position()) - mid).Length(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Spreads, BladesSpread,
                         ::testing::Values(SpreadCase{8, 8.1f}, SpreadCase{20, 20.1f}, SpreadCase{45, 32}),
                         [](const auto& info) {
                             // The distance is cut to a whole number, giving d8, d20 and d45. Two
                             // distances with the same whole part would produce the same test
                             // name, which the framework rejects.
                             return "d" + std::to_string(static_cast<int>(info.param.distance));
                         });

}  // namespace
}  // namespace legacy_test

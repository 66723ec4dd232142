// Moving effect parts: the oscillator, the orbit around the owner, the stunning shot, the chain
// link that follows its attach point, and a held weapon thrown out of the hand and snapped back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/kit_fixture.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/move_obj.h"
#include "weapons/kit/new_hinge_joint.h"

namespace {

using Part = kit_test::bp::Part;

class MoverTest : public kit_test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Weightless();
    }
    // The object is left inactive so that a test can fill in the fields first: num, mode and the
    // signs are worked out from them when the mover is switched on and started.
    game::moveObj* Mover(int type, float rotation = 0) {
        auto* o = world->CreateObject("Mover");
        o->transform().SetPosition({0, 30, 0});
        o->transform().SetRotation(rotation);
        o->SetActive(false);
        auto* m = o->AddComponent<game::moveObj>();
        m->Type = type;
        return m;
    }
};

// The starting mode is true when exactly one of two things holds: the mover is turned by 270
// instead of 0, or player2 is set. Both together cancel out, as in the last case.
TEST_F(MoverTest, OscillatorSwingsWithinItsBoundAndStartsByItsSide) {
    struct Case {
        float rotation;
        bool player2;
        bool mode;
    };
    const Case cases[] = {{0, false, false}, {270, false, true}, {0, true, true}, {270, true, false}};
    for (const Case& c : cases) {
        // Adding 1000 marks the player2 cases in the trace, so 1270 is a turn of 270 for player 2.
        SCOPED_TRACE(c.rotation + (c.player2 ? 1000 : 0));
        auto* m = Mover(0, c.rotation);
        m->MAXNUM = 10;
        m->acc = 1;
        m->player2 = c.player2;
        m->gameObject()->SetActive(true);
        world->Frame(0);
        // It starts at half of MAXNUM, 10 / 2 = 5.
        EXPECT_FLOAT_EQ(m->num, 5);
        EXPECT_EQ(m->mode, c.mode);
        float lo = 0, hi = 0;
        const eng::Vec2 start = m->transform().position();
        for (int i = 0; i < 100; ++i) {
            const eng::Vec2 before = m->transform().position();
            Step();
            lo = std::min(lo, m->num);
            hi = std::max(hi, m->num);
            // Each tick it moves by num x the step along its own up axis.
            const eng::Vec2 moved = eng::Vec2(m->transform().position()) - before;
            EXPECT_NEAR(eng::Vec2::Dot(moved, m->transform().up()), m->num * 0.02f, 1e-3f);
        }
        // The swing turns back once num has gone past MAXNUM, so the extremes are one acc beyond
        // it: 10 + 1 = 11 on either side.
        EXPECT_FLOAT_EQ(hi, 11);
        EXPECT_FLOAT_EQ(lo, -11);
        EXPECT_LT((eng::Vec2(m->transform().position()) - start).Length(), 5);
    }
}

// A start angle above 180 flips the signs of both num and acc, so the speed grows away from zero
// in either case. It is held at 40: without a bound, 12 plus 21 ticks of 5 would be 117.
TEST_F(MoverTest, OrbitRidesWithTheOwnerAndItsSpeedIsBounded) {
    auto owner = Spawn({0, 30}, 0, 0);
    auto* eff = world->CreateObject("Holder")->AddComponent<game::Effect>();
    eff->Init(nullptr, owner.pd, 0);
    for (float rotation : {0.0f, 200.0f}) {
        SCOPED_TRACE(rotation);
        auto* m = Mover(1, rotation);
        m->MAXNUM = 12;
        m->acc = 5;
        m->eff = eff;
        m->rb = FloatingBody(m->gameObject(), {4, 30});
        m->transform().SetRotation(rotation);
        m->gameObject()->SetActive(true);
        world->Frame(0);
        const float sign = rotation > 180 ? -1.0f : 1.0f;
        EXPECT_FLOAT_EQ(m->num, 12 * sign);
        EXPECT_FLOAT_EQ(m->acc, 5 * sign);
        const float before = m->transform().rotation();
        owner.Body(Part::kPelvis)->SetVelocity({3, 0});
        Step();
        EXPECT_EQ(m->rbCentre, owner.pd->AvanceCorps);
        // The turn in the first tick is 12 degrees in the same direction for both signs of num.
        EXPECT_NEAR(eng::math::DeltaAngle(before, m->transform().rotation()), 12, 1e-3f);
        Step(20);
        EXPECT_FLOAT_EQ(m->num, 40 * sign);
    }
}

// The stun grows with the size of num but stays between 1.5 and 5 seconds: 0 still gives the lower
// bound and -200 is cut to the upper one.
TEST_F(MoverTest, StunningShotStunsByItsSpeedWithinBounds) {
    struct Case {
        float num;
        float seconds;
    };
    const Case cases[] = {{0, 1.5f}, {-44, 4}, {-200, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        auto target = Spawn(game::test_arena::kSpawn, 1, 1);
        auto* burst = world->CreateObject("Burst");
        auto* m = Mover(2);
        burst->transform().SetParent(&m->transform());
        burst->SetActive(false);
        m->expl = burst;
        m->gameObject()->SetActive(true);
        world->Frame(0);
        // Starting the mover detaches the burst. As a child it would vanish together with the
        // shot, which puts itself away on contact.
        EXPECT_EQ(burst->transform().parent(), nullptr);
        // Set after the frame, because starting the mover sets num to 0.
        m->num = c.num;
        m->OnTriggerEnter2D(*target.Collider(Part::kHead));
        EXPECT_TRUE(target.hp->stun);
        EXPECT_FALSE(m->gameObject()->activeSelf());
        EXPECT_TRUE(burst->activeSelf());
        // Rounded, not cut off, since the float quotient may fall just below the whole number: 1.5
        // / 0.02 must give 75. The checks then look one tick before and one tick after that.
        const int ticks = static_cast<int>(std::lround(c.seconds / 0.02f));
        Step(ticks - 1);
        EXPECT_TRUE(target.hp->stun);
        Step(2);
        EXPECT_FALSE(target.hp->stun);
        world->Destroy(target.root);
    }
}

// Each tick moves the shot first and speeds it up after, so three ticks leave num at -6 although
// the distance adds up only 0, -2 and -4.
TEST_F(MoverTest, StunningShotSpeedsUpAlongItsAxisFromRest) {
    auto* m = Mover(2, 90);
    m->acc = 2;
    m->gameObject()->SetActive(true);
    world->Frame(0);
    EXPECT_FLOAT_EQ(m->num, 0);
    Step(3);
    EXPECT_FLOAT_EQ(m->num, -6);
    // Moved 0 + -2 + -4 (x the step) along its own up axis, which points to -x.
    EXPECT_NEAR(m->transform().position().x, 6 * 0.02f, 1e-4f);
}

// One link hangs 4 units to the right of its attach point, with the previous link's body one unit
// above that point. The scene is made once per test, so the cases have to put the moving bodies
// back themselves.
class LinkTest : public kit_test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Weightless();
        attach = world->CreateObject("Attach");
        attach->transform().SetPosition({0, 30, 0});
        prev = FloatingBody(world->CreateObject("Prev"), {0, 31});
        marker = world->CreateObject("Marker");
        auto* o = world->CreateObject("Link");
        self = FloatingBody(o, {4, 30});
        link = o->AddComponent<game::newHingeJoint>();
        link->posAttach = &attach->transform();
        link->prevRb = prev;
        link->b = &marker->transform();
        link->minDist = 4;
        link->speedRat = 10;
        link->force = 3;
        world->Frame(0);
    }
    eng::GameObject* attach = nullptr;
    eng::GameObject* marker = nullptr;
    eng::Rigidbody2D* prev = nullptr;
    eng::Rigidbody2D* self = nullptr;
    game::newHingeJoint* link = nullptr;
};

// Distance decides what the link does: at 4 units it is pulled in, at 1 it takes over the previous
// link's velocity, and at 1.9 it is left alone. The pull is 4 x 10 x 0.02 = 0.8 per unit of
// distance, so -4 gives -3.2.
TEST_F(LinkTest, LinkIsPulledInPushedSidewaysOrCarriedByThePreviousLink) {
    struct Case {
        const char* what;
        eng::Vec2 at;
        bool touched;
        eng::Vec2 velocity;
    };
    // Far: (attach - link) x minDist x speedRat x step = (-4, 0) x 0.8, plus the previous link's
    // side (its -right turned a quarter: down, as it stands upright) x force. Close in: the
    // previous link's velocity. In between: left as it was (zero).
    const Case cases[] = {
        {"far", {4, 30}, false, {-3.2f, -3}},
        {"far, just touched", {4, 30}, true, {-3.2f, 0}},
        {"close", {1, 30}, false, {2, 0}},
        {"at rest distance", {1.9f, 30}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        self->SetPosition(c.at);
        self->SetVelocity({});
        prev->SetPosition({0, 31});
        prev->SetVelocity({2, 0});
        // The link is shared by the cases, so a countdown left by the touched one would withhold
        // the sideways push in the next.
        link->timeCol = 0;
        if (c.touched) link->OnCollisionEnter2D(eng::Collision2D{});
        Step();
        EXPECT_NEAR(self->velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(self->velocity().y, c.velocity.y, 1e-3f);
        // It points away from the attach point (which lies along -x): a quarter turn.
        EXPECT_NEAR(eng::math::DeltaAngle(self->transform().rotation(), 90), 0, 0.5f);
        // The marker is kept one unit below the previous link, which has itself moved during the
        // step, so its current position is used.
        EXPECT_NEAR(marker->transform().position().y, prev->position().y - 1, 0.1f);
        // A touch starts a countdown that stands at 9 after one step; while it runs, the sideways
        // push is left out and the pull goes on.
        EXPECT_EQ(link->timeCol, c.touched ? 9 : 0);
    }
}

TEST_F(LinkTest, LinkWithoutAttachPointSaysSoOnce) {
    link->posAttach = nullptr;
    Step(5);
    EXPECT_EQ(kit_test::LogLinesWith("no attach point"), 1);
}

// A held weapon thrown and snapped back, wherever and however fast it flew.
class HandTest : public kit_test::KitTest {};

// OutOfHand lets go of the hinge, clears the weapon's motion and then applies the impulse.
// BackOnHand puts the weapon at the hand's place and angle and switches the hinge on again.
TEST_F(HandTest, AThrownWeaponLeavesStoppedThenPushedAndComesBackOnTheHandsHinge) {
    struct Case {
        const char* what;
        eng::Vec2 impulse;
        eng::Vec2 off;  // where it is when snapped back, from the hand
        float spin;
    };
    const Case cases[] = {
        {"thrown right, back from far", {6, 0}, {25, 12}, 900},
        {"thrown up, back from close", {0, 3}, {1, 2}, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs again so that the second case does not meet the fighter and weapon of the
        // first.
        SetUp();
        Weightless();
        const kit_test::Fighter f = Spawn({0, 10}, 0, 0);
        eng::GameObject* weapon = Arm(f, "Sword", 0)->gameObject();
        Step();
        auto* rb = weapon->GetComponent<eng::Rigidbody2D>();
        auto* grip = weapon->GetComponent<eng::HingeJoint2D>();
        // Motion left over from the hand: if it were not cleared, it would show up in the velocity
        // checked below, which must be the impulse divided by the mass.
        rb->SetVelocity({-20, 7});
        rb->SetAngularVelocity(500);
        game::kit::OutOfHand(*rb, grip, c.impulse);
        EXPECT_FALSE(grip->enabled());
        EXPECT_NEAR((rb->velocity() - c.impulse / rb->mass()).Length(), 0, 1e-3f) << "stopped, then pushed";
        EXPECT_FLOAT_EQ(rb->angularVelocity(), 0);

        const eng::Rigidbody2D& hand = *f.pd->mainsR[0];
        rb->SetPosition(hand.position() + c.off);
        rb->SetAngularVelocity(c.spin);
        game::kit::BackOnHand(*rb, grip, hand);
        EXPECT_TRUE(grip->enabled());
        EXPECT_NEAR((rb->position() - hand.position()).Length(), 0, 1e-3f);
        EXPECT_NEAR(eng::math::DeltaAngle(rb->rotation(), hand.rotation()), 0, 1e-3f)
            << "at the hand's angle";
        // The check before this step shows where the weapon was put; the one after it shows that
        // the hinge holds it in spite of the spin it came with.
        Step();
        EXPECT_LT((rb->position() - hand.position()).Length(), 0.3f) << "held there by the hinge";
    }
}

}  // namespace

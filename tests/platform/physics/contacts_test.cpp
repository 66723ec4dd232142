// Contacts and triggers: order, normals, relative velocity, receivers, layer changes and
// changes made from inside the callbacks.
#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, EnterStayExitWithNormalsTowardsEachReceiver) {
    GameObject* ground = Wall("ground", {0, -0.5f}, {20, 1});
    GameObject* ball = Ball("ball", {0, 0.6f});
    auto* gl = ground->AddComponent<ContactLog>();
    auto* bl = ball->AddComponent<ContactLog>();
    Settle();
    Step(20);
    ASSERT_EQ(bl->Count("enter:ground"), 1);
    EXPECT_EQ(gl->Count("enter:ball"), 1);
    EXPECT_EQ(bl->events.front(), "enter:ground");
    EXPECT_GT(bl->Count("stay:ground"), 5);

    const Collision2D& e = bl->enters.front();
    ASSERT_GE(e.contactCount(), 1);
    EXPECT_EQ(e.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(e.collider, ground->GetComponent<Collider2D>());
    EXPECT_NEAR(e.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground up to the ball
    EXPECT_NEAR(gl->enters.front().GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(e.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_GT(e.relativeVelocity.y, 0.0f);  // the ground's velocity minus the falling ball's
    EXPECT_NEAR(gl->enters.front().relativeVelocity.y, -e.relativeVelocity.y, 1e-5f);

    Body(ball)->SetPosition({0, 5});
    Step();
    EXPECT_EQ(bl->Count("exit:ground"), 1);
    EXPECT_EQ(gl->Count("exit:ball"), 1);
}

struct ImpactCase {
    float speed;
    bool hard;  // above the 5 units/s threshold a game would use for a heavy hit
};

class ImpactTest : public PhysicsFixture, public ::testing::WithParamInterface<ImpactCase> {};

// The relative velocity is the one before the solver stops the bodies.
TEST_P(ImpactTest, RelativeVelocityIsCapturedAtTheBeginOfTheContact) {
    Physics2D::SetGravity({0, 0});
    Wall("ground", {0, -0.5f}, {20, 1});
    GameObject* ball = Ball("ball", {0, 0.55f});
    auto* log = ball->AddComponent<ContactLog>();
    Settle();
    Body(ball)->SetVelocity({0, -GetParam().speed});
    Step(3);
    ASSERT_EQ(log->enters.size(), 1u);
    float v = log->enters.front().relativeVelocity.Length();
    EXPECT_NEAR(v, GetParam().speed, 0.01f);
    EXPECT_EQ(v > 5.0f, GetParam().hard);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ImpactTest,
                         ::testing::Values(ImpactCase{4.5f, false}, ImpactCase{5.5f, true},
                                           ImpactCase{40, true}));

TEST_F(ContactTest, TriggersReportEnterStayExitAndNoCollision) {
    Physics2D::SetGravity({0, 0});
    GameObject* zone = Wall("zone", {0, 0}, {2, 2});
    zone->GetComponent<Collider2D>()->SetTrigger(true);
    auto* zl = zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {-3, 0}, 0.25f);
    auto* bl = ball->AddComponent<ContactLog>();
    Settle();
    Body(ball)->SetVelocity({10, 0});
    Step(60);
    EXPECT_EQ(zl->Count("tenter:ball"), 1);
    EXPECT_EQ(bl->Count("tenter:zone"), 1);
    EXPECT_GT(zl->Count("tstay:ball"), 3);
    EXPECT_EQ(zl->Count("texit:ball"), 1);
    EXPECT_EQ(bl->Count("enter:zone"), 0);
    EXPECT_NEAR(Body(ball)->velocity().x, 10.0f, 1e-3f);  // passed through untouched
}

// A collider on a child object reports to its own object and to its body's object.
TEST_F(ContactTest, BothTheCollidersObjectAndTheBodysObjectReceive) {
    Wall("ground", {0, -0.5f}, {20, 1});
    GameObject* body = Make("fighter", {0, 1});
    body->AddComponent<Rigidbody2D>();
    auto* bodyLog = body->AddComponent<ContactLog>();
    GameObject* foot = Make("foot", {0, 0.3f}, 0, body);
    foot->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* footLog = foot->AddComponent<ContactLog>();
    Settle();
    Step(30);
    EXPECT_EQ(bodyLog->Count("enter:ground"), 1);
    EXPECT_EQ(footLog->Count("enter:ground"), 1);
    EXPECT_EQ(footLog->enters.front().otherCollider, foot->GetComponent<Collider2D>());
}

// A pair that goes on touching is told to whoever listens on either side, and only there: on
// the body's object, on the child carrying the collider, on the ground.
TEST_F(ContactTest, StaysReachTheListenerWhereverItSits) {
    enum class At { Body, Foot, Ground };
    for (At at : {At::Body, At::Foot, At::Ground}) {
        SetUp();
        GameObject* ground = Wall("ground", {0, -0.5f}, {20, 1});
        GameObject* body = Make("fighter", {0, 1});
        body->AddComponent<Rigidbody2D>();
        GameObject* foot = Make("foot", {0, 0.3f}, 0, body);
        foot->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        auto* log = (at == At::Body ? body : at == At::Foot ? foot : ground)->AddComponent<ContactLog>();
        Settle();
        Step(30);
        const std::string other = at == At::Ground ? "stay:foot" : "stay:ground";
        EXPECT_EQ(log->Count(at == At::Ground ? "enter:foot" : "enter:ground"), 1) << static_cast<int>(at);
        EXPECT_GT(log->Count(other), 20) << static_cast<int>(at);
    }
}

// Callbacks run after the step, with the world unlocked: they may create, destroy and change
// anything, and records naming destroyed colliders are dropped.
TEST_F(ContactTest, CallbacksMayChangeTheWorld) {
    GameObject* ground = Wall("ground", {0, -0.5f}, {20, 1});
    GameObject* a = Ball("a", {-2, 0.6f});
    GameObject* b = Ball("b", {2, 0.6f});
    auto* gl = ground->AddComponent<ContactLog>();
    int spawned = 0;
    gl->onEnter = [&](const Collision2D& c) {
        if (c.gameObject == a) {
            world->Destroy(c.collider);              // its collider now
            Body(b)->SetBodyType(BodyType::Static);  // another body, mid-delivery
            b->SetLayer(3);
            GameObject* s = Ball("spawn" + std::to_string(spawned++), {0, 3});
            s->AddComponent<HingeJoint2D>()->SetConnectedBody(Body(b));
        }
        if (c.gameObject == b) world->Destroy(b);
    };
    auto* al = a->AddComponent<ContactLog>();
    al->onEnter = [&](const Collision2D&) { world->Destroy(Body(a)); };
    Settle();
    Step(30);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(a->GetComponent<Collider2D>(), nullptr);
    EXPECT_TRUE(std::isfinite(world->Find("spawn0")->transform().position().y));
    Step(30);
    EXPECT_GE(physics->bodyCount(), 2u);
}

// Changing a layer re-filters: a pair the matrix forbids stops touching.
TEST_F(ContactTest, LayerSwapEndsAContactTheMatrixForbids) {
    PhysicsLayers::SetCollide(8, 0, false);
    Wall("ground", {0, -0.5f}, {20, 1});
    GameObject* box = Box("box", {0, 0.5f});
    auto* log = box->AddComponent<ContactLog>();
    Settle();
    Step(10);
    ASSERT_EQ(log->Count("enter:ground"), 1);
    box->SetLayer(8);
    Step(2);
    EXPECT_EQ(log->Count("exit:ground"), 1);
    Step(20);
    EXPECT_LT(Body(box)->position().y, 0.0f);  // falls through the ground
    box->SetLayer(0);
    EXPECT_TRUE(PhysicsLayers::Collide(0, 0));
    EXPECT_FALSE(PhysicsLayers::Collide(0, 8));
    EXPECT_EQ(PhysicsLayers::MaskOf(8) & 1u, 0u);
}

TEST_F(ContactTest, TouchingQueriesFollowTheContacts) {
    GameObject* ground = Wall("ground", {0, -0.5f}, {20, 1}, 5);
    GameObject* box = Box("box", {0, 0.5f});
    Settle();
    Step(5);
    auto* gc = ground->GetComponent<Collider2D>();
    auto* bc = box->GetComponent<Collider2D>();
    EXPECT_TRUE(bc->IsTouching(*gc));
    EXPECT_TRUE(gc->IsTouching(*bc));
    EXPECT_TRUE(Body(box)->IsTouching(*gc));
    EXPECT_TRUE(bc->IsTouchingLayers(1u << 5));
    EXPECT_FALSE(bc->IsTouchingLayers(1u << 6));
    Body(box)->SetPosition({0, 5});
    Step();
    EXPECT_FALSE(bc->IsTouching(*gc));
}

TEST_F(ContactTest, IgnoredPairsDoNotTouch) {
    GameObject* ground = Wall("ground", {0, -0.5f}, {20, 1});
    GameObject* box = Box("box", {0, 0.5f});
    Settle();
    Physics2D::IgnoreCollision(*ground->GetComponent<Collider2D>(), *box->GetComponent<Collider2D>());
    Step(20);
    EXPECT_LT(Body(box)->position().y, 0.0f);
}

}  // namespace
}  // namespace physics_test

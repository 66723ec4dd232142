// Bodies: units, moves, speed, constraints, transform sync, run-time switches and scale.
#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

// Checks how bodies answer forces, moves, transform writes and setting changes, by stepping a
// small world and comparing the results with hand-computed values. A typical case creates objects,
// lets them settle, changes something, steps and reads back; effects that must be immediate are
// read with no step between. Expected numbers rest on kDt, the length of one step in seconds, so
// 50 steps make a second. The last test builds its own worlds without the fixture, because it
// compares two complete runs.
constexpr float kDt = 0.02f;

using BodyTest = PhysicsFixture;

// Forces and impulses are in game units: a 1x1 box of density 1 weighs 1 kg.
TEST_F(BodyTest, ForcesImpulsesAndTorquesActInGameUnits) {
    Physics2D::SetGravity({0, 0});
    GameObject* o = Box("box", {0, 0});
    Settle();
    Rigidbody2D* rb = Body(o);
    EXPECT_NEAR(rb->mass(), 1.0f, 1e-4f);
    EXPECT_NEAR(rb->inertia(), 1.0f / 6.0f, 1e-3f);  // m (w^2 + h^2) / 12

    // A plain force acts during the next step, so it is read after one: 10 * 0.02 / 1 = 0.2
    // units/s.
    rb->AddForce({10, 0});  // over one step: dv = F dt / m
    Step();
    EXPECT_NEAR(rb->velocity().x, 10 * kDt, 1e-4f);

    // Clearing the 0.2 left by the force isolates the impulse, which changes the velocity at once:
    // 3 / 1 = 3, with no step taken.
    rb->SetVelocity({});
    rb->AddForce({0, 3}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().y, 3.0f, 1e-4f);

    rb->SetVelocity({});
    rb->AddTorque(1.0f / 6.0f, ForceMode::Impulse);  // dw = J / I = 1 rad/s
    EXPECT_NEAR(rb->angularVelocity(), 57.2958f, 1e-2f);

    // A force in the body's own axes turns with the body.
    rb->SetAngularVelocity(0);
    rb->SetVelocity({});
    // At 90 degrees the body's +x axis points along world +y, so the same force of 10 now gives
    // 0.2 units/s upwards.
    rb->SetRotation(90);
    rb->AddRelativeForce({10, 0});
    Step();
    EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 10 * kDt, 1e-4f);
}

TEST_F(BodyTest, GravityIsInUnitsPerSecondSquared) {
    GameObject* o = Ball("ball", {0, 10});
    Settle();
    Step(50);  // one second
    EXPECT_NEAR(Body(o)->velocity().y, -9.81f, 0.01f);
    EXPECT_NEAR(o->transform().position().y, Body(o)->position().y, 1e-5f);
}

// Box2D caps a step at 2 m: at 0.5 m per unit and 50 steps a second that is 200 units/s.
TEST_F(BodyTest, TwoHundredUnitsPerSecondSurvivesAStep) {
    Physics2D::SetGravity({0, 0});
    GameObject* o = Ball("fast", {0, 0});
    Settle();
    Body(o)->SetVelocity({200, 0});
    // One step covers 200 * 0.02 = 4 units, which is 2 m and so right at the cap.
    Step();
    EXPECT_NEAR(Body(o)->velocity().x, 200.0f, 0.01f);
    EXPECT_NEAR(o->transform().position().x, 4.0f, 1e-3f);
}

struct MoveCase {
    BodyType type;
    float gravityScale;
    float drag;
};

class MoveTest : public PhysicsFixture, public ::testing::WithParamInterface<MoveCase> {};

// A move lands exactly on its target whatever gravity and damping would have done, and the
// body keeps the velocity it had before the move.
TEST_P(MoveTest, LandsOnTargetAndKeepsItsVelocity) {
    const MoveCase c = GetParam();
    GameObject* o = Box("mover", {0, 0}, {1, 1}, c.type);
    Rigidbody2D* rb = Body(o);
    rb->SetGravityScale(c.gravityScale);
    rb->SetDrag(c.drag);
    rb->SetAngularDrag(c.drag);
    Settle();
    rb->SetVelocity({1, 0});
    rb->MovePosition({2, 3});
    rb->MoveRotation(30);
    Step();
    EXPECT_NEAR(rb->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rb->position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-2f);
    EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(o->transform().rotation(), 30.0f, 1e-2f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    // With gravity scale 3, an ordinary step would add 3 * -9.81 * 0.02, about -0.59 units/s. Zero
    // here means that neither gravity nor the speed needed to reach the target is left over.
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    KindGravityDamping, MoveTest,
    ::testing::Values(MoveCase{BodyType::Kinematic, 1, 0}, MoveCase{BodyType::Kinematic, 1, 5},
                      MoveCase{BodyType::Dynamic, 0, 0}, MoveCase{BodyType::Dynamic, 1, 0},
                      MoveCase{BodyType::Dynamic, 0, 5}, MoveCase{BodyType::Dynamic, 3, 5}));

TEST_F(BodyTest, TheLaterMoveOfAStepWins) {
    GameObject* o = Box("mover", {0, 0}, {1, 1}, BodyType::Kinematic);
    Settle();
    Body(o)->MovePosition({5, 0});
    // A second request replaces the first and does not add to it: the sum would be x = 4, the
    // expected result is x = -1. Position and rotation each keep their own latest request.
    Body(o)->MovePosition({-1, 2});
    Body(o)->MoveRotation(80);
    Body(o)->MoveRotation(-20);
    Step();
    EXPECT_NEAR(Body(o)->position().x, -1.0f, 1e-3f);
    EXPECT_NEAR(Body(o)->position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(Body(o)->rotation(), -20.0f, 1e-2f);
}

TEST_F(BodyTest, AMoveIntoAWallStopsAtTheWall) {
    Physics2D::SetGravity({0, 0});
    Wall("wall", {3, 0}, {1, 4});  // left face at x = 2.5
    GameObject* o = Box("mover", {0, 0});
    Settle();
    // The target lies beyond the wall, which spans x = 2.5 to 3.5, so a plain jump would skip it
    // within one step. The body has to be stopped on the way, with its centre near 2.5 - 0.5 = 2.
    Body(o)->MovePosition({6, 0});
    Step();
    EXPECT_LT(Body(o)->position().x, 2.0f + 0.05f);  // the box's right face stays at the wall
    EXPECT_GT(Body(o)->position().x, 1.0f);
}

TEST_F(BodyTest, TransformWrittenBetweenStepsTeleportsTheBody) {
    GameObject* o = Ball("ball", {0, 0});
    Settle();
    Step();
    // The step has to carry this pose into the body rather than write the body's old pose over it.
    o->transform().SetPosition(Vec3(10, 20, 0));
    o->transform().SetRotation(45);
    Step();
    EXPECT_NEAR(Body(o)->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(Body(o)->position().y, 20.0f, 0.05f);
    EXPECT_NEAR(Body(o)->rotation(), 45.0f, 1e-2f);
}

TEST_F(BodyTest, RotationIsUnboundedOnTheBodyAndWrappedOnTheTransform) {
    Physics2D::SetGravity({0, 0});
    GameObject* o = Ball("spinner", {0, 0});
    Settle();
    Body(o)->SetAngularVelocity(360);
    Body(o)->SetAngularDrag(0);
    Step(75);  // 1.5 s
    // The body counts full turns: 360 * 1.5 = 540. The transform holds the same direction with a
    // whole turn removed, 540 - 360 = 180.
    EXPECT_NEAR(Body(o)->rotation(), 540.0f, 0.5f);
    EXPECT_NEAR(o->transform().rotation(), 180.0f, 0.5f);
}

TEST_F(BodyTest, ChildBodiesFollowTheirParentsPose) {
    // The parent is written first, so the child's world pose is its own body's.
    Physics2D::SetGravity({0, 0});
    GameObject* parent = Ball("parent", {0, 0});
    GameObject* child = Make("child", {2, 0}, 0, parent);
    child->AddComponent<Rigidbody2D>();
    child->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Settle();
    Body(parent)->SetVelocity({10, 0});
    Body(child)->SetVelocity({0, 10});
    Step(5);
    // Five steps last 0.1 s, so each body travels 1 unit, the parent along x and the child along
    // y. The child's body keeps x = 2; with the parent's shift added on top, its transform would
    // read 3.
    EXPECT_NEAR(child->transform().position().x, Body(child)->position().x, 1e-3f);
    EXPECT_NEAR(child->transform().position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(parent->transform().position().x, 1.0f, 1e-3f);
}

struct FreezeCase {
    int constraints;
    bool xMoves, yMoves, turns;
};

class FreezeTest : public PhysicsFixture, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesStayPut) {
    const FreezeCase c = GetParam();
    GameObject* o = Box("frozen", {0, 5});
    Settle();
    Rigidbody2D* rb = Body(o);
    rb->SetConstraints(c.constraints);
    // The y motion comes from gravity, not from a set speed. Over 0.5 s, 3 units/s gives 1.5 units
    // in x and gravity gives more than 1 unit in y, both well above the 0.1 threshold.
    rb->SetVelocity({3, 0});
    rb->SetAngularVelocity(90);
    Step(25);
    EXPECT_EQ(std::fabs(rb->position().x) > 0.1f, c.xMoves);
    EXPECT_EQ(std::fabs(rb->position().y - 5) > 0.1f, c.yMoves);
    EXPECT_EQ(std::fabs(rb->rotation()) > 1.0f, c.turns);
}

INSTANTIATE_TEST_SUITE_P(Constraints, FreezeTest,
                         ::testing::Values(FreezeCase{FreezeNone, true, true, true},
                                           FreezeCase{FreezePositionX, false, true, true},
                                           FreezeCase{FreezePositionY, true, false, true},
                                           FreezeCase{FreezeRotation, true, true, false},
                                           FreezeCase{FreezePosition, false, false, true},
                                           FreezeCase{FreezeAll, false, false, false}));

TEST_F(BodyTest, TypeAndSimulationSwitchAtRunTime) {
    Wall("ground", {0, -0.5f}, {20, 1});
    GameObject* o = Box("box", {0, 5});
    Settle();
    Rigidbody2D* rb = Body(o);
    rb->SetBodyType(BodyType::Static);
    Step(10);
    EXPECT_NEAR(rb->position().y, 5.0f, 1e-4f);
    rb->MovePosition({3, 5});  // a static body is not moved by moves
    Step(1);
    EXPECT_NEAR(rb->position().x, 0.0f, 1e-4f);
    rb->SetBodyType(BodyType::Dynamic);
    Step(10);
    EXPECT_LT(rb->position().y, 5.0f);

    float y = rb->position().y;
    rb->SetSimulated(false);
    Step(10);
    EXPECT_EQ(rb->position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint(rb->position()), nullptr);  // out of the world
    rb->SetSimulated(true);
    // Two seconds are enough to fall less than 4.5 units and come to rest. The ground's top is at
    // y = 0, so the 1x1 box ends with its centre at 0.5.
    Step(100);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);  // resting on the ground
}

// An explicit mass survives shape changes from scale, SetType and collider edits.
TEST_F(BodyTest, ExplicitMassSurvivesScaleTypeAndShapeChanges) {
    GameObject* o = Box("box", {0, 0});
    Settle();
    Rigidbody2D* rb = Body(o);
    rb->SetMass(3);
    Step();
    o->transform().SetLocalScale({2, 2, 1});
    Step();
    // By density the 2x2 box would weigh 4, so 3 shows that the new shape did not replace the
    // explicit mass.
    EXPECT_NEAR(rb->mass(), 3.0f, 1e-4f);
    EXPECT_NEAR(o->GetComponent<BoxCollider2D>()->bounds().size().x, 2.0f, 0.05f);
    o->transform().SetLocalScale({0, 0, 1});  // never a 0x0 box
    Step();
    EXPECT_NEAR(rb->mass(), 3.0f, 1e-4f);
    EXPECT_GT(o->GetComponent<BoxCollider2D>()->bounds().size().x, 0.0f);
    // Box2D recomputes mass data when a body's type changes, so the explicit value has to outlast
    // the round trip through kinematic.
    rb->SetBodyType(BodyType::Kinematic);
    rb->SetBodyType(BodyType::Dynamic);
    o->GetComponent<BoxCollider2D>()->SetSize({4, 4});
    o->AddComponent<CircleCollider2D>()->SetRadius(2);
    Step();
    EXPECT_NEAR(rb->mass(), 3.0f, 1e-4f);
    // Without an explicit mass, the mass follows the shapes.
    GameObject* auto_ = Box("auto", {10, 0});
    Settle();
    auto_->transform().SetLocalScale({2, 2, 1});
    Step();
    EXPECT_NEAR(Body(auto_)->mass(), 4.0f, 0.05f);
}

TEST_F(BodyTest, NonFiniteInputsAreRefusedWithALogLine) {
    GameObject* o = Ball("ball", {0, 0});
    Settle();
    Rigidbody2D* rb = Body(o);
    rb->AddForce({NAN, 0});
    rb->SetVelocity({0, INFINITY});
    rb->MovePosition({NAN, NAN});
    rb->SetPosition({INFINITY, 0});
    // Forces and moves take effect in a step, so a NaN let through above would reach the pose
    // here.
    Step();
    EXPECT_TRUE(std::isfinite(rb->position().x));
    EXPECT_TRUE(std::isfinite(rb->velocity().y));
    EXPECT_EQ(Log::CountOf("Rigidbody2D.AddForce refused: a value is not a finite number"), 1u);
    EXPECT_GE(Log::Count(), 4u);
}

TEST_F(BodyTest, ColliderOnAChildJoinsTheParentsBody) {
    GameObject* o = Ball("body", {0, 0});
    GameObject* child = Make("part", {1, 0}, 0, o);
    auto* c = child->AddComponent<BoxCollider2D>();
    Settle();
    EXPECT_EQ(c->attachedRigidbody(), Body(o));
    float m = Body(o)->mass();
    child->SetActive(false);
    // The mass follows as soon as the child's collider leaves or rejoins the body; no step runs
    // between these checks.
    EXPECT_LT(Body(o)->mass(), m);
    child->SetActive(true);
    EXPECT_NEAR(Body(o)->mass(), m, 1e-4f);
    // The body going away leaves the collider static, where it was.
    o->GetComponent<Rigidbody2D>()->SetEnabled(false);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), c);
}

// The same scene built twice gives the same result, bit for bit.
TEST(PhysicsDeterminism, SameSceneSameResult) {
    auto run = [] {
        World w;
        w.AddSystem<PhysicsWorld>();
        GameObject* ground = w.CreateObject("ground");
        ground->transform().SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
        Rigidbody2D* previous = nullptr;
        for (int i = 0; i < 8; ++i) {
            GameObject* o = w.CreateObject("part");
            o->transform().SetPosition(
                Vec3(0.3f * static_cast<float>(i), 1.0f + 0.9f * static_cast<float>(i), 0));
            o->transform().SetRotation(17.0f * static_cast<float>(i));
            auto* rb = o->AddComponent<Rigidbody2D>();
            if (i % 2)
                o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
            else
                o->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.5f});
            // Parts 3 and 6 are hinged to the part made just before them; part 0 has no
            // predecessor. Odd parts are round and even ones are boxes, so the pile mixes shapes,
            // contacts and joints.
            if (previous && i % 3 == 0) o->AddComponent<HingeJoint2D>()->SetConnectedBody(previous);
            previous = rb;
        }
        w.RunFixedFrames(200);
        std::vector<float> out;
        w.ForEachObject([&](GameObject& o) {
            out.push_back(o.transform().position().x);
            out.push_back(o.transform().position().y);
            out.push_back(o.transform().rotation());
        });
        return out;
    };
    // The vectors are compared without a tolerance, so the smallest drift fails, and so does a
    // NaN, which does not equal itself.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace physics_test

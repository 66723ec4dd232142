// Joints: hinge motors and limits changed at run time, rebuilds, switching off, bad requests.
#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

// Ties bodies together with hinge, fixed and distance joints, changes the joints or their bodies
// between steps, and reads back angles, positions and the number of live joints. Hinge tests on
// the motorised bar start with MakeBar, which also settles the world; the others connect their
// bodies first and settle afterwards. The joint count is checked apart from the component, since a
// component can stay on its object while no joint exists for it in the physics world.
class JointTest : public PhysicsFixture {
  protected:
    // A bar turning about its centre, hinged to the world, driven by a motor.
    GameObject* bar = nullptr;
    HingeJoint2D* hinge = nullptr;
    void MakeBar(float startRotation = 0) {
        Physics2D::SetGravity({0, 0});
        bar = Box("bar", {0, 0}, {2, 0.2f});
        bar->transform().SetRotation(startRotation);
        hinge = bar->AddComponent<HingeJoint2D>();
        hinge->SetMotor({180, 1000});
        hinge->SetUseMotor(true);
        hinge->SetLimits({-10, 10});
        hinge->SetUseLimits(true);
        Settle();
    }
};

TEST_F(JointTest, HingeLimitChangeTakesEffectOnTheNextStep) {
    MakeBar();
    Step(30);
    ASSERT_NEAR(hinge->jointAngle(), 10.0f, 0.5f);
    hinge->SetLimits({-10, 30});
    EXPECT_NEAR(hinge->jointAngle(), 10.0f, 0.5f);
    Step();
    // The motor turns 180 * 0.02 = 3.6 degrees a step, so one step past the old stop at 10 already
    // exceeds 11.
    EXPECT_GT(hinge->jointAngle(), 11.0f);
    Step(30);
    EXPECT_NEAR(hinge->jointAngle(), 30.0f, 0.5f);
    hinge->SetMotor({-180, 1000});
    Step(60);
    EXPECT_NEAR(hinge->jointAngle(), -10.0f, 0.5f);
}

TEST_F(JointTest, ReversedLimitsArePutInOrder) {
    MakeBar();
    hinge->SetLimits({40, 20});
    EXPECT_EQ(hinge->limits().min, 20.0f);
    EXPECT_EQ(hinge->limits().max, 40.0f);
    // Sixty steps allow 216 degrees of travel, so the bar is sure to be pressed against the upper
    // limit, the larger of the two values whatever their order.
    Step(60);
    EXPECT_NEAR(hinge->jointAngle(), 40.0f, 0.5f);
}

// Changing the anchor rebuilds the joint; its reference angle, motor and limits carry over.
TEST_F(JointTest, RebuildKeepsReferenceAngleMotorAndLimits) {
    MakeBar(20);
    Step();
    EXPECT_NEAR(hinge->referenceAngle(), 20.0f, 1e-3f);
    Step(30);
    // The bar stands at 30 degrees now, 10 past its reference of 20. Were the reference taken anew
    // during the rebuild, it would become 30 and the motor would drive the bar on to 40.
    hinge->SetAnchor({0.5f, 0});
    Step();
    EXPECT_NEAR(hinge->referenceAngle(), 20.0f, 1e-3f);
    Step(30);
    EXPECT_NEAR(hinge->jointAngle(), 10.0f, 0.5f);
    EXPECT_NEAR(Body(bar)->rotation(), 30.0f, 0.5f);
    EXPECT_EQ(physics->jointCount(), 1u);
}

TEST_F(JointTest, SwitchedOffJointsLetGoAndComeBack) {
    GameObject* anchor = Box("anchor", {0, 5}, {1, 1}, BodyType::Static);
    GameObject* weight = Box("weight", {0, 3});
    auto* j = weight->AddComponent<FixedJoint2D>();
    j->SetConnectedBody(Body(anchor));
    Settle();
    Step(50);
    EXPECT_NEAR(Body(weight)->position().y, 3.0f, 0.05f);
    j->SetEnabled(false);
    Step(10);
    EXPECT_EQ(physics->jointCount(), 0u);
    EXPECT_LT(Body(weight)->position().y, 2.9f);
    // The weight is still falling from the ten free steps; stopping it first lets the new joint
    // hold the current position without having to absorb that speed.
    Body(weight)->SetVelocity({});
    j->SetEnabled(true);
    float y = Body(weight)->position().y;
    Step(20);
    EXPECT_EQ(physics->jointCount(), 1u);
    EXPECT_NEAR(Body(weight)->position().y, y, 0.05f);  // held where it was switched back on
}

TEST_F(JointTest, AJointBreaksUnderALoadAboveItsBreakForce) {
    GameObject* anchor = Box("anchor", {0, 5}, {1, 1}, BodyType::Static);
    GameObject* weight = Box("weight", {0, 3});  // 1 kg: about 9.8 units of force to hold
    auto* strong = weight->AddComponent<FixedJoint2D>();
    strong->SetConnectedBody(Body(anchor));
    strong->breakForce = 20;
    Settle();
    Step(20);
    EXPECT_EQ(physics->jointCount(), 1u);
    // The load rises from about 9.8 to 5 * 9.81 = 49 units of force, past the limit of 20.
    // Breaking removes the component as well as the joint.
    Body(weight)->SetMass(5);
    Step(5);
    EXPECT_EQ(physics->jointCount(), 0u);
    EXPECT_EQ(weight->GetComponent<FixedJoint2D>(), nullptr);
}

TEST_F(JointTest, DistanceJointKeepsItsLength) {
    GameObject* anchor = Box("anchor", {0, 5}, {1, 1}, BodyType::Static);
    GameObject* weight = Ball("weight", {3, 5}, 0.25f);
    auto* j = weight->AddComponent<DistanceJoint2D>();
    j->SetConnectedBody(Body(anchor));
    Settle();
    Step(100);
    // The length is never set here: it is taken from the starting positions, 3 units apart, and
    // must hold while the weight swings for two seconds.
    EXPECT_NEAR(j->distance, 3.0f, 1e-3f);
    EXPECT_NEAR(Vec2::Distance(Body(weight)->position(), {0, 5}), 3.0f, 0.05f);
}

TEST_F(JointTest, AJointToItsOwnBodyIsRefused) {
    GameObject* o = Box("box", {0, 0});
    auto* j = o->AddComponent<HingeJoint2D>();
    j->SetConnectedBody(Body(o));
    Settle();
    Step();
    EXPECT_EQ(j->connectedBody(), nullptr);
    EXPECT_TRUE(Log::Contains("Joint2D on 'box' refused: it cannot join a body to itself"));
}

TEST_F(JointTest, AJointWhoseConnectedBodyDiedGoesInert) {
    GameObject* a = Box("a", {0, 0});
    GameObject* b = Box("b", {1, 0});
    auto* j = b->AddComponent<HingeJoint2D>();
    j->SetConnectedBody(Body(a));
    Settle();
    Step();
    EXPECT_EQ(physics->jointCount(), 1u);
    world->Destroy(a);
    Step(5);
    EXPECT_EQ(physics->jointCount(), 0u);
    // Unlike a broken joint, this component stays on its object, so its getters must still answer:
    // no body, and an angle of zero.
    EXPECT_EQ(j->connectedBody(), nullptr);
    EXPECT_EQ(j->jointAngle(), 0.0f);
}

}  // namespace
}  // namespace physics_test

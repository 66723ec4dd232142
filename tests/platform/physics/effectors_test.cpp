// Area and point effectors: masks, signs, and run-time changes.
#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

// Places two small balls inside a trigger zone, puts an effector on the zone and reads the push
// from the balls' velocities. Gravity is off and the balls start at rest, so motion along an axis
// comes from the effector. The balls sit on different layers, which lets one mask select one, both
// or neither. Tests add and configure the effector before settling and stepping; its fields are
// plain values that may also be rewritten between steps, and the next step uses them.
class EffectorTest : public PhysicsFixture {
  protected:
    GameObject* zone = nullptr;
    GameObject* inMask = nullptr;   // layer 8
    GameObject* outMask = nullptr;  // layer 9
    void SetUp() override {
        PhysicsFixture::SetUp();
        Physics2D::SetGravity({0, 0});
        zone = Wall("zone", {0, 0}, {6, 6});
        // A solid zone would push out the balls that start inside it; as a trigger it leaves them
        // in place to be acted on.
        zone->GetComponent<Collider2D>()->SetTrigger(true);
        inMask = Ball("in", {1, 0}, 0.25f, 8);
        outMask = Ball("out", {-1, 0}, 0.25f, 9);
    }
};

struct AreaCase {
    float magnitude;
    std::uint32_t mask;
    int inSign, outSign;  // expected sign of the vertical velocity
};

class AreaEffectorTest : public EffectorTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaEffectorTest, PushesOnlyBodiesWhoseLayerIsInTheMask) {
    const AreaCase c = GetParam();
    auto* e = zone->AddComponent<AreaEffector2D>();
    e->forceAngle = 90;
    e->useGlobalAngle = true;
    e->forceMagnitude = c.magnitude;
    e->colliderMask = c.mask;
    Settle();
    Step(10);
    // Speeds within 0.001 of zero count as no push, so rounding noise does not read as a
    // direction.
    auto sign = [](float v) { return v > 1e-3f ? 1 : (v < -1e-3f ? -1 : 0); };
    EXPECT_EQ(sign(Body(inMask)->velocity().y), c.inSign);
    EXPECT_EQ(sign(Body(outMask)->velocity().y), c.outSign);
    EXPECT_NEAR(Body(inMask)->velocity().x, 0, 1e-4f);
}

// A negative magnitude reverses the push. The last two cases cancel it in different ways: an empty
// mask selects no layer, and zero magnitude gives no force even with every mask bit set.
INSTANTIATE_TEST_SUITE_P(MasksAndSigns, AreaEffectorTest,
                         ::testing::Values(AreaCase{10, 1u << 8, 1, 0}, AreaCase{-10, 1u << 8, -1, 0},
                                           AreaCase{10, (1u << 8) | (1u << 9), 1, 1}, AreaCase{10, 0, 0, 0},
                                           AreaCase{0, 0xffffffffu, 0, 0}));

TEST_F(EffectorTest, AreaForceFollowsTheObjectsRotationUnlessGlobal) {
    auto* e = zone->AddComponent<AreaEffector2D>();
    e->forceMagnitude = 5;
    zone->transform().SetRotation(90);  // local angle 0 points up now
    Settle();
    Step(10);
    EXPECT_GT(Body(inMask)->velocity().y, 0.01f);
    EXPECT_NEAR(Body(inMask)->velocity().x, 0, 1e-3f);
}

TEST_F(EffectorTest, MagnitudeAndMaskChangeAtRunTime) {
    auto* e = zone->AddComponent<AreaEffector2D>();
    e->useGlobalAngle = true;
    e->forceMagnitude = 0;
    Settle();
    Step(5);
    EXPECT_EQ(Body(inMask)->velocity().x, 0.0f);
    e->forceMagnitude = 4;
    e->colliderMask = 1u << 9;
    Step(5);
    // The magnitude went up in the same change that took layer 8 out of the mask, so this ball
    // must stay at exactly zero while the other one starts to move.
    EXPECT_EQ(Body(inMask)->velocity().x, 0.0f);
    EXPECT_GT(Body(outMask)->velocity().x, 0.0f);
    e->SetEnabled(false);
    // With the effector off the ball coasts: it keeps the speed it has gained, and nothing adds to
    // it or slows it.
    float v = Body(outMask)->velocity().x;
    Step(5);
    EXPECT_EQ(Body(outMask)->velocity().x, v);
}

struct PointCase {
    float magnitude;
    PointEffector2D::ForceMode mode;
    int sign;  // of the in-mask ball's x velocity (it sits on +x of the source)
};

class PointEffectorTest : public EffectorTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointEffectorTest, RepelsWhenPositiveAttractsWhenNegative) {
    auto* e = zone->AddComponent<PointEffector2D>();
    e->forceMagnitude = GetParam().magnitude;
    e->forceMode = GetParam().mode;
    e->colliderMask = 1u << 8;
    Settle();
    // The run is kept short because a longer pull could carry an attracted ball through the
    // source, after which the sign of its velocity would no longer show the direction of the
    // force.
    Step(10);
    float vx = Body(inMask)->velocity().x;
    EXPECT_EQ(vx > 0 ? 1 : -1, GetParam().sign);
    EXPECT_NEAR(Body(inMask)->velocity().y, 0, 1e-3f);
    EXPECT_EQ(Body(outMask)->velocity().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, PointEffectorTest,
                         ::testing::Values(PointCase{5, PointEffector2D::ForceMode::Constant, 1},
                                           PointCase{-5, PointEffector2D::ForceMode::Constant, -1},
                                           PointCase{5, PointEffector2D::ForceMode::InverseLinear, 1},
                                           PointCase{-5, PointEffector2D::ForceMode::InverseSquared, -1}));

}  // namespace
}  // namespace physics_test

// Standing, walking, crouching, the feet's lifts, arm stun and the ground timer.
#include <cmath>

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

// Test names carry "fighter" so that the fighter's tests can be picked out by name.
using fighter_movement = FighterTest;

using eng::Vec2;

constexpr int kTicksPerSecond = 50;

TEST_F(fighter_movement, StandsTwentySecondsWithoutInput) {
    Fighter f = Spawn();
    float worstTilt = 0;
    float lowestHead = 1e9f;
    for (int t = 0; t < 20 * kTicksPerSecond; ++t) {
        Step();
        worstTilt = std::max(worstTilt, f.TorsoTilt());
        if (t > kTicksPerSecond) lowestHead = std::min(lowestHead, f.Pos(bp::kHead).y);
    }
    EXPECT_LT(worstTilt, 30.0f);
    // Upright, not collapsed: the head stays well above the height of a lying body.
    EXPECT_GT(lowestHead, 2.0f);
    // It bobs on its feet but does not wander off: within a body's height of where it stood.
    EXPECT_NEAR(f.Pos(bp::kChest).x, game::test_arena::kSpawn.x, 4.0f);
}

struct WalkCase {
    const char* name;
    Vec2 aim;
};

class fighter_walk : public FighterTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(fighter_walk, WalksAlongTheAimAtItsSpeedWithoutFalling) {
    const WalkCase& c = GetParam();
    Fighter f = Spawn({0, 0});
    Step(kTicksPerSecond);  // settle on its feet
    f.Aim(c.aim);
    Step(kTicksPerSecond / 2);
    const float x0 = f.Pos(bp::kChest).x;
    int swaps = 0;
    int lastState = f.On<game::Jambe>(bp::kLeg1)->state;
    float worstTilt = 0;
    float lowestHeadOverPelvis = 1e9f;
    const int ticks = 2 * kTicksPerSecond;
    for (int t = 0; t < ticks; ++t) {
        Step();
        worstTilt = std::max(worstTilt, f.TorsoTilt());
        lowestHeadOverPelvis = std::min(lowestHeadOverPelvis, f.Pos(bp::kHead).y - f.Pos(bp::kPelvis).y);
        int s = f.On<game::Jambe>(bp::kLeg1)->state;
        if (s != lastState) ++swaps;
        lastState = s;
    }
    const float pace = (f.Pos(bp::kChest).x - x0) / (ticks / float(kTicksPerSecond));
    EXPECT_NEAR(pace, c.aim.x * f.pd->speed, 0.2f * f.pd->speed);
    // The hips trail the chest and lean, but the fighter never tips over.
    EXPECT_LT(worstTilt, 60.0f);
    EXPECT_GT(lowestHeadOverPelvis, 1.0f);
    // The legs stride in turn rather than dragging along.
    EXPECT_GE(swaps, 4);
}

INSTANTIATE_TEST_SUITE_P(Aims, fighter_walk,
                         ::testing::Values(WalkCase{"Right", {1, 0}}, WalkCase{"Left", {-1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(fighter_movement, PulledDownItCrouchesAndStandsAgain) {
    gm->EnergyShield = false;
    Fighter f = Spawn();
    Step(kTicksPerSecond);
    ASSERT_GT(f.pd->ColTime, 80) << "the feet should have touched the ground just now";

    f.Aim({0, -1});
    Step();
    EXPECT_TRUE(f.pd->GoDown);
    EXPECT_FALSE(f.pd->GoUp);
    EXPECT_FLOAT_EQ(f.pd->corp->limits().min, -90);
    EXPECT_FLOAT_EQ(f.pd->corp->limits().max, 90);
    for (auto* j : {f.pd->jambesJ1, f.pd->jambesJ2}) {
        EXPECT_FLOAT_EQ(j->limits().min, -90);
        EXPECT_FLOAT_EQ(j->limits().max, 90);
    }
    EXPECT_FALSE(f.pd->corps[0]->enabled());
    EXPECT_TRUE(f.pd->corps[1]->enabled());
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(f.pd->pieds[k]->enabled());
        EXPECT_FALSE(f.pd->pieds[k]->haut);
        EXPECT_FALSE(f.pd->jambes[k]->enabled());
    }
    Step(kTicksPerSecond);
    // Folded: the head has come down toward the ground.
    EXPECT_LT(f.Pos(bp::kHead).y, 2.5f);

    f.Aim({});
    Step();
    EXPECT_TRUE(f.pd->GoUp);
    EXPECT_FLOAT_EQ(f.pd->corp->limits().max, 25);
    EXPECT_FLOAT_EQ(f.pd->jambesJ1->limits().max, 50);
    EXPECT_TRUE(f.pd->corps[0]->enabled());
    Step(3 * kTicksPerSecond);
    EXPECT_LT(f.TorsoTilt(), 30.0f);
    EXPECT_GT(f.Pos(bp::kHead).y, 2.5f);
}

TEST_F(fighter_movement, WithTheEnergyShieldRuleThePulledStickNeverCrouches) {
    gm->EnergyShield = true;
    Fighter f = Spawn();
    Step(kTicksPerSecond);
    f.Aim({0, -1});
    for (int t = 0; t < kTicksPerSecond; ++t) {
        Step();
        ASSERT_FALSE(f.pd->GoDown) << "tick " << t;
    }
}

// Weightless, far from the ground: only the timer set by hand says when the feet touched.
TEST_F(fighter_movement, CrouchNeedsARecentGroundContactAndItsImpulseFiresOncePerTwoSeconds) {
    gm->EnergyShield = false;
    gm->Gravity = false;
    Weightless();
    Fighter f = Spawn(kSky);
    Step(5);

    // A contact more than 20 ticks old: the timer reads 80 when the gesture is checked.
    f.pd->ColTime = 80;
    f.Aim({0, -1});
    f.pd->stunBras = 1000;  // keep the aim from moving the body, so only the impulse acts
    Step();
    EXPECT_FALSE(f.pd->GoDown);

    f.pd->ColTime = 100;
    Step();
    ASSERT_TRUE(f.pd->GoDown);
    EXPECT_TRUE(f.pd->GoDownTime);
    EXPECT_LT(f.Body(bp::kHead)->velocity().y, -5.0f) << "the crouch impulse drives the head down";

    // Stand, let the body come to rest, crouch again within the two seconds: no second impulse.
    f.Aim({});
    Step();
    for (auto* rb : f.root->GetComponentsInChildren<eng::Rigidbody2D>())
        rb->SetVelocity({}), rb->SetAngularVelocity(0);
    f.pd->ColTime = 100;
    f.Aim({0, -1});
    Step();
    ASSERT_TRUE(f.pd->GoDown);
    EXPECT_GT(f.Body(bp::kHead)->velocity().y, -1.0f);

    // Re-armed two seconds after the first impulse.
    Step(2 * kTicksPerSecond);
    EXPECT_FALSE(f.pd->GoDownTime);
}

TEST_F(fighter_movement, ArmStunOfTwentyBlocksMovementForEightTicks) {
    gm->Gravity = false;
    Weightless();
    Fighter f = Spawn(kSky);
    Step(5);
    f.pd->stunBras = 20;
    f.pd->ability = 0.5f;
    f.Aim({1, 0});
    const float stride = f.pd->speed * eng::Time::fixedDeltaTime();
    for (int t = 1; t <= 8; ++t) {
        const float x = f.Pos(bp::kChest).x;
        Step();
        EXPECT_FLOAT_EQ(f.pd->ability, 0.5f) << "tick " << t;
        EXPECT_LT(std::fabs(f.Pos(bp::kChest).x - x), 0.1f * stride) << "tick " << t;
    }
    const float x = f.Pos(bp::kChest).x;
    Step();
    EXPECT_FLOAT_EQ(f.pd->ability, 1.0f);
    // The chest drags the rest of the ragdoll, so it covers only part of its stride at once.
    EXPECT_GT(f.Pos(bp::kChest).x - x, 0.3f * stride) << "moving again in the 9th tick";
}

TEST_F(fighter_movement, WithZeroAimTheFighterIsNotMovedAndAbilityIsKept) {
    gm->Gravity = false;
    Weightless();
    Fighter f = Spawn(kSky);
    Step(5);
    f.pd->ability = 0.25f;
    const Vec2 before = f.Pos(bp::kChest);
    Step(kTicksPerSecond);
    EXPECT_FLOAT_EQ(f.pd->ability, 0.25f);
    // Only the limbs settling: a second of aim would carry it speed units.
    EXPECT_LT(Vec2::Distance(f.Pos(bp::kChest), before), 0.02f * f.pd->speed);
}

struct LiftCase {
    const char* tag;
    int ticks;
    float speed;
};

class fighter_foot_lift : public FighterTest, public ::testing::WithParamInterface<LiftCase> {};

// The foot is told of a contact directly, away from any ground, so no real contact ends the lift.
TEST_P(fighter_foot_lift, LiftsForItsTicksAtItsSpeed) {
    const LiftCase& c = GetParam();
    gm->Gravity = false;
    Weightless();
    Fighter f = Spawn(kSky);
    for (auto* e : f.root->GetComponentsInChildren<game::Equilibre>()) e->SetEnabled(false);
    for (auto* j : f.root->GetComponentsInChildren<game::Jambe>()) j->SetEnabled(false);
    Step(5);
    auto* surface = world->CreateObject("surface");
    surface->SetTag(c.tag);
    eng::Collision2D hit;
    hit.gameObject = surface;
    auto* pied = f.On<game::Pied>(bp::kFoot1);
    pied->OnCollisionEnter2D(hit);
    EXPECT_EQ(f.pd->ColTime, 100);
    EXPECT_FLOAT_EQ(pied->jump.y, c.speed);

    int lifted = 0;
    const float y0 = f.Pos(bp::kPelvis).y;
    float firstRise = 0;
    while (pied->haut && lifted < 500) {
        const float y = f.Pos(bp::kPelvis).y;
        Step();
        if (lifted == 0) firstRise = f.Pos(bp::kPelvis).y - y;
        ++lifted;
    }
    EXPECT_EQ(lifted, c.ticks);
    // The lifted body carries the rest of the ragdoll, so it rises at a part of the speed, more
    // for the faster lift.
    const float dt = eng::Time::fixedDeltaTime();
    EXPECT_GT(firstRise, 0.1f * c.speed * dt);
    EXPECT_LE(firstRise, 1.05f * c.speed * dt);
    EXPECT_GT(f.Pos(bp::kPelvis).y - y0, 0.1f * c.speed * dt * c.ticks);

    pied->haut = true;
    f.pd->ColTime = 3;
    pied->OnCollisionExit2D(hit);
    EXPECT_FALSE(pied->haut);
    EXPECT_EQ(f.pd->ColTime, 100);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, fighter_foot_lift,
                         ::testing::Values(LiftCase{"rebond", 16, 25.0f},
                                           LiftCase{"sol", 101, bp::kPuissanceJump + 5.5f}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(fighter_movement, OtherContactsNeitherLiftNorStartTheGroundTimer) {
    Fighter f = Spawn(kSky);
    auto* wall = world->CreateObject("wall");
    wall->SetTag("mur");
    eng::Collision2D hit;
    hit.gameObject = wall;
    auto* pied = f.On<game::Pied>(bp::kFoot1);
    f.pd->ColTime = 0;
    pied->OnCollisionEnter2D(hit);
    EXPECT_FALSE(pied->haut);
    EXPECT_EQ(f.pd->ColTime, 0);
    pied->haut = true;
    pied->OnCollisionExit2D(hit);
    EXPECT_FALSE(pied->haut);
    EXPECT_EQ(f.pd->ColTime, 0);
}

TEST_F(fighter_movement, BouncyPadThrowsTheFighterHigherThanTheGround) {
    auto peakAfterDrop = [&](float x) {
        Fighter f = Spawn({x, 3});
        float peak = 0;
        bool landed = false;
        for (int t = 0; t < 3 * kTicksPerSecond; ++t) {
            Step();
            if (f.pd->ColTime > 0) landed = true;
            if (landed) peak = std::max(peak, f.Pos(bp::kPelvis).y);
        }
        world->Destroy(f.root);
        Step();
        return peak;
    };
    const float onGround = peakAfterDrop(0);
    const float onPad = peakAfterDrop((game::test_arena::kPadLeft + game::test_arena::kPadRight) / 2);
    EXPECT_GT(onPad, onGround + 1.0f);
}

// A fighter held still on the ground gets no new contact: after 100 ticks its push returns.
TEST_F(fighter_movement, GroundTimerRunsOutAfterAHundredTicksAndTheGravityPushGrowsAgain) {
    gm->Gravity = true;
    Weightless();
    Fighter f = Spawn(kSky);
    Step(5);
    f.pd->ColTime = 100;
    for (int t = 1; t <= 100; ++t) {
        Step();
        ASSERT_EQ(f.pd->DirectionHaut, 1) << "tick " << t;
        ASSERT_FLOAT_EQ(f.pd->GravityForce, 9.81f);
    }
    Step();
    EXPECT_EQ(f.pd->DirectionHaut, 0);
    Step();
    EXPECT_NEAR(f.pd->GravityForce, 9.81f + 0.3f, 1e-4f);
    Step(10);
    EXPECT_NEAR(f.pd->GravityForce, 9.81f + 11 * 0.3f, 1e-3f);
    EXPECT_LT(f.Body(bp::kPelvis)->velocity().y, -0.1f) << "the push pulls the fighter down";
}

TEST_F(fighter_movement, WithGravityOffThereIsNoPush) {
    gm->Gravity = false;
    Weightless();
    Fighter f = Spawn(kSky);
    Step(kTicksPerSecond);
    EXPECT_FLOAT_EQ(f.pd->GravityForce, 0);
    EXPECT_LT(std::fabs(f.Body(bp::kPelvis)->velocity().y), 0.05f);
}

TEST_F(fighter_movement, SameInputsGiveTheSameWalk) {
    auto run = [&]() {
        Fighter f = Spawn({0, 0});
        Step(kTicksPerSecond);
        f.Aim({1, 0});
        Step(kTicksPerSecond);
        Vec2 p = f.Pos(bp::kChest);
        world->Destroy(f.root);
        Step();
        return p;
    };
    const Vec2 a = run();
    TearDown();
    SetUp();
    const Vec2 b = run();
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace fighter_test

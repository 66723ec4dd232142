// The timed states weapons put a fighter in: stun, paralysis, the giant state, the spin stun and
// the freeze, each with the moment it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/congelation.h"
#include "fighter/equilibre.h"
#include "fighter/health/health_fixture.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/tournate_state.h"

namespace {

using health_test::HealthTest;
using health_test::Mortal;
namespace bp = game::blueprint;

// Stops at the first component whose state differs from the wanted one. An empty list passes.
bool AllEnabled(const std::vector<eng::Component*>& cs, bool on) {
    for (auto* c : cs)
        if (c->enabled() != on) return false;
    return true;
}

// ---- Stun ----

struct StunCase {
    const char* name;
    bool diesDuringStun;
    // State of the controls once the stun has run out: back on for a living fighter, still off for
    // one that died meanwhile.
    bool expectControlsBack;
};

class health_stun : public HealthTest, public ::testing::WithParamInterface<StunCase> {};

TEST_P(health_stun, SwitchesControlsOffForItsTime) {
    const StunCase& c = GetParam();
    // With the bars off damage counts for nothing, as the giant cases below show, so the 20 points
    // dealt in the second case need this rule on.
    gm->HealthBar = true;
    Mortal f = Join(0, 0);
    // The opponent stands at x = -30 against -50 for slot 0, so no contact disturbs the stun.
    Join(1, 1);
    Step(1);
    f.hp->stunAct(0.5f);
    EXPECT_TRUE(f.hp->stun);
    EXPECT_TRUE(AllEnabled(f.hp->scriptRemove, false));
    // The damage lands while the stun is still running, so its end must drop the stun flag without
    // handing the controls back to a dead fighter.
    if (c.diesDuringStun) f.hp->ApplyDamage(20);
    Step(24);  // 0.48 s
    EXPECT_TRUE(AllEnabled(f.hp->scriptRemove, false));
    // 26 ticks of 0.02 s make 0.52 s, just past the 0.5 s asked for, while the 24 ticks before
    // stop just short of it.
    Step(2);
    EXPECT_FALSE(f.hp->stun);
    EXPECT_TRUE(AllEnabled(f.hp->scriptRemove, c.expectControlsBack));
}

INSTANTIATE_TEST_SUITE_P(Table, health_stun,
                         ::testing::Values(StunCase{"Alive", false, true},
                                           StunCase{"DiedMeanwhile", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Paralysis ----

class health_paralysis : public HealthTest, public ::testing::WithParamInterface<float> {};

// The parameter works as a switch: zero leaves the bodies drifting at 5, any other value tried
// here stops them. Rotation is frozen either way.
TEST_P(health_paralysis, FreezesRotationForItsTimeAndStopsTheBodiesWhenAsked) {
    const float stopVel = GetParam();
    Weightless();
    Mortal f = JoinAt(kSky, 0, 0);
    Step(1);
    // A known sideways speed on each body lets the check after the call tell a stopped body from
    // one left alone.
    for (auto* rb : f.hp->allRb) rb->SetVelocity({5, 0});

    f.hp->ParalyseReverseTimer(0.2f, stopVel);
    for (auto* rb : f.hp->allRb) {
        EXPECT_TRUE(rb->freezeRotation());
        EXPECT_FLOAT_EQ(rb->velocity().x, stopVel != 0 ? 0 : 5);
    }
    const float tilt = f.Body(bp::kHead)->rotation();
    // A free head would turn under this impulse, so an unchanged angle shows that the freeze
    // really holds and is not just a flag.
    f.Body(bp::kHead)->AddTorque(50, eng::ForceMode::Impulse);
    // Nine ticks are 0.18 s, still inside the 0.2 s of paralysis.
    Step(9);
    EXPECT_NEAR(f.Body(bp::kHead)->rotation(), tilt, 0.01f);
    EXPECT_TRUE(f.Body(bp::kChest)->freezeRotation());
    Step(2);  // 0.22 s
    // All constraints must be gone, not only the one on rotation.
    for (auto* rb : f.hp->allRb) EXPECT_EQ(rb->constraints(), eng::FreezeNone);
}

INSTANTIATE_TEST_SUITE_P(StopVel, health_paralysis, ::testing::Values(0.0f, 1.0f));

// ---- Giant state ----

struct GiantCase {
    const char* name;
    bool healthBars;
    float damReduGiant;
    // damRedu expected once the state has ended: 1 where damage counts, 0 where it does not.
    float damReduAfter;
};

class health_giant : public HealthTest, public ::testing::WithParamInterface<GiantCase> {};

TEST_P(health_giant, GrowsSlowsAndToughensUntilItEnds) {
    const GiantCase& c = GetParam();
    gm->HealthBar = c.healthBars;
    Mortal f = Join(0, 0);
    Step(1);
    // A weapon body carried by the fighter keeps its size.
    auto* blade = world->CreateObject("Lame", f.root);
    blade->SetTag("arme");
    // Listing the blade among the fighter's bodies puts it beside the limbs that grow, yet its
    // scale must stay 1.
    f.hp->allRb.push_back(blade->AddComponent<eng::Rigidbody2D>());

    // The growth and its timed end are two calls. 0.3 s is 15 ticks, so the checks fall after 14
    // ticks, still giant, and after 16, back to normal.
    f.hp->Bigger();
    f.hp->BiggerReverseTimer(0.3f);
    EXPECT_FLOAT_EQ(f.hp->damRedu, c.damReduGiant);
    EXPECT_FLOAT_EQ(f.pd->speed, bp::kSpeed * 0.75f);
    EXPECT_FLOAT_EQ(f.Part(bp::kHead)->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(f.Part(bp::kFoot2)->transform().localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(blade->transform().localScale().x, 1);

    Step(14);
    EXPECT_FLOAT_EQ(f.pd->speed, bp::kSpeed * 0.75f);
    Step(2);  // 0.32 s
    EXPECT_FLOAT_EQ(f.hp->damRedu, c.damReduAfter);
    // Compared with a tolerance because speed and scale are brought back by arithmetic that may
    // leave a rounding error.
    EXPECT_NEAR(f.pd->speed, bp::kSpeed, 1e-5f);
    EXPECT_NEAR(f.Part(bp::kHead)->transform().localScale().x, 1, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, health_giant,
                         ::testing::Values(GiantCase{"BarsOn", true, 0.8f, 1},
                                           // Damage that does not count stays uncounted.
                                           GiantCase{"BarsOff", false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Spin stun ----

class health_spin : public HealthTest {};

TEST_F(health_spin, SpinsTheTorsoWithoutBalanceAndIgnoresASecondStun) {
    Weightless();
    Mortal f = JoinAt(kSky, 0, 0);
    Step(1);
    auto* spin = f.root->GetComponent<game::TournateState>();
    ASSERT_FALSE(spin->enabled());

    // Later counts must include only the messages of this test's own stuns.
    eng::Log::Clear();
    f.hp->StunTurnante(0.4f);
    EXPECT_TRUE(eng::Log::Contains("Stun"));
    EXPECT_TRUE(spin->Active);
    EXPECT_TRUE(spin->enabled());
    // Either direction is accepted, so only the size is checked here and the sign is kept below
    // for comparison.
    EXPECT_EQ(std::fabs(spin->rotSide), 500);
    EXPECT_FLOAT_EQ(f.Body(bp::kChest)->drag(), 100);
    EXPECT_FLOAT_EQ(f.Body(bp::kPelvis)->drag(), 100);
    EXPECT_FALSE(f.pd->corps[0]->enabled());
    EXPECT_FALSE(f.pd->corps[1]->enabled());

    const float side = spin->rotSide;
    Step(5);
    // A stun of 5 s during the first one would move the end far back if it were taken up. It must
    // change neither the side nor the end.
    f.hp->StunTurnante(5);
    EXPECT_EQ(eng::Log::CountOf("Stun"), 2u) << "logged, then ignored";
    EXPECT_EQ(spin->rotSide, side);
    // The product is positive only when the chest turns with the same sign as rotSide.
    EXPECT_GT(f.Body(bp::kChest)->angularVelocity() * side, 0) << "the torso turns the stun's way";

    Step(15);  // 0.42 s after the first stun
    EXPECT_TRUE(eng::Log::Contains("remove Stun"));
    EXPECT_FALSE(spin->Active);
    EXPECT_FALSE(spin->enabled());
    EXPECT_FLOAT_EQ(f.Body(bp::kChest)->drag(), 0);
    EXPECT_TRUE(f.pd->corps[0]->enabled());
    EXPECT_TRUE(f.pd->corps[1]->enabled());
    // 15 + 250 ticks are 5.3 s after the second call, past the moment at which its 5 s would have
    // ended, so a stray second removal would show in the log.
    Step(250);
    EXPECT_EQ(eng::Log::CountOf("remove Stun"), 1u) << "the ignored stun scheduled no removal";
}

// ---- Freeze ----

class health_freeze : public HealthTest {};

TEST_F(health_freeze, HoldsThePoseRigidForItsTicksThenGivesControlBack) {
    Weightless();
    Mortal f = JoinAt(kSky, 0, 0);
    Step(1);
    auto* freeze = f.root->GetComponent<game::congelation>();
    ASSERT_FALSE(freeze->enabled());
    // The figure tumbles as a whole while frozen.
    f.Body(bp::kChest)->SetAngularVelocity(90);
    // The head turns against the chest, which would pull the pose apart if nothing held it.
    f.Body(bp::kHead)->SetAngularVelocity(-200);

    f.hp->congelat(30);
    const std::vector<eng::Component*> seven{f.pd,           f.pd->corps[0],  f.pd->corps[1], f.pd->pieds[0],
                                             f.pd->pieds[1], f.pd->jambes[0], f.pd->jambes[1]};
    EXPECT_TRUE(AllEnabled(seven, false));
    const auto& bodies = f.hp->allRb;
    // One stored rotation for each body is expected.
    ASSERT_EQ(freeze->relativeRot.size(), bodies.size());
    std::vector<float> pose;
    // Angles are taken relative to the first body, so a turn of the whole figure cancels out:
    // bodies at 40 and 70 degrees differ by 30, and still do after both have turned by 90.
    for (auto* rb : bodies) pose.push_back(rb->rotation() - bodies[0]->rotation());

    Step(29);
    EXPECT_TRUE(AllEnabled(seven, false));
    // Of the 30 ticks one is left, so control must return in the very next step and not before.
    EXPECT_EQ(freeze->TimeCongel, 1);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(bodies[i]->rotation() - bodies[0]->rotation(), pose[i], 1.0f)
            << bodies[i]->gameObject()->name();
    Step(1);
    EXPECT_TRUE(AllEnabled(seven, true));
    EXPECT_FALSE(freeze->enabled());
}

}  // namespace

// The safety lift, the pull back into view, the growth pick-up, the pose reset on switch-off,
// and the wiring of the fighter templates.
#include <cmath>

#include "fighter/colide_reset_jump.h"
#include "fighter/distance_correction.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/markers.h"
#include "fighter/pied.h"
#include "fighter/regroup.h"
#include "fighter/securl.h"
#include "fighter/skinad.h"
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

using fighter_safety = FighterTest;

using eng::Vec2;

// Everything that keeps a fighter up is off, so it lies where it is dropped.
void GoLimp(const Fighter& f) {
    // The safety component is left on, since the lift under test has to come from it.
    f.pd->SetEnabled(false);
    for (auto* c : f.root->GetComponentsInChildren<game::Pied>()) c->SetEnabled(false);
    for (auto* c : f.root->GetComponentsInChildren<game::Jambe>()) c->SetEnabled(false);
    for (auto* c : f.root->GetComponentsInChildren<game::Equilibre>()) c->SetEnabled(false);
}

// The largest gap between the two ends of any hinge of the fighter.
float WorstJointGap(const Fighter& f) {
    // Starts at zero, so a ragdoll whose hinges are all closed reports no gap.
    float worst = 0;
    for (int i = 0; i < bp::kPartCount; ++i) {
        const bp::PartDef& def = bp::kParts[static_cast<std::size_t>(i)];
        // A part without a parent hangs on no hinge.
        if (def.parent < 0) continue;
        const bp::PartDef& parent = bp::kParts[static_cast<std::size_t>(def.parent)];
        // Anchor and positions share the template's coordinates, so subtracting a part's position
        // gives the anchor as that part sees it. With the anchor at 3, the part at 2 and the
        // parent at 5, the local points are 1 and -2. Both map to the same world point while the
        // hinge is closed.
        Vec2 own = f.Body(bp::Part(i))->GetRelativePoint(def.anchor - def.position);
        Vec2 other = f.Body(bp::Part(def.parent))->GetRelativePoint(def.anchor - parent.position);
        worst = std::max(worst, Vec2::Distance(own, other));
    }
    return worst;
}

// A timed effect object a weapon left under the fighter: the lift must leave it where it is.
class TimedEffect : public eng::Behaviour<TimedEffect>, public game::LiftExemptPart {};

struct LiftCase {
    const char* name;
    // Written straight into the safety component, so the test need not run these ticks first.
    int age;  // the fighter's ticks before it lies down
    bool crouched;
    int earliest, latest;  // tick range of the lift, or -1 for none
};

class fighter_safety_lift : public FighterTest, public ::testing::WithParamInterface<LiftCase> {};

// Runs until the lift shows, then checks the tick of the lift, the tick after it and the half
// second that follows. The crouched case ends early because no lift may come.
TEST_P(fighter_safety_lift, LiftsAFighterLyingOnTheGround) {
    const LiftCase& c = GetParam();
    // Lying on its side, the chest on the ground.
    Fighter f = Spawn({0, 0.5f}, 0, 90);
    GoLimp(f);
    auto* effect = world->CreateObject("effect", f.root);
    // Far from the fighter, so being carried along with the other bodies would show at once.
    effect->transform().SetPosition({-20, 5, 0});
    auto* effectBody = effect->AddComponent<eng::Rigidbody2D>();
    // Without gravity and with a trigger collider, the effect neither falls nor pushes anything,
    // so a change of place could only come from the lift.
    effectBody->SetGravityScale(0);
    auto* effectCollider = effect->AddComponent<eng::CircleCollider2D>();
    effectCollider->SetTrigger(true);
    effect->AddComponent<TimedEffect>();
    auto* safety = f.On<game::securl>(bp::kChest);
    safety->beg = c.age;
    // Set after GoLimp has switched the fighter's direction component off, so that its update does
    // not work out the crouch anew.
    f.pd->GoDown = c.crouched;

    int liftedAt = -1;
    Vec2 before;
    for (int t = 1; t <= 300 && liftedAt < 0; ++t) {
        // Taken before each step, so that after the loop it holds the chest's place just before
        // the lift.
        before = f.Pos(bp::kChest);
        Step();
        // The flag is up for a single tick, so it has to be read after each step.
        if (safety->correct) liftedAt = t;
    }
    // For the crouched fighter all 300 ticks must pass without a lift, and the checks below would
    // have nothing to look at.
    if (c.earliest < 0) {
        EXPECT_EQ(liftedAt, -1);
        return;
    }
    ASSERT_GE(liftedAt, c.earliest);
    ASSERT_LE(liftedAt, c.latest);
    // Colliders are off for the tick of the lift, and back on after it.
    for (auto* col : f.root->GetComponentsInChildren<eng::Collider2D>())
        EXPECT_EQ(col->enabled(), col == effectCollider) << col->gameObject()->name();
    // The effect is a child of the fighter and has a body of its own, yet it is exempt and must
    // stay put.
    EXPECT_LT(Vec2::Distance(effectBody->position(), {-20, 5}), 0.01f);
    Step();
    EXPECT_FALSE(safety->correct);
    // The effect's collider was never switched off, so from here on all of them must be on.
    for (auto* col : f.root->GetComponentsInChildren<eng::Collider2D>()) EXPECT_TRUE(col->enabled());
    // All bodies are sent to one point 6 above the part; the joints hold the ragdoll's shape, so
    // it rises as a whole, a little less than that.
    EXPECT_GT(f.Pos(bp::kChest).y, before.y + 3.0f);
    // The ragdoll keeps together through the lift.
    float worst = 0;
    // A stretched hinge may show only some ticks after the bodies were moved, so the largest gap
    // over 25 ticks counts.
    for (int t = 0; t < 25; ++t) {
        Step();
        worst = std::max(worst, WorstJointGap(f));
    }
    EXPECT_LT(worst, 0.1f);
}

// The same pose gives three outcomes: an older fighter waits about 150 ticks, a new one is lifted
// within 49, and a crouched one is left lying.
INSTANTIATE_TEST_SUITE_P(Cases, fighter_safety_lift,
                         ::testing::Values(LiftCase{"Lying", 50, false, 140, 160},
                                           LiftCase{"JustBorn", 0, false, 8, 49},
                                           LiftCase{"Crouched", 50, true, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RegroupCase {
    const char* name;
    bool gravity, survival, twoHumans;
    // Whether leaving the view should switch the pull on under these rules.
    bool pulls;
};

class fighter_regroup : public FighterTest, public ::testing::WithParamInterface<RegroupCase> {};

TEST_P(fighter_regroup, PullsBackIntoViewOnlyWhenNothingElseWould) {
    const RegroupCase& c = GetParam();
    gm->Gravity = c.gravity;
    gm->Survival = c.survival;
    gm->TwoPlayerSurvival = c.twoHumans;
    // Without weight, a downward speed above 1 after a single tick can be put down to the pull.
    Weightless();
    Fighter f = Spawn(kSky);
    auto* attractor = world->CreateObject("attractor");
    // The attractor lies below the fighter, so the pull shows as a negative vertical speed.
    attractor->transform().SetPosition({0, 0, 0});
    auto* regroup = f.On<game::Regroup>(bp::kChest);
    regroup->dirAttir = attractor;
    Step();
    EXPECT_FALSE(regroup->enabled());

    // Visibility is reported by hand, so the result does not depend on a camera.
    regroup->OnBecameInvisible();
    EXPECT_EQ(regroup->enabled(), c.pulls);
    Step();
    if (c.pulls)
        EXPECT_LT(f.Body(bp::kChest)->velocity().y, -1.0f) << "pulled toward the attractor below";
    else
        EXPECT_NEAR(f.Body(bp::kChest)->velocity().y, 0, 0.1f);

    // Coming back into view must leave the component off in each case, including those where it
    // never came on.
    regroup->OnBecameVisible();
    EXPECT_FALSE(regroup->enabled());
}

// With gravity on, only survival with two humans pulls. With gravity off, the pull works without
// survival.
INSTANTIATE_TEST_SUITE_P(Rules, fighter_regroup,
                         ::testing::Values(RegroupCase{"Gravity", true, false, false, false},
                                           RegroupCase{"ZeroGravity", false, false, false, true},
                                           RegroupCase{"OneHumanSurvival", true, true, false, false},
                                           RegroupCase{"TwoHumanSurvival", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(fighter_safety, GrowthPickUpActsOnceOnTheFirstBodyThatTouchesIt) {
    Weightless();
    gm->Gravity = false;
    Fighter f = Spawn(kSky);
    auto* pickup = world->CreateObject("pickup");
    auto* trigger = pickup->AddComponent<eng::CircleCollider2D>();
    trigger->SetTrigger(true);
    auto* grow = pickup->AddComponent<game::ColideResetJump>();
    Step();

    // A team-0 body (layer 8) does not pick it up; a team-1 body (layer 11) does.
    auto* chest = f.Part(bp::kChest)->GetComponent<eng::Collider2D>();
    // The handler is called directly with the chest's collider. A refused touch must leave the
    // pick-up armed and active.
    grow->OnTriggerEnter2D(*chest);
    EXPECT_TRUE(grow->mutation);
    EXPECT_TRUE(pickup->activeSelf());

    // Moves the whole fighter to the team-1 layer, so the same chest is now accepted.
    for (auto* rb : f.root->GetComponentsInChildren<eng::Rigidbody2D>()) rb->gameObject()->SetLayer(11);
    grow->OnTriggerEnter2D(*chest);
    EXPECT_FALSE(grow->mutation);
    // The pick-up remembers the part that touched it, not the fighter's root, although the growth
    // reaches all the bodies.
    EXPECT_EQ(grow->Stickman, f.Part(bp::kChest));
    EXPECT_FALSE(pickup->activeSelf());
    for (auto* rb : f.root->GetComponentsInChildren<eng::Rigidbody2D>())
        EXPECT_FLOAT_EQ(rb->transform().localScale().x, 1.3f) << rb->gameObject()->name();

    // Switching the object on again does not re-arm it: mutation stays false. A second growth
    // would give 1.3 x 1.3 = 1.69, and a second use would switch the object off.
    pickup->SetActive(true);
    grow->OnTriggerEnter2D(*chest);
    EXPECT_FLOAT_EQ(f.Body(bp::kHead)->transform().localScale().x, 1.3f);
    EXPECT_TRUE(pickup->activeSelf());
}

TEST_F(fighter_safety, SwitchedOffObjectGoesBackToWhereItWasSwitchedOn) {
    auto* o = world->CreateObject("pooled");
    o->transform().SetPosition({3, 4, 0});
    o->transform().SetRotation(30);
    // Added after the object has been placed, so the pose it must bring back is (3, 4) at 30
    // degrees.
    o->AddComponent<game::DistanceCorrection>();
    Step();
    o->transform().SetPosition({10, -2, 0});
    o->transform().SetRotation(200);
    o->SetActive(false);
    EXPECT_EQ(Vec2(o->transform().position()), Vec2(3, 4));
    EXPECT_NEAR(o->transform().rotation(), 30, 1e-4f);

    // Moved while switched off, so the next activation has to record this new place. Going back to
    // (3, 4) would mean that the first pose had been kept.
    o->transform().SetPosition({-1, 1, 0});
    o->SetActive(true);
    o->transform().SetPosition({7, 7, 0});
    o->SetActive(false);
    EXPECT_EQ(Vec2(o->transform().position()), Vec2(-1, 1));
}

TEST_F(fighter_safety, EverySlotTemplateIsACompleteFighterOnTeamZero) {
    for (int slot = 0; slot < game::kFighterSlots; ++slot) {
        SCOPED_TRACE(slot);
        // Slots are 20 units apart, from x = -40 on, because the earlier fighters stay in the
        // scene.
        Fighter f = Spawn({-40.0f + 20 * slot, 0}, slot);
        // Slots count from 0, names from 1.
        EXPECT_EQ(f.root->name(), "Stickman " + std::to_string(slot + 1));
        ASSERT_NE(f.pd, nullptr);
        // The hub found by name must carry the very component the fighter uses, not a second one.
        EXPECT_EQ(world->Find(game::FighterHubName(slot))->GetComponent<game::PlayerDirection>(), f.pd);
        EXPECT_NE(f.root->GetComponent<game::Human>(), nullptr);
        auto bodies = f.root->GetComponentsInChildren<eng::Rigidbody2D>();
        EXPECT_EQ(bodies.size(), std::size_t(bp::kPartCount));
        for (auto* rb : bodies) {
            EXPECT_EQ(rb->gameObject()->layer(), 8);
            EXPECT_NE(rb->GetComponent<game::skinad>(), nullptr);
        }
        EXPECT_EQ(f.Part(bp::kHead)->tag(), "tete");
        EXPECT_EQ(f.Part(bp::kChest)->tag(), "pointfaible");
        EXPECT_EQ(f.Part(bp::kHand1)->tag(), "membre");
        // One part has no parent, so there is one joint fewer than there are parts.
        EXPECT_EQ(f.root->GetComponentsInChildren<game::Articulation>().size(),
                  std::size_t(bp::kPartCount - 1));
        const game::PlayerDirection& pd = *f.pd;
        for (auto* rb : {pd.rb, pd.rb2, pd.tete, pd.corpsR, pd.RelativeCorpsPoint, pd.AvanceCorps})
            EXPECT_NE(rb, nullptr);
        EXPECT_EQ(pd.pieds.size(), 2u);
        EXPECT_EQ(pd.jambes.size(), 2u);
        EXPECT_EQ(pd.corps.size(), 2u);
        EXPECT_EQ(pd.mainsR.size(), 2u);
        EXPECT_EQ(pd.PiedsR.size(), 2u);
        EXPECT_TRUE(pd.corp && pd.jambesJ1 && pd.jambesJ2);
        // A new fighter starts upright.
        EXPECT_TRUE(pd.GoUp);
        EXPECT_FALSE(pd.GoDown);
    }
}

}  // namespace
}  // namespace fighter_test

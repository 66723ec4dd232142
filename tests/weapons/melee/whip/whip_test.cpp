// The whip on a fighter in the test arena: the lash bound as one chain from the hand, its colour
// picked once and kept, a release that starts nothing, and the handle pushed along the aim.
#include "weapons/melee/whip/whip.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/whip/whip_template.h"

namespace {

namespace layers = game::layers;
constexpr int kWhipNumber = 46;

class WhipTest : public weapons_test::WeaponsTest {
  protected:
    void Arm(int team = 0) {
        me = Enter({-20, 0}, 0, team);
        whip = dynamic_cast<game::whipCont*>(ArmNumber(me, kWhipNumber, team));
        ASSERT_NE(whip, nullptr);
    }
    // Where segment k's joint is, and where the piece before it ends.
    eng::Vec2 JointOf(std::size_t k) const { return whip->rbs[k]->transform().TransformPoint({}); }
    eng::Vec2 EndBefore(std::size_t k) const {
        if (k == 0) return whip->RbBase->transform().TransformPoint({0, 0.7f});
        return whip->rbs[k - 1]->transform().TransformPoint({0, game::whip::kSegmentLength});
    }
    eng::Color Colour() const { return whip->sp->color; }

    weapons_test::Fighter me;
    game::whipCont* whip = nullptr;
};

// For each team: the handle in the hand, the lash on the team's weapon layer under the fighter,
// one unbroken chain from the handle to the tip, before and after a second of swinging.
TEST_F(WhipTest, TheLashIsOneChainFromTheHandOnTheTeamsWeaponLayer) {
    for (int team = 0; team < layers::kTeamCount; ++team) {
        SCOPED_TRACE("team " + std::to_string(team));
        WeaponsTest::SetUp();
        Arm(team);
        const int layer = layers::kWeapon[static_cast<std::size_t>(team)];
        EXPECT_EQ(whip->gameObject()->layer(), layer);
        EXPECT_EQ(whip->hj->connectedBody(), me.pd->mainsR[0]);
        EXPECT_LT(eng::Vec2::Distance(whip->RbBase->position(), me.pd->mainsR[0]->position()), 0.05f);
        ASSERT_EQ(whip->rbs.size(), static_cast<std::size_t>(game::whip::kSegments));
        EXPECT_EQ(whip->colWeap.size(),
                  static_cast<std::size_t>(game::whip::kSegments - game::whip::kFirstStriking));
        for (int swing = 0; swing < 2; ++swing) {
            for (std::size_t k = 0; k < whip->rbs.size(); ++k) {
                SCOPED_TRACE("segment " + std::to_string(k) + (swing ? " after swinging" : ""));
                eng::GameObject* seg = whip->rbs[k]->gameObject();
                EXPECT_EQ(seg->layer(), layer);
                EXPECT_EQ(seg->transform().parent(), &me.root->transform());
                EXPECT_LT(eng::Vec2::Distance(JointOf(k), EndBefore(k)), 0.08f)
                    << "joined to the piece before";
            }
            for (int k = 0; k < 25; ++k) Push(me, {0, 1});
            for (int k = 0; k < 25; ++k) Push(me, {1, -0.2f});
        }
    }
}

// The colour is one of the three, drawn at the start with its log line, and every draw shows up
// over a few matches.
TEST_F(WhipTest, TheHandleTakesOneOfThreeColoursAtTheStart) {
    std::set<int> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        WeaponsTest::SetUp();
        eng::Random::Seed(static_cast<std::uint64_t>(seed));
        eng::Log::Clear();
        Arm();
        Step();
        ASSERT_GE(whip->AbilityActive, 0);
        ASSERT_LT(whip->AbilityActive, game::whipCont::kColours);
        seen.insert(whip->AbilityActive);
        EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = " + std::to_string(whip->AbilityActive)),
                  1);
        const eng::Color want = game::WhipColours().Colors[static_cast<std::size_t>(whip->AbilityActive)];
        EXPECT_FLOAT_EQ(Colour().r, want.r);
        EXPECT_FLOAT_EQ(Colour().g, want.g);
        EXPECT_FLOAT_EQ(Colour().b, want.b);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Pushes and releases all match long, by a human's stick and by a bot's (a centred stick with no
// finger), arm and disarm the whip and start nothing: no cooldown, no new colour, no log line.
TEST_F(WhipTest, ReleasesArmAndDisarmButStartNothingAndTheColourStays) {
    Arm();
    Step();
    const int picked = whip->AbilityActive;
    const eng::Color colour = Colour();
    eng::Log::Clear();
    WaitReady(*whip);
    for (int use = 0; use < 40; ++use) {
        SCOPED_TRACE("use " + std::to_string(use));
        const eng::Vec2 aim = eng::Vec2{1, 0}.Rotated(37.0f * static_cast<float>(use));
        for (int k = 0; k < 5; ++k) Push(me, aim);
        EXPECT_TRUE(whip->AbilityEnabled) << "armed";
        Release(me);
        EXPECT_FALSE(whip->AbilityEnabled) << "disarmed";
        EXPECT_LE(whip->TimeAbilityActive, 0) << "no cooldown";
        Step(20);
    }
    EXPECT_EQ(whip->AbilityActive, picked);
    EXPECT_FLOAT_EQ(Colour().r, colour.r);
    EXPECT_FLOAT_EQ(Colour().g, colour.g);
    EXPECT_FLOAT_EQ(Colour().b, colour.b);
    EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), 0);
}

// Only a counter that starts above zero ever ends: on that tick, and only then, the colour is drawn
// again with its log line.
TEST_F(WhipTest, ACounterThatRunsOutDrawsTheColourAgainOnce) {
    Arm();
    Step();
    eng::Log::Clear();
    whip->TimeAbilityActive = 3;
    Step(2);
    EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), 0);
    Step();
    ASSERT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), 1);
    EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = " + std::to_string(whip->AbilityActive)), 1);
    const eng::Color want = game::WhipColours().Colors[static_cast<std::size_t>(whip->AbilityActive)];
    EXPECT_FLOAT_EQ(Colour().r, want.r);
    EXPECT_FLOAT_EQ(Colour().g, want.g);
    EXPECT_FLOAT_EQ(Colour().b, want.b);
    Step(50);
    EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), 1);
}

// The handle is pushed along the aim with the aim force every tick, during the start too.
TEST_F(WhipTest, TheAimPushesTheHandleEveryTick) {
    Weightless();
    me = Spawn({0, 200}, 0, 0);
    whip = dynamic_cast<game::whipCont*>(ArmNumber(me, kWhipNumber, 0));
    ASSERT_NE(whip, nullptr);
    me.pd->SetEnabled(false);
    Step();
    const eng::Vec2 aim = eng::Vec2{1, 0.5f}.Normalized();
    for (int tick = 0; tick < 3; ++tick) {
        me.pd->direction = aim;
        const eng::Vec2 before = me.Momentum();
        Step();
        const eng::Vec2 gained = me.Momentum() - before;
        const eng::Vec2 push = aim * (game::whip::kManiement * 0.02f * 0.02f);
        EXPECT_NEAR(gained.x, push.x, 2e-3f);
        EXPECT_NEAR(gained.y, push.y, 2e-3f);
    }
}

}  // namespace

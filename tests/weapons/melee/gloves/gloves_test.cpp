// The gloves and the claws: the binding of a piece to each hand, which ability is ready when (the
// flurry exactly 150 ticks after the cooldown ended, and from then on), the second hand carried
// along the aim only while the fighter is on the ground, the dash's second punch that a run of
// 119 ticks or less never sends, the strike of a glove in the flurry, and the knock-backs of one
// tick applied once.
#include "weapons/melee/gloves/gloves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fighter/player_direction.h"
#include "gloves_fixture.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"

namespace {

using game::BoxingCont;
using game::BoxingDash;
using gloves_test::GlovesFixture;
namespace gl = game::gloves;

class GlovesTest : public GlovesFixture {};

TEST_F(GlovesTest, EachPieceIsBoundToItsOwnHand) {
    for (int number : {gloves_test::kBoxingGloves, gloves_test::kClaws}) {
        SCOPED_TRACE(number);
        auto* c = StartFight<game::HandPiecesCont>(number);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(me.pd->main1eq && me.pd->main2eq) << "both hands claimed";
        EXPECT_EQ(c->rbgloves[1]->gameObject()->transform().parent(), &me.root->transform());
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c->hj[i]->connectedBody(), me.pd->mainsR[i]);
            EXPECT_LT(eng::Vec2::Distance(c->rbgloves[i]->position(), me.pd->mainsR[i]->position()), 0.2f);
            EXPECT_EQ(c->rbgloves[i]->gameObject()->layer(), game::layers::kWeapon[0]);
            EXPECT_EQ(c->colWeap[i]->PlayerBout2.get(), me.pd);
        }
        const float impact = c->colWeap[0]->impact->forceMagnitude;
        if (number == gloves_test::kBoxingGloves) {
            EXPECT_FLOAT_EQ(impact, BoxingCont::kImpactForce);
        }
    }
}

// Ticks from the end of the cooldown to the tick that fires: the dash until 150, the flurry from
// then on; the gloves show which.
TEST_F(GlovesTest, TheFlurryReplacesTheDashExactly150TicksAfterTheCooldownAndStays) {
    const auto& data = game::BoxingGlovesWeaponData();
    struct Case {
        int after;
        int ability;
    };
    for (const Case c : {Case{0, gl::kDash}, Case{149, gl::kDash}, Case{150, gl::kFlurry},
                         Case{151, gl::kFlurry}, Case{400, gl::kFlurry}}) {
        SCOPED_TRACE(c.after);
        auto* gloves = StartFight<BoxingCont>(gloves_test::kBoxingGloves, {-22, 0}, 40);
        Step(game::WeaponController::kStartTicks);
        // Fire the dash, so that a cooldown runs and ends.
        Fire({1, 0});
        WaitReady(*gloves);
        ASSERT_EQ(gloves->TimeAbilityActive, 0);
        Step(c.after);
        EXPECT_EQ(gloves->AbilityActive, c.ability);
        EXPECT_EQ(gloves->sp[1]->color, data.col[static_cast<std::size_t>(c.ability)]);
        // The stick pushed on this tick is let go on the next, which fires the ability ready.
        Push(me, {1, 0});
        const int ready = gloves->AbilityActive;
        Release(me);
        EXPECT_EQ(gloves->AbilityActive, ready);
        EXPECT_TRUE(gloves->DashAttack[static_cast<std::size_t>(ready)]->enabled());
    }
}

// The second hand is carried along the aim while the ground timer runs (the fighter counts as on
// the ground), and not while it is airborne. Only the controller moves the fighter here.
TEST_F(GlovesTest, TheSecondHandFollowsTheAimOnlyOnTheGround) {
    struct Case {
        int colTime;
        bool carried;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{100, true}}) {
        SCOPED_TRACE(c.colTime);
        for (int number : {gloves_test::kBoxingGloves, gloves_test::kClaws}) {
            SCOPED_TRACE(number);
            auto* cont = StartFight<game::HandPiecesCont>(number, {-22, 20}, 40);
            Weightless();
            me.pd->SetEnabled(false);
            Step(5);
            eng::Rigidbody2D& hand = *me.pd->mainsR[1];
            for (int k = 0; k < 5; ++k) {
                const eng::Vec2 from = hand.position();
                me.pd->direction = {1, 0};
                me.pd->ColTime = c.colTime;
                Step();
                const float moved = hand.position().x - from.x;
                if (c.carried) {
                    // Towards a move of speedMain / 1.7 per second; the arm holds it back a little.
                    EXPECT_GT(moved, cont->speedMain / 1.7f * 0.02f * 0.3f);
                    EXPECT_LT(moved, cont->speedMain / 1.7f * 0.02f * 1.05f);
                } else {
                    EXPECT_LT(std::abs(moved), 0.05f);
                }
            }
        }
    }
}

// A dash of 119 ticks or less never sends the second glove's punch; the first glove's goes 10
// ticks in whatever the length, and the gloves are carried on the ticks with more than 120 left.
TEST_F(GlovesTest, ADashOf119TicksOrLessNeverSendsTheSecondPunch) {
    struct Case {
        int duration;
        bool second;
    };
    for (const Case c :
         {Case{100, false}, Case{119, false}, Case{120, true}, Case{121, true}, Case{140, true}}) {
        SCOPED_TRACE(c.duration);
        auto* gloves = StartFight<BoxingCont>(gloves_test::kBoxingGloves, {-22, 0}, 40);
        game::WeaponData data = game::BoxingGlovesWeaponData();
        data.ActiveDuration[gl::kDash] = c.duration;
        data.Cooldown[gl::kDash] = std::max(data.Cooldown[gl::kDash], c.duration);
        gloves->weapData = &data;
        Step(game::WeaponController::kStartTicks);
        auto* dash = dynamic_cast<BoxingDash*>(gloves->DashAttack[gl::kDash]);
        Fire({1, 0});
        int sentAt[2] = {0, 0};
        for (int k = 1; k <= c.duration; ++k) {
            Step();
            for (std::size_t g = 0; g < 2; ++g)
                if (!sentAt[g] && dash->PropulsePunch[g]->activeSelf()) sentAt[g] = k;
        }
        EXPECT_FALSE(dash->enabled());
        EXPECT_EQ(sentAt[0], BoxingDash::kFirstPunchAfter);
        EXPECT_EQ(sentAt[1] != 0, c.second);
        if (c.second) {
            EXPECT_EQ(sentAt[1], c.duration - BoxingDash::kSecondPunch);
        }
    }
}

// In the flurry, each start of a glove's contact sets the struck body's velocity to 30 times the
// aim, whatever it was; a glove striking a weapon gains as much itself. Outside the flurry a
// contact does nothing.
TEST_F(GlovesTest, AGlovesStrikeSetsTheStruckBodysVelocityToThirtyTimesTheAim) {
    auto* gloves = StartFight<BoxingCont>(gloves_test::kBoxingGloves, {-22, 20}, 3);
    Weightless();
    auto* flurry = dynamic_cast<game::clawMuliAttack*>(gloves->DashAttack[gl::kFlurry]);
    auto* strike = gloves->rbgloves[0]->gameObject()->GetComponent<game::multiHitCol>();
    eng::Rigidbody2D* struck = foe.Body(weapons_test::bp::kChest);
    const eng::Vec2 aim = eng::Vec2{0.6f, 0.8f};
    struct Case {
        bool running;
        eng::Vec2 before;
        const char* tag;
    };
    const Case cases[] = {{true, {0, 0}, "pointfaible"},
                          {true, {-40, 12}, "pointfaible"},
                          {true, {3, -5}, "arme"},
                          {false, {-7, 2}, "pointfaible"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.running ? " running" : " off"));
        flurry->SetEnabled(c.running);
        flurry->PowerHit = aim;
        flurry->autoKnock = false;
        struck->SetVelocity(c.before);
        const eng::Vec2 own{1, 1};
        gloves->rbgloves[0]->SetVelocity(own);
        eng::GameObject& target = *struck->gameObject();
        const std::string tag = target.tag();
        target.SetTag(c.tag);
        eng::Collision2D hit;
        hit.rigidbody = struck;
        hit.gameObject = &target;
        strike->OnCollisionEnter2D(hit);
        target.SetTag(tag);
        const eng::Vec2 want = c.running ? aim * 30 : c.before;
        EXPECT_NEAR(struck->velocity().x, want.x, 1e-4f);
        EXPECT_NEAR(struck->velocity().y, want.y, 1e-4f);
        const bool gained = c.running && std::string(c.tag) == "arme";
        const eng::Vec2 ownWant = gained ? own + aim * 30 : own;
        EXPECT_NEAR(gloves->rbgloves[0]->velocity().x, ownWant.x, 1e-4f);
        EXPECT_EQ(flurry->autoKnock, c.running) << "a knock-back asked for";
    }
}

// Knock-backs asked for in one tick are applied once, in the next tick of the flurry.
TEST_F(GlovesTest, TwoKnockBacksInOneTickAreAppliedOnce) {
    auto* gloves = StartFight<BoxingCont>(gloves_test::kBoxingGloves, {-22, 0}, 40);
    Step(BoxingCont::kFlurryWait);
    auto* flurry = dynamic_cast<game::clawMuliAttack*>(gloves->DashAttack[gl::kFlurry]);
    Fire({1, 0}, 4);
    ASSERT_TRUE(flurry->enabled());
    struct Case {
        int asked;
        int applied;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{5, 1}}) {
        SCOPED_TRACE(c.asked);
        eng::Log::Clear();
        for (int k = 0; k < c.asked; ++k) flurry->punchKnockBack();
        Step();
        EXPECT_EQ(weapons_test::LogLinesWith("AUTO KNOCKBACK"), c.applied);
        EXPECT_FALSE(flurry->autoKnock);
    }
}

}  // namespace

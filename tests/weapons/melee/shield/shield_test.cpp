// The shield's edge cases: when the thrown shield is caught (close at the pull's first tick, too
// far, a run too short to pull), how many ticks a grow run charges and that the shield always
// gets its size, drag and free bodies back, and the face's colour through the start, a use and
// the cooldown's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/sprite_renderer.h"
#include "shield_fixture.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using game::ShieldGrow;
using game::ShieldLaunch;
using shield_test::ShieldFixture;
namespace sh = game::shield;

class ShieldEdges : public ShieldFixture {
  protected:
    // The shield at rest `squared` (squared distance) straight above the hand.
    void HoldAbove(float squared) {
        shield->Rb->SetPosition(Hand() + eng::Vec2{0, std::sqrt(squared)});
        shield->Rb->SetVelocity({});
        shield->Rb->SetAngularVelocity(0);
    }
    // Starts an ability of the shield directly with a run of `ticks`, aimed along aim.
    void Start(game::ABILITY_CLASS& ability, int ticks, eng::Vec2 aim) {
        me.pd->dirPower = aim;
        ability.activated(ticks, me.pd, 0, 0);
    }
};

TEST_F(ShieldEdges, TheThrownShieldIsCaughtCloseFromTick50OrWhenTheRunIsOver) {
    struct Case {
        const char* what;
        int run;
        int tick;       // the tick of the run checked
        float squared;  // squared distance from the hand just before it
        bool caught;
    };
    const Case cases[] = {
        {"close at tick 50", 120, 50, 9, true},
        {"just too far at tick 50", 120, 50, 19, false},
        {"close before the pull", 120, 49, 9, false},
        {"far on the last tick", 120, 120, 400, true},
        {"far on the last tick of a run below 50", 30, 30, 400, true},
        {"close in a run below 50", 30, 29, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFight(sh::kThrow, {-22, 0}, 14);
        Weightless();
        ShieldLaunch* launch = Launch();
        Start(*launch, c.run, {0, 1});
        for (int k = 1; k < c.tick; ++k) {
            // Held far off: no catch before the tick checked.
            HoldAbove(400);
            Step();
            ASSERT_TRUE(launch->enabled()) << "tick " << k;
        }
        HoldAbove(c.squared);
        Step();
        EXPECT_EQ(!launch->enabled(), c.caught);
        EXPECT_EQ(shield->hj->enabled(), c.caught);
        if (c.run < ShieldLaunch::kPullAfter) {
            EXPECT_FLOAT_EQ(launch->distance, 0) << "a short run never pulls";
        }
        if (!c.caught) continue;
        EXPECT_EQ(shield->gameObject()->layer(), game::layers::kWeapon[0]);
        EXPECT_FLOAT_EQ(shield->Rb->mass(), ShieldLaunch::kHeldMass);
        Step(3);
        EXPECT_LT((shield->Rb->position() - Hand()).Length(), 0.6f) << "back in the hand";
    }
}

TEST_F(ShieldEdges, AGrowRunChargesItsFirst49TicksAndAlwaysGivesTheShieldBack) {
    struct Case {
        int run;
        int charged;
    };
    const Case cases[] = {{1, 1}, {30, 30}, {49, 49}, {50, 49}, {70, 49}};
    // A slow charge, that stays clear of the walls.
    constexpr float kSpeed = 10;
    const float step = kSpeed * 0.02f;
    for (const Case& c : cases) {
        SCOPED_TRACE("run " + std::to_string(c.run));
        StartFight(sh::kGrow, {-22, 0}, 30);
        Weightless();
        ShieldGrow* grow = Grow();
        // Off the hand, the shield alone shows each tick's charge: one step along the aim, or none.
        shield->hj->SetEnabled(false);
        grow->speedDash = kSpeed;
        Start(*grow, c.run, {1, 0});
        EXPECT_FLOAT_EQ(Scale(), sh::kExpandRatio);
        int charged = 0;
        for (int k = 1; k <= c.run; ++k) {
            const float x = shield->Rb->position().x;
            Step();
            const float moved = shield->Rb->position().x - x;
            if (std::abs(moved - step) < step * 0.05f) {
                ++charged;
            } else {
                ASSERT_NEAR(moved, 0, step * 0.05f) << "tick " << k;
            }
            if (k < c.run) {
                ASSERT_FLOAT_EQ(Scale(), sh::kExpandRatio) << "tick " << k;
            }
        }
        EXPECT_EQ(charged, c.charged);
        EXPECT_FALSE(grow->enabled());
        EXPECT_FLOAT_EQ(Scale(), 1);
        EXPECT_FLOAT_EQ(shield->Rb->drag(), 0);
        for (eng::Rigidbody2D* rb : {shield->Rb, me.pd->mainsR[0], me.pd->BrasR[0], me.pd->AvanceCorps})
            EXPECT_EQ(rb->constraints(), eng::FreezeNone) << rb->gameObject()->name();
    }
}

TEST_F(ShieldEdges, TheGrowLocksTheArmOfTheHandThatHoldsTheShield) {
    // The boss holds its second weapon in the second hand.
    for (const std::size_t hand : {0u, 1u}) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        SetUp();
        me = Enter({-22, 0}, 0, 0);
        shield =
            dynamic_cast<game::ShieldCont*>(game::ArmFighter(*world, {.weaponNumber = shield_test::kShield,
                                                                      .fighter = me.root,
                                                                      .owner = me.pd,
                                                                      .limb = me.pd->mainsR[hand],
                                                                      .part = static_cast<int>(hand),
                                                                      .team = 0}));
        ASSERT_NE(shield, nullptr);
        Step(game::WeaponController::kStartTicks + 1);
        Start(*Grow(), 60, {1, 0});
        EXPECT_EQ(Grow()->Bras, me.pd->BrasR[hand]);
        EXPECT_TRUE(me.pd->mainsR[hand]->freezeRotation());
        EXPECT_TRUE(me.pd->BrasR[hand]->freezeRotation());
        EXPECT_FALSE(me.pd->BrasR[1 - hand]->freezeRotation()) << "the other arm stays free";
        EXPECT_FALSE(me.pd->mainsR[1 - hand]->freezeRotation());
    }
}

TEST_F(ShieldEdges, TheFaceShowsTheReadyAbilitysColourWhiteOnceUsedAndTheNextAtTheCooldownsEnd) {
    const auto& colours = game::ShieldColours().Colors;
    for (const int ability : {sh::kGrow, sh::kThrow, sh::kWave}) {
        SCOPED_TRACE("ability " + std::to_string(ability));
        StartFight(ability, {-22, 0}, 20);
        EXPECT_EQ(weapons_test::LogLinesWith("colorAbility = " + std::to_string(ability)), 1);
        EXPECT_EQ(shield->sp->color, colours[static_cast<std::size_t>(ability)]);
        Fire({0.2f, 1});
        EXPECT_EQ(shield->sp->color, eng::Color::White());
        EXPECT_EQ(shield->TimeAbilityActive,
                  game::ShieldWeaponData().Cooldown[static_cast<std::size_t>(ability)]);
        while (shield->TimeAbilityActive > 1) {
            Step();
            ASSERT_EQ(shield->sp->color, eng::Color::White());
        }
        Step();
        EXPECT_EQ(shield->sp->color, colours[static_cast<std::size_t>(shield->AbilityActive)]);
        EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), 1) << "the new draw is silent";
    }
}

}  // namespace

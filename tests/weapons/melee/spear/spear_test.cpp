// The spear: its binding (the shaft moved up to the fighter), which thrust is ready when, the
// strokes of the anchor and their reach, the first step taken from the previous thrust, the
// anchor held at x 0 and put back at tick 70, and short runs, which put it back when they end.
#include "weapons/melee/spear/spear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fighter/player_direction.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "spear_fixture.h"
#include "weapons/arming.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/spear/spear_template.h"

namespace {

using game::SpearAttack;
using spear_test::StrokeTick;

class SpearTest : public spear_test::SpearFixture {
  protected:
    void SetUp() override {
        SpearFixture::SetUp();
        Weightless();
        me = Spawn({0, 20}, 0, 1);
        spear = dynamic_cast<game::SpearCont*>(ArmNumber(me, spear_test::kSpear, 1));
        ASSERT_NE(spear, nullptr);
        Step();
        WaitReady(*spear);
    }
    std::vector<StrokeTick> Thrust(eng::Vec2 aim = {1, 0}) { return SpearFixture::Thrust(me, *spear, aim); }

    weapons_test::Fighter me;
    game::SpearCont* spear = nullptr;
};

TEST_F(SpearTest, BindingMovesTheShaftUpToTheFighterAndBindsBothContactParts) {
    struct Case {
        int hand, part;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.part);
        SetUp();
        auto* other = game::ArmFighter(*world, {.weaponNumber = spear_test::kSpear,
                                                .fighter = me.root,
                                                .owner = me.pd,
                                                .limb = me.pd->mainsR[static_cast<std::size_t>(c.hand)],
                                                .part = c.part,
                                                .team = 1});
        auto* held = c.part == 0 ? spear : dynamic_cast<game::SpearCont*>(other);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->PartEquipped, c.part);
        eng::GameObject* shaft = held->hj->gameObject();
        EXPECT_EQ(shaft->transform().parent(), &me.root->transform())
            << "beside the weapon, under the fighter";
        EXPECT_EQ(shaft->layer(), game::layers::kWeapon[1]);
        EXPECT_EQ(held->gameObject()->layer(), game::layers::kWeapon[1]);
        EXPECT_EQ(held->hj->connectedBody(), me.pd->mainsR[static_cast<std::size_t>(c.hand)]);
        for (game::CollisionWeapon* part : {held->colWeap, held->colWeapManche}) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->teamEffect, 1);
            EXPECT_EQ(part->PlayerBout2.get(), me.pd);
        }
        EXPECT_EQ(held->sp->color, game::SpearWeaponData().col[0]);
        if (c.part == 0) {
            Thrust();
            // The arm on the spear's side is the one held from turning.
            EXPECT_EQ(spear->SpearAtt->bras, me.pd->BrasR[0]);
        }
    }
}

// Ticks from the end of the cooldown to the tick that fires: the weak thrust until 150, then the
// strong one; the spearhead shows which is ready.
TEST_F(SpearTest, TheStrongThrustReplacesTheWeakOne150TicksAfterTheCooldown) {
    const auto& data = game::SpearWeaponData();
    const eng::Color used{0.6f, 0.6f, 0.6f, 1};
    Thrust();  // so that a cooldown runs
    EXPECT_EQ(spear->sp->color, used);
    WaitPastCooldown(*spear, 150 - 1);
    EXPECT_TRUE(spear->weakAttack);
    EXPECT_EQ(spear->sp->color, data.col[0]);
    Step();
    EXPECT_FALSE(spear->weakAttack);
    EXPECT_EQ(spear->sp->color, data.col[1]);
    Thrust();

    struct Case {
        int ticksAfterCooldown;
        bool strong;
    };
    const Case cases[] = {{spear_test::kAimingTicks + 1, false}, {150 - 1, false}, {150, true}, {400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticksAfterCooldown);
        // The stick is held for kAimingTicks, and let go on the next tick.
        WaitPastCooldown(*spear, c.ticksAfterCooldown - spear_test::kAimingTicks - 1);
        eng::Log::Clear();
        Thrust();
        EXPECT_EQ(spear->SpearAtt->AbilityMelee, c.strong);
        EXPECT_EQ(eng::Log::CountOf("strongAttack"), c.strong ? 1u : 0u);
        EXPECT_EQ(eng::Log::CountOf("weakAttack"), c.strong ? 0u : 1u);
    }
}

// Weak strokes go out 0.4 a tick and turn back past 3.8; strong ones 0.8 a tick past 9.89; each
// return is two thirds as fast and turns out again below -0.32. Throughout, the anchor's x is 0
// and, from the 5th tick, neither the spear nor the arm can turn; on the 70th both come back.
TEST_F(SpearTest, StrokesTurnAtTheirReachAndEverythingIsPutBackAtTick70) {
    struct Case {
        bool strong;
        float step, reach;
        int turnsOut;
    };
    const Case cases[] = {{false, 0.4f, 3.8f, 3}, {true, 0.8f, 9.89f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strong ? "strong" : "weak");
        SetUp();
        if (c.strong) WaitPastCooldown(*spear, 150);
        // A grip off the spear's axis, to see x held at 0.
        const eng::Vec2 grip{0.3f, -0.1f};
        spear->hj->SetAnchor(grip);
        const auto run = Thrust();
        const int total = static_cast<int>(spear->SpearAtt->TotalTime);
        ASSERT_EQ(static_cast<int>(run.size()), total);
        float top = -100;
        int turnsOut = 0, turnsBack = 0;
        for (std::size_t i = 0; i < run.size(); ++i) {
            const StrokeTick& k = run[i];
            const int tick = total - k.t;  // 1 for the first tick of the run
            SCOPED_TRACE("tick " + std::to_string(tick));
            if (tick < 70) {
                EXPECT_EQ(k.anchor.x, 0);
                top = std::max(top, k.anchor.y);
                EXPECT_EQ(k.spearHeld, tick >= 5);
                EXPECT_EQ(k.armHeld, tick >= 5);
                if (i == 0) continue;
                const float d = k.anchor.y - run[i - 1].anchor.y;
                const float prev = i >= 2 ? run[i - 1].anchor.y - run[i - 2].anchor.y : d;
                if (d < 0) {
                    EXPECT_NEAR(d, -c.step / 1.5f, 1e-4f);
                } else {
                    EXPECT_NEAR(d, c.step, 1e-4f);
                }
                if (d < 0 && prev > 0) {
                    ++turnsOut;
                    EXPECT_GT(run[i - 1].anchor.y, c.reach);
                    EXPECT_LE(run[i - 1].anchor.y, c.reach + c.step + 1e-4f);
                }
                if (d > 0 && prev < 0) {
                    ++turnsBack;
                    EXPECT_LT(run[i - 1].anchor.y, -0.32f);
                }
            } else {
                EXPECT_EQ(k.anchor, grip) << "the anchor it had when the thrust began";
                EXPECT_FALSE(k.spearHeld);
                EXPECT_FALSE(k.armHeld);
            }
        }
        EXPECT_GT(top, c.reach);
        EXPECT_EQ(turnsOut, c.turnsOut);
        EXPECT_GE(turnsBack, c.turnsOut - 1);
    }
}

// A thrust's first step is the one the previous thrust left: 0.08 before any thrust.
TEST_F(SpearTest, TheFirstStepOfAThrustIsTheOneThePreviousLeft) {
    struct Case {
        bool strong;
        float firstAnchor;  // after the first tick: the step left, then the thrust's own
    };
    const float weak = 0.4f, strong = 0.8f;
    const Case sequence[] = {
        {false, 0.08f + weak}, {true, weak + strong}, {false, strong + weak}, {false, weak + weak}};
    for (const Case& c : sequence) {
        SCOPED_TRACE(c.firstAnchor);
        WaitPastCooldown(*spear, c.strong ? 150 : 0);
        const auto run = Thrust();
        ASSERT_FALSE(run.empty());
        EXPECT_NEAR(run.front().anchor.y, c.firstAnchor, 1e-5f);
        EXPECT_EQ(spear->SpearAtt->AbilityMelee, c.strong);
    }
}

// A run too short for the restore of tick 70 puts the anchor and both constraints back when it
// ends; with exactly 70 ticks the restore of tick 70 is its last tick.
TEST_F(SpearTest, ShortRunsPutTheAnchorAndTheSpearBackWhenTheyEnd) {
    for (int duration : {70, 69, 40, 6, 3}) {
        SCOPED_TRACE(duration);
        SetUp();
        const game::WeaponData data{{duration}, {100}, game::SpearWeaponData().col};
        spear->weapData = &data;
        const eng::Vec2 grip{0.2f, 0.1f};
        spear->hj->SetAnchor(grip);
        const auto run = Thrust();
        ASSERT_EQ(static_cast<int>(run.size()), duration);
        EXPECT_FALSE(spear->SpearAtt->enabled());
        EXPECT_EQ(run.back().anchor, grip);
        EXPECT_FALSE(run.back().spearHeld);
        EXPECT_FALSE(run.back().armHeld);
        // Until then the strokes ran.
        if (duration > 2) {
            EXPECT_NE(run[run.size() - 2].anchor, grip);
        }
        Step(5);
        EXPECT_EQ(spear->hj->anchor(), grip);
    }
}

}  // namespace

// Scripted shield fights in the test arena: the wielder on team 0 pushes its stick towards a
// team-1 fighter and lets go, the way a human does, with each ability in turn the one ready. The
// grown shield charges its locked wielder into the enemy for 49 ticks and is back to its size at
// the end; the thrown shield flies along the aim, hurts the enemy, is pulled from the run's 50th
// tick and caught close to the hand or when the run is over; the wave flies along the aim in the
// team's colour and hurts the enemy.
#include <gtest/gtest.h>

#include <string>

#include "fighter/char_hp.h"
#include "platform/render/sprite_renderer.h"
#include "shield_fixture.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/timers.h"

namespace {

using game::ShieldGrow;
using game::ShieldLaunch;
using shield_test::ShieldFixture;
namespace sh = game::shield;

class ShieldFight : public ShieldFixture {
  protected:
    // The tick of the running ability's run: 1 on its first tick.
    static int RunTick(const game::WeaponAbility& a) { return static_cast<int>(a.TotalTime) - a.time; }
};

TEST_F(ShieldFight, TheGrownShieldChargesItsLockedWielderIntoTheEnemyAndShrinksBackAtTheEnd) {
    StartFight(sh::kGrow, {-22, 0}, 11);
    const eng::Vec2 aim{1, 0};
    ShieldGrow* grow = Grow();
    const float health = foe.Health();
    Fire(aim);
    ASSERT_TRUE(grow->enabled());
    EXPECT_FLOAT_EQ(Scale(), sh::kExpandRatio);
    EXPECT_FLOAT_EQ(shield->Rb->drag(), ShieldGrow::kGrownDrag);
    ASSERT_EQ(grow->Bras, me.pd->BrasR[0]) << "the arm of the holding hand";
    eng::Rigidbody2D* locked[] = {shield->Rb, me.pd->mainsR[0], me.pd->BrasR[0], me.pd->AvanceCorps};
    for (eng::Rigidbody2D* rb : locked) EXPECT_TRUE(rb->freezeRotation()) << rb->gameObject()->name();
    EXPECT_FALSE(me.pd->BrasR[1]->freezeRotation()) << "the other arm stays free";

    const float from = me.pd->AvanceCorps->position().x;
    float at49 = from;
    while (grow->enabled()) {
        Step();
        if (RunTick(*grow) == 49) at49 = me.pd->AvanceCorps->position().x;
        if (grow->enabled()) {
            ASSERT_FLOAT_EQ(Scale(), sh::kExpandRatio);
        }
    }
    EXPECT_GT(at49 - from, 6) << "the charge carried the wielder along the aim";
    EXPECT_LT(foe.Health(), health) << "into the enemy";
    EXPECT_FLOAT_EQ(me.Health(), 1);
    EXPECT_FLOAT_EQ(Scale(), 1) << "back to its size";
    EXPECT_FLOAT_EQ(shield->Rb->drag(), 0);
    for (eng::Rigidbody2D* rb : locked)
        EXPECT_EQ(rb->constraints(), eng::FreezeNone) << rb->gameObject()->name();
}

TEST_F(ShieldFight, TheThrownShieldHurtsTheEnemyAndIsPulledBackFromTick50ToTheHand) {
    StartFight(sh::kThrow, {-22, 0}, 7);
    const eng::Vec2 aim = eng::Vec2{1, 0.15f}.Normalized();
    ShieldLaunch* launch = Launch();
    const float health = foe.Health();
    Fire(aim);
    ASSERT_TRUE(launch->enabled());
    EXPECT_FALSE(shield->hj->enabled()) << "out of the hand";
    EXPECT_EQ(shield->gameObject()->layer(), game::layers::kAbility[0]);
    EXPECT_TRUE(shield->GetComponent<game::teleportable>()->enabled());
    EXPECT_FLOAT_EQ(shield->Rb->mass(), sh::kFlightMass);
    const eng::Vec2 v = shield->Rb->velocity();
    EXPECT_GT(v.x * aim.x + v.y * aim.y, 0.9f * v.Length()) << "along the aim, not against it";

    float farthest = 0;
    int caughtAt = 0;
    float lastDistance = 0;
    while (launch->enabled()) {
        Step();
        const int tick = RunTick(*launch);
        farthest = std::max(farthest, SquaredToHand());
        if (tick < ShieldLaunch::kPullAfter) {
            ASSERT_FLOAT_EQ(launch->distance, 0) << "not pulled before tick 50";
        }
        if (!launch->enabled()) {
            caughtAt = tick;
            lastDistance = launch->distance;
        }
    }
    EXPECT_GT(farthest, 30) << "it flew out";
    EXPECT_LT(foe.Health(), health) << "it hurt the enemy";
    EXPECT_GE(caughtAt, ShieldLaunch::kPullAfter);
    const int run = game::ShieldWeaponData().ActiveDuration[sh::kThrow];
    EXPECT_TRUE(lastDistance < ShieldLaunch::kCatchDistance || caughtAt == run) << caughtAt;
    EXPECT_LT(caughtAt, run) << "pulled in close, before the run was over";
    EXPECT_TRUE(shield->hj->enabled());
    EXPECT_EQ(shield->gameObject()->layer(), game::layers::kWeapon[0]);
    EXPECT_FALSE(shield->GetComponent<game::teleportable>()->enabled());
    EXPECT_FLOAT_EQ(shield->Rb->mass(), ShieldLaunch::kHeldMass);
    Step(3);
    EXPECT_LT((shield->Rb->position() - Hand()).Length(), 0.6f) << "back in the hand";
}

TEST_F(ShieldFight, TheWaveFliesAlongTheAimInTheTeamsColourAndHurtsTheEnemy) {
    StartFight(sh::kWave, {-22, 0}, 10);
    const eng::Vec2 aim = eng::Vec2{1, -0.1f}.Normalized();
    auto* wave = AbilityOf<game::InstantReUsed>(sh::kWave);
    ASSERT_NE(wave, nullptr);
    const float health = foe.Health();
    Fire(aim);
    ASSERT_FALSE(wave->bullets.empty());
    eng::Rigidbody2D* ring = wave->bullets[0].get();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->gameObject()->activeSelf());
    const eng::Vec2 v = ring->velocity();
    EXPECT_GT(v.x * aim.x + v.y * aim.y, 0.95f * v.Length()) << "along the aim";
    EXPECT_EQ(ring->gameObject()->layer(), game::layers::kAbility[0]);
    auto* ringSprite = ring->transform().Find("Ring")->gameObject()->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(ringSprite->color, game::TeamColors().Colors[0]);
    for (int k = 0; k < 40 && foe.Health() == health; ++k) Step();
    EXPECT_LT(foe.Health(), health) << "the wave hurt the enemy";
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

}  // namespace

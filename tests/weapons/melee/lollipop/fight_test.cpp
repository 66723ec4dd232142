// Scripted lollipop fights in the test arena, one per way a lunge can end: the wielder on team 0
// pushes its stick towards a team-1 fighter and lets go, the way a human does. Meeting nothing,
// the lunge ends on its 40th tick with every body of the wielder slowed to a fifth; meeting the
// enemy's body, it grabs and carries the enemy for 60 ticks with the lowered damage and damage
// factor, both back when the spin ends; meeting a weapon, the wielder recoils for 40 ticks and
// then the blast flies along the aim into the enemy.
#include <gtest/gtest.h>

#include <string>

#include "fighter/player_direction.h"
#include "lollipop_fixture.h"
#include "platform/core/log.h"

namespace {

using game::LollipopGrab;
using lollipop_test::LollipopFixture;
namespace bp = weapons_test::bp;
namespace lp = game::lollipop;

class LollipopFight : public LollipopFixture {
  protected:
    float OwnSpeed() const {
        float sum = 0;
        for (eng::Rigidbody2D* rb : me.hp->allRb) sum += rb->velocity().Length();
        return sum;
    }
};

TEST_F(LollipopFight, ALungeThatMeetsNothingEndsOnItsFortiethTickSlowedToAFifth) {
    StartFight({-22, 0}, 40);
    Fire({1, 0.1f});
    ASSERT_TRUE(grab->Dash);
    EXPECT_TRUE(grab->effectPunch->activeSelf());
    float before = 0;
    for (int k = 1; k <= 45; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        if (k == grab->TimeEndDash) before = OwnSpeed();
        Step();
        EXPECT_EQ(grab->Dash, k < 40);
        if (k < 40) {
            EXPECT_GT(me.pd->stunBras, 1) << "the lunge, not the stick, moves the wielder";
        }
        if (k == 40) {
            // A fifth, with what one step of gravity and the joints adds.
            EXPECT_LT(OwnSpeed(), before * 0.35f);
            EXPECT_FALSE(grab->effectPunch->activeSelf());
        }
    }
    EXPECT_FALSE(grab->Attack || grab->recul);
    EXPECT_FLOAT_EQ(foe.Health(), 1);
}

TEST_F(LollipopFight, ALungeIntoTheEnemyCarriesItForSixtyTicksWithTheGrabsDamageAndFactor) {
    StartFight({-22, 0}, 4);
    eng::Log::Clear();
    Fire({1, 0.1f});
    int grabbedAt = 0, carried = 0, endedAt = 0;
    for (int k = 1; k <= 135 && !endedAt; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        Step();
        if (!grabbedAt && grab->Attack) {
            grabbedAt = k;
            EXPECT_EQ(grab->grabStick.get(), foe.hp);
            EXPECT_EQ(weapons_test::LogLinesWith("90"), 1);
        }
        if (grab->Attack) {
            EXPECT_FLOAT_EQ(lolly->colWeap->DAMAGE, LollipopGrab::kGrabDamage);
            EXPECT_FLOAT_EQ(me.hp->damRedu, LollipopGrab::kGrabDamageFactor);
            // The grabbed fighter's torso is carried with the lollipop while 30 or more are left
            // (the contact that grabs comes after the tick's step: the carry starts on the next).
            const int left = grab->RotateTime;
            if (left >= LollipopGrab::kCarryDownTo && left < LollipopGrab::kSpinTicks) {
                ++carried;
                // Caught up with it after a few ticks.
                if (left < LollipopGrab::kSpinTicks - 5) {
                    EXPECT_LT(
                        eng::Vec2::Distance(foe.Body(bp::kChest)->position(), lolly->rbLollip->position()),
                        2.0f);
                }
            }
        } else if (grabbedAt) {
            endedAt = k;
        }
    }
    ASSERT_GT(grabbedAt, 0) << "grabbed during the lunge";
    EXPECT_LT(grabbedAt, 40);
    EXPECT_EQ(carried, 60);
    EXPECT_EQ(endedAt - grabbedAt, LollipopGrab::kSpinTicks);
    EXPECT_FLOAT_EQ(lolly->colWeap->DAMAGE, lp::kDamage) << "back when the spin ends";
    EXPECT_FLOAT_EQ(me.hp->damRedu, 1);
    EXPECT_LT(foe.Health(), 1) << "the spinning lollipop hurts the one it holds";
}

TEST_F(LollipopFight, ALungeIntoAWeaponRecoilsThenTheBlastFliesAlongTheAimIntoTheEnemy) {
    StartFight({-22, 0}, 6);
    EnemyWeaponPiece(-18.5f, 2);
    const eng::Vec2 aim = eng::Vec2{1, 0.1f}.Normalized();
    Fire(aim);
    int recoilAt = 0, firedAt = 0;
    float lostToBlast = 0;
    for (int k = 1; k <= 120; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        const float health = foe.Health();
        Step();
        if (!recoilAt && grab->recul) {
            recoilAt = k;
            EXPECT_TRUE(grab->effectShot->activeSelf());
            EXPECT_FALSE(grab->effectPunch->activeSelf());
        }
        if (grab->recul && k > recoilAt) {
            EXPECT_TRUE(lolly->rbLollip->freezeRotation());
        }
        if (!firedAt && grab->blast->gameObject()->activeSelf()) {
            firedAt = k;
            EXPECT_GT(grab->blast->velocity().x * aim.x + grab->blast->velocity().y * aim.y, 20)
                << "along the aim";
            EXPECT_FALSE(grab->effectShot->activeSelf());
            EXPECT_FALSE(lolly->rbLollip->freezeRotation());
        }
        if (firedAt) lostToBlast += health - foe.Health();
    }
    ASSERT_GT(recoilAt, 0) << "the lunge met the weapon";
    EXPECT_EQ(firedAt - recoilAt, LollipopGrab::kRecoilTicks);
    EXPECT_GE(lostToBlast, lp::kBlastDamage * 0.5f) << "the blast struck the enemy";
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

}  // namespace

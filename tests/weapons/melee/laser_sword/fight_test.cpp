// Scripted laser-sword fights in the test arena: the wielder on team 0 pushes its stick towards a
// team-1 fighter and lets go, the way a human does, with each ability in turn the one ready. The
// two shots leave the tip along the aim and hurt the enemy; the thrown sword spins out, is pulled
// onto the first body it strikes, which loses health, and is caught near the hand after its 20th
// tick; while the cooldown runs the stick does not lift the sword.
#include <gtest/gtest.h>

#include <string>

#include "fighter/char_hp.h"
#include "laser_sword_fixture.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using game::LaserswordAbilities;
using game::LaserswordLaunch;
using laser_sword_test::LaserSwordFixture;
namespace ls = game::laser_sword;

class LaserSwordFight : public LaserSwordFixture {};

TEST_F(LaserSwordFight, BothShotsFlyAlongTheAimAndHurtTheEnemy) {
    for (const int ability : {ls::kForceShot, ls::kElectricShot}) {
        SCOPED_TRACE("ability " + std::to_string(ability));
        StartFight(ability, {-22, 0}, 9);
        // The stick lifts the fighter as it aims: a little down, at the enemy's chest.
        const eng::Vec2 aim = eng::Vec2{1, -0.25f}.Normalized();
        auto* shots = AbilityOf<LaserswordAbilities>(ability);
        Fire(aim);
        ASSERT_EQ(shots->numAb, ability);
        ASSERT_EQ(shots->bullets.size(), 2u);
        eng::Rigidbody2D* shot = shots->bullets[static_cast<std::size_t>(ability)].get();
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->gameObject()->activeSelf());
        EXPECT_FALSE(shots->bullets[static_cast<std::size_t>(1 - ability)]->gameObject()->activeSelf())
            << "only the shot of its number leaves";
        const eng::Vec2 v = shot->velocity();
        EXPECT_GT(v.x * aim.x + v.y * aim.y, 0.9f * v.Length()) << "along the aim, not against it";
        EXPECT_EQ(shot->gameObject()->layer(), game::layers::kAbility[0]);
        const float health = foe.Health();
        for (int k = 0; k < 40 && foe.Health() == health; ++k) Step();
        EXPECT_LT(foe.Health(), health) << "the shot hurt the enemy";
        EXPECT_FLOAT_EQ(me.Health(), 1);
    }
}

TEST_F(LaserSwordFight, TheThrowSpinsOutIsPulledOntoTheBodyItStrikesAndIsCaughtNearTheHand) {
    StartFight(ls::kThrow, {-22, 0}, 6);
    const eng::Vec2 aim = eng::Vec2{1, 0.1f}.Normalized();
    auto* launch = Launch();
    const float health = foe.Health();
    Fire(aim);
    ASSERT_TRUE(launch->enabled());
    EXPECT_FALSE(sword->hj->enabled()) << "out of the hand";
    EXPECT_FLOAT_EQ(sword->Rb->gravityScale(), 0);

    int caughtAt = 0, spunFar = 0;
    float farthest = 0;
    bool struck = false;
    for (int k = 1; k <= 400 && !caughtAt; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        const float turned = sword->Rb->rotation();
        const bool wasFar = sword->Distance > LaserswordLaunch::kSpinDistance;
        Step();
        farthest = std::max(farthest, SquaredToHand());
        if (wasFar && sword->Distance > LaserswordLaunch::kSpinDistance &&
            std::abs(sword->Rb->rotation() - turned) > 5)
            ++spunFar;
        if (launch->Contact && !struck) {
            struck = true;
            EXPECT_LT(foe.Health(), health) << "the body struck lost health";
        }
        if (!launch->enabled()) {
            caughtAt = k;
            EXPECT_GT(launch->TimeLaunched, 20);
            EXPECT_LT(sword->Distance, LaserswordLaunch::kCatchDistance);
        }
    }
    EXPECT_GT(farthest, 20) << "it flew out";
    EXPECT_GT(spunFar, 5) << "it spins while far";
    EXPECT_TRUE(struck) << "it struck the enemy";
    ASSERT_GT(caughtAt, 20);
    EXPECT_LT(caughtAt, LaserswordLaunch::kCatchBound) << "caught near the hand, not by the bound";
    EXPECT_TRUE(sword->hj->enabled());
    EXPECT_FLOAT_EQ(sword->Rb->gravityScale(), LaserswordLaunch::kHeldGravity);
    Step(3);
    EXPECT_LT((sword->Rb->position() - Hand()).Length(), 0.6f) << "back in the hand";
}

TEST_F(LaserSwordFight, TheStickLiftsTheSwordOnlyOnceTheCooldownIsOver) {
    // Held up, the aim force stands the blade up above the hand; while the cooldown runs it hangs.
    const auto tipAboveHand = [this] {
        float sum = 0;
        for (int k = 0; k < 40; ++k) {
            Push(me, eng::Vec2{0.3f, 1}.Normalized());
            if (k >= 20) sum += sword->Rb->transform().up().y;
        }
        return sum / 20;
    };
    StartFight(ls::kForceShot, {-22, 0}, 12);
    Fire({1, 0});
    ASSERT_GT(sword->TimeAbilityActive, 40);
    EXPECT_LT(tipAboveHand(), 0) << "cooling: the sword hangs";
    WaitReady(*sword);
    Release(me);
    Step(30);
    EXPECT_GT(tipAboveHand(), 0.5f) << "ready: the stick lifts it";
}

}  // namespace

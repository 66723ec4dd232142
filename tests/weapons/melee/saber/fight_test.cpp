// A scripted saber fight in the test arena: the wielder on team 0 pushes its stick towards a
// team-1 fighter and lets go, the way a human does. The sabers swing back to both sides of the
// aim while the flows light up, the wielder is then propelled along the aim into the enemy, who
// loses health, and from tick 50 the wielder is held still until the dash ends with the sabers'
// play back in the hands. The sabers kill; a team-mate is never hurt.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fighter/char_hp.h"
#include "saber_fixture.h"

namespace {

using saber_test::SaberFixture;
namespace bp = weapons_test::bp;

class SaberFight : public SaberFixture {
  protected:
    eng::Vec2 Chest() const { return me.Body(bp::kChest)->position(); }
    // Saber i's place seen from the chest, along the direction it is carried back to.
    float Out(int i, eng::Vec2 back) const { return eng::Vec2::Dot(Saber(i)->position() - Chest(), back); }
};

TEST_F(SaberFight, TheSabersSwingOutTheWielderIsPropelledIntoTheEnemyAndThenHeldStill) {
    StartFight({-22, 0}, 6);
    const eng::Vec2 aim = eng::Vec2{1, 0.1f}.Normalized();
    const std::array<eng::Vec2, 2> back{aim.Rotated(145), aim.Rotated(-145)};
    for (int k = 0; k < 6; ++k) Push(me, aim);
    const float health = foe.Health();
    const std::array<float, 2> outBefore{Out(0, back[0]), Out(1, back[1])};
    Release(me);
    ASSERT_TRUE(dash->enabled());
    const int run = game::SabersWeaponData().ActiveDuration[0];
    ASSERT_GE(run, 50);

    eng::Vec2 chestAt24, chestAt49, chestAt50;
    float hurtAt = 0;
    for (int k = 1; k <= run; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        Step();
        ASSERT_EQ(Ran(), k);
        EXPECT_GE(me.pd->stunBras, 1) << "the arms stay stunned";
        EXPECT_EQ(FlowOn(0) && FlowOn(1), k >= 19 && k < 39) << "the flows light up at 19 and go out at 39";
        if (k == 24) {
            chestAt24 = Chest();
            for (int i = 0; i < 2; ++i)
                EXPECT_GT(Out(i, back[i]), outBefore[static_cast<std::size_t>(i)] + 0.3f)
                    << "saber " << i + 1 << " swung out to its side, back from the aim";
        }
        if (!hurtAt && foe.Health() < health) hurtAt = static_cast<float>(k);
        if (k == 49) chestAt49 = Chest();
        if (k == 50) chestAt50 = Chest();
        if (k >= 50) {
            EXPECT_LT(FastestBody(), 3) << "every body held still";
        }
    }
    const eng::Vec2 dashed = chestAt49 - chestAt24;
    EXPECT_GT(eng::Vec2::Dot(dashed, aim), 2.5f) << "propelled along the aim";
    EXPECT_LT(std::abs(eng::Vec2::Cross(aim, dashed)), 1.0f);
    EXPECT_GE(hurtAt, 25) << "the dash, not the wind-up, reached the enemy";
    EXPECT_LE(hurtAt, 50);
    EXPECT_LT(foe.Health(), health);
    EXPECT_LT((Chest() - chestAt50).Length(), 0.15f) << "held in place from tick 50 to the end";
    EXPECT_FLOAT_EQ(me.Health(), 1);

    EXPECT_FALSE(dash->enabled());
    for (const eng::HingeJoint2D* h : sabers->hj) {
        EXPECT_FLOAT_EQ(h->limits().min, -45);
        EXPECT_FLOAT_EQ(h->limits().max, 45);
    }
    EXPECT_TRUE(BalanceOn());
}

// The dash and the blades' strikes that follow it, through a team-mate standing in the way.
TEST_F(SaberFight, TheSabersKillTheEnemyAndNeverHurtATeamMate) {
    StartFight({-22, 0}, 7);
    const weapons_test::Fighter mate = Enter({-19, 0}, 2, 0);
    int dashes = 0;
    for (int t = 0; t < 90 * 50 && foe.Health() > 0; ++t) {
        const int cooling = sabers->TimeAbilityActive;
        const float dx = foe.Body(bp::kChest)->position().x - Chest().x;
        const eng::Vec2 aim = eng::Vec2{dx > 0 ? 1.0f : -1.0f, 0.1f}.Normalized();
        if (sabers->AbilityEnabled && me.pd->JoystickTouch)
            Release(me);
        else
            Push(me, aim);
        dashes += sabers->TimeAbilityActive > cooling;
    }
    EXPECT_LE(foe.Health(), 0);
    EXPECT_TRUE(foe.hp->death);
    EXPECT_GE(dashes, 1);
    EXPECT_FLOAT_EQ(mate.Health(), 1);
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

}  // namespace

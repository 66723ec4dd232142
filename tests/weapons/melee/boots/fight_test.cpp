// Scripted fights with the boots in the test arena: the wearer on team 0, a team-1 fighter in front
// of it, the stick driven as a player drives it. The wearer stands and walks on its boots; its kick
// drives both boots along the aim for the kick's first D - 141 ticks, the wearer limp until a
// boot's first touch, whose explosion hurts the enemy and gives the wearer its balance back.
#include <gtest/gtest.h>

#include <string>

#include "boots_fixture.h"

namespace {

using boots_test::BootsFixture;
using game::BootsCont;
using game::BootsDash;
namespace bp = weapons_test::bp;

float Along(eng::Vec2 v, eng::Vec2 aim) {
    return v.x * aim.x + v.y * aim.y;
}

class BootsFight : public BootsFixture {
  protected:
    void StartFight(float gap) {
        gm->HealthBar = true;
        me = Enter({-22, 0}, 0, 0);
        foe = Enter({-22 + gap, 0}, 1, 1);
        boots = Wear(me, 0);
        ASSERT_NE(boots, nullptr);
        kick = Kick(*boots);
    }
    // Holds the stick at aim for a few ticks and lets go: the release tick fires.
    void Fire(eng::Vec2 aim) { HoldAndRelease(me, aim, 6); }
    float HeadHeight() const { return me.Body(bp::kHead)->position().y; }

    weapons_test::Fighter me, foe;
    BootsCont* boots = nullptr;
    BootsDash* kick = nullptr;
};

TEST_F(BootsFight, TheWearerStandsAndWalksOnItsBoots) {
    StartFight(30);
    Step(150);
    EXPECT_GT(HeadHeight(), 2.6f) << "standing";
    EXPECT_GT(me.pd->ColTime, 0) << "the boots touch the ground";
    const float x0 = me.Body(bp::kChest)->position().x;
    float lowest = HeadHeight();
    for (int k = 0; k < 100; ++k) {
        Push(me, {1, 0});
        lowest = std::min(lowest, HeadHeight());
    }
    EXPECT_GT(me.Body(bp::kChest)->position().x - x0, 5) << "walked along the stick";
    EXPECT_GT(lowest, 2.2f) << "upright all the way";
}

TEST_F(BootsFight, TheKickFliesAtTheEnemyAndItsExplosionHurtsIt) {
    StartFight(4);
    Step(game::WeaponController::kStartTicks);
    const eng::Vec2 aim = eng::Vec2{1, 0.35f}.Normalized();
    Fire(aim);
    ASSERT_TRUE(kick->enabled());
    const int T = static_cast<int>(kick->TotalTime);
    const int drive = T - 1 - BootsDash::kDriveAbove;
    ASSERT_GT(drive, 0);

    const eng::Vec2 start[2] = {boots->rbBoots[0]->position(), boots->rbBoots[1]->position()};
    const float health = foe.Health();
    int firstTouch = 0;
    float hurtByBlast = 0;
    for (int k = 1; k <= T && kick->enabled(); ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        const float before = foe.Health();
        Step();
        const bool touched = !kick->GoOn1 || !kick->GoOn2;
        if (!firstTouch && touched && kick->enabled()) {
            firstTouch = k;
            EXPECT_TRUE(kick->ExplosionBoots->activeSelf()) << "set off by the first touch";
            EXPECT_TRUE(Standing(me)) << "the balance back at the first touch";
        } else if (!firstTouch) {
            EXPECT_TRUE(Limp(me)) << "limp until a boot touches";
        }
        if (kick->ExplosionBoots && kick->ExplosionBoots->activeSelf()) hurtByBlast += before - foe.Health();
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE("boot " + std::to_string(i + 1));
            // The thrust burns on its boot while the drive lasts.
            eng::GameObject* thrust = kick->PropulsePunch[i].get();
            ASSERT_NE(thrust, nullptr);
            if (k > drive + 1) {
                EXPECT_FALSE(thrust->activeInHierarchy()) << "out once the drive is over";
            }
            if (k <= drive) {
                EXPECT_TRUE(thrust->activeInHierarchy());
                EXPECT_LT(eng::Vec2::Distance(eng::Vec2(thrust->transform().position()),
                                              boots->rbBoots[i]->position()),
                          0.5f);
            }
            if (k == drive) {
                EXPECT_GT(Along(boots->rbBoots[i]->position() - start[i], aim), 1.0f)
                    << "driven along the aim";
            }
        }
    }
    EXPECT_GT(firstTouch, 0) << "a boot touched something";
    EXPECT_LT(foe.Health(), health);
    EXPECT_GT(hurtByBlast, 0) << "the explosion hurt the enemy";
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

}  // namespace

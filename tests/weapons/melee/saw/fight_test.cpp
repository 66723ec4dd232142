// A scripted saw fight in the test arena: the wielder pushes its stick up and towards the enemy
// and lets go, the way a human does. The grown disc comes down on the ground, the wielder rides it
// along the floor towards the aim's side, and the disc cuts the enemy in its way. At the run's
// end the disc and its teeth are back to their size.
#include <gtest/gtest.h>

#include <string>

#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/saw/saw.h"
#include "weapons/melee/saw/saw_template.h"

namespace {

class SawFight : public weapons_test::WeaponsTest, public ::testing::WithParamInterface<float> {};

TEST_P(SawFight, TheWielderRidesTheDiscAlongTheFloorIntoTheEnemy) {
    const float side = GetParam();
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-20, 0}, 0, 0);
    const weapons_test::Fighter foe = Enter({-20 + side * 7, 0}, 1, 1);
    auto* saw = dynamic_cast<game::CircularSawCont*>(ArmNumber(me, 18, 0));
    ASSERT_NE(saw, nullptr);
    auto* grow = saw->GetComponent<game::CircularSawGrow>();
    Step(game::WeaponController::kStartTicks);
    const eng::Vec2 disc = saw->Rb->transform().localScale();
    const eng::Vec2 tooth = saw->scie[0]->transform().localScale();

    const eng::Vec2 aim = eng::Vec2{side * 0.6f, 0.8f};
    Push(me, aim);
    Release(me);
    ASSERT_TRUE(grow->enabled());
    EXPECT_NEAR(saw->Rb->transform().localScale().x, disc.x * 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(grow->cc->radius(), 1);

    const float startX = me.pd->corpsR->position().x;
    int rideTicks = 0;
    float lost = 0, fastest = 0;
    bool flat = false;
    const int run = game::CircularSawWeaponData().ActiveDuration[0];
    for (int k = 1; k <= run; ++k) {
        const float before = foe.Health();
        const int left = saw->secondControl;
        Release(me);
        lost += before - foe.Health();
        if (left > 16 && saw->secondControl == left - 1) {
            ++rideTicks;
            flat = flat || (std::abs(grow->solNorm.y - 1) < 1e-3f &&
                            std::abs(grow->dirParal.x - side * 0.8f) < 1e-3f);
        }
        fastest = std::max(fastest, me.pd->corpsR->velocity().x * side);
    }
    EXPECT_GT(rideTicks, 0) << "the disc rode the floor";
    EXPECT_TRUE(flat) << "along the flat floor, towards the aim's side";
    EXPECT_GT(fastest, 15) << "the body carried along";
    EXPECT_GT((me.pd->corpsR->position().x - startX) * side, 3) << "the wielder moved towards the aim";
    EXPECT_GT(lost, 0) << "the disc cut the enemy";
    EXPECT_FLOAT_EQ(me.Health(), 1);
    EXPECT_FALSE(grow->enabled());
    EXPECT_NEAR(saw->Rb->transform().localScale().x, disc.x, 1e-5f);
    EXPECT_NEAR(saw->scie[0]->transform().localScale().x, tooth.x, 1e-5f);
    EXPECT_FLOAT_EQ(grow->cc->radius(), 0.63f);
    std::printf("side %+.0f: %d ride ticks, top speed %.1f, moved %.1f, enemy lost %.3f\n", side, rideTicks,
                fastest, (me.pd->corpsR->position().x - startX) * side, lost);
}

INSTANTIATE_TEST_SUITE_P(BothSides, SawFight, ::testing::Values(1.0f, -1.0f),
                         [](const ::testing::TestParamInfo<float>& i) {
                             return std::string(i.param > 0 ? "aimRight" : "aimLeft");
                         });

}  // namespace

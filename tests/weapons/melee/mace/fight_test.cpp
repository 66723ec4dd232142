// A scripted mace fight in the test arena: the wielder pushes its stick towards the enemy and
// lets go, the way a human does. The leap lifts it for 9 ticks, the slam drives the head down,
// and the landing sends the ice path along the ground towards the aim's side at half the ticks
// the run took; the spikes it leaves hurt the enemy standing in its way and spare the wielder.
// Played with the wielder on either team, since the spikes take their team when they are made.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/mace/mace.h"
#include "weapons/melee/mace/mace_template.h"

namespace {

class MaceFight : public weapons_test::WeaponsTest, public ::testing::WithParamInterface<int> {};

TEST_P(MaceFight, TheLandingSendsIceSpikesIntoTheEnemy) {
    const int team = GetParam(), other = 1 - team;
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-22, 0}, 0, team);
    const weapons_test::Fighter foe = Enter({-17, 0}, 1, other);
    auto* mace = dynamic_cast<game::MaceCont*>(ArmNumber(me, 43, team));
    ASSERT_NE(mace, nullptr);
    auto* slam = mace->GetComponent<game::MaceAb>();
    Step(game::WeaponController::kStartTicks);

    const eng::Vec2 towards = eng::Vec2{1, -0.3f}.Normalized();
    Push(me, towards);
    Release(me);
    ASSERT_TRUE(slam->enabled());
    const eng::Rigidbody2D& body = *me.pd->AvanceCorps;
    const float startY = body.position().y;
    int landedAt = 0;
    float lost = 0, rose = 0;
    for (int k = 1; k <= game::MaceWeaponData().ActiveDuration[0] && !landedAt; ++k) {
        const float before = foe.Health();
        Release(me);
        lost += before - foe.Health();
        if (k == 9) rose = body.position().y - startY;
        if (slam->Impact) landedAt = k;
    }
    EXPECT_GT(rose, 1) << "the leap lifted the wielder";
    ASSERT_GT(landedAt, 9) << "the head landed during the slam";
    EXPECT_FLOAT_EQ(lost, 0) << "out of the head's reach";
    EXPECT_TRUE(eng::Log::Contains("IcePower = " + std::to_string(landedAt)));
    const eng::Vec2 v = slam->icePath->velocity();
    EXPECT_NEAR(v.x, static_cast<float>(landedAt / 2), 0.05f) << "along the ground, towards the aim";
    EXPECT_NEAR(v.y, 0, 0.05f);

    // The path slides on; its spikes stand in the enemy's way.
    int spikes = 0, struck = 0;
    for (int k = 0; k < 150; ++k) {
        const float before = foe.Health();
        Release(me);
        lost += before - foe.Health();
        int standing = 0;
        for (const auto& s : slam->icePath->GetComponent<game::IcePath>()->spykes) {
            if (!s || !s->activeSelf()) continue;
            ++standing;
            EXPECT_EQ(s->layer(), game::layers::AbilityLayer(team));
            struck += s->GetComponent<game::ColisionAera>()->time > 0;
        }
        spikes = std::max(spikes, standing);
    }
    EXPECT_GE(spikes, 3) << "a row of spikes";
    EXPECT_GT(struck, 0) << "a spike struck";
    EXPECT_GE(lost, game::mace::kSpikeDamage * 0.5f) << "the enemy lost at least a spike's damage on a limb";
    EXPECT_FLOAT_EQ(me.Health(), 1) << "the spikes spare their owner";
    std::printf("landed after %d ticks, path speed %.2f, %d spikes, enemy lost %.3f\n", landedAt, v.x, spikes,
                lost);
}

INSTANTIATE_TEST_SUITE_P(BothTeams, MaceFight, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "wielderOnTeam" + std::to_string(i.param);
                         });

}  // namespace

// A scripted staff fight in the test arena: the wielder, holding the staff in both hands, pushes
// its stick towards the enemy the way a human does and strikes it with the staff at rest; then it
// lets go, the staff grows, and the grown staff's strikes take more health off the enemy than the
// same strikes at rest. Pointed down at the ground, the growing staff stops growing and lifts the
// wielder off the floor. Everything is back as authored 80 ticks after the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/staff/staff.h"
#include "weapons/melee/staff/staff_template.h"

namespace {

class StaffFight : public weapons_test::WeaponsTest {
  protected:
    // The staff's damage behind a loss, by the touched part (the ranges of the three tags do not
    // overlap for the staff's damage at rest and fully grown).
    static float DamageBehind(float loss) {
        for (float factor : {0.5f, 0.66f, 0.83f}) {
            const float d = loss / factor;
            if (d > game::staff::kDamage - 1e-4f && d < game::staff::kDamage + 0.0207f + 1e-4f) return d;
        }
        return -1;
    }
};

TEST_F(StaffFight, TheGrownStaffHitsHarderThanAtRest) {
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-22, 0}, 0, 0);
    const weapons_test::Fighter foe = Enter({-19, 0}, 1, 1);
    auto* staff = dynamic_cast<game::StaffCont*>(ArmNumber(me, 34, 0));
    ASSERT_NE(staff, nullptr);
    EXPECT_TRUE(me.pd->main1eq && me.pd->main2eq) << "both hands";
    auto* grow = staff->GetComponent<game::StaffAbility>();
    Step(game::WeaponController::kStartTicks);

    const eng::Vec2 towards = eng::Vec2{1, 0.3f}.Normalized();
    std::vector<float> atRest, grown;
    // At rest: swung at the enemy with the stick held (it arms, but is never let go).
    for (int k = 0; k < 60; ++k) {
        const float before = foe.Health();
        Push(me, k % 20 < 10 ? towards : eng::Vec2{1, -0.3f}.Normalized());
        if (foe.Health() < before) atRest.push_back(DamageBehind(before - foe.Health()));
    }
    Release(me);
    ASSERT_TRUE(grow->enabled());
    const float length = staff->transform().localScale().x;
    for (int k = 0; k < 79; ++k) {
        const float before = foe.Health();
        // Still swung at the enemy while it grows (the push arms nothing while it cools).
        Push(me, k % 20 < 10 ? towards : eng::Vec2{1, -0.3f}.Normalized());
        if (foe.Health() < before && k > 5) grown.push_back(DamageBehind(before - foe.Health()));
    }
    EXPECT_GT(staff->transform().localScale().x, length) << "grew";
    ASSERT_FALSE(atRest.empty()) << "the staff at rest reached the enemy";
    ASSERT_FALSE(grown.empty()) << "the grown staff reached the enemy";
    for (float d : atRest) EXPECT_NEAR(d, game::staff::kDamage, 1e-4f);
    for (float d : grown) EXPECT_GT(d, game::staff::kDamage + 1e-4f) << "more than at rest";
    Step();
    EXPECT_FALSE(grow->enabled());
    EXPECT_FLOAT_EQ(staff->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(staff->colWeap->DAMAGE, game::staff::kDamage);
    EXPECT_FLOAT_EQ(me.Health(), 1);
    std::printf("%zu hits at rest, %zu grown, the last at damage %.4f\n", atRest.size(), grown.size(),
                grown.back());
}

// Held as it hangs, the staff's lower end meets the floor as it grows: each tick it rests there it
// does not grow, and the push off the floor vaults the wielder up, well above where the same run
// with no push leaves it.
TEST_F(StaffFight, RestingOnTheGroundStopsTheGrowthAndLiftsTheWielder) {
    struct Run {
        int resting = 0;
        float rise = 0, scale = 0;
    };
    const auto play = [this](bool push) {
        SetUp();
        const weapons_test::Fighter me = Enter({-20, 0}, 0, 0);
        auto* staff = dynamic_cast<game::StaffCont*>(ArmNumber(me, 34, 0));
        auto* grow = staff->GetComponent<game::StaffAbility>();
        if (!push) grow->pushForce = 0;
        Step(game::WeaponController::kStartTicks);
        Flick(me, {0, -1});
        EXPECT_TRUE(grow->enabled());
        Run r;
        const float startY = me.pd->AvanceCorps->position().y;
        for (int k = 0; k < 69; ++k) {
            const float before = staff->transform().localScale().x;
            Step();
            r.resting += staff->transform().localScale().x == before;
            r.rise = std::max(r.rise, me.pd->AvanceCorps->position().y - startY);
        }
        r.scale = staff->transform().localScale().x;
        Step(11);
        EXPECT_FALSE(grow->enabled());
        EXPECT_FLOAT_EQ(staff->transform().localScale().x, 1);
        return r;
    };
    const Run vault = play(true), still = play(false);
    EXPECT_GT(vault.resting, 0) << "ticks without growth while resting on the floor";
    EXPECT_LT(vault.scale, 1 + 69 * 0.01996008f - 1e-3f);
    EXPECT_GT(vault.rise, still.rise + 1) << "the wielder vaulted off the floor";
    std::printf("vault: %d ticks resting, rose %.2f; without the push: %d resting, rose %.2f\n",
                vault.resting, vault.rise, still.resting, still.rise);
}

}  // namespace

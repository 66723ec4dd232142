// A scripted fight on wheels in the test arena: fighter 0 rolls at fighter 1 with its stick held
// towards it the way a human does, then lets go to start the ride and keeps rolling in. Its wheels
// hurt the enemy; during the ride its balance goes and comes back at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fighter/equilibre.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/wheels/wheels.h"
#include "weapons/melee/wheels/wheels_template.h"

namespace {

class WheelsFight : public weapons_test::WeaponsTest {};

TEST_F(WheelsFight, RollingInAndRidingTheWheelsHurtTheEnemy) {
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-22, 0}, 0, 0);
    const weapons_test::Fighter foe = Enter({-18.5f, 0}, 1, 1);
    auto* wheels = dynamic_cast<game::wheelCont*>(ArmNumber(me, 45, 0));
    ASSERT_NE(wheels, nullptr);
    auto* ride = wheels->DashAttack;
    Step(game::WeaponController::kStartTicks);
    ASSERT_FLOAT_EQ(foe.Health(), 1);

    const auto byWheels = [&] {
        for (auto* part : wheels->colWeap)
            if (part->AuJoueurHp == foe.hp) return true;
        return false;
    };
    const eng::Vec2 aim{1, 0};
    for (int k = 0; k < 40; ++k) Push(me, aim);
    Release(me);
    ASSERT_TRUE(ride->enabled()) << "the release starts the ride";
    bool offBalance = false;
    const int run = game::WheelsWeaponData().ActiveDuration[0];
    for (int k = 1; k < run; ++k) {
        Push(me, aim);
        offBalance = offBalance || !me.pd->corps[0]->enabled();
    }
    for (int k = 0; k < 5 && ride->enabled(); ++k) Step();
    EXPECT_FALSE(ride->enabled());
    EXPECT_TRUE(offBalance) << "the ride threw the fighter off balance";
    EXPECT_TRUE(me.pd->corps[0]->enabled() && me.pd->corps[1]->enabled()) << "and gave the balance back";
    EXPECT_LT(foe.Health(), 1) << "the wheels hurt the enemy";
    EXPECT_TRUE(byWheels());
    EXPECT_FLOAT_EQ(me.Health(), 1);

    // Back on its wheels after the ride.
    Step(150);
    const float ground = std::min(wheels->rbBoots[0]->position().y, wheels->rbBoots[1]->position().y);
    EXPECT_GT(me.pd->tete->position().y - ground, 2.5f) << "standing again";
}

}  // namespace

// A scripted dagger fight in the test arena: fighter 0's stick is driven the way a human's is
// (pushed towards the enemy with a finger on it, then let go). The first dash throws the wielder
// at exactly 35 times the aim, the second at 60 times; both are braked twice; the enemy in the
// path loses health each time, and the second dash leaves the long cooldown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dagger_probe.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/dagger/dagger.h"
#include "weapons/melee/dagger/dagger_template.h"

namespace {

namespace bp = weapons_test::bp;

class DaggerFight : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        me = Enter({-22, 0}, 0, 0);
        enemy = Enter({-16, 0}, 1, 1);
        cont = dynamic_cast<game::DaggerCont*>(ArmNumber(me, 12, 0));
        ASSERT_NE(cont, nullptr);
        probe = world->CreateObject("Probe")->AddComponent<dagger_test::AfterWeapons>();
        probe->dagger = cont;
    }

    // The aim a player gives: towards the enemy's chest, a little upwards.
    eng::Vec2 AimAtEnemy() const {
        const eng::Vec2 d = enemy.Body(bp::kChest)->position() - me.Body(bp::kChest)->position();
        return eng::Vec2{d.x > 0 ? 1.0f : -1.0f, 0.2f + 0.1f * std::clamp(d.y, -1.0f, 1.0f)}.Normalized();
    }

    struct DashSeen {
        eng::Vec2 aim;
        std::vector<eng::Vec2> thrown;
        int brakes = 0;
        float healthLost = 0;
    };
    // Pushes the stick at the enemy until the dagger is armed, lets go, and follows the dash to
    // its end and a few ticks more.
    DashSeen DashAtEnemy() {
        WaitReady(*cont);
        DashSeen seen;
        seen.aim = AimAtEnemy();
        Push(me, seen.aim);
        EXPECT_TRUE(cont->AbilityEnabled);
        const float health = enemy.Health();
        me.pd->direction = {};
        me.pd->directionJoy = {};
        me.pd->JoystickTouch = false;
        const int duration = game::DaggerWeaponData().ActiveDuration[0];
        int last = duration;
        for (int k = 0; k < duration + 15; ++k) {
            std::vector<eng::Vec2> before;
            for (const auto& rb : cont->rigid) before.push_back(rb->velocity());
            Step();
            if (probe->left >= last) continue;
            last = probe->left;
            if (probe->left == 19) seen.thrown = probe->velocities;
            if (probe->left == 10 || probe->left == 5) {
                bool halved = true;
                for (std::size_t i = 0; i < before.size(); ++i)
                    halved &= probe->velocities[i] == before[i] * 0.5f;
                seen.brakes += halved;
            }
        }
        seen.healthLost = health - enemy.Health();
        return seen;
    }

    weapons_test::Fighter me, enemy;
    game::DaggerCont* cont = nullptr;
    dagger_test::AfterWeapons* probe = nullptr;
};

TEST_F(DaggerFight, TwoDashesIntoAnEnemyThenTheLongCooldown) {
    Step(game::WeaponController::kStartTicks);
    const float speeds[] = {35, 60};
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage + 1));
        const DashSeen seen = DashAtEnemy();
        ASSERT_EQ(seen.thrown.size(), cont->rigid.size());
        for (eng::Vec2 v : seen.thrown) EXPECT_EQ(v, seen.aim * speeds[stage]);
        EXPECT_EQ(seen.brakes, 2);
        EXPECT_GT(seen.healthLost, 0) << "the enemy in the path is hit";
    }
    EXPECT_EQ(cont->TimeAbilityActiveMax, 200);
    EXPECT_EQ(cont->numberOfUlt, 0);
}

}  // namespace

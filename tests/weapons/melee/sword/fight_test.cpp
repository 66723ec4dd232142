// A scripted sword fight in the test arena: fighter 0's stick is driven the way a human's is
// (pushed towards the other fighter with a finger on it, then let go), its sword dashes into
// fighter 1, and fighter 1's health drops hit by hit until it dies. A team-mate is never hurt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/sword/sword.h"
#include "weapons/melee/sword/sword_template.h"

namespace {

class FightTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
    }

    struct Side {
        weapons_test::Fighter f;
        game::CharHP* hp = nullptr;
        game::SwordCont* sword = nullptr;
    };

    // A fighter with a sword on team, as the arena sets up a slot.
    Side Enter(int slot, int team, float x) {
        Side s;
        s.f = Spawn({x, 0}, slot, team);
        s.hp = s.f.root->GetComponent<game::CharHP>();
        EXPECT_NE(s.hp, nullptr) << "the fighter template carries its health";
        s.sword = dynamic_cast<game::SwordCont*>(Arm(s.f, game::kSwordTemplate, team));
        if (s.hp) s.hp->InitPlayer(team, 0);
        return s;
    }

    // One tick of the driver: towards the target with a finger on the stick until the sword is
    // armed, then the stick let go for a tick, which fires.
    void Drive(const Side& me, const Side& target) {
        auto* pd = me.f.pd;
        if (me.sword->AbilityEnabled && pd->JoystickTouch) {
            pd->direction = {};
            pd->directionJoy = {};
            pd->JoystickTouch = false;
        } else {
            const float dx = target.f.Body(weapons_test::bp::kChest)->position().x -
                             me.f.Body(weapons_test::bp::kChest)->position().x;
            const eng::Vec2 aim = eng::Vec2{dx > 0 ? 1.0f : -1.0f, 0.25f}.Normalized();
            pd->direction = aim;
            pd->directionJoy = aim * 4;
            pd->dirPower = aim;
            pd->JoystickTouch = true;
        }
        Step();
    }

    // The health lost in each tick of a run of the driver, until the target dies or ticks run out.
    std::vector<float> Fight(const Side& me, const Side& target, int ticks) {
        std::vector<float> losses;
        for (int t = 0; t < ticks && target.hp->Hp > 0; ++t) {
            const float before = target.hp->Hp;
            Drive(me, target);
            if (target.hp->Hp < before) losses.push_back(before - target.hp->Hp);
        }
        return losses;
    }

    static bool IsOneHit(float loss) {
        for (float factor : {0.66f, 0.5f, 0.83f})
            if (std::fabs(loss - game::sword::kDamage * factor) < 1e-4f) return true;
        return false;
    }
};

TEST_F(FightTest, ADashIntoAnEnemyTakesTheBladesDamageByTheTouchedPart) {
    Side a = Enter(0, 0, -22);
    Side b = Enter(1, 1, -18);
    ASSERT_TRUE(a.hp && b.hp && a.sword);
    Step(game::WeaponController::kStartTicks);
    // One push and release: a single dash and what follows it.
    const int oneDash = game::SwordWeaponData().ActiveDuration[0] + 30;
    std::vector<float> losses;
    for (int t = 0; t < oneDash + 2; ++t) {
        const float before = b.hp->Hp;
        if (t < 2)
            Drive(a, b);
        else
            Step();
        if (b.hp->Hp < before) losses.push_back(before - b.hp->Hp);
    }
    ASSERT_FALSE(losses.empty()) << "the dash reached the other fighter";
    for (float loss : losses) EXPECT_TRUE(IsOneHit(loss)) << loss;
}

TEST_F(FightTest, RepeatedDashesKill) {
    Side a = Enter(0, 0, -22);
    Side b = Enter(1, 1, -17);
    ASSERT_TRUE(a.hp && b.hp && a.sword);
    Step(game::WeaponController::kStartTicks);
    const auto losses = Fight(a, b, 60 * 50);
    EXPECT_LE(b.hp->Hp, 0);
    EXPECT_TRUE(b.hp->death);
    EXPECT_GE(losses.size(), 2u);
    for (float loss : losses) EXPECT_TRUE(IsOneHit(loss)) << loss;
}

TEST_F(FightTest, ATeamMateIsNeverHurt) {
    Side a = Enter(0, 0, -22);
    Side mate = Enter(2, 0, -18);
    ASSERT_TRUE(a.hp && mate.hp && a.sword);
    Step(game::WeaponController::kStartTicks);
    int dashes = 0;
    for (int t = 0; t < 20 * 50; ++t) {
        const int cooling = a.sword->TimeAbilityActive;
        Drive(a, mate);
        dashes += a.sword->TimeAbilityActive > cooling;
    }
    EXPECT_GE(dashes, 3);
    EXPECT_FLOAT_EQ(mate.hp->Hp, 1);
    EXPECT_FLOAT_EQ(a.hp->Hp, 1);
}

}  // namespace

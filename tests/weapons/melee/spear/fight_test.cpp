// A scripted spear fight in the test arena: fighter 0's stick is driven the way a human's is
// (held at the enemy, then let go). Fired as soon as it is ready the thrust is weak and turns
// back past 3.8; fired after waiting 150 ticks it is strong and turns back past 9.89; either way
// the enemy in reach loses health and the anchor is back where it was at tick 70.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "spear_fixture.h"
#include "weapons/melee/spear/spear.h"
#include "weapons/melee/spear/spear_template.h"

namespace {

namespace bp = weapons_test::bp;
using game::SpearAttack;

class SpearFight : public spear_test::SpearFixture {};

TEST_F(SpearFight, AWeakThrustAtOnceThenAStrongOneAfterWaiting) {
    gm->HealthBar = true;
    const weapons_test::Fighter me = Enter({-22, 0}, 0, 0);
    const weapons_test::Fighter enemy = Enter({-17, 0}, 1, 1);
    auto* spear = dynamic_cast<game::SpearCont*>(ArmNumber(me, spear_test::kSpear, 0));
    ASSERT_NE(spear, nullptr);
    Step(game::WeaponController::kStartTicks);

    struct Case {
        int wait;
        const char* line;
        float reach;
    };
    const Case thrusts[] = {{0, "weakAttack", 3.8f}, {150, "strongAttack", 9.89f}};
    for (const Case& c : thrusts) {
        SCOPED_TRACE(c.line);
        WaitPastCooldown(*spear, c.wait);
        const eng::Vec2 towards = enemy.Body(bp::kChest)->position() - me.Body(bp::kChest)->position();
        const eng::Vec2 aim = eng::Vec2{towards.x > 0 ? 1.0f : -1.0f, 0.1f}.Normalized();
        const eng::Vec2 grip = spear->hj->anchor();
        const float health = enemy.Health();
        eng::Log::Clear();
        const auto run = Thrust(me, *spear, aim);
        EXPECT_EQ(eng::Log::CountOf(c.line), 1u);
        float top = -1;
        bool turned = false;
        for (const auto& k : run) {
            turned |= top > c.reach && k.anchor.y < top;
            top = std::max(top, k.anchor.y);
        }
        EXPECT_GT(top, c.reach);
        EXPECT_TRUE(turned) << "the spear comes back once past its reach";
        EXPECT_LT(enemy.Health(), health) << "the enemy in reach is hit";
        const int total = static_cast<int>(spear->SpearAtt->TotalTime);
        const auto restored = std::find_if(
            run.begin(), run.end(), [&](const spear_test::StrokeTick& k) { return total - k.t == 70; });
        ASSERT_NE(restored, run.end());
        EXPECT_EQ(restored->anchor, grip);
    }
}

}  // namespace

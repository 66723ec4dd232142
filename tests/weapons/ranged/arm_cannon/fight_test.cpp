// Scripted arm cannon fights in the test arena, one per ability: pellets held at an enemy, the
// green ball, the red laser after its charge, and a plasma bolt that sticks to the enemy and
// explodes on it.
#include <gtest/gtest.h>

#include "arm_cannon_fixture.h"
#include "fighter/fighter_blueprint.h"

namespace {

using arm_cannon_test::ArmCannonFixture;
namespace bp = weapons_test::bp;

class ArmCannonFight : public ArmCannonFixture {
  protected:
    eng::Vec2 AtEnemy() const {
        return (enemy.Body(bp::kChest)->position() - gunner.Body(bp::kChest)->position()).Normalized();
    }
    void SetUp() override {
        ArmCannonFixture::SetUp();
        enemy = Enter({-11, 0}, 1, 1);
        Step(game::WeaponController::kStartTicks);
    }
    weapons_test::Fighter enemy;
};

TEST_F(ArmCannonFight, PelletsHeldAtAnEnemyHurtIt) {
    const float health = enemy.Health();
    // Held for less than the cooldown, with the special cooling: only pellets fly.
    cannon->TimeAbilityActive = 1000;
    for (int t = 0; t < 120; ++t) Push(gunner, AtEnemy());
    EXPECT_LT(enemy.Health(), health - game::arm_cannon::kPelletDamage);
}

TEST_F(ArmCannonFight, EachSpecialHurtsTheEnemy) {
    struct Case {
        const char* what;
        int number;
        float atLeast;
    };
    const Case cases[] = {
        {"the green ball", 0, game::arm_cannon::kGreenDamage * 0.5f},
        {"the red laser", 1, game::arm_cannon::kLaserDamage * 0.5f},
        {"the plasma", 2, game::arm_cannon::kPlasmaDamage * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float health = enemy.Health();
        FireSpecial(c.number, AtEnemy());
        ASSERT_EQ(cannon->AbilityActive, c.number);
        ASSERT_GT(cannon->TimeAbilityActive, 0);
        for (int t = 0; t < 100; ++t) Release(gunner);
        EXPECT_LE(enemy.Health(), health - c.atLeast + 1e-4f);
    }
    EXPECT_FLOAT_EQ(gunner.Health(), 1);
}

TEST_F(ArmCannonFight, APlasmaSticksToTheEnemyBeforeItExplodes) {
    FireSpecial(2, AtEnemy());
    bool stuck = false;
    for (int t = 0; t < 80 && !stuck; ++t) {
        Release(gunner);
        for (const auto& b : plasmaShot->bullets) {
            auto* p = b ? b->GetComponent<game::plasma>() : nullptr;
            stuck |= p && p->Connect && p->Joint->connectedBody() &&
                     p->Joint->connectedBody()->transform().IsChildOf(&enemy.root->transform());
        }
    }
    EXPECT_TRUE(stuck);
}

}  // namespace

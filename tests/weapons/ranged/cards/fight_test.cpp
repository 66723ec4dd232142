// Scripted card fights in the test arena, one per kind, thrown by the stick at an enemy: a red
// card blasts on it and hurts it, a green card tethers a part of it, a magenta card swaps the two
// fighters' places.
#include <gtest/gtest.h>

#include "fighter/fighter_blueprint.h"
#include "platform/render/line_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/ranged/cards/cards.h"
#include "weapons/ranged/cards/cards_template.h"

namespace {

namespace bp = weapons_test::bp;

class CardsFight : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        thrower = Enter({-30, 0}, 0, 0);
        enemy = Enter({-22, 0}, 1, 1);
        held = dynamic_cast<game::CardCont*>(ArmNumber(thrower, 33, 0));
        ASSERT_NE(held, nullptr);
        Step(game::WeaponController::kStartTicks);
    }
    // Throws a card of that kind at the enemy's chest and lets it fly.
    void ThrowAtEnemy(int kind, int ticks) {
        WaitReady(*held);
        held->AbilityActive = kind;
        const eng::Vec2 to = enemy.Body(bp::kChest)->position() - thrower.Body(bp::kChest)->position();
        Flick(thrower, (to + eng::Vec2(0, 0.6f)).Normalized());
        for (int t = 0; t < ticks; ++t) Release(thrower);
    }
    weapons_test::Fighter thrower, enemy;
    game::CardCont* held = nullptr;
};

TEST_F(CardsFight, ARedCardBlastsOnTheEnemy) {
    ThrowAtEnemy(0, 40);
    EXPECT_LT(enemy.Health(), 1 - 0.017f * 0.5f);
    EXPECT_FLOAT_EQ(thrower.Health(), 1);
}

TEST_F(CardsFight, AGreenCardTethersAPartOfTheEnemyForTwoSeconds) {
    ThrowAtEnemy(1, 30);
    game::carteTrow* tether = nullptr;
    for (auto* c : world->FindObjectsOfType<game::carteTrow>())
        if (c->Lien) tether = c;
    ASSERT_NE(tether, nullptr) << "no tether";
    ASSERT_TRUE(tether->attracBody);
    EXPECT_EQ(tether->attracBody->transform().parent()->gameObject(), enemy.root);
    EXPECT_TRUE(tether->lienO->enabled());
    // Tethered for 2 seconds from the hit, then the card goes.
    for (int t = 0; t < 110 && tether->gameObject()->activeSelf(); ++t) Release(thrower);
    EXPECT_FALSE(tether->gameObject()->activeSelf());
    EXPECT_FALSE(tether->Lien);
}

TEST_F(CardsFight, AMagentaCardSwapsThePlaces) {
    const float throwerX = thrower.Body(bp::kChest)->position().x;
    const float enemyX = enemy.Body(bp::kChest)->position().x;
    ThrowAtEnemy(2, 40);
    EXPECT_NEAR(thrower.Body(bp::kChest)->position().x, enemyX, 3);
    EXPECT_NEAR(enemy.Body(bp::kChest)->position().x, throwerX, 3);
}

}  // namespace

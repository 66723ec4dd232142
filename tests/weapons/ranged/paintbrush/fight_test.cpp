// Scripted paintbrush fights in the test arena: a blob thrown at an enemy tethers it and the
// painter's aim drags it; a blob thrown into the air becomes a soft block that lands and bears a
// fighter dropped onto it.
#include <gtest/gtest.h>

#include "fighter/fighter_blueprint.h"
#include "support/weapon_fixture.h"
#include "weapons/ranged/paintbrush/paintbrush.h"
#include "weapons/ranged/paintbrush/paintbrush_template.h"

namespace {

namespace bp = weapons_test::bp;

// Each test starts with the painter at (-30, 0) on team 0, holding weapon 30. The tests throw
// through the controller with Flick, so they must first step past kStartTicks.
class PaintbrushFight : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        painter = Enter({-30, 0}, 0, 0);
        brush = dynamic_cast<game::PaintbrushCont*>(ArmNumber(painter, 30, 0));
        ASSERT_NE(brush, nullptr);
        ink = brush->GetComponent<game::PaintbrushInk>();
    }
    // Gives the first active blob in the pool whatever its state, so a tethered one is found too,
    // and null when none is out. It suits tests that throw once.
    game::Encre* Flying() const {
        for (auto& b : ink->bullets)
            if (b && b->gameObject()->activeSelf()) return b->GetComponent<game::Encre>();
        return nullptr;
    }
    weapons_test::Fighter painter;
    game::PaintbrushCont* brush = nullptr;
    game::PaintbrushInk* ink = nullptr;
};

TEST_F(PaintbrushFight, ATetheredEnemyIsDraggedTheWayThePainterAims) {
    const weapons_test::Fighter enemy = Enter({-22, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    const eng::Vec2 to = enemy.Body(bp::kChest)->position() - painter.Body(bp::kChest)->position();
    Flick(painter, to.Normalized());
    game::Encre* blob = nullptr;
    // The blob is looked up again on each tick because it may not be out yet, or may have been
    // switched off. The wait ends at the tether or after 60 ticks.
    for (int t = 0; t < 60; ++t) {
        Release(painter);
        blob = Flying();
        if (blob && blob->state == game::Encre::kTether) break;
    }
    ASSERT_TRUE(blob && blob->state == game::Encre::kTether) << "no tether";
    EXPECT_EQ(blob->CorpsGrab->gameObject()->transform().parent()->gameObject(), enemy.root);
    const float x = enemy.Body(bp::kChest)->position().x;
    // The enemy entered at height 0, so passing 2 after 40 ticks of upward aim shows that the
    // tether lifts it.
    for (int t = 0; t < 40; ++t) Push(painter, {0, 1});
    EXPECT_GT(enemy.Body(bp::kChest)->position().y, 2) << "not lifted";
    EXPECT_NE(enemy.Body(bp::kChest)->position().x, x);
}

TEST_F(PaintbrushFight, ABlobThatMeetsNothingBecomesABlockAFighterStandsOn) {
    Step(game::WeaponController::kStartTicks);
    Flick(painter, eng::Vec2(1, 0.5f).Normalized());
    game::Encre* blob = Flying();
    ASSERT_NE(blob, nullptr);
    // Waiting two ticks beyond kBlockAt leaves a small margin for the tick on which the throw
    // really starts.
    for (int t = 0; t < game::Encre::kBlockAt + 2; ++t) Release(painter);
    ASSERT_EQ(blob->state, game::Encre::kBlock);
    eng::GameObject* block = nullptr;
    for (auto* b : blob->Solid)
        if (b->activeSelf()) block = b;
    ASSERT_NE(block, nullptr);
    // It falls, relaxes into a block and lands.
    Step(120);
    const eng::Vec2 at(block->transform().position());
    EXPECT_LT(at.y, 5);
    // The block's position is its centre, so its top lies half its height above: the y scale times
    // the unscaled thickness, halved. With a y scale of 5 that is 2.5 thicknesses up.
    const float top = at.y + block->transform().localScale().y * game::paintbrush::kBarThickness / 2;
    const weapons_test::Fighter stander = Enter({at.x, top + 1}, 1, 1);
    Step(60);
    EXPECT_GT(stander.Body(bp::kFoot1)->position().y, top - 0.6f) << "fell through the block";
}

}  // namespace

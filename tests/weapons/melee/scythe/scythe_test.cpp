// The scythe: its mirroring to the side of the aim, no push of its own, and a scripted fight in
// the test arena in which its thrown crescents cut the enemy.
#include "weapons/melee/scythe/scythe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "support/thrown_fight.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/melee/scythe/scythe_template.h"

namespace {

class ScytheTest : public weapons_test::ThrownFight {};

// Above 0 the grip's hinge, the blade and the handle take the x recorded at binding (the handle
// sprite's for both sprites), the blade turned over and the handle as drawn; below 0 the same
// mirrored; exactly 0 leaves everything as the last side set it.
TEST_F(ScytheTest, ItMirrorsToTheSideOfTheAim) {
    const weapons_test::Fighter f = Spawn({0, 0}, 0, 0);
    auto* scythe = dynamic_cast<game::ScytheCont*>(ArmNumber(f, 17, 0));
    ASSERT_NE(scythe, nullptr);
    EXPECT_FLOAT_EQ(scythe->posXHj, game::scythe::kOffset);
    EXPECT_FLOAT_EQ(scythe->posSp, game::scythe::kOffset);
    EXPECT_FLOAT_EQ(scythe->posspIndic, game::scythe::kOffset);
    struct Case {
        float x;
        float side;  // the side the scythe is left on
    };
    for (const Case c : std::vector<Case>{{-0.3f, -1}, {0, -1}, {0.01f, 1}, {0, 1}, {-1, -1}, {1, 1}}) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        f.pd->direction = {c.x, 0};
        Step();
        const float x = c.side * game::scythe::kOffset;
        EXPECT_FLOAT_EQ(scythe->hj->anchor().x, x);
        EXPECT_FLOAT_EQ(scythe->sp->transform().localPosition().x, x);
        EXPECT_FLOAT_EQ(scythe->spManche->transform().localPosition().x, x);
        EXPECT_EQ(scythe->sp->flipY, c.side > 0);
        EXPECT_EQ(scythe->spManche->flipX, c.side < 0);
    }
}

// Floating, its own movement off: a held stick gives the fighter and its scythe no momentum.
TEST_F(ScytheTest, TheAimPushesNothing) {
    Weightless();
    const weapons_test::Fighter f = Spawn({0, 200}, 0, 0);
    ASSERT_NE(ArmNumber(f, 17, 0), nullptr);
    f.pd->SetEnabled(false);
    for (const eng::Vec2 aim : {eng::Vec2{1, 0}, eng::Vec2{-0.6f, 0.8f}}) {
        f.pd->direction = aim;
        const eng::Vec2 before = f.Momentum();
        Step();
        EXPECT_NEAR((f.Momentum() - before).Length(), 0, 1e-4f);
    }
}

TEST_F(ScytheTest, ThrownCrescentsCutTheEnemy) {
    Enter(17, 8);
    foe.hp->Hp = 4;
    auto* reap = weapon->GetComponent<game::InstantReUsed>();
    int struck = 0;
    const auto record = Fight(12 * 50, [&](int) {
        for (const auto& b : reap->bullets)
            if (b && b->gameObject()->activeSelf()) struck += b->GetComponent<game::ColisionAera>()->time > 0;
    });
    ASSERT_GE(record.releases.size(), 2u);
    EXPECT_GT(struck, 0) << "a crescent struck";
    EXPECT_FALSE(record.losses.empty());
    EXPECT_FLOAT_EQ(me.Health(), 1);
    std::printf("%zu uses, %zu losses, enemy at %.3f\n", record.releases.size(), record.losses.size(),
                foe.Health());
}

}  // namespace

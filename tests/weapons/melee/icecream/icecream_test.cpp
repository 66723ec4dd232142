// The ice cream: the aim pushes the cone, and in a scripted fight in the test arena its scoops,
// thrown in turn along the aim, hit the enemy.
#include "weapons/melee/icecream/icecream.h"

#include <gtest/gtest.h>

#include <string>

#include "support/thrown_fight.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/melee/icecream/icecream_template.h"

namespace {

class IceCreamTest : public weapons_test::ThrownFight {};

// Floating, its own movement off: the momentum a held stick gives is the cone's aim force alone.
TEST_F(IceCreamTest, TheAimPushesTheCone) {
    Weightless();
    const weapons_test::Fighter f = Spawn({0, 200}, 0, 0);
    auto* cone = dynamic_cast<game::IceCreamCont*>(ArmNumber(f, 10, 0));
    ASSERT_NE(cone, nullptr);
    f.pd->SetEnabled(false);
    f.pd->direction = {0.6f, -0.8f};
    const eng::Vec2 before = f.Momentum();
    Step();
    const eng::Vec2 dp = f.Momentum() - before;
    const float push = cone->maniment * 0.02f * 0.02f;
    EXPECT_NEAR(dp.x, 0.6f * push, 1e-3f);
    EXPECT_NEAR(dp.y, -0.8f * push, 1e-3f);
}

// Each use throws the next scoop of the pool ("numObj = " names it), along the aim; scoops hit the
// enemy out of the cone's reach.
TEST_F(IceCreamTest, ThrownScoopsHitTheEnemy) {
    Enter(10, 8);
    foe.hp->Hp = 4;
    auto* toss = weapon->GetComponent<game::InstantReUsed>();
    int struck = 0;
    const auto record = Fight(12 * 50, [&](int) {
        for (const auto& b : toss->bullets)
            if (b && b->gameObject()->activeSelf()) struck += b->GetComponent<game::ColisionAera>()->time > 0;
    });
    ASSERT_GE(record.releases.size(), 3u);
    for (int slot : {0, 1, 2}) EXPECT_TRUE(eng::Log::Contains("numObj = " + std::to_string(slot))) << slot;
    EXPECT_GT(struck, 0) << "a scoop hit";
    EXPECT_FALSE(record.losses.empty());
    EXPECT_FLOAT_EQ(me.Health(), 1);
    std::printf("%zu uses, %zu losses, enemy at %.3f\n", record.releases.size(), record.losses.size(),
                foe.Health());
}

}  // namespace

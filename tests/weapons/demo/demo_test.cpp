// The kit at work in a match-like scene: a fighter armed with the demo blaster shoots at an
// enemy standing to its right by pushing the aim stick left and letting go. The bolts come from
// a pool of three, fly away from the aim, hurt only the enemy, and fade out where they end.
#include <gtest/gtest.h>

#include <vector>

#include "demo_blaster.h"
#include "support/kit_fixture.h"
#include "weapons/kit/pooled_abilities.h"

namespace {

class DemoTest : public kit_test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        kit_test::RegisterKitBlaster(*world);
        shooter = Spawn({-20, 0}, 0, 0);
        enemy = Spawn({-15, 0}, 1, 1);
        auto* obj = world->Instantiate(kit_test::kBlaster, shooter.root);
        auto* weapon = obj->GetComponent<game::WEAPON_CLASS>();
        weapon->InitWeapon(shooter.pd->mainsR[0], 0, shooter.pd, 0, 0);
        shot = obj->GetComponent<game::InstanteProjectil>();
        Step(110);  // past the controller's start counter
    }

    // Push the stick left for a tick, then let go: the controller fires at the release.
    void PullAndRelease() {
        shooter.pd->direction = {-1, 0};
        shooter.pd->dirPower = {-1, 0};
        Step();
        shooter.pd->direction = {};
        shooter.pd->JoystickTouch = false;
        Step();
    }

    int Flying() const {
        int n = 0;
        for (const auto& b : shot->bullets)
            if (b && b->gameObject()->activeSelf()) ++n;
        return n;
    }

    kit_test::Fighter shooter, enemy;
    game::InstanteProjectil* shot = nullptr;
};

TEST_F(DemoTest, BoltsFlyAwayFromTheAimAndHurtOnlyTheEnemy) {
    PullAndRelease();
    ASSERT_EQ(Flying(), 1);
    eng::Rigidbody2D* bolt = shot->bullets[0].get();
    EXPECT_GT(bolt->velocity().x, 0);
    // Bound to the shooter's team: on its ability layer, hitting its enemies.
    EXPECT_EQ(bolt->gameObject()->layer(), game::layers::kAbility[0]);
    Step(20);
    EXPECT_LT(enemy.hp->Hp, 1);
    EXPECT_GE(enemy.hp->Hp, 1 - kit_test::kBoltDamage * 0.83f - 1e-4f);
    EXPECT_FLOAT_EQ(shooter.hp->Hp, 1);
}

TEST_F(DemoTest, PoolOfThreeIsReusedAsBoltsFadeOut) {
    std::vector<float> health;
    for (int i = 0; i < 3; ++i) {
        PullAndRelease();
        Step(12);  // the cooldown
    }
    EXPECT_EQ(Flying(), 3);
    // A fourth pull while all three fly fires nothing.
    PullAndRelease();
    EXPECT_EQ(Flying(), 3);
    Step(kit_test::kBoltLife);
    EXPECT_EQ(Flying(), 0);
    // Each bolt left its pop where it ended.
    int pops = 0;
    world->ForEachObject([&](eng::GameObject& o) {
        if (o.name() == std::string(kit_test::kPop) && o.transform().parent() == nullptr) ++pops;
    });
    EXPECT_EQ(pops, kit_test::kBlasterPool);
    const float before = enemy.hp->Hp;
    Step(20);
    PullAndRelease();
    EXPECT_EQ(Flying(), 1);
    Step(20);
    EXPECT_LT(enemy.hp->Hp, before);
}

}  // namespace

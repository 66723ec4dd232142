// The gun: magazines of four shots with a reload between them while the stick is held, the fan
// of its special ability, the facing flip, and both abilities hurting an enemy in a scripted
// fight.
#include "weapons/ranged/gun/gun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/ranged/gun/gun_template.h"

namespace {

using weapons_test::Fighter;

constexpr int kGun = 4;

class GunTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        shooter = Enter({-20, 0}, 0, 0);
        gun = static_cast<game::gunCont*>(ArmNumber(shooter, kGun, 0));
        ASSERT_NE(gun, nullptr);
        repeat = gun->GetComponent<game::InstanteProjectil>();
        fan = gun->GetComponent<game::gunTrileShot>();
        ASSERT_TRUE(repeat && fan);
    }

    static int Flying(const std::vector<eng::Ref<eng::Rigidbody2D>>& pool) {
        int n = 0;
        for (const auto& b : pool)
            if (b && b->gameObject()->activeSelf()) ++n;
        return n;
    }

    Fighter shooter;
    game::gunCont* gun = nullptr;
    game::InstanteProjectil* repeat = nullptr;
    game::gunTrileShot* fan = nullptr;
};

TEST_F(GunTest, HeldStickFiresMagazinesOfFourWithAReloadBetween) {
    const int n = gun->TimeRepeatShoot;
    Step(game::WeaponController::kStartTicks);
    std::vector<int> shots, reloads;
    for (int t = 1; t <= 3 * (4 * n + n + 50) + 5; ++t) {
        const int before = gun->TimeShoot;
        const bool signBefore = gun->Reload->activeSelf();
        Push(shooter, {1, 0});
        if (gun->TimeShoot == 0 && before > 0) shots.push_back(t);
        if (!signBefore && gun->Reload->activeSelf()) reloads.push_back(t);
    }
    ASSERT_GE(shots.size(), 12u);
    ASSERT_GE(reloads.size(), 2u);
    // Four shots n apart, the reload sign on the next due tick, the next shot n + 50 after it.
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        const auto k = static_cast<std::size_t>(4 * m);
        for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(shots[k + i] - shots[k + i - 1], n);
        if (m < 2) {
            EXPECT_EQ(reloads[static_cast<std::size_t>(m)], shots[k + 3] + n);
            EXPECT_EQ(shots[k + 4], reloads[static_cast<std::size_t>(m)] + n + game::gunCont::kReloadTicks);
        }
    }
    // The sign hides itself once the reload is over.
    Release(shooter);
    Step(gun->TimeRepeatShoot + game::gunCont::kReloadTicks + 1);
    EXPECT_FALSE(gun->Reload->activeSelf());
}

TEST_F(GunTest, ReleasingMidMagazineKeepsTheCount) {
    Step(game::WeaponController::kStartTicks);
    const int n = gun->TimeRepeatShoot;
    for (int t = 0; t < 2 * n; ++t) Push(shooter, {1, 0});
    EXPECT_EQ(gun->NumShoot, 2);
    Release(shooter);
    Step(200);
    EXPECT_EQ(gun->NumShoot, 2);
    // Two more shots, then the reload.
    int shots = 0;
    for (int t = 0; t < 3 * n; ++t) {
        const int before = gun->TimeShoot;
        Push(shooter, {1, 0});
        shots += gun->TimeShoot == 0 && before > 0;
    }
    EXPECT_EQ(shots, 2);
    EXPECT_TRUE(gun->Reload->activeSelf());
}

TEST_F(GunTest, FanSpreadsSymmetricallyAboutTheAim) {
    struct Case {
        int bullets;
        std::vector<float> turns;  // from bullet 0, in degrees
    };
    const float a = game::gun::kFanAngle;
    const Case cases[] = {
        {1, {0}}, {2, {0, -a}}, {3, {0, -a, a}}, {4, {0, -a, a, -2 * a}}, {5, {0, -a, a, -2 * a, 2 * a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bullets);
        for (int k = 1; k < c.bullets; ++k)
            EXPECT_FLOAT_EQ(game::gunTrileShot::FanTurn(k, a), c.turns[static_cast<std::size_t>(k)]);
        auto* ability = static_cast<game::gunTrileShot*>(
            world->Instantiate(game::kGunTemplate)->GetComponent<game::gunTrileShot>());
        ability->bullets.assign(static_cast<std::size_t>(c.bullets), {});
        shooter.pd->dirPower = {0, 1};
        ability->activated(10, shooter.pd, 0, 0);
        ASSERT_EQ(Flying(ability->bullets), c.bullets);
        const eng::Vec2 v0 = ability->bullets[0]->velocity();
        // The gun's negative speed sends the fan where the stick is pushed.
        EXPECT_GT(v0.y, 0);
        EXPECT_NEAR(v0.x, 0, 1e-3f);
        for (int k = 0; k < c.bullets; ++k) {
            const eng::Vec2 v = ability->bullets[static_cast<std::size_t>(k)]->velocity();
            EXPECT_NEAR(v.Length(), v0.Length(), 1e-2f * v0.Length());
            const float turn = std::atan2(v.y, v.x) * eng::kRad2Deg - std::atan2(v0.y, v0.x) * eng::kRad2Deg;
            EXPECT_NEAR(turn, c.turns[static_cast<std::size_t>(k)], 0.05f) << k;
        }
        world->Destroy(ability->gameObject());
        world->Frame(0);
    }
}

TEST_F(GunTest, FacesTheAimAndKeepsItsSideWhenAimedStraightUp) {
    Step(5);
    const float anchor = std::fabs(gun->hj->anchor().x);
    const eng::Vec2 held = gun->hj->connectedAnchor();
    ASSERT_GT(anchor, 0);
    struct Step {
        eng::Vec2 aim;
        int side;
    };
    for (const Step s :
         {Step{{1, 0}, 1}, Step{{0, 1}, 1}, Step{{-1, 0}, -1}, Step{{0, -1}, -1}, Step{{0.2f, 0.9f}, 1}}) {
        SCOPED_TRACE(s.aim.x);
        Push(shooter, s.aim);
        EXPECT_EQ(gun->flip.side, s.side);
        EXPECT_FLOAT_EQ(gun->hj->anchor().x, anchor * static_cast<float>(s.side));
        EXPECT_EQ(gun->spGun->flipY, s.side < 0);
        // The hand goes on holding the grip where it held it.
        EXPECT_EQ(gun->hj->connectedAnchor(), held);
    }
}

// A fight scripted as a player would play it: the enemy stands to the right; holding the stick
// right shoots it (and walks the shooter along), a flick towards it fans bullets at it.
TEST_F(GunTest, BothAbilitiesHurtAnEnemyAndNeverTheShooter) {
    Fighter enemy = Enter({-12, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    float health = enemy.Health();
    int hits = 0;
    for (int t = 0; t < 150; ++t) {
        Push(shooter, {1, 0.05f});
        if (enemy.Health() < health) ++hits;
        health = enemy.Health();
    }
    EXPECT_GE(hits, 2) << "repeating shots";
    EXPECT_LT(enemy.Health(), 1);
    // Every hit costs the bullet's damage by the touched part.
    const float byRepeat = 1 - enemy.Health();
    EXPECT_LE(byRepeat, hits * game::gun::kBulletDamage * 0.83f * 2 + 1e-4f);

    Release(shooter);
    WaitReady(*gun);
    Step(game::gun::kBulletLife);
    health = enemy.Health();
    // Holding the stick walked the shooter along; the fan goes back at the enemy.
    const eng::Vec2 toEnemy = enemy.pd->rb2->position() - gun->Rb->position();
    Flick(shooter, toEnemy * (1 / toEnemy.Length()));
    EXPECT_EQ(Flying(fan->bullets), game::gun::kFanBullets);
    Step(40);
    EXPECT_LT(enemy.Health(), health) << "the fan";
    EXPECT_FLOAT_EQ(shooter.Health(), 1);
    // Every bullet ends by itself: the pools are idle again.
    Step(game::gun::kBulletLife + 5);
    EXPECT_EQ(Flying(repeat->bullets), 0);
    EXPECT_EQ(Flying(fan->bullets), 0);
}

}  // namespace

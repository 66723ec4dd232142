// The bazooka: the push that a banana shot gives the gunner by how steeply it is aimed down, the
// rocket jump that stops at an upward speed of 15, bananas fired in turn, the indicator gone while
// the special cools down, and a banana that spins whoever touches it until it is left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bazooka_fixture.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/tournate_state.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using bazooka_test::BazookaFixture;
namespace bp = weapons_test::bp;

TEST_F(BazookaFixture, OnlyAnAimSteeperThanMinusPointSevenMakesARocketJump) {
    Step(2);
    struct Case {
        eng::Vec2 aim;
        int power;
    };
    const Case cases[] = {
        {{1, 0}, game::BazookaBanana::kPushBack},
        {{0.714f, -0.7f}, game::BazookaBanana::kPushBack},
        {{0.7f, -0.7001f}, game::BazookaBanana::kRocketJump},
        {{0, -1}, game::BazookaBanana::kRocketJump},
        {{0, 1}, game::BazookaBanana::kPushBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aim.y);
        gunner.pd->dirPower = c.aim;
        bananas->activated(game::bazooka::kBananaTicks, gunner.pd, 0, 0);
        EXPECT_EQ(bananas->PowerRecul, c.power);
        while (bananas->enabled()) Step();
    }
}

// The two pushes, on a body standing in for the gunner's: weightless, of mass 16, so that a
// rocket-jump impulse (15 - v) x 8 adds half of what the body lacks to rise at 15.
TEST_F(BazookaFixture, ThePushesActOnTheFirstTicksAndTheRocketJumpStopsAtFifteen) {
    Weightless();
    Step(2);
    auto* stand = world->CreateObject("StandIn");
    stand->transform().SetPosition({0, 200, 0});
    auto* body = stand->AddComponent<eng::Rigidbody2D>();
    body->SetMass(16);
    body->SetGravityScale(0);
    Step();
    eng::Rigidbody2D* own = gunner.pd->AvanceCorps;
    gunner.pd->AvanceCorps = body;
    struct Case {
        const char* what;
        eng::Vec2 aim;
        float startUp;
        int pushedTicks;
    };
    const Case cases[] = {
        {"a push back along the aim for 4 ticks", {1, 0}, 0, 4},
        {"a rocket jump from a stand for 9 ticks", {0, -1}, 0, 9},
        {"no rocket jump for a body rising at 15", {0, -1}, 15, 0},
        {"nor faster", {0, -1}, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        body->SetVelocity({0, c.startUp});
        gunner.pd->dirPower = c.aim;
        bananas->activated(game::bazooka::kBananaTicks, gunner.pd, 0, 0);
        int pushed = 0;
        for (int t = 0; bananas->enabled() && t < 30; ++t) {
            const eng::Vec2 before = body->velocity();
            Step();
            const eng::Vec2 after = body->velocity();
            if ((after - before).Length() < 1e-4f) continue;
            ++pushed;
            if (c.aim.y < 0) {
                // Half of what it lacks to rise at 15: it never gets there, nor past it.
                EXPECT_NEAR(after.y - before.y, (15 - before.y) / 2, 1e-3f);
                EXPECT_LT(after.y, 15);
            } else {
                EXPECT_NEAR((after - before).x, -20.0f / 16, 1e-3f);
            }
        }
        EXPECT_EQ(pushed, c.pushedTicks);
        body->SetVelocity({});
    }
    gunner.pd->AvanceCorps = own;
}

TEST_F(BazookaFixture, BananasAreFiredInTurnAndTheNextTakesBackTheOldest) {
    Step(2);
    gunner.pd->dirPower = {1, 0.2f};
    const int pool = static_cast<int>(bananas->bullets.size());
    ASSERT_EQ(pool, game::bazooka::kBananas);
    for (int k = 0; k <= pool; ++k) {
        SCOPED_TRACE(k);
        bananas->activated(game::bazooka::kBananaTicks, gunner.pd, 0, 0);
        eng::Rigidbody2D* b = bananas->bullets[static_cast<std::size_t>(k % pool)].get();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->gameObject()->activeSelf());
        // Just fired: at the muzzle, whatever it was doing.
        EXPECT_LT((b->position() - eng::Vec2(bananas->SpawnPoint->position())).Length(), 0.01f);
        Step(25);
        EXPECT_GT((b->position() - eng::Vec2(bananas->SpawnPoint->position())).Length(), 1);
    }
    // All of them lie in wait: a banana goes only after a fighter touched it.
    for (const auto& b : bananas->bullets) EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(BazookaFixture, TheIndicatorIsGoneWhileTheSpecialCoolsDown) {
    Step(game::WeaponController::kStartTicks);
    const eng::Color ready = bazooka->weapData->col[0];
    EXPECT_EQ(bazooka->sp->color, ready);
    Flick(gunner, {1, 0});
    ASSERT_GT(bazooka->TimeAbilityActive, 0);
    while (bazooka->TimeAbilityActive > 0) {
        EXPECT_FLOAT_EQ(bazooka->sp->color.a, 0);
        Release(gunner);
    }
    EXPECT_EQ(bazooka->sp->color, ready);
}

TEST_F(BazookaFixture, ABananaSpinsWhoeverTouchesItAndGoesFiftyTicksAfterTheLastTouch) {
    Weightless();
    const weapons_test::Fighter enemy = Enter({10, 0}, 1, 1);
    Step(2);
    gunner.pd->dirPower = {0, 1};
    bananas->activated(game::bazooka::kBananaTicks, gunner.pd, 0, 0);
    auto* peel = bananas->bullets[0]->GetComponent<game::banana>();
    peel->rb->SetPosition({0, 300});
    Step(100);
    EXPECT_TRUE(peel->gameObject()->activeSelf()) << "it waits for a touch";
    EXPECT_FALSE(peel->enabled());
    game::TournateState* spin = enemy.hp->stunTurn;
    ASSERT_NE(spin, nullptr);
    eng::Collision2D touch;
    touch.gameObject = enemy.Part(bp::kFoot1);
    // Touched at 0, 40 and 80: the first spin is over by 80 (75 ticks), the third touch spins the
    // enemy again; each touch starts the count again.
    int gone = -1;
    for (int t = 0; t < 200 && gone < 0; ++t) {
        if (t == 0 || t == 40 || t == 80) {
            peel->OnCollisionEnter2D(touch);
            EXPECT_TRUE(spin->Active) << t;
            EXPECT_FLOAT_EQ(peel->timeDisapear, 0);
        }
        if (t == 79) {
            EXPECT_FALSE(spin->Active);
        }
        Step();
        if (!peel->gameObject()->activeSelf()) gone = t;
    }
    EXPECT_EQ(gone, 80 + game::banana::kLingerTicks - 1);
}

}  // namespace

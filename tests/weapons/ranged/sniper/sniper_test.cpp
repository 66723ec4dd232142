// The sniper rifle: what a bullet's hit does to the reload (in single precision), grazing shots
// that ricochet and steep ones that explode, a shot with every bullet in flight, and the
// crosshair.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fighter/fighter_blueprint.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "sniper_fixture.h"
#include "state/layers.h"

namespace {

using sniper_test::SniperFixture;
namespace bp = weapons_test::bp;

class BulletTest : public SniperFixture {
  protected:
    // A bullet of the rifle's pool, switched on far above the arena, weightless.
    game::BullSn* Loose() {
        if (!shot->FirstTime) {
            marksman.pd->dirPower = {0, 1};
            shot->activated(1, marksman.pd, 0, 0);
        }
        for (const auto& b : shot->bullets) {
            if (b->gameObject()->activeSelf()) continue;
            b->gameObject()->SetActive(true);
            b->SetGravityScale(0);
            b->SetPosition({0, 300});
            b->SetVelocity({});
            Step();
            return b->GetComponent<game::BullSn>();
        }
        return nullptr;
    }
    static void Touch(game::BullSn& b, eng::GameObject& other, eng::Vec2 point) {
        eng::Collision2D c;
        c.gameObject = &other;
        c.rigidbody = other.GetComponent<eng::Rigidbody2D>();
        c.contacts = {{point, {0, 1}}};
        b.OnCollisionEnter2D(c);
    }
};

TEST_F(BulletTest, AHitRewritesTheReloadLeft) {
    const weapons_test::Fighter enemy = Enter({10, 0}, 1, 1);
    auto* shield = world->CreateObject("Shield");
    shield->SetTag("arme");
    shield->SetLayer(game::layers::kWeapon[1]);
    struct Case {
        const char* what;
        eng::GameObject* touched;
        int left, after;
    };
    const Case cases[] = {
        {"a body, 100 left", enemy.Part(bp::kChest), 100, 71},
        {"a limb, 100 left", enemy.Part(bp::kLeg1), 100, 71},
        {"a weapon, 100 left", shield, 100, 90},
        // 110 / 1.1 in single precision is 100 (99 in double).
        {"a weapon, 110 left", shield, 110, 100},
        {"the head, 100 left", enemy.Part(bp::kHead), 100, game::BullSn::kHeadshotCooldown},
        // Even on a rifle that is ready: its next shot waits 5 ticks.
        {"the head, ready", enemy.Part(bp::kHead), -30, game::BullSn::kHeadshotCooldown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::BullSn* b = Loose();
        ASSERT_NE(b, nullptr);
        rifle->TimeAbilityActive = c.left;
        Touch(*b, *c.touched, b->transform().position());
        EXPECT_EQ(rifle->TimeAbilityActive, c.after);
        EXPECT_FALSE(b->gameObject()->activeSelf()) << "the bullet is gone";
    }
    // The headshot's 5 ticks run out with the ready sound.
    rifle->TimeAbilityActive = game::BullSn::kHeadshotCooldown;
    sounds->Clear();
    Step(game::BullSn::kHeadshotCooldown);
    EXPECT_EQ(rifle->TimeAbilityActive, 0);
    EXPECT_EQ(sounds->Count("click"), 1);
}

TEST_F(BulletTest, TheGroundTurnsAGrazingBulletAndBlowsUpASteepOne) {
    auto* floor = world->CreateObject("Floor");
    floor->SetTag("sol");
    floor->SetLayer(game::layers::kMap);
    struct Case {
        float degrees;  // between the way back from the contact and the flight
        bool ricochets;
    };
    for (const Case c :
         {Case{60, true}, Case{99, true}, Case{100, true}, Case{101, false}, Case{170, false}}) {
        SCOPED_TRACE(c.degrees);
        game::BullSn* b = Loose();
        ASSERT_NE(b, nullptr);
        const float r = c.degrees * eng::kDeg2Rad;
        b->Speed = eng::Vec2{std::sin(r), std::cos(r)} * 40;
        sounds->Clear();
        // The contact lies straight under the bullet.
        Touch(*b, *floor, eng::Vec2(b->transform().position()) - eng::Vec2{0, 0.1f});
        EXPECT_EQ(b->gameObject()->activeSelf(), c.ricochets);
        EXPECT_EQ(sounds->Count("clash"), c.ricochets ? 1 : 0);
        EXPECT_EQ(sounds->Count("explosion"), c.ricochets ? 0 : 1);
        if (!c.ricochets) {
            EXPECT_TRUE(b->Explose->activeSelf());
            EXPECT_FLOAT_EQ(b->peExpl->forceMagnitude, game::BullSn::kGroundPush);
        }
        b->gameObject()->SetActive(false);
    }
}

TEST_F(SniperFixture, AShotWithEveryBulletFlyingOnlySoundsAndRecoils) {
    Weightless();
    Step(game::WeaponController::kStartTicks);
    const eng::Vec2 aim{1, 0};
    // The fighter's momentum along the aim after the shot's tick (the rifle and its bullets
    // included), by whether a bullet is free and whether the rifle recoils.
    float momentum[2][2] = {};
    for (bool free : {true, false}) {
        for (bool recoil : {true, false}) {
            SCOPED_TRACE(std::string(free ? "free" : "empty") + (recoil ? ", recoil" : ""));
            marksman.pd->dirPower = aim;
            shot->activated(1, marksman.pd, 0, 0);
            Step(2);
            for (const auto& b : shot->bullets) {
                b->gameObject()->SetActive(!free);
                b->SetPosition({300, 300});
                b->SetVelocity({});
            }
            for (auto* rb : marksman.root->GetComponentsInChildren<eng::Rigidbody2D>()) rb->SetVelocity({});
            shot->Recoil = recoil;
            sounds->Clear();
            shot->activated(1, marksman.pd, 0, 0);
            Step();
            EXPECT_EQ(sounds->Count("attack"), 1) << "the shot sounds either way";
            int leaving = 0;
            for (const auto& b : shot->bullets) leaving += b->velocity().x > 10;
            EXPECT_EQ(leaving, free ? 1 : 0) << "a bullet along the aim";
            momentum[free][recoil] = marksman.Momentum().x;
        }
    }
    // A bullet that leaves pushes the fighter back by 70 (less the bullet's own momentum).
    EXPECT_LT(momentum[1][0], -60.0f);
    // With none, nothing pushes the fighter; but the recoil moves the rifle all the same.
    EXPECT_NEAR(momentum[0][0], 0, 0.5f);
    EXPECT_LT(momentum[0][1], -5.0f);
    EXPECT_LT(momentum[1][1], momentum[1][0] - 5);
}

TEST_F(SniperFixture, TheCrosshairShowsOnlyWhenReadyAndAimed) {
    Step(game::WeaponController::kStartTicks);
    struct Case {
        const char* what;
        bool cooling;
        eng::Vec2 stick;
        bool shown;
    };
    const Case cases[] = {
        {"ready, aimed up-right", false, eng::Vec2{1, 1}.Normalized(), true},
        {"ready, aimed left", false, {-1, 0}, true},
        {"ready, let go", false, {}, false},
        {"cooling, aimed", true, {1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rifle->TimeAbilityActive = c.cooling ? 50 : -1;
        if (c.stick == eng::Vec2{}) {
            Release(marksman);
        } else {
            Push(marksman, c.stick);
        }
        EXPECT_EQ(rifle->viseur->activeSelf(), c.shown);
        if (c.shown) {
            // Turned to the ability aim in the controller's step; the rifle it hangs from turns a
            // little in the physics step that follows.
            const float want = std::fmod(std::atan2(c.stick.y, c.stick.x) * eng::kRad2Deg + 360, 360);
            EXPECT_NEAR(std::remainder(rifle->viseur->transform().rotation() - want, 360.0f), 0, 10);
        }
    }
}

TEST_F(SniperFixture, TheRifleMirrorsToTheAimOutsideItsDeadBand) {
    Step(2);
    struct Case {
        float x;
        int side;
    };
    for (const Case c : {Case{1, 1}, Case{-0.04f, 1}, Case{-0.06f, -1}, Case{0.05f, -1}, Case{0.3f, 1}}) {
        SCOPED_TRACE(c.x);
        Push(marksman, {c.x, 0.9f});
        EXPECT_EQ(rifle->flip.side, c.side);
        EXPECT_EQ(rifle->sp->flipY, c.side < 0);
        EXPECT_EQ(rifle->spSniper->flipY, c.side < 0);
    }
}

}  // namespace

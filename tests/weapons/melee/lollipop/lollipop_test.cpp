// The lollipop: what a lunge's contact starts (a grab, a recoil, or nothing), the damage factor
// of 0.1 or less that the grab leaves alone, the runs too short for their phases, which put back
// what the phase changed, and the hitbox: the weapons it throws by their mass and the bodies it
// pushes the wielder back from.
#include "weapons/melee/lollipop/lollipop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "lollipop_fixture.h"

namespace {

using game::LollipopGrab;
using game::LollipopHit;
using lollipop_test::LollipopFixture;
namespace bp = weapons_test::bp;
namespace lp = game::lollipop;

class LollipopTest : public LollipopFixture {
  protected:
    // A contact of the lollipop with the object, as the physics reports it.
    void Touch(eng::GameObject& o) {
        eng::Collision2D c;
        c.gameObject = &o;
        c.rigidbody = o.GetComponent<eng::Rigidbody2D>();
        grab->OnCollisionEnter2D(c);
    }
    // A loose box on a layer, with no fighter's health anywhere up its parents.
    eng::GameObject* Loose(int layer, const char* tag = "Untagged") {
        auto* o = world->CreateObject("Loose");
        o->SetLayer(layer);
        o->SetTag(tag);
        o->transform().SetPosition({30, 1, 0});
        o->AddComponent<eng::Rigidbody2D>();
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        world->Frame(0);  // born, with its body, before anything is asked of it
        return o;
    }
    LollipopHit* Hitbox() const { return lolly->GetComponentInChildren<LollipopHit>(true); }
};

// Far from anything, only the contacts handed in count.
TEST_F(LollipopTest, WhatALungesContactStarts) {
    struct Case {
        const char* what;
        bool lunging;
        bool grabs, recoils;
    };
    const Case cases[] = {{"an enemy's body", true, true, false},
                          {"a body of no fighter", true, false, false},
                          {"a weapon", true, false, true},
                          {"the ground", true, false, false},
                          {"an enemy's body after the lunge", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFight({-22, 0}, 40);
        Fire({1, 0});
        if (!c.lunging) Step(grab->TimeEndDash);
        ASSERT_EQ(grab->Dash, c.lunging);
        const std::string what = c.what;
        eng::GameObject* other = what.starts_with("an enemy")     ? foe.Part(bp::kChest)
                                 : what == "a body of no fighter" ? Loose(game::layers::kBody[1])
                                 : what == "a weapon"             ? Loose(game::layers::kWeapon[1], "arme")
                                                                  : Loose(game::layers::kMap, "sol");
        Touch(*other);
        EXPECT_EQ(grab->Attack, c.grabs);
        EXPECT_EQ(grab->grab, c.grabs);
        EXPECT_EQ(grab->recul, c.recoils);
        EXPECT_EQ(grab->Dash, c.lunging && !c.grabs && !c.recoils) << "the lunge goes on";
        EXPECT_FLOAT_EQ(lolly->colWeap->DAMAGE, c.grabs ? LollipopGrab::kGrabDamage : lp::kDamage);
        EXPECT_EQ(grab->RotateTime, c.grabs     ? LollipopGrab::kSpinTicks
                                    : c.recoils ? LollipopGrab::kRecoilTicks
                                                : 0);
    }
}

// The grab leaves a damage factor of 0.1 or less as it is, and so does the end of the spin;
// above, it is 0.85 while the spin lasts and 1 after.
TEST_F(LollipopTest, ADamageFactorOfPointOneOrLessIsLeftAsItIs) {
    struct Case {
        float before, during, after;
    };
    for (const Case c : {Case{1, 0.85f, 1}, Case{0.5f, 0.85f, 1}, Case{0.11f, 0.85f, 1},
                         Case{0.1f, 0.1f, 0.1f}, Case{0.05f, 0.05f, 0.05f}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.before);
        StartFight({-22, 0}, 40);
        me.hp->damRedu = c.before;
        Fire({1, 0});
        Touch(*foe.Part(bp::kChest));
        ASSERT_TRUE(grab->Attack);
        EXPECT_FLOAT_EQ(me.hp->damRedu, c.during);
        Step(LollipopGrab::kSpinTicks);
        EXPECT_FALSE(grab->Attack);
        EXPECT_FLOAT_EQ(me.hp->damRedu, c.after);
    }
}

// A run too short for the phase it is in puts back what that phase changed when it ends, and
// nothing of it stays for later.
TEST_F(LollipopTest, ARunShorterThanItsPhasesPutsBackWhatThePhaseChanged) {
    struct Case {
        const char* phase;
        int duration;
    };
    const Case cases[] = {{"lunge", 20}, {"spin", 50}, {"spin", 1}, {"recoil", 20}, {"recoil", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + " " + std::to_string(c.duration));
        StartFight({-22, 0}, 40);
        game::WeaponData data = game::LollipopWeaponData();
        data.ActiveDuration[0] = c.duration;
        lolly->weapData = &data;
        Fire({1, 0});
        const std::string phase = c.phase;
        if (phase == "spin") Touch(*foe.Part(bp::kChest));
        if (phase == "recoil") Touch(*Loose(game::layers::kWeapon[1], "arme"));
        ASSERT_TRUE(phase != "spin" || grab->Attack);
        ASSERT_TRUE(phase != "recoil" || grab->recul);
        // Something else switched the feet and the balance off meanwhile.
        for (game::Pied* p : me.pd->pieds) p->SetEnabled(false);
        me.pd->corps[0]->SetEnabled(false);
        Step(c.duration);
        ASSERT_FALSE(grab->enabled());
        for (int later : {0, 100}) {
            SCOPED_TRACE(later);
            Step(later);
            EXPECT_FALSE(grab->Dash || grab->Attack || grab->recul);
            EXPECT_FLOAT_EQ(lolly->colWeap->DAMAGE, lp::kDamage);
            EXPECT_FLOAT_EQ(me.hp->damRedu, 1);
            EXPECT_EQ(lolly->rbLollip->constraints(), eng::FreezeNone);
            EXPECT_FALSE(grab->effectPunch->activeSelf());
            EXPECT_FALSE(grab->effectShot->activeSelf());
            for (game::Pied* p : me.pd->pieds) EXPECT_TRUE(p->enabled());
            EXPECT_TRUE(me.pd->corps[0]->enabled());
        }
    }
}

// A weapon the hitbox touches takes the lollipop's velocity times powerArme over its mass when
// heavier than 1, times powerArme and twice its mass otherwise.
TEST_F(LollipopTest, TheHitboxThrowsAWeaponByItsMass) {
    StartFight({-22, 0}, 40);
    LollipopHit* hit = Hitbox();
    ASSERT_NE(hit, nullptr);
    ASSERT_FLOAT_EQ(hit->powerArme, 5);
    const eng::Vec2 v{4, -2};
    struct Case {
        float mass, factor;
    };
    for (const Case c :
         {Case{0.25f, 2.5f}, Case{0.5f, 5}, Case{1, 10}, Case{1.25f, 4}, Case{2, 2.5f}, Case{4, 1.25f}}) {
        SCOPED_TRACE(c.mass);
        EXPECT_EQ(LollipopHit::ThrownVelocity(v, c.mass, 5), v * c.factor);
        eng::GameObject* piece = Loose(game::layers::kWeapon[1], "arme");
        auto* body = piece->GetComponent<eng::Rigidbody2D>();
        body->SetMass(c.mass);
        lolly->rbLollip->SetVelocity(v);
        hit->OnTriggerEnter2D(*piece->GetComponent<eng::Collider2D>());
        EXPECT_NEAR(body->velocity().x, v.x * c.factor, 1e-3f);
        EXPECT_NEAR(body->velocity().y, v.y * c.factor, 1e-3f);
    }
}

// The hitbox pushes the wielder back at three times the lollipop's velocity, the other way, from
// bodies of teams 0 and 1 only.
TEST_F(LollipopTest, TheHitboxPushesTheWielderBackFromTeamsZeroAndOneOnly) {
    StartFight({-22, 0}, 40);
    LollipopHit* hit = Hitbox();
    ASSERT_EQ(hit->corps.get(), me.pd->corpsR);
    const eng::Vec2 v{6, 1}, still{0.5f, 0.5f};
    struct Case {
        int layer;
        bool pushed;
    };
    for (const Case c : {Case{game::layers::kBody[0], true}, Case{game::layers::kBody[1], true},
                         Case{game::layers::kBody[2], false}, Case{game::layers::kBody[3], false},
                         Case{game::layers::kWeapon[1], false}, Case{game::layers::kMap, false}}) {
        SCOPED_TRACE(c.layer);
        eng::GameObject* other = Loose(c.layer);
        lolly->rbLollip->SetVelocity(v);
        hit->corps->SetVelocity(still);
        hit->OnTriggerEnter2D(*other->GetComponent<eng::Collider2D>());
        const eng::Vec2 want = c.pushed ? v * -3 : still;
        EXPECT_NEAR(hit->corps->velocity().x, want.x, 1e-3f);
        EXPECT_NEAR(hit->corps->velocity().y, want.y, 1e-3f);
    }
}

}  // namespace

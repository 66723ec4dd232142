// The staff's growth run, tick by tick: a fighter floating far from everything with its own
// movement off, the staff handed stand-in contact reports (a fighter's part, a weapon, the ground)
// to show what pauses the growth, what the ground does to the wielder and what the end restores.
#include "weapons/melee/staff/staff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/physics/physics.h"
#include "support/recording_mixer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/staff/staff_template.h"

namespace {

namespace layers = game::layers;

constexpr float kStep = 0.02f;

class StaffTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        auto mixer = std::make_unique<test_support::RecordingMixer>();
        played = mixer->played;
        world->AddSystem<eng::AudioSystem>(std::move(mixer));
        Weightless();
        me = Spawn({0, 200}, 0, 1);
        staff = dynamic_cast<game::StaffCont*>(ArmNumber(me, 34, 1));
        ASSERT_NE(staff, nullptr);
        grow = staff->GetComponent<game::StaffAbility>();
        Step(game::WeaponController::kStartTicks);
        me.pd->SetEnabled(false);
    }

    void Fire(int duration = 80) {
        data = {{duration}, {1000}, {eng::Color::White()}};
        staff->weapData = &data;
        me.pd->direction = {};
        staff->activePower(0, 1);
    }
    float XScale() const { return staff->transform().localScale().x; }
    // A continuing contact of the staff with a new object of that tag, at a point.
    void Touching(const char* tag, eng::Vec2 at) {
        eng::Collision2D c = ContactWith(tag, layers::kMap);
        c.contacts.push_back({.point = at, .normal = {0, 1}});
        grow->OnCollisionStay2D(c);
    }
    int ContactSounds() const {
        int n = 0;
        for (const auto& name : *played) n += name == "hit" || name == "clash";
        return n;
    }

    weapons_test::Fighter me;
    game::StaffCont* staff = nullptr;
    game::StaffAbility* grow = nullptr;
    game::WeaponData data;
    std::shared_ptr<std::vector<std::string>> played;
};

// With nothing touched, 69 ticks of growth: the x scale, the damage and the knock-back grow by a
// fixed step each tick, the first hand's grip slides back; ticks 70 to 79 shrink back towards the
// size at activation, and the end 80 ticks after the start restores everything, whatever the
// duration given: x scale 1, the grip at the origin, the contact values as authored.
TEST_F(StaffTest, AnUnhinderedGrowthThenTheEndAtTick80WhateverTheDuration) {
    for (int duration : {0, 10, 79, 80, 81, 300}) {
        SCOPED_TRACE("duration " + std::to_string(duration));
        SetUp();
        game::CollisionWeapon& c = *staff->colWeap;
        const float damage = c.DAMAGE, member = c.chocpowerMember, head = c.chocpowerTete;
        Fire(duration);
        EXPECT_EQ(staff->gameObject()->layer(), layers::kAbility[1]);
        EXPECT_NE(staff->rb->constraints() & eng::FreezeRotation, 0);
        Step(69);
        EXPECT_NEAR(XScale(), 1 + 69 * 0.01996008f, 1e-4f);
        EXPECT_NEAR(c.DAMAGE - damage, 0.0207f, 1e-5f);
        EXPECT_NEAR(c.chocpowerMember - member, 20.7f, 1e-3f);
        EXPECT_NEAR(c.chocpowerTete - head, 34.5f, 1e-3f);
        EXPECT_NEAR(staff->hj1()->anchor().x, -0.1f * (68 * 69 / 2) / 700, 1e-4f);
        const float grown = XScale();
        Step();
        EXPECT_NEAR(XScale(), grown + (1 - grown) / 5, 1e-4f) << "tick 70 shrinks by a fifth";
        Step(9);
        EXPECT_TRUE(grow->enabled()) << "still on after 79 ticks";
        EXPECT_GT(XScale(), 1.01f);
        Step();
        EXPECT_FALSE(grow->enabled()) << "off at tick 80";
        EXPECT_FLOAT_EQ(XScale(), 1);
        EXPECT_EQ(staff->hj1()->anchor(), eng::Vec2(0, 0));
        EXPECT_FLOAT_EQ(c.DAMAGE, damage);
        EXPECT_FLOAT_EQ(c.chocpowerTete, head);
        EXPECT_EQ(staff->rb->constraints() & eng::FreezeRotation, 0);
        EXPECT_EQ(staff->gameObject()->layer(), layers::kWeapon[1]);
    }
}

// At the end the x scale is 1, not the size the staff had when the run began.
TEST_F(StaffTest, TheEndSetsTheAuthoredLengthNotTheOneAtActivation) {
    staff->transform().SetLocalScale({1.5f, 1, 1});
    Fire();
    Step(80);
    EXPECT_FLOAT_EQ(XScale(), 1);
}

// A fighter's part or a weapon pauses the growth, for 0.15 s after the first touch (renewed by a
// touch still going on then); afterwards it grows again.
TEST_F(StaffTest, TouchingAFighterOrAWeaponPausesTheGrowth) {
    for (const char* tag : {"membre", "tete", "pointfaible", "arme"}) {
        SCOPED_TRACE(tag);
        SetUp();
        Fire();
        Step(5);
        const float before = XScale();
        Touching(tag, {1000, 1000});
        int paused = 0;
        while (paused < 30) {
            Step();
            if (XScale() != before) break;
            ++paused;
        }
        // The first tick that grows again comes 0.15 s or more after the touch, and no later than
        // the tick after.
        EXPECT_GE((paused + 1) * kStep, 0.15f);
        EXPECT_LE(paused * kStep, 0.15f + kStep);
        EXPECT_NEAR(XScale(), before + 0.01996008f, 1e-5f) << "growing again";
    }
}

// Resting on ground, a wall or a bouncy surface pauses the growth (renewed on each tick of the
// contact) and moves the wielder's main bodies and head away from the contact point; a contact at
// the staff's own origin gives no direction and moves nothing. At most one contact sound plays
// every 0.2 s.
TEST_F(StaffTest, ASurfacePausesTheGrowthAndMovesTheWielderOff) {
    struct Case {
        const char* tag;
        eng::Vec2 from;  // the contact point, from the staff's origin
        eng::Vec2 moved;
    };
    const float by = 80 * kStep;
    for (const Case& c : std::vector<Case>{{"sol", {0, -2}, {0, by}},
                                           {"mur", {2, 0}, {-by, 0}},
                                           {"rebond", {0, -2}, {0, by}},
                                           {"sol", {0, 0}, {0, 0}}}) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.from.x) + "," + std::to_string(c.from.y));
        SetUp();
        Fire();
        Step(3);
        const float before = XScale();
        const int sounds = ContactSounds();
        const eng::Vec2 start = me.pd->AvanceCorps->position();
        for (int k = 0; k < 30; ++k) {
            Touching(c.tag, eng::Vec2(staff->transform().position()) + c.from);
            Step();
        }
        // The joints share the moves out over the whole body: at least most of each move stays.
        const eng::Vec2 d = me.pd->AvanceCorps->position() - start;
        if (c.moved == eng::Vec2{}) {
            EXPECT_LT(d.Length(), 0.2f) << "no move of its own";
        } else {
            EXPECT_GT(eng::Vec2::Dot(d, c.moved.Normalized()), 30 * by * 0.8f);
        }
        EXPECT_FLOAT_EQ(XScale(), before) << "no growth while resting";
        // 0.6 s of contact: sounds at its start, 0.2 s and 0.4 s later.
        EXPECT_EQ(ContactSounds() - sounds, 3);
    }
}

}  // namespace

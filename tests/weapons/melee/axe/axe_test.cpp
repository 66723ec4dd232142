// The axe's leap and smash, tick by tick: a fighter floating far from everything, with its own
// movement switched off, so that the change of its momentum in a tick is exactly the impulses
// the ability gave it. The head's trigger is handed contacts with stand-in objects to show what
// sets the explosion off, and when.
#include "weapons/melee/axe/axe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/axe/axe_template.h"

namespace {

namespace layers = game::layers;

// The impulses of one tick: the leap lifts the body, the smash drives the body and the axe down.
constexpr float kStep = 0.02f;
constexpr float kLeap = 1000 * kStep;
constexpr float kSmash = -(300 + 500) * kStep;

class AxeTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        me = Spawn({0, 200}, 0, 1);
        axe = dynamic_cast<game::AxeCont*>(Arm(me, game::kAxeTemplate, 1));
        ASSERT_NE(axe, nullptr);
        smash = axe->GetComponent<game::AxeExplosion>();
        trigger = axe->head->GetComponent<game::AxeCol>();
        Step(game::WeaponController::kStartTicks);
        // Its movement along the aim and its own gravity would hide the impulses.
        me.pd->SetEnabled(false);
    }

    // Fires a run of `duration` ticks (the stick at the centre).
    void Fire(int duration) {
        data = {{duration}, {1000}, {eng::Color::White()}};
        axe->weapData = &data;
        me.pd->direction = {};
        axe->activePower(0, 1);
    }
    // One tick; the momentum it gave the fighter and its axe.
    eng::Vec2 Tick() {
        const eng::Vec2 before = me.Momentum();
        Step();
        return me.Momentum() - before;
    }
    bool BodyLocked() const { return (me.pd->AvanceCorps->constraints() & eng::FreezeRotation) != 0; }
    bool Shown() const { return smash->ExplosionAxe && smash->ExplosionAxe->activeInHierarchy(); }

    // A still object standing for what the head may touch.
    eng::Collider2D& Thing(const char* tag, int layer) {
        auto* o = world->CreateObject(std::string("Thing ") + tag);
        o->SetTag(tag);
        o->SetLayer(layer);
        o->transform().SetPosition({100, -100, 0});
        return *o->AddComponent<eng::BoxCollider2D>();
    }

    weapons_test::Fighter me;
    game::AxeCont* axe = nullptr;
    game::AxeExplosion* smash = nullptr;
    game::AxeCol* trigger = nullptr;
    game::WeaponData data;
};

// Ticks 1 to 19 leap, tick 20 rests, ticks 21 to 59 smash, then nothing until the run ends; a
// run cut short keeps only what fits. Whatever the length, the fighter cannot turn and the axe is
// on its team's ability layer until the run's last tick, which restores both: in a run of 21 to
// 59 ticks that last tick still smashes.
TEST_F(AxeTest, LeapThenSmashByTickAndTheRestoreOnTheLastTick) {
    for (int duration : {0, 1, 19, 20, 21, 36, 59, 60, 90}) {
        SCOPED_TRACE("duration " + std::to_string(duration));
        SetUp();
        Fire(duration);
        EXPECT_TRUE(BodyLocked());
        EXPECT_EQ(axe->gameObject()->layer(), layers::kAbility[1]);
        const int run = std::max(duration, 1);
        for (int k = 1; k <= run + 2; ++k) {
            SCOPED_TRACE("tick " + std::to_string(k));
            const eng::Vec2 dp = Tick();
            float expected = 0;
            if (k <= run && k < 20) expected = kLeap;
            if (k <= run && k > 20 && k < 60) expected = kSmash;
            EXPECT_NEAR(dp.y, expected, 1e-3f);
            EXPECT_NEAR(dp.x, 0, 1e-3f);
            EXPECT_EQ(smash->enabled(), k < run);
            EXPECT_EQ(BodyLocked(), k < run);
            EXPECT_EQ(axe->gameObject()->layer(), k < run ? layers::kAbility[1] : layers::kWeapon[1]);
        }
    }
}

TEST_F(AxeTest, TheStickAsItIsNowSteersTheLeapAndTheSmashSideways) {
    const float push = axe->maniment * kStep * kStep;  // the aim force of one tick
    Fire(90);
    for (int k = 1; k < 60; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        // The ability aim was fixed at the release; the stick moves afterwards.
        const float x = k < 10 ? -1.0f : 0.5f;
        me.pd->direction = {x, 0};
        const eng::Vec2 dp = Tick();
        EXPECT_NEAR(dp.x, x * (k == 20 ? push : 150 * kStep + push), 1e-3f);
    }
}

struct ContactCase {
    const char* what;
    const char* tag;
    int layer;
    bool setsOff;
};

// What the head sets off on after 35 ticks of a run, and that nothing sets it off before.
TEST_F(AxeTest, TheGroundABouncySurfaceOrAnyFightersBodySetItOffAfterTick35) {
    const ContactCase cases[] = {
        {"ground", "sol", layers::kMap, true},
        {"bouncy surface", "rebond", layers::kMap, true},
        {"an enemy's limb", "membre", layers::kBody[0], true},
        {"a body of another team", "tete", layers::kBody[2], true},
        {"a body on its own team's layer", "pointfaible", layers::kBody[1], true},
        {"wall", "mur", layers::kMap, false},
        {"a weapon", "arme", layers::kWeapon[0], false},
        {"a running ability", "arme", layers::kAbility[3], false},
        {"an untagged map piece", "Untagged", layers::kMap, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        eng::Collider2D& thing = Thing(c.tag, c.layer);
        Fire(90);
        Step(35);
        trigger->OnTriggerEnter2D(thing);
        EXPECT_FALSE(Shown()) << "tick 35";
        Step();
        trigger->OnTriggerEnter2D(thing);
        EXPECT_EQ(Shown(), c.setsOff) << "tick 36";
        EXPECT_EQ(smash->Impact, c.setsOff);
    }
}

// A run of 36 ticks or less ends before its head may explode; of 37, it may on its last tick.
TEST_F(AxeTest, AShortRunNeverExplodes) {
    for (int duration : {20, 36, 37}) {
        SCOPED_TRACE("duration " + std::to_string(duration));
        SetUp();
        eng::Collider2D& ground = Thing("sol", layers::kMap);
        Fire(duration);
        for (int k = 1; k <= duration + 1; ++k) {
            Step();
            trigger->OnTriggerEnter2D(ground);
        }
        EXPECT_EQ(Shown(), duration == 37);
    }
}

TEST_F(AxeTest, OneExplosionPerRunShownAtTheHeadInTheTeamsColourAndHiddenAtTheNextRun) {
    eng::Collider2D& ground = Thing("sol", layers::kMap);
    Fire(90);
    Step(40);
    ASSERT_TRUE(smash->ExplosionAxe) << "made on the first run";
    EXPECT_FALSE(Shown());
    trigger->OnTriggerEnter2D(ground);
    ASSERT_TRUE(Shown());
    eng::GameObject* blast = smash->ExplosionAxe.get();
    EXPECT_EQ(blast->transform().parent(), &axe->transform());
    EXPECT_LT(eng::Vec2::Distance(blast->transform().position(), axe->head->transform().position()), 1e-4f);
    EXPECT_NEAR(eng::math::DeltaAngle(blast->transform().rotation(), axe->head->transform().rotation()), 0,
                1e-3f);
    EXPECT_EQ(blast->transform().localScale(), eng::Vec3(1, 1, 1));
    EXPECT_EQ(blast->layer(), layers::kAbility[1]);
    EXPECT_EQ(blast->GetComponent<eng::ParticleSystem>()->startColor, game::TeamColors().Colors[1]);

    // It ends itself; later contacts of the same run set off nothing.
    Step(game::axe::kBlastTicks);
    EXPECT_FALSE(Shown());
    trigger->OnTriggerEnter2D(ground);
    EXPECT_FALSE(Shown());

    // The next run may set it off again; it is the same object. Still showing when a run ends,
    // it is hidden as the next one starts.
    Step(60);
    Fire(40);
    EXPECT_FALSE(smash->Impact);
    Step(37);
    trigger->OnTriggerEnter2D(ground);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(smash->ExplosionAxe.get(), blast);
    Step(3);
    ASSERT_FALSE(smash->enabled());
    EXPECT_TRUE(Shown());
    Fire(90);
    EXPECT_FALSE(Shown());
}

}  // namespace

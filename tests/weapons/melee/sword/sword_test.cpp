// The sword: bound to a fighter's hand, its dash along the ability aim with its trail, and the
// cooldown gauge that the controller and the dash both draw.
#include "weapons/melee/sword/sword.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/sword/sword_template.h"

namespace {

namespace layers = game::layers;
constexpr float kFullGauge = 1.259323f;

class SwordTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        fighter = Spawn({0, 200}, 0, 1);
        cont = dynamic_cast<game::SwordCont*>(Arm(fighter, game::kSwordTemplate, 1));
        ASSERT_NE(cont, nullptr);
        dash = cont->GetComponent<game::SwordDash>();
        gauge = &cont->sp->transform();
    }
    void Tick(eng::Vec2 aim, int ticks = 1) {
        fighter.pd->direction = aim;
        fighter.pd->JoystickTouch = false;
        if (aim != eng::Vec2{}) fighter.pd->dirPower = aim;
        Step(ticks);
    }
    void Fire(eng::Vec2 aim) {
        Tick(aim);
        Tick({});
    }
    float Height() const { return gauge->localScale().y; }

    weapons_test::Fighter fighter;
    game::SwordCont* cont = nullptr;
    game::SwordDash* dash = nullptr;
    eng::Transform* gauge = nullptr;
};

TEST_F(SwordTest, BindingHoldsTheSwordInTheOwnersHandOnItsTeamsWeaponLayer) {
    EXPECT_TRUE(fighter.pd->main1eq);
    EXPECT_EQ(cont->gameObject()->layer(), layers::kWeapon[1]);
    EXPECT_EQ(cont->hj->connectedBody(), fighter.pd->mainsR[0]);
    EXPECT_EQ(cont->colWeap->teamEffect, 1);
    EXPECT_EQ(cont->colWeap->PlayerBout2.get(), fighter.pd);
    EXPECT_LT(eng::Vec2::Distance(cont->transform().position(), fighter.pd->mainsR[0]->position()), 0.01f);
    Step(50);
    // Held by the hinge: the grip stays at the hand.
    EXPECT_LT(eng::Vec2::Distance(cont->transform().position(), fighter.pd->mainsR[0]->position()), 0.2f);
}

// While the dash runs, the controller (cooldown fill) and the dash (remaining share of the dash)
// both draw the gauge each tick; the dash, after the controller on the sword's object, is the
// later writer. Once the dash is over the gauge fills back, and it is full and takes the ready
// colour on the tick the cooldown ends.
TEST_F(SwordTest, GaugeSequenceFromFiringToReady) {
    const auto& data = game::SwordWeaponData();
    const int dashTicks = data.ActiveDuration[0], cooldown = data.Cooldown[0];
    const eng::Color grey{0.8f, 0.8f, 0.8f, 1};
    Tick({}, game::WeaponController::kStartTicks);
    Tick({1, 0});
    int dashLeft = dash->time;
    Tick({});
    ASSERT_TRUE(dash->enabled() || dash->time < dashLeft);
    EXPECT_EQ(cont->sp->color, grey);
    int dashTicksSeen = dash->time < dashTicks ? 1 : 0;
    float last = -1;
    for (int k = 1; cont->TimeAbilityActive > 0; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        ASSERT_LE(k, cooldown);
        dashLeft = dash->time;
        const bool dashing = dash->enabled();
        Step();
        const float fill = float(cooldown - cont->TimeAbilityActive) / float(cooldown);
        if (dashing) {
            ++dashTicksSeen;
            EXPECT_NEAR(Height(), float(dashLeft) / float(dashTicks) * kFullGauge, 1e-5f);
        } else {
            EXPECT_NEAR(Height(), fill * kFullGauge, 1e-5f);
            EXPECT_GT(Height(), last);  // grows every tick
            last = Height();
        }
        EXPECT_NEAR(gauge->localPosition().y, 0.5378f - 1.1267f * Height() / kFullGauge, 1e-4f);
        EXPECT_FLOAT_EQ(gauge->localPosition().z, -4.165527f);
        if (cont->TimeAbilityActive > 0) {
            EXPECT_EQ(cont->sp->color, grey);
        }
    }
    EXPECT_EQ(dashTicksSeen, dashTicks);
    EXPECT_NEAR(Height(), kFullGauge, 1e-5f);
    EXPECT_EQ(cont->sp->color, data.col[0]);
    // Ready: the gauge is left as it is.
    Step(5);
    EXPECT_NEAR(Height(), kFullGauge, 1e-5f);
}

TEST_F(SwordTest, ADashOfZeroTicksActsOnceAndLeavesTheGaugeANumber) {
    const game::WeaponData instant{{0}, {0}, {eng::Color(0, 1, 0, 1)}};
    cont->weapData = &instant;
    Tick({}, game::WeaponController::kStartTicks);
    Fire({0, 1});
    Step(3);
    EXPECT_FALSE(dash->enabled());
    EXPECT_TRUE(std::isfinite(Height()));
    EXPECT_TRUE(std::isfinite(gauge->localPosition().y));
    ASSERT_TRUE(dash->Flow);
    EXPECT_FALSE(dash->Flow->activeSelf());
}

TEST_F(SwordTest, TheTrailIsMadeOnceShownWhileDashingAndInTheTeamsColour) {
    Tick({}, game::WeaponController::kStartTicks);
    Fire({1, 0});
    ASSERT_TRUE(dash->Flow);
    eng::GameObject* trail = dash->Flow.get();
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_EQ(trail->transform().parent(), &cont->transform());
    EXPECT_EQ(trail->transform().localPosition(), game::SwordDash::kTrailOffset);
    EXPECT_EQ(trail->layer(), layers::kAbility[1]);
    auto* ps = trail->GetComponent<eng::ParticleSystem>();
    EXPECT_EQ(ps->startColor, game::TeamColors().Colors[1]);
    Step(game::SwordWeaponData().ActiveDuration[0]);
    EXPECT_FALSE(trail->activeSelf());

    Tick({}, game::SwordWeaponData().Cooldown[0]);
    Fire({-1, 0});
    EXPECT_EQ(dash->Flow.get(), trail);
    EXPECT_TRUE(trail->activeSelf());
    int trails = 0;
    world->ForEachObject([&](eng::GameObject& o) { trails += o.name() == game::kSwordTrailTemplate; });
    EXPECT_EQ(trails, 1);
}

TEST_F(SwordTest, TheDashCarriesTheBladeAlongTheAbilityAim) {
    struct Case {
        eng::Vec2 aim;
        float minTravel, maxTravel;
    };
    const int ticks = game::SwordWeaponData().ActiveDuration[0];
    const float free = game::sword::kDashSpeed * ticks * 0.02f;
    // The hand and the body it drags slow the blade; a zero aim holds it where it is.
    const Case cases[] = {{{1, 0}, free * 0.3f, free * 1.05f}, {{0, 1}, free * 0.3f, free * 1.05f}};
    for (const auto& c : cases) {
        SetUp();
        Tick({}, game::WeaponController::kStartTicks);
        Tick(c.aim);
        const eng::Vec2 start = cont->transform().position();
        Tick({});
        Step(ticks);
        const eng::Vec2 moved = eng::Vec2(cont->transform().position()) - start;
        const float along = eng::Vec2::Dot(moved, c.aim);
        EXPECT_GT(along, c.minTravel);
        EXPECT_LT(along, c.maxTravel);
    }
}

TEST_F(SwordTest, ADashWithAZeroAbilityAimHoldsTheBladeButShowsTheTrail) {
    const int ticks = game::SwordWeaponData().ActiveDuration[0];
    Tick({}, game::WeaponController::kStartTicks);
    fighter.pd->dirPower = {};  // the ability aim was never set
    cont->activePower(0, 1);
    const eng::Vec2 start = cont->transform().position();
    Step(ticks - 1);
    ASSERT_TRUE(dash->enabled());
    ASSERT_TRUE(dash->Flow);
    EXPECT_TRUE(dash->Flow->activeSelf());
    // Far less than a dash would carry it: only the hand moves the blade.
    const float free = game::sword::kDashSpeed * static_cast<float>(ticks) * 0.02f;
    EXPECT_LT(eng::Vec2::Distance(cont->transform().position(), start), 0.1f * free);
    Step();
    EXPECT_FALSE(dash->Flow->activeSelf());
}

}  // namespace

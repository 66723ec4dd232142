// A holder on team 0 with the magnet in its first hand, and a way to fire the power a test asks for
// (the draw after each cooldown is random).
#pragma once

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/magnet/magnet.h"
#include "weapons/ranged/magnet/magnet_template.h"

namespace magnet_test {

inline constexpr int kMagnet = 41;
namespace bp = weapons_test::bp;

class MagnetTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        holder = Enter(holderAt, 0, 0);
        magnet = dynamic_cast<game::magnetCont*>(ArmNumber(holder, kMagnet, 0));
        ASSERT_NE(magnet, nullptr);
        grab = magnet->GetComponent<game::magnetGrab>();
        polarise = magnet->GetComponent<game::polariseMagnet>();
        launch = magnet->GetComponent<game::LaunchMagnet>();
        ASSERT_TRUE(grab && polarise && launch);
        Step(game::WeaponController::kStartTicks);
    }

    // Fires power p along aim as a human does, once the magnet is ready.
    void Fire(int power, eng::Vec2 aim) {
        WaitReady(*magnet);
        magnet->AbilityActive = power;
        Flick(holder, aim);
        ASSERT_EQ(magnet->AbilityActive, power);
        ASSERT_GT(magnet->TimeAbilityActive, 0) << "power " << power << " did not fire";
    }

    eng::Rigidbody2D& Body() const { return *magnet->Rb; }
    eng::Vec2 Hand() const { return magnet->rbAttached->position(); }
    // How far the magnet's grip is from the centre of the hand holding it.
    float GripGap() const { return (Body().GetRelativePoint(magnet->hj->anchor()) - Hand()).Length(); }

    eng::Vec2 holderAt{-20, 0};
    weapons_test::Fighter holder;
    game::magnetCont* magnet = nullptr;
    game::magnetGrab* grab = nullptr;
    game::polariseMagnet* polarise = nullptr;
    game::LaunchMagnet* launch = nullptr;
};

}  // namespace magnet_test

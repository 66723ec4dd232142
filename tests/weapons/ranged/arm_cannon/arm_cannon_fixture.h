// A gunner on team 0 holding the arm cannon, and its abilities by number.
#pragma once

#include "support/weapon_fixture.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/ranged/arm_cannon/arm_cannon.h"
#include "weapons/ranged/arm_cannon/arm_cannon_template.h"

namespace arm_cannon_test {

inline constexpr int kArmCannon = 32;

class ArmCannonFixture : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        gunner = Enter({-20, 0}, 0, 0);
        cannon = dynamic_cast<game::ArmCannonCont*>(ArmNumber(gunner, kArmCannon, 0));
        ASSERT_NE(cannon, nullptr);
        green = dynamic_cast<game::ArmCannonGreen*>(cannon->Abilities[0]);
        laser = dynamic_cast<game::ArmCannonRedLaser*>(cannon->Abilities[1]);
        plasmaShot = dynamic_cast<game::InstanteProjectil*>(cannon->Abilities[2]);
        ASSERT_TRUE(green && laser && plasmaShot);
    }

    // Fires the special of that number once the cannon is ready: the stick held along aim long
    // enough for the cannon to point there (its pellets left out), then let go.
    void FireSpecial(int number, eng::Vec2 aim) {
        WaitReady(*cannon);
        cannon->AbilityActive = number;
        const int repeat = cannon->TimeRepeatShoot;
        cannon->TimeRepeatShoot = 1 << 20;
        for (int t = 0; t < 25; ++t) Push(gunner, aim);
        Release(gunner);
        cannon->TimeRepeatShoot = repeat;
    }

    weapons_test::Fighter gunner;
    game::ArmCannonCont* cannon = nullptr;
    game::ArmCannonGreen* green = nullptr;
    game::ArmCannonRedLaser* laser = nullptr;
    game::InstanteProjectil* plasmaShot = nullptr;
};

}  // namespace arm_cannon_test

// A scripted fight for weapons whose ability throws something along the ability aim: the wielder
// on team 0 pushes its stick at a team-1 enemy standing out of the blade's reach, the way a human
// does, and lets go once the weapon is armed, again and again. Each release is recorded with the
// tick it came on, and each loss of the enemy's health with the tick it came on.
#pragma once

#include <vector>

#include "support/weapon_fixture.h"

namespace weapons_test {

class ThrownFight : public WeaponsTest {
  protected:
    struct Record {
        std::vector<int> releases;
        std::vector<float> losses;
    };

    void Enter(int weaponNumber, float gap) {
        gm->HealthBar = true;
        me = WeaponsTest::Enter({-22, 0}, 0, 0);
        foe = WeaponsTest::Enter({-22 + gap, 0}, 1, 1);
        weapon = ArmNumber(me, weaponNumber, 0);
        ASSERT_NE(weapon, nullptr);
        Step(game::WeaponController::kStartTicks);
    }

    // `ticks` ticks of the human drive; `each` runs after every tick with the tick's number.
    template <class Each>
    Record Fight(int ticks, Each each) {
        Record r;
        for (int k = 0; k < ticks && foe.Health() > 0; ++k) {
            const float before = foe.Health();
            const int cooling = weapon->TimeAbilityActive;
            if (weapon->AbilityEnabled && me.pd->JoystickTouch) {
                Release(me);
            } else {
                const eng::Vec2 to = foe.pd->AvanceCorps->position() - me.pd->AvanceCorps->position();
                Push(me, eng::Vec2{to.x, to.y + 0.3f}.Normalized());
            }
            if (weapon->TimeAbilityActive > cooling) r.releases.push_back(k);
            if (foe.Health() < before) r.losses.push_back(before - foe.Health());
            each(k);
        }
        return r;
    }
    Record Fight(int ticks) {
        return Fight(ticks, [](int) {});
    }

    Fighter me, foe;
    game::WeaponController* weapon = nullptr;
};

}  // namespace weapons_test

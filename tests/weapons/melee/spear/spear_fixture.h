// The spear's tests: a fighter holding the spear, and a thrust followed tick by tick. The stick
// is pushed at an aim for a while with a finger on it and let go, as a player does; then, for
// every tick the thrust runs, the ticks it left, the anchor, and whether the spear and the arm
// holding it are kept from turning.
#pragma once

#include <vector>

#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/spear/spear.h"

namespace spear_test {

inline constexpr int kSpear = 24;
// How long a player holds the stick at the aim before letting go: long enough for the aim force
// to turn the spear there.
inline constexpr int kAimingTicks = 15;

struct StrokeTick {
    int t;
    eng::Vec2 anchor;
    bool spearHeld, armHeld;
};

class SpearFixture : public weapons_test::WeaponsTest {
  protected:
    // Aims for kAimingTicks, lets go (the spear must be ready by then) and follows the run.
    std::vector<StrokeTick> Thrust(const weapons_test::Fighter& f, game::SpearCont& spear, eng::Vec2 aim) {
        for (int k = 0; k < kAimingTicks; ++k) Push(f, aim);
        f.pd->direction = {};
        f.pd->directionJoy = {};
        f.pd->JoystickTouch = false;
        const game::SpearAttack& a = *spear.SpearAtt;
        std::vector<StrokeTick> run;
        const int limit = spear.weapData->ActiveDuration[0] + 3;
        for (int k = 0; k < limit; ++k) {
            Step();
            // The tick that fires may come before the thrust's first.
            if (a.time > static_cast<int>(a.TotalTime) - 1) continue;
            run.push_back({a.time, spear.hj->anchor(), a.rbSpear->freezeRotation(),
                           a.bras && a.bras->freezeRotation()});
            if (a.time <= 0) break;
        }
        return run;
    }
    // Steps until the cooldown has just ended, then `ticks` more.
    void WaitPastCooldown(const game::SpearCont& spear, int ticks) {
        WaitReady(spear);
        Step(ticks);
    }
};

}  // namespace spear_test

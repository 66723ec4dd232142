// A hunter on team 0 holding the crossbow, the sounds the world plays, and the bolts it reads.
#pragma once

#include "support/shooter_fixture.h"
#include "weapons/ranged/crossbow/crossbow.h"
#include "weapons/ranged/crossbow/crossbow_template.h"

namespace crossbow_test {

inline constexpr int kCrossbow = 36;

class CrossbowFixture : public weapons_test::ShooterTest<game::CrossBowCont, game::CrossBowShot, kCrossbow> {
  protected:
    weapons_test::Fighter& hunter = holder;
    game::CrossBowCont*& crossbow = weapon;
    game::CrossBowShot*& volley = shot;
};

}  // namespace crossbow_test

// A marksman on team 0 holding the sniper rifle, the sounds the world plays, and its bullets.
#pragma once

#include "support/shooter_fixture.h"
#include "weapons/ranged/sniper/sniper.h"
#include "weapons/ranged/sniper/sniper_template.h"

namespace sniper_test {

inline constexpr int kSniper = 21;

class SniperFixture : public weapons_test::ShooterTest<game::SniperCont, game::ShootSniper, kSniper> {
  protected:
    weapons_test::Fighter& marksman = holder;
    game::SniperCont*& rifle = weapon;
};

}  // namespace sniper_test

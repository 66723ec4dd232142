// An archer on team 0 holding the bow, and what the tests read of it: the arrows flying, the
// arrows that left in a tick.
#pragma once

#include "support/shooter_fixture.h"
#include "weapons/ranged/bow/bow.h"
#include "weapons/ranged/bow/bow_template.h"

namespace bow_test {

inline constexpr int kBow = 7;

class BowFixture : public weapons_test::ShooterTest<game::BowCont, game::BowShot, kBow> {
  protected:
    weapons_test::Fighter& archer = holder;
    game::BowCont*& bow = weapon;
};

}  // namespace bow_test

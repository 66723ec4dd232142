// The laser sword's tests: a fighter on team 0 holding the laser sword with an enemy on team 1 in
// front of it, the first ready ability chosen by seeding the random source the controller draws
// it from, and the stick driven as a player drives it.
#pragma once

#include <cstdint>

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/melee/laser_sword/laser_sword.h"
#include "weapons/melee/laser_sword/laser_sword_template.h"

namespace laser_sword_test {

inline constexpr int kLaserSword = 25;

class LaserSwordFixture : public weapons_test::WeaponsTest {
  protected:
    // A fresh scene: the wielder at `at`, the enemy `gap` to its right, health bars on, and the
    // sword armed with `ability` the first one ready. The start is over when it returns.
    void StartFight(int ability, eng::Vec2 at = {-22, 0}, float gap = 5) {
        StartFirstAbilityFight(kLaserSword, ability, at, gap, me, foe, sword);
    }

    // Holds the stick at aim for `ticks` and lets go: the release tick fires.
    void Fire(eng::Vec2 aim, int ticks = 12) { HoldAndRelease(me, aim, ticks); }

    template <class Ability>
    Ability* AbilityOf(int n) const {
        return dynamic_cast<Ability*>(sword->Abilities[static_cast<std::size_t>(n)]);
    }
    game::LaserswordLaunch* Launch() const {
        return AbilityOf<game::LaserswordLaunch>(game::laser_sword::kThrow);
    }

    eng::Vec2 Hand() const { return me.pd->mainsR[0]->position(); }
    float SquaredToHand() const { return (sword->Rb->position() - Hand()).SqrLength(); }

    weapons_test::Fighter me, foe;
    game::LaserswordCont* sword = nullptr;
};

}  // namespace laser_sword_test

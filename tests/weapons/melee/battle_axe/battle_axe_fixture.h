// The battle axe's tests: a fighter on team 0 holding the battle axe with an enemy on team 1 in
// front of it, the first ready ability chosen by seeding the random source the controller draws
// it from, and the stick driven as a player drives it.
#pragma once

#include <cstdint>

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/melee/battle_axe/battle_axe.h"
#include "weapons/melee/battle_axe/battle_axe_template.h"

namespace battle_axe_test {

inline constexpr int kBattleAxe = 31;

class BattleAxeFixture : public weapons_test::WeaponsTest {
  protected:
    // A fresh scene: the wielder at `at`, the enemy `gap` to its right, health bars on, and the
    // axe armed with `ability` the first one ready (the seed of the controller's first draw is
    // searched for). The start is over when it returns.
    void StartFight(int ability, eng::Vec2 at = {-22, 0}, float gap = 5) {
        StartFirstAbilityFight(kBattleAxe, ability, at, gap, me, foe, axe);
    }

    // Holds the stick at aim for `ticks` and lets go: the release tick fires.
    void Fire(eng::Vec2 aim, int ticks = 12) { HoldAndRelease(me, aim, ticks); }

    template <class Ability>
    Ability* AbilityOf(int n) const {
        return dynamic_cast<Ability*>(axe->Abilities[static_cast<std::size_t>(n)]);
    }

    weapons_test::Fighter me, foe;
    game::BattleAxedCont* axe = nullptr;
};

}  // namespace battle_axe_test

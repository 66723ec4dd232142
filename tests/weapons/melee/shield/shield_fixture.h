// The shield's tests: a fighter on team 0 holding the shield with an enemy on team 1 in front of
// it, the first ready ability chosen by seeding the random source the controller draws it from,
// and the stick driven as a player drives it.
#pragma once

#include <cstdint>

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/melee/shield/shield.h"
#include "weapons/melee/shield/shield_template.h"

namespace shield_test {

inline constexpr int kShield = 22;

class ShieldFixture : public weapons_test::WeaponsTest {
  protected:
    // A fresh scene: the wielder at `at`, the enemy `gap` to its right, health bars on, and the
    // shield armed with `ability` the first one ready. The start is over when it returns.
    void StartFight(int ability, eng::Vec2 at = {-22, 0}, float gap = 6) {
        StartFirstAbilityFight(kShield, ability, at, gap, me, foe, shield);
    }

    // Holds the stick at aim for `ticks` and lets go: the release tick fires.
    void Fire(eng::Vec2 aim, int ticks = 12) { HoldAndRelease(me, aim, ticks); }

    template <class Ability>
    Ability* AbilityOf(int n) const {
        return dynamic_cast<Ability*>(shield->Abilities[static_cast<std::size_t>(n)]);
    }
    game::ShieldGrow* Grow() const { return AbilityOf<game::ShieldGrow>(game::shield::kGrow); }
    game::ShieldLaunch* Launch() const { return AbilityOf<game::ShieldLaunch>(game::shield::kThrow); }

    eng::Vec2 Hand() const { return me.pd->mainsR[0]->position(); }
    float SquaredToHand() const { return (shield->Rb->position() - Hand()).SqrLength(); }
    float Scale() const { return shield->transform().localScale().x; }

    weapons_test::Fighter me, foe;
    game::ShieldCont* shield = nullptr;
};

}  // namespace shield_test

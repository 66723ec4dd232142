// The gloves' and claws' tests: a fighter on team 0 wearing them with an enemy on team 1 in front
// of it, health bars on, and the stick driven as a player drives it.
#pragma once

#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/gloves/gloves.h"
#include "weapons/melee/gloves/gloves_template.h"

namespace gloves_test {

inline constexpr int kBoxingGloves = 9;
inline constexpr int kClaws = 42;

class GlovesFixture : public weapons_test::WeaponsTest {
  protected:
    // A fresh scene: the wielder at `at`, the enemy `gap` to its right, the weapon of `number`
    // worn; one tick run, so that everything has started.
    template <class Cont>
    Cont* StartFight(int number, eng::Vec2 at = {-22, 0}, float gap = 6) {
        SetUp();
        gm->HealthBar = true;
        me = Enter(at, 0, 0);
        foe = Enter(at + eng::Vec2{gap, 0}, 1, 1);
        auto* c = dynamic_cast<Cont*>(ArmNumber(me, number, 0));
        EXPECT_NE(c, nullptr);
        Step();
        return c;
    }

    // Holds the stick at aim for `ticks` and lets go: the release tick fires.
    void Fire(eng::Vec2 aim, int ticks = 8) { HoldAndRelease(me, aim, ticks); }

    weapons_test::Fighter me, foe;
};

}  // namespace gloves_test

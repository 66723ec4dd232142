// The sabers' tests: a fighter on team 0 holding the sabers with an enemy on team 1 in front of
// it, the stick driven as a player drives it, and what the dash does read tick by tick.
#pragma once

#include <algorithm>
#include <string>

#include "fighter/equilibre.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/saber/saber.h"
#include "weapons/melee/saber/saber_template.h"

namespace saber_test {

class SaberFixture : public weapons_test::WeaponsTest {
  protected:
    // The wielder at `at`, the enemy `gap` to its right, health bars as given, the sabers armed
    // by their number and the start over.
    void StartFight(eng::Vec2 at = {-22, 0}, float gap = 5, bool healthBars = true) {
        gm->HealthBar = healthBars;
        me = Enter(at, 0, 0);
        foe = Enter(at + eng::Vec2{gap, 0}, 1, 1);
        sabers = dynamic_cast<game::SaberCont*>(ArmNumber(me, game::saber::kWeaponNumber, 0));
        ASSERT_NE(sabers, nullptr);
        dash = dynamic_cast<game::saberRotate*>(sabers->DashAttack);
        ASSERT_NE(dash, nullptr);
        Step(game::WeaponController::kStartTicks);
    }

    // A dash of `ticks` from here on: the sabers' data with that run (the cooldown still past it).
    void DashOf(int ticks) {
        data_.ActiveDuration = {ticks};
        data_.Cooldown = {std::max(ticks, 1) + 20};
        data_.col = game::SabersWeaponData().col;
        sabers->weapData = &data_;
    }

    // Holds the stick at aim for a few ticks and lets go: the release tick fires.
    void Fire(eng::Vec2 aim) {
        for (int k = 0; k < 6; ++k) Push(me, aim);
        Release(me);
    }

    // The dash's ticks run so far, and steps until it has run k of them (or ended).
    int Ran() const { return static_cast<int>(dash->TotalTime) - dash->time; }
    void RunTo(int k) {
        while (dash->enabled() && Ran() < k) Step();
    }

    eng::Rigidbody2D* Saber(int i) const { return sabers->rbgloves[static_cast<std::size_t>(i)]; }
    bool FlowOn(int i) const { return sabers->Flux[static_cast<std::size_t>(i)]->activeSelf(); }
    bool BalanceOn() const {
        return std::all_of(me.pd->corps.begin(), me.pd->corps.end(),
                           [](const game::Equilibre* e) { return e->enabled(); });
    }
    // The fastest of the fighter's own bodies.
    float FastestBody() const {
        float v = 0;
        for (const eng::Rigidbody2D* rb : me.hp->allRb) v = std::max(v, rb->velocity().Length());
        return v;
    }

    weapons_test::Fighter me, foe;
    game::SaberCont* sabers = nullptr;
    game::saberRotate* dash = nullptr;

  private:
    game::WeaponData data_;
};

}  // namespace saber_test

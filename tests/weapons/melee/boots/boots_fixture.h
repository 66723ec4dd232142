// The boots' tests: a fighter wearing the boots, and what its kick drives, switches and sets off.
#pragma once

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/boots/boots.h"
#include "weapons/melee/boots/boots_template.h"

namespace boots_test {

inline constexpr int kBoots = 11;

class BootsFixture : public weapons_test::WeaponsTest {
  protected:
    // The boots of weapon 11 on f, armed as the arena arms a slot.
    game::BootsCont* Wear(const weapons_test::Fighter& f, int team) {
        auto* c = dynamic_cast<game::BootsCont*>(ArmNumber(f, kBoots, team));
        EXPECT_NE(c, nullptr);
        return c;
    }
    static game::BootsDash* Kick(const game::BootsCont& c) {
        return dynamic_cast<game::BootsDash*>(c.DashAttack);
    }

    // Whether every foot, balance and leg of the fighter's own is switched on (all) or off (none).
    static bool Standing(const weapons_test::Fighter& f) { return All(f, true); }
    static bool Limp(const weapons_test::Fighter& f) { return All(f, false); }

  private:
    static bool All(const weapons_test::Fighter& f, bool on) {
        for (auto* p : f.pd->pieds)
            if (p->enabled() != on) return false;
        for (auto* b : f.pd->corps)
            if (b->enabled() != on) return false;
        for (auto* l : f.pd->jambes)
            if (l->enabled() != on) return false;
        return true;
    }
};

}  // namespace boots_test

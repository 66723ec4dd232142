// A gunner on team 0 holding the bazooka, its rockets and bananas.
#pragma once

#include "support/weapon_fixture.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/ranged/bazooka/bazooka.h"
#include "weapons/ranged/bazooka/bazooka_template.h"

namespace bazooka_test {

// Prepares each bazooka test: one fighter enters the arena, weapon 26 is put into its hands, and
// the two components the tests drive are looked up on its controller, which therefore has to be
// found first.
inline constexpr int kBazooka = 26;

class BazookaFixture : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        gunner = Enter({-20, 0}, 0, 0);
        // The cast gives null for a controller of another class, and the assert then leaves SetUp
        // before anything dereferences it.
        bazooka = dynamic_cast<game::BazookaCont*>(ArmNumber(gunner, kBazooka, 0));
        ASSERT_NE(bazooka, nullptr);
        bananas = bazooka->GetComponent<game::BazookaBanana>();
        rockets = bazooka->GetComponent<game::InstanteProjectil>();
        ASSERT_TRUE(bananas && rockets);
    }

    weapons_test::Fighter gunner;
    game::BazookaCont* bazooka = nullptr;
    game::BazookaBanana* bananas = nullptr;
    game::InstanteProjectil* rockets = nullptr;
};

}  // namespace bazooka_test

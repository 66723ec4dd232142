// The lollipop's tests: a fighter on team 0 holding the lollipop with an enemy on team 1 in front
// of it, health bars on, past the 100-tick start; the stick driven as a player drives it; and a
// loose piece of a weapon of the enemy's team to lunge into.
#pragma once

#include "fighter/char_hp.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/lollipop/lollipop.h"
#include "weapons/melee/lollipop/lollipop_template.h"

namespace lollipop_test {

inline constexpr int kLollipop = 38;

class LollipopFixture : public weapons_test::WeaponsTest {
  protected:
    // A fresh scene: the wielder at `at`, the enemy `gap` to its right, the lollipop held.
    void StartFight(eng::Vec2 at = {-22, 0}, float gap = 5) {
        SetUp();
        gm->HealthBar = true;
        me = Enter(at, 0, 0);
        foe = Enter(at + eng::Vec2{gap, 0}, 1, 1);
        lolly = dynamic_cast<game::LollipopCont*>(ArmNumber(me, kLollipop, 0));
        ASSERT_NE(lolly, nullptr);
        grab = dynamic_cast<game::LollipopGrab*>(lolly->DashAttack);
        ASSERT_NE(grab, nullptr);
        Step(game::WeaponController::kStartTicks + 1);
    }

    // Holds the stick at aim for `ticks` and lets go: the release tick fires.
    void Fire(eng::Vec2 aim, int ticks = 10) {
        for (int k = 0; k < ticks; ++k) Push(me, aim);
        Release(me);
    }

    // A loose piece of a team-1 weapon: a box of that mass standing on the ground at x.
    eng::Rigidbody2D* EnemyWeaponPiece(float x, float mass = 1) {
        auto* o = world->CreateObject("Piece");
        o->SetTag("arme");
        o->SetLayer(game::layers::kWeapon[1]);
        o->transform().SetPosition({x, 1.6f, 0});
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetMass(mass);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 3.2f});
        return rb;
    }

    weapons_test::Fighter me, foe;
    game::LollipopCont* lolly = nullptr;
    game::LollipopGrab* grab = nullptr;
};

}  // namespace lollipop_test

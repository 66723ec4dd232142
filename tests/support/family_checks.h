// What every weapon family must do, checked the same way for each: its template builds a root of
// its name with a controller; a fighter is armed with it without a warning; it fires its ability
// when the stick is flicked after the start, and not before; every effect template it names
// exists; and a clone of the live weapon refers to its own parts, not to the original's.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_controller.h"

namespace weapons_test {

class FamilyCheck : public WeaponsTest {
  protected:
    // Whether the weapon has an ability for a release to fire.
    static bool HasAbility(const game::WeaponController& c) {
        return !c.gameObject()->GetComponentsInChildren<game::ABILITY_CLASS>(true).empty();
    }

    // Warnings and errors logged since the last call.
    static int NewWarnings() {
        int n = 0;
        for (const auto& line : eng::Log::Lines())
            if (line.level != eng::LogLevel::Info) {
                ADD_FAILURE() << "logged: " << line.text;
                ++n;
            }
        eng::Log::Clear();
        return n;
    }

    // The weapon of number (or, for 0, the template) in the hand of a fighter with an enemy in
    // front of it, through one full use.
    void CheckFamily(std::string_view templateName, int number) {
        SCOPED_TRACE(std::string(templateName));
        eng::GameObject* bare = world->Instantiate(templateName);
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(bare->name(), templateName);
        EXPECT_NE(bare->GetComponent<game::WeaponController>(), nullptr) << "the root carries the controller";
        EXPECT_EQ(bare->layer(), game::layers::kWeapon[0]) << "authored for team 0";
        world->Destroy(bare);

        gm->HealthBar = true;
        const Fighter me = Enter({-3, 0}, 0, 0);
        // Something to aim at, for weapons that look for a target.
        Enter({3, 0}, 1, 1);
        NewWarnings();
        game::WeaponController* c = nullptr;
        if (number > 0) {
            c = ArmNumber(me, number, 0);
        } else {
            c = dynamic_cast<game::WeaponController*>(Arm(me, templateName, 0));
        }
        ASSERT_NE(c, nullptr);
        if (number > 0) {
            EXPECT_EQ(c->weaponNumber, number);
        }
        Step();
        EXPECT_EQ(NewWarnings(), 0) << "arming";
        EXPECT_FALSE(c->gameObject()->isDestroyed());

        // Nothing fires while the weapon starts.
        Flick(me, {1, 0});
        EXPECT_LE(c->TimeAbilityActive, 0) << "fired during the start";
        for (int i = 0; i < game::WeaponController::kStartTicks && c->StartGame > 0; ++i) Step();
        if (HasAbility(*c)) {
            Flick(me, {1, 0});
            EXPECT_GT(c->TimeAbilityActive, 0) << "a flick after the start fires the ability";
        } else {
            // A weapon with no ability (the whip) arms on the push and disarms on the release,
            // starting nothing.
            Push(me, {1, 0});
            EXPECT_TRUE(c->AbilityEnabled) << "a push after the start arms it";
            Release(me);
            EXPECT_FALSE(c->AbilityEnabled) << "the release disarms it";
            EXPECT_LE(c->TimeAbilityActive, 0) << "no cooldown without an ability";
        }
        Step(60);
        EXPECT_EQ(NewWarnings(), 0) << "using it";

        for (auto* ability : c->gameObject()->GetComponentsInChildren<game::WeaponAbility>(true)) {
            if (!ability->ListPrefabEffect) continue;
            for (const std::string& t : ability->ListPrefabEffect->PartEclat) {
                EXPECT_TRUE(t.empty() || world->HasTemplate(t)) << ability->name() << " names " << t;
            }
        }
        for (auto* part : c->gameObject()->GetComponentsInChildren<game::CollisionWeapon>(true))
            EXPECT_TRUE(part->ColPartPrefab.empty() || world->HasTemplate(part->ColPartPrefab));

        eng::GameObject* copy = world->Instantiate(c->gameObject());
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetComponent<game::WeaponController>(), nullptr);
        for (const std::string& left : eng::ReferencesLeftInOriginal(*c->gameObject(), *copy))
            ADD_FAILURE() << "the clone " << left;
    }
};

}  // namespace weapons_test

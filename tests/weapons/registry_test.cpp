// The weapon registry: every number once, in the menu's caption table; every built family passes
// the checks every family must pass, keeps its cooldowns no shorter than its abilities, goes whole
// when a hand is refused to it, and a match of two bots holding it is the same twice for the same
// seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "support/batch_run.h"
#include "support/family_checks.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/weapon_registry.h"

namespace {

TEST(WeaponRegistry, NumbersAndTemplatesAreUniqueAndCaptionsFollowTheMenu) {
    std::set<int> numbers;
    std::set<std::string> names;
    for (const auto& w : game::WeaponList()) {
        EXPECT_TRUE(numbers.insert(w.number).second) << w.number;
        if (w.built()) {
            EXPECT_TRUE(names.insert(std::string(w.templateName())).second) << w.templateName();
        }
        EXPECT_EQ(game::FindWeapon(w.number), &w);
        EXPECT_EQ(game::WeaponTemplateName(w.number), w.templateName());
        if (!w.built()) {
            EXPECT_TRUE(w.templateName().empty());
        }
    }
    EXPECT_EQ(game::WeaponTemplateName(1), "Sword");
    EXPECT_TRUE(game::WeaponTemplateName(0).empty());
    EXPECT_TRUE(game::WeaponTemplateName(game::kWeaponCount + 1).empty());
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(game::kWeaponCount));
    EXPECT_EQ(game::FindWeapon(0), nullptr);
    EXPECT_EQ(game::FindWeapon(game::kWeaponCount + 1), nullptr);

    struct Case {
        int number;
        std::string_view caption;
        int size;
    };
    for (const Case& c : {Case{0, "Random", 29}, Case{1, "Sword", 29}, Case{9, "Boxing Gloves", 17},
                          Case{18, "Circular Saw", 20}, Case{41, "Magnet", 29}, Case{42, " ", 29},
                          Case{46, " ", 29}, Case{-1, " ", 29}, Case{99, " ", 29}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(game::WeaponCaptionOf(c.number).text, c.caption);
        EXPECT_EQ(game::WeaponCaptionOf(c.number).size, c.size);
    }
}

// No family's templates overwrite another's: each family's names are its own.
TEST(WeaponRegistry, FamiliesRegisterTemplatesOfTheirOwnNames) {
    std::set<std::string> seen;
    for (const auto& w : game::WeaponList()) {
        if (!w.built()) continue;
        eng::World world;
        w.family->registerTemplates(world);
        EXPECT_TRUE(world.HasTemplate(w.templateName())) << w.number;
        for (const std::string& name : world.TemplateNames())
            EXPECT_TRUE(seen.insert(name).second) << name << " is registered by two families";
    }
}

class EveryWeapon : public weapons_test::FamilyCheck, public ::testing::WithParamInterface<int> {};

TEST_P(EveryWeapon, PassesTheFamilyChecks) {
    const game::WeaponEntry* w = game::FindWeapon(GetParam());
    ASSERT_NE(w, nullptr);
    CheckFamily(w->templateName(), w->number);
}

// No ability can be fired again while it still runs (several abilities would compound a scale
// or a constraint if they did): every cooldown lasts at least its ability's run, and a run of 0
// ticks acts for one.
TEST_P(EveryWeapon, EveryCooldownLastsAtLeastItsAbilitysRun) {
    eng::GameObject* weapon = world->Instantiate(game::FindWeapon(GetParam())->templateName());
    ASSERT_NE(weapon, nullptr);
    const auto* c = weapon->GetComponent<game::WeaponController>();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->weapData, nullptr);
    const game::WeaponData& data = *c->weapData;
    EXPECT_EQ(data.Cooldown.size(), data.ActiveDuration.size());
    // Every ability has its ready colour; some weapons show more states than abilities (the
    // dagger's two dash stages, the spear's weak and strong thrust), each with a colour of its own.
    EXPECT_GE(data.col.size(), data.ActiveDuration.size());
    for (std::size_t n = 0; n < std::min(data.Cooldown.size(), data.ActiveDuration.size()); ++n) {
        EXPECT_GE(data.Cooldown[n], std::max(data.ActiveDuration[n], 1)) << "ability " << n;
    }
}

// A second weapon given to the hand that holds the first goes whole at the end of the frame: the
// scene holds what it held with the first alone, and the first still fires.
TEST_P(EveryWeapon, ARefusedSecondLeavesNothingBehind) {
    const weapons_test::Fighter me = Enter({-3, 0}, 0, 0);
    game::WeaponController* first = ArmNumber(me, GetParam(), 0);
    ASSERT_NE(first, nullptr);
    Step();
    const std::size_t objects = world->ObjectCount();
    ASSERT_NE(ArmNumber(me, GetParam(), 0), nullptr);
    Step();
    EXPECT_EQ(world->ObjectCount(), objects);
    EXPECT_FALSE(first->gameObject()->isDestroyed());
    WaitReady(*first);
    Push(me, {1, 0});
    EXPECT_TRUE(first->AbilityEnabled) << "the first still arms";
    Release(me);
    if (HasAbility(*first)) {
        EXPECT_GT(first->TimeAbilityActive, 0) << "and fires";
    }
}

TEST_P(EveryWeapon, ABotMatchIsTheSameTwiceForTheSameSeed) {
    const std::string n = std::to_string(GetParam());
    const std::string args =
        "--scene 1 --seed 3 --max-seconds 30 --set map=4 --set HealthBar=1 --set weaponB=" + n +
        " --set weaponR=" + n;
    const std::string save = R"({"type": [3, 3, -1, -1]})";
    const auto a = test_support::RunGame(RA_GAME_BINARY, "registry_a_" + n, "{}", save, args);
    const auto b = test_support::RunGame(RA_GAME_BINARY, "registry_b_" + n, "{}", save, args);
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_FALSE(a.report.is_null());
    EXPECT_EQ(a.report["fighters"][0]["weapon"], GetParam());
    EXPECT_EQ(a.report["errors"].size(), 0u) << a.report["errors"].dump();
    EXPECT_EQ(a.report, b.report);
}

std::vector<int> BuiltWeapons() {
    std::vector<int> out;
    for (const auto& w : game::WeaponList())
        if (w.built()) out.push_back(w.number);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryWeapon, ::testing::ValuesIn(BuiltWeapons()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const game::WeaponEntry* w = game::FindWeapon(info.param);
                             std::string name = std::to_string(info.param);
                             for (char ch : w->templateName())
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

}  // namespace

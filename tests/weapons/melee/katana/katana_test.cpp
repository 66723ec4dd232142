// The katana: both hands or none, its facing, its fire at each use, and a scripted fight in the
// test arena in which its thrown slash waves cut the enemy.
#include "weapons/melee/katana/katana.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "support/thrown_fight.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/melee/katana/katana_template.h"
#include "weapons/melee/sword/sword_template.h"

namespace {

namespace layers = game::layers;

class KatanaTest : public weapons_test::ThrownFight {};

// Refused when either hand is already taken (by a weapon in the first or the second hand), and
// when a second-hand weapon comes after it; accepted, it takes both hands.
TEST_F(KatanaTest, ItTakesBothHandsOrNone) {
    struct Case {
        const char* what;
        int before;  // the part a sword was given first, -1 for none
        bool accepted;
    };
    for (const Case& c : std::vector<Case>{{"free hands", -1, true},
                                           {"a sword in the first hand", 0, false},
                                           {"a sword in the second hand", 1, false}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        const weapons_test::Fighter f = Spawn({0, 0}, 0, 0);
        if (c.before >= 0) Arm(f, game::kSwordTemplate, 0, c.before);
        eng::Ref<eng::GameObject> katana(
            dynamic_cast<eng::Component*>(Arm(f, game::kKatanaTemplate, 0))->gameObject());
        world->Frame(0);
        EXPECT_EQ(static_cast<bool>(katana), c.accepted);
        EXPECT_TRUE(f.pd->main1eq || f.pd->main2eq);
        EXPECT_EQ(f.pd->main1eq && f.pd->main2eq, c.accepted) << "the refused katana claims nothing";
        if (!c.accepted) continue;
        eng::Ref<eng::GameObject> sword(
            dynamic_cast<eng::Component*>(Arm(f, game::kSwordTemplate, 0, 1))->gameObject());
        world->Frame(0);
        EXPECT_FALSE(sword) << "a second-hand weapon after the katana";
    }
}

// It faces right for an aim with x above 0.1 and left below -0.1; in between it stays as it was.
TEST_F(KatanaTest, ItFacesTheSideOfTheAim) {
    const weapons_test::Fighter f = Spawn({0, 0}, 0, 0);
    auto* katana = dynamic_cast<game::KatanaCont*>(ArmNumber(f, 14, 0));
    ASSERT_NE(katana, nullptr);
    struct Case {
        float x;
        bool flipped;
    };
    for (const Case c : std::vector<Case>{
             {-0.5f, true}, {0.1f, true}, {0, true}, {0.5f, false}, {-0.1f, false}, {-0.11f, true}}) {
        f.pd->direction = {c.x, 0};
        Step();
        EXPECT_EQ(katana->sp->flipX, c.flipped) << c.x;
    }
}

// Every use throws a slash wave along the aim (each in turn of the pool) and shows the fire,
// which is bound to the wielder's team and puts itself away after its lifetime; the waves cut
// the enemy, the blade never touching it.
TEST_F(KatanaTest, ThrownSlashesCutTheEnemyAndTheFireShowsAtEachUse) {
    Enter(14, 8);
    // A tough enemy, to see several uses.
    foe.hp->Hp = 4;
    auto* katana = dynamic_cast<game::KatanaCont*>(weapon);
    ASSERT_NE(katana, nullptr);
    eng::GameObject& fire = *katana->fire->gameObject();
    EXPECT_EQ(fire.layer(), layers::kAbility[0]);
    EXPECT_FALSE(fire.activeSelf());
    auto* slash = katana->GetComponent<game::InstantReUsed>();
    std::vector<int> shown;
    int struck = 0;
    bool wasShown = false;
    const auto record = Fight(12 * 50, [&](int k) {
        if (fire.activeSelf() && !wasShown) shown.push_back(k);
        wasShown = fire.activeSelf();
        for (const auto& b : slash->bullets)
            if (b && b->gameObject()->activeSelf()) struck += b->GetComponent<game::ColisionAera>()->time > 0;
    });
    ASSERT_GE(record.releases.size(), 2u);
    EXPECT_EQ(shown, record.releases) << "the fire shows on each use's tick";
    EXPECT_GT(struck, 0) << "a slash wave struck";
    EXPECT_FALSE(record.losses.empty());
    EXPECT_FLOAT_EQ(me.Health(), 1);
    // The fire of the last use is gone after its lifetime.
    Step(game::katana::kFireTicks + 1);
    EXPECT_FALSE(fire.activeSelf());
    std::printf("%zu uses, %zu losses, enemy at %.3f\n", record.releases.size(), record.losses.size(),
                foe.Health());
}

}  // namespace

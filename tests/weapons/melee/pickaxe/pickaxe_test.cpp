// The pickaxe in the test arena: the wielder on team 0 pushes its stick towards a team-1 fighter
// and lets go, the way a human does, with each ability in turn the one drawn (the controller's
// draw seeded for it). The strike drives the head along the aim and its contact hurts the enemy;
// the quake bursts at the head and hurts the enemy; the rocks fly along the aim
// and hurt it. One sign is shown at a time, on a follower that floats above the fighter's head;
// the head's colour and the ready light follow a use and the cooldown's end; a refused pickaxe
// leaves nothing behind, its follower included.
#include "weapons/melee/pickaxe/pickaxe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/suiveur.h"
#include "weapons/melee/pickaxe/pickaxe_template.h"

namespace {

using game::PickaxeCont;
namespace pk = game::pickaxe;

constexpr int kPickaxe = 27;

class PickaxeTest : public weapons_test::WeaponsTest {
  protected:
    void StartFight(int ability, float gap) {
        StartFirstAbilityFight(kPickaxe, ability, {-22, 0}, gap, me, foe, pick);
    }
    void Fire(eng::Vec2 aim) { HoldAndRelease(me, aim, 12); }
    int SignObjects() const { return static_cast<int>(world->FindObjectsOfType<game::suiveur>(true).size()); }

    weapons_test::Fighter me, foe;
    PickaxeCont* pick = nullptr;
};

TEST_F(PickaxeTest, EachAbilityActsOnTheEnemy) {
    struct Case {
        int ability;
        float gap;
        eng::Vec2 aim;
    };
    for (const Case c : {Case{pk::kStrike, 4.5f, {1, -0.2f}}, Case{pk::kQuake, 3.5f, {1, -0.3f}},
                         Case{pk::kRocks, 6, {1, 0.25f}}}) {
        SCOPED_TRACE("ability " + std::to_string(c.ability));
        StartFight(c.ability, c.gap);
        const eng::Vec2 aim = c.aim.Normalized();
        Fire(aim);
        const float health = foe.Health();
        auto* ability =
            dynamic_cast<game::WeaponAbility*>(pick->Abilities[static_cast<std::size_t>(c.ability)]);
        ASSERT_NE(ability, nullptr);
        EXPECT_TRUE(ability->enabled());
        if (c.ability == pk::kStrike) {
            auto* strike = dynamic_cast<game::PickaxeStrike*>(ability);
            ASSERT_NE(strike->Flow, nullptr);
            EXPECT_TRUE(strike->Flow->activeSelf()) << "the grit trail shows while it runs";
            const eng::Vec2 from = pick->Rb->position();
            Step(8);
            const eng::Vec2 moved = pick->Rb->position() - from;
            EXPECT_GT(moved.x * aim.x + moved.y * aim.y, 0.5f) << "driven along the aim";
        }
        if (c.ability == pk::kQuake) {
            auto* quake = dynamic_cast<game::PickaxeQuake*>(ability);
            ASSERT_NE(quake->Flow, nullptr);
            EXPECT_TRUE(quake->Flow->activeSelf());
            EXPECT_EQ(quake->Flow->transform().parent(), &pick->transform()) << "carried by the head";
            EXPECT_LT(
                eng::Vec2::Distance(eng::Vec2(quake->Flow->transform().position()), pick->Rb->position()),
                1.0f)
                << "at the head";
        }
        if (c.ability == pk::kRocks) {
            auto* rocks = dynamic_cast<game::InstantReUsed*>(ability);
            ASSERT_FALSE(rocks->bullets.empty());
            eng::Rigidbody2D* rock = rocks->bullets[0].get();
            ASSERT_NE(rock, nullptr);
            EXPECT_TRUE(rock->gameObject()->activeSelf());
            EXPECT_GT(rock->velocity().x * aim.x + rock->velocity().y * aim.y, 0) << "thrown along the aim";
        }
        for (int k = 0; k < 60 && foe.Health() == health; ++k) Step();
        EXPECT_LT(foe.Health(), health) << "the enemy was hurt";
        EXPECT_FLOAT_EQ(me.Health(), 1);
    }
}

TEST_F(PickaxeTest, OneSignFollowsTheHeadAndTheHeadAndLightShowAUseUntilTheCooldownEnds) {
    StartFight(pk::kQuake, 12);
    ASSERT_NE(pick->suiv, nullptr);
    EXPECT_EQ(pick->suiv->transform().parent(), nullptr) << "the follower floats on its own";
    EXPECT_EQ(pick->suiv->Joueur.get(), me.pd->tete->gameObject());
    const eng::Vec2 above = me.pd->tete->position() + eng::Vec2{0, pk::kSignHeight};
    EXPECT_LT(eng::Vec2::Distance(eng::Vec2(pick->suiv->transform().position()), above), 0.6f);
    EXPECT_EQ(pick->ShownSigns(), 1);
    EXPECT_TRUE(pick->indic[pk::kQuake]->activeSelf());
    EXPECT_EQ(pick->sp[0]->color, eng::Color::White());
    EXPECT_TRUE(pick->sp[1]->gameObject()->activeSelf());

    Fire({0.3f, 1});
    const auto& data = game::PickaxeWeaponData();
    EXPECT_EQ(pick->sp[0]->color, data.col[0]) << "the first ready colour, whatever was fired";
    EXPECT_FALSE(pick->sp[1]->gameObject()->activeSelf());
    while (pick->TimeAbilityActive > 1) {
        Step();
        ASSERT_EQ(pick->ShownSigns(), 1);
        ASSERT_TRUE(pick->indic[pk::kQuake]->activeSelf()) << "the sign of the fired ability stays";
    }
    Step();
    EXPECT_EQ(pick->sp[0]->color, eng::Color::White());
    EXPECT_TRUE(pick->sp[1]->gameObject()->activeSelf());
    EXPECT_EQ(pick->ShownSigns(), 1);
    EXPECT_TRUE(pick->indic[static_cast<std::size_t>(pick->AbilityActive)]->activeSelf());
    // The follower kept up with the head through it all.
    const eng::Vec2 now = me.pd->tete->position() + eng::Vec2{0, pk::kSignHeight};
    EXPECT_LT(eng::Vec2::Distance(eng::Vec2(pick->suiv->transform().position()), now), 1.5f);
}

TEST_F(PickaxeTest, ARefusedPickaxeGoesWithItsHandleAndFollower) {
    me = Enter({-22, 0}, 0, 0);
    ASSERT_NE(ArmNumber(me, kPickaxe, 0), nullptr);
    Step();
    const int signs = SignObjects();
    EXPECT_EQ(signs, 1);
    ArmNumber(me, kPickaxe, 0);
    world->Frame(0);
    Step();
    EXPECT_EQ(SignObjects(), signs);
    EXPECT_EQ(me.root->GetComponentsInChildren<PickaxeCont>(true).size(), 1u);
}

}  // namespace

// The team rules every weapon relies on: limb claims, the layer moves of templates and
// abilities, and the rewrite of effector masks for the owner's team.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "fighter/player_direction.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/limb_claim.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using game::LimbClaim;
namespace layers = game::layers;

struct Slots {
    bool m1, m2, p1, p2;
    bool operator==(const Slots&) const = default;
};

// Reads the four slots together, so a claim that also takes a limb it was not asked for fails the
// comparison.
Slots Read(const game::PlayerDirection& pd) {
    return {pd.main1eq, pd.main2eq, pd.pied1eq, pd.pied2eq};
}

struct ClaimCase {
    LimbClaim form;
    int part;
    Slots before;
    bool accepted;
    Slots after;
};

TEST(LimbClaims, ByFormPartAndSlotsTaken) {
    const Slots none{false, false, false, false};
    // For a single limb the part picks the slot: 0 and 1 are the hands, 2 and 3 the feet, 4 both
    // hands and 5 both feet; 6 and -1 are refused. The two-hand and two-foot forms ignore the
    // part, as the row with part 9 shows. A refused claim leaves the slots as they were, so the
    // caller has nothing to undo.
    const ClaimCase cases[] = {
        {LimbClaim::SingleLimb, 0, none, true, {true, false, false, false}},
        {LimbClaim::SingleLimb, 0, {true, false, false, false}, false, {true, false, false, false}},
        {LimbClaim::SingleLimb, 1, {true, false, false, false}, true, {true, true, false, false}},
        {LimbClaim::SingleLimb, 2, none, true, {false, false, true, false}},
        {LimbClaim::SingleLimb, 3, {false, false, true, false}, true, {false, false, true, true}},
        {LimbClaim::SingleLimb, 3, {false, false, false, true}, false, {false, false, false, true}},
        {LimbClaim::SingleLimb, 4, none, true, {true, true, false, false}},
        {LimbClaim::SingleLimb, 4, {false, true, false, false}, false, {false, true, false, false}},
        // Both feet: only the first foot is consulted.
        {LimbClaim::SingleLimb, 5, {false, false, false, true}, true, {false, false, true, true}},
        {LimbClaim::SingleLimb, 5, {false, false, true, false}, false, {false, false, true, false}},
        {LimbClaim::SingleLimb, 6, none, false, none},
        {LimbClaim::SingleLimb, -1, none, false, none},
        // A one-hand weapon on hand 1 blocks a two-hand weapon; a two-hand weapon blocks hand 2.
        {LimbClaim::TwoHands, 3, {true, false, false, false}, false, {true, false, false, false}},
        {LimbClaim::TwoHands, 9, {false, false, true, true}, true, {true, true, true, true}},
        {LimbClaim::SingleLimb, 1, {true, true, false, false}, false, {true, true, false, false}},
        {LimbClaim::TwoFeet, 0, {false, false, false, true}, true, {false, false, true, true}},
        {LimbClaim::TwoFeet, 0, {false, false, true, false}, false, {false, false, true, false}},
    };
    for (const auto& c : cases) {
        // A new fighter state for each row, so claims do not add up. It belongs to no object in a
        // world, since a claim needs only the four flags.
        game::PlayerDirection pd;
        pd.main1eq = c.before.m1;
        pd.main2eq = c.before.m2;
        pd.pied1eq = c.before.p1;
        pd.pied2eq = c.before.p2;
        SCOPED_TRACE("form " + std::to_string(static_cast<int>(c.form)) + " part " + std::to_string(c.part));
        EXPECT_EQ(game::ClaimLimbs(pd, c.form, c.part), c.accepted);
        EXPECT_TRUE(Read(pd) == c.after);
    }
}

TEST(TemplateLayers, TeamZeroLayersMoveToTheOwnersFamily) {
    for (int team = 0; team < 4; ++team) {
        const auto t = static_cast<std::size_t>(team);
        // The row for layer 9 gives 9, 12, 24 and 25 for teams 0 to 3, so binding for team 0 keeps
        // the template's own layers.
        EXPECT_EQ(game::TeamLayerFromTemplate(8, team), layers::kBody[t]);
        EXPECT_EQ(game::TeamLayerFromTemplate(9, team), layers::kWeapon[t]);
        EXPECT_EQ(game::TeamLayerFromTemplate(18, team), layers::kAbility[t]);
        EXPECT_EQ(game::TeamLayerFromTemplate(10, team), 10);
        // Only team-0 layers are template layers.
        EXPECT_EQ(game::TeamLayerFromTemplate(12, team), 12);
    }
    // A team outside 0 to 3 has no entry in the layer tables, so the layer comes back as it went
    // in.
    EXPECT_EQ(game::TeamLayerFromTemplate(9, 4), 9);
    EXPECT_EQ(game::TeamLayerFromTemplate(9, -1), 9);
}

TEST(TemplateLayers, AbilitySwapGoesBothWaysAndLeavesOtherLayers) {
    // The two lists are paired by team: 9 with 18, 12 with 19, 24 with 26 and 25 with 27. Going
    // there and back must give the starting layer, or a weapon would lose its team when its
    // ability ends.
    const int weapon[] = {9, 12, 24, 25}, ability[] = {18, 19, 26, 27};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game::ToAbilityLayer(weapon[i]), ability[i]);
        EXPECT_EQ(game::ToWeaponLayer(ability[i]), weapon[i]);
    }
    for (int other : {0, 8, 10, 20, 23}) {
        EXPECT_EQ(game::ToAbilityLayer(other), other);
        EXPECT_EQ(game::ToWeaponLayer(other), other);
    }
}

// Turns layer numbers into a mask with one bit for each: Bits({8, 10}) is 256 + 1024 = 1280.
// Layers must lie between 0 and 31, as a larger shift of a 32-bit value is undefined.
constexpr std::uint32_t Bits(std::initializer_list<int> ls) {
    std::uint32_t m = 0;
    for (int l : ls) m |= 1u << l;
    return m;
}

TEST(TeamMask, RewriteOfEachFormForEachTeam) {
    const std::uint32_t map = Bits({10});
    struct Case {
        std::uint32_t authored;
        std::uint32_t expected[4];
    };
    // The rows fit a choice made on the bits of teams 0 and 1. With 8 set and 11 clear the mask
    // means the own team, even if 22 is set too, and that extra bit is dropped. With 11 set and 8
    // clear it means the enemies, and missing ones are filled in: {11} becomes {8, 22, 23} for
    // team 1. With both or neither set it is left alone. Bit 10 is carried through in each row
    // that has it.
    const Case cases[] = {
        // Own team only.
        {Bits({8}) | map, {Bits({8}) | map, Bits({11}) | map, Bits({22}) | map, Bits({23}) | map}},
        {Bits({8, 22}) | map, {Bits({8}) | map, Bits({11}) | map, Bits({22}) | map, Bits({23}) | map}},
        // Enemies only.
        {Bits({11, 22, 23}) | map,
         {Bits({11, 22, 23}) | map, Bits({8, 22, 23}) | map, Bits({8, 11, 23}) | map,
          Bits({8, 11, 22}) | map}},
        {Bits({11}), {Bits({11, 22, 23}), Bits({8, 22, 23}), Bits({8, 11, 23}), Bits({8, 11, 22})}},
        // Neither form: unchanged.
        {Bits({8, 11}) | map,
         {Bits({8, 11}) | map, Bits({8, 11}) | map, Bits({8, 11}) | map, Bits({8, 11}) | map}},
        {map | Bits({22}), {map | Bits({22}), map | Bits({22}), map | Bits({22}), map | Bits({22})}},
    };
    for (const auto& c : cases)
        for (int team = 0; team < 4; ++team) {
            SCOPED_TRACE("mask " + std::to_string(c.authored) + " team " + std::to_string(team));
            EXPECT_EQ(game::TeamMaskRewrite(c.authored, layers::kBody, team), c.expected[team]);
        }
    // Team numbers outside the table return the mask unchanged, in the enemies form as well as in
    // the own form.
    EXPECT_EQ(game::TeamMaskRewrite(Bits({11}), layers::kBody, 4), Bits({11}));
    EXPECT_EQ(game::TeamMaskRewrite(Bits({8}), layers::kBody, -1), Bits({8}));
}

TEST(TeamMask, AllFamiliesAreRewrittenInOneBinding) {
    const std::uint32_t enemies0 = Bits({11, 22, 23, 12, 24, 25, 19, 26, 27});
    // Each family is rewritten by itself and loses the owner's layer: for team 2 the bodies drop
    // 22, the weapons 24 and the abilities 26, and team 0's 8, 9 and 18 come in.
    EXPECT_EQ(game::TeamMaskAllFamilies(enemies0, 2), Bits({8, 11, 23, 9, 12, 25, 18, 19, 27}));
    EXPECT_EQ(game::EnemiesOfTeam0(layers::kBody) | game::EnemiesOfTeam0(layers::kWeapon) |
                  game::EnemiesOfTeam0(layers::kAbility),
              enemies0);
}

TEST(WeaponAssets, AbilityNumbersOutsideTheListsAreRefusedWithALogLine) {
    eng::Log::SetQuiet(true);
    eng::Log::Clear();
    // The lists have lengths 2, 2 and 1. An ability must have an entry in all of them, so the
    // shortest one sets the limit and only ability 0 is accepted.
    const game::WeaponData data{{10, 20}, {100, 200}, {eng::Color::White()}};
    EXPECT_TRUE(data.HasAbility(0, "Probe"));
    EXPECT_FALSE(data.HasAbility(1, "Probe"));  // no colour for 1
    EXPECT_FALSE(data.HasAbility(-1, "Probe"));
    // Two refusals, for 1 and -1, give two lines; the accepted ability 0 logs nothing.
    EXPECT_EQ(weapons_test::LogLinesStartingWith("Probe: ability"), 2);
    const game::ParticleConteneur effects{{"A"}};
    EXPECT_FALSE(effects.HasAbility(1, "Probe"));
    // An empty list of clips gives null, so a caller has to be ready for no sound.
    EXPECT_EQ(game::PickClip({}), nullptr);
}

// Binding again (a second contact part, a second binding of the same part) must not flip a
// mask: every binding starts from the mask as authored.
class RebindTest : public weapons_test::WeaponsTest {};

// Team 1 shows why the authored mask must be kept. Its enemies are {8, 22, 23} among the bodies,
// which has 8 set and 11 clear. Rewriting that result again would take it for the own-team form
// and turn it into {11}, so the blast would push the owner's team.
TEST_F(RebindTest, ContactPartsBoundTwiceKeepTheOwnersMask) {
    const std::uint32_t enemies0 = Bits({11, 22, 23, 12, 24, 25, 19, 26, 27});
    for (int team = 0; team < 4; ++team) {
        SCOPED_TRACE("team " + std::to_string(team));
        // The fighters stand 10 units apart, at x = -20, -10, 0 and 10, because those of earlier
        // passes stay in the world.
        auto f = Spawn({-20.0f + 10.0f * team, 5}, team, team);
        auto* a = world->CreateObject("Part A")->AddComponent<game::CollisionWeapon>();
        auto* b = world->CreateObject("Part B")->AddComponent<game::CollisionWeapon>();
        Step();
        // Two parts, then the first again: an even and an odd number of bindings.
        for (auto* part : {a, b, a}) {
            part->teamEffect = team;
            part->ChangeExplosMask(f.pd);
            ASSERT_TRUE(part->impact);
            EXPECT_EQ(part->impact->colliderMask, game::TeamMaskAllFamilies(enemies0, team));
        }
        EXPECT_EQ(a->impact.get(), b->impact.get());  // the fighter's one shared burst
        EXPECT_EQ(a->ImpactObject()->layer(), layers::WeaponLayer(team));
    }
}

TEST_F(RebindTest, EffectBoundTwiceKeepsItsEffectorMasks) {
    const std::uint32_t own0 = Bits({8, 9, 18, 10});
    // Only one enemy layer of each family is given, so the binding must also fill in the others:
    // for team 1 the bodies {11} become {8, 22, 23}.
    const std::uint32_t enemies0 = Bits({11, 12, 19});
    for (int team = 0; team < 4; ++team) {
        SCOPED_TRACE("team " + std::to_string(team));
        auto* obj = world->CreateObject("Field");
        auto* area = obj->AddComponent<eng::AreaEffector2D>();
        auto* point = obj->AddComponent<eng::PointEffector2D>();
        area->colliderMask = own0;
        point->colliderMask = enemies0;
        auto* effect = obj->AddComponent<game::Effect>();
        effect->areaEff = {area};
        effect->PointEff = {point};
        effect->Init(nullptr, nullptr, team);
        // The second call must start again from the authored masks. For team 1 the own-team bodies
        // {8} become {11}, and rewriting that once more would read it as the enemies form and give
        // {8, 22, 23}.
        effect->Init(nullptr, nullptr, team);
        EXPECT_EQ(area->colliderMask, game::TeamMaskAllFamilies(own0, team));
        EXPECT_EQ(point->colliderMask, game::TeamMaskAllFamilies(enemies0, team));
    }
}

}  // namespace

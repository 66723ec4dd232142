// Scripted bow fights in the test arena, the stick driven as a human drives it: volleys held at
// an enemy pin arrows into it, each costing the arrow's damage by the part it pins; the multishot
// aimed at the enemy hurts it with the stick let go, and aimed down lifts the archer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bow_fixture.h"
#include "fighter/fighter_blueprint.h"

namespace {

using bow_test::BowFixture;
namespace bp = weapons_test::bp;

// The share of a weapon's damage that a part of that tag takes.
float TagFactor(const std::string& tag) {
    if (tag == "pointfaible") return 0.66f;
    if (tag == "membre") return 0.5f;
    if (tag == "tete") return 0.83f;
    return 0;
}

TEST_F(BowFixture, VolleysPinArrowsIntoAnEnemyEachCostingItsDamageByThePartPinned) {
    const weapons_test::Fighter enemy = Enter({-8, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    float health = enemy.Health();
    std::vector<bool> wasPinned(shot->bullets.size(), false);
    int hits = 0;
    for (int t = 0; t < 400 && hits < 3; ++t) {
        const eng::Vec2 to = enemy.Body(bp::kChest)->position() - archer.pd->rb2->position();
        Push(archer, to.Normalized());
        const float lost = health - enemy.Health();
        health = enemy.Health();
        for (std::size_t k = 0; k < shot->bullets.size(); ++k) {
            auto* a = shot->bullets[k] ? shot->bullets[k]->GetComponent<game::arrow>() : nullptr;
            const bool pinned = a && a->TouchBody && a->gameObject()->activeSelf() && a->collR &&
                                a->collR->transform().IsChildOf(&enemy.root->transform());
            if (pinned && !wasPinned[k]) {
                ++hits;
                // The arrow's damage by the part it pinned, and maybe the bow's own if the archer
                // walked into the enemy in that tick.
                const float factor = TagFactor(a->collR->gameObject()->tag());
                const float rest = lost - game::bow::kArrowDamage * factor;
                EXPECT_GT(factor, 0);
                EXPECT_TRUE(std::fabs(rest) < 1e-4f || rest > game::bow::kBowDamage * 0.5f - 1e-4f) << rest;
            }
            wasPinned[k] = pinned;
        }
    }
    EXPECT_GE(hits, 3);
    EXPECT_FLOAT_EQ(archer.Health(), 1);
}

TEST_F(BowFixture, MultishotHurtsWithTheStickLetGoAndAimedDownLiftsTheArcher) {
    const weapons_test::Fighter enemy = Enter({-9, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    const float health = enemy.Health();
    const eng::Vec2 to = (enemy.Body(bp::kChest)->position() - archer.pd->rb2->position()).Normalized();
    Flick(archer, to);
    ASSERT_TRUE(bow->multishot);
    while (shot->enabled()) Release(archer);
    EXPECT_LT(enemy.Health(), health) << "arrows with no stick";

    // Down: every arrow lifts the archer.
    WaitReady(*bow);
    const float standing = archer.Body(bp::kChest)->position().y;
    Flick(archer, {0, -1});
    ASSERT_TRUE(bow->multishot);
    float highest = standing;
    while (shot->enabled()) {
        Release(archer);
        highest = std::max(highest, archer.Body(bp::kChest)->position().y);
    }
    EXPECT_GT(highest, standing + 1) << "standing at " << standing;
}

}  // namespace

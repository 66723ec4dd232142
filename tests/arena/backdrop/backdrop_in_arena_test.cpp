// The backdrop in the arena scene: the match start builds it behind the chosen arena, and on
// the arena whose look has them, rocks rise from its ground and are solid.
#include "arena/arena_fixture.h"
#include "arena/backdrop/montagne.h"
#include "arena/backdrop/montagne_app.h"
#include "arena/backdrop/parralax_tree.h"
#include "arena/map_table.h"
#include "platform/physics/physics.h"
#include "state/layers.h"

namespace {

using arena_test::ArenaTest;

TEST_F(ArenaTest, TheMatchStartBuildsTheBackdropBehindTheChosenArena) {
    StartArena(5);
    Step(2);
    eng::GameObject* root = world->Find("Parallax");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(begin->builtMap);
    eng::Transform* still = begin->builtMap->transform().Find("Backdrop");
    if (still) {
        EXPECT_FALSE(still->gameObject()->activeSelf());
    }
    // The tree line found the arena's sky and took its colours.
    auto* trees = root->GetComponentInChildren<game::ParralaxTree>();
    ASSERT_NE(trees, nullptr);
    const game::MapRow* row = game::FindMapRow(5);
    EXPECT_EQ(trees->colorHaut, row->skyStart);
    EXPECT_EQ(trees->colorBas, row->skyEnd);
}

TEST_F(ArenaTest, RocksRiseFromTheGroundOfTheLavaShoresArena) {
    StartArena(0);
    Step(60);
    const auto rocks = world->FindObjectsOfType<game::Montagne>();
    ASSERT_EQ(rocks.size(), 2u);
    for (const game::Montagne* rock : rocks) {
        EXPECT_NEAR(rock->taille, rock->SettledSize(), 0.02f * rock->SettledSize());
        // Standing on the ground the fighters start on.
        EXPECT_NEAR(rock->transform().position().y, begin->builtMap->transform().position().y, 0.5f);
    }
    EXPECT_TRUE(world->FindObjectsOfType<game::MontagneApp>().empty());
    int solids = 0;
    world->ForEachObject([&](eng::GameObject& o) {
        if (o.name() == "MontagneCollision" && o.activeInHierarchy()) {
            ++solids;
            EXPECT_EQ(o.layer(), game::layers::kMap);
            EXPECT_TRUE(o.CompareTag("sol"));
        }
    });
    EXPECT_EQ(solids, 2);
}

TEST_F(ArenaTest, ASavedOrSurvivalMapGetsNoBackdrop) {
    gm->Survival = true;
    gm->mapSurvival = -1;
    StartArena(0);
    Step(2);
    EXPECT_EQ(world->Find("Parallax"), nullptr);
}

}  // namespace

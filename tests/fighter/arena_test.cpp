// The layer names the game looks up, the collision matrix between teams, and the test arena
// loaded as a scene.
#include <gtest/gtest.h>

#include "fighter/test_arena.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/layers.h"

namespace {

class fighter_layers : public ::testing::Test {
  protected:
    void SetUp() override { game::SetupLayers(); }
};

TEST_F(fighter_layers, TheNamesThatRayCastsUseFindTheirLayers) {
    EXPECT_EQ(eng::Layers::NameToLayer("map"), 10);
    EXPECT_EQ(eng::Layers::NameToLayer("end"), 13);
    EXPECT_EQ(eng::Layers::NameToLayer("blue"), 8);
    EXPECT_EQ(eng::Layers::NameToLayer("red"), 11);
    EXPECT_EQ(eng::Layers::NameToLayer("green"), 22);
    EXPECT_EQ(eng::Layers::NameToLayer("purple"), 23);
    EXPECT_EQ(eng::Layers::GetMask({"map", "end"}), (1u << 10) | (1u << 13));
}

struct PairCase {
    int a, b;
    bool collide;
};

class fighter_layer_matrix : public fighter_layers, public ::testing::WithParamInterface<PairCase> {};

TEST_P(fighter_layer_matrix, PairCollidesAsTheRulesSay) {
    const PairCase& c = GetParam();
    EXPECT_EQ(eng::PhysicsLayers::Collide(c.a, c.b), c.collide) << c.a << " x " << c.b;
    EXPECT_EQ(eng::PhysicsLayers::Collide(c.b, c.a), c.collide) << "symmetric";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, fighter_layer_matrix,
    ::testing::Values(
        // A team passes through itself: bodies, weapons and running abilities.
        PairCase{8, 8, false}, PairCase{8, 9, false}, PairCase{8, 18, false}, PairCase{9, 18, false},
        PairCase{11, 12, false}, PairCase{22, 26, false}, PairCase{23, 25, false}, PairCase{27, 27, false},
        // Teams meet each other whole.
        PairCase{8, 11, true}, PairCase{8, 12, true}, PairCase{9, 12, true}, PairCase{18, 11, true},
        PairCase{23, 24, true}, PairCase{26, 27, true},
        // Everyone stands on the map and meets the hazards.
        PairCase{8, 10, true}, PairCase{9, 10, true}, PairCase{23, 13, true}, PairCase{19, 16, true},
        // An intangible part rests only on the map.
        PairCase{20, 10, true}, PairCase{20, 8, false}, PairCase{20, 11, false}, PairCase{20, 9, false},
        PairCase{20, 13, false}, PairCase{20, 20, false}, PairCase{20, 0, false},
        // The user interface has no physics presence.
        PairCase{5, 10, false}, PairCase{5, 8, false}));

TEST(fighter_test_arena, LoadsAsASceneWithItsGroundPadAndWalls) {
    eng::Log::SetQuiet(true);
    eng::World world;
    world.RegisterScene(7, std::string(game::test_arena::kSceneName), game::BuildTestArena);
    ASSERT_TRUE(world.LoadSceneImmediate(7));
    world.RunFixedFrames(1);
    ASSERT_NE(eng::PhysicsWorld::Of(world), nullptr) << "the arena brings its physics";
    EXPECT_EQ(eng::Physics2D::gravity(), eng::Vec2(0, -9.81f));

    struct Piece {
        const char* tag;
        std::size_t count;
    };
    for (Piece p : {Piece{"sol", 2}, Piece{"rebond", 1}, Piece{"mur", 2}}) {
        auto found = world.FindGameObjectsWithTag(p.tag);
        EXPECT_EQ(found.size(), p.count) << p.tag;
        for (auto* o : found) EXPECT_EQ(o->layer(), game::layers::kMap) << o->name();
    }
    // The ground's top is y = 0 all along, the pad flush with it.
    const float pad = (game::test_arena::kPadLeft + game::test_arena::kPadRight) / 2;
    for (float x : {-50.0f, 0.0f, pad, 50.0f}) {
        auto hit = eng::Physics2D::Raycast({x, 5}, {0, -1}, 10, eng::Layers::GetMask({"map"}));
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit.point.y, 0, 1e-3f) << x;
        EXPECT_EQ(hit.transform->gameObject()->tag(), x == pad ? "rebond" : "sol");
    }
}

}  // namespace

// Every built-in arena: it builds cleanly, fighters put on its spawn points stand there, and a
// fighter walking from the first spawn reaches the second.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arena/arena_builder.h"
#include "arena/arena_layouts.h"
#include "arena/map_table.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/fighters.h"

namespace {

TEST(arena_layout, ParsesPiecesAndReportsTheFirstBadOne) {
    std::string error;
    // Each piece is a letter followed by its numbers: three for g, four for r and two for s in
    // this text.
    auto pieces = game::ParseLayout("g -10 10 0 r 10 0 20 3 s -5 0", error);
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].kind, 'r');
    EXPECT_EQ(pieces[1].values, (std::vector<float>{10, 0, 20, 3}));

    pieces = game::ParseLayout("g -10 10 0 p 1 2 x", error);
    // The bad piece is dropped whole, although two of its numbers could be read, while the pieces
    // before it are kept.
    EXPECT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(error.empty());
    pieces = game::ParseLayout("g -10 10 0 z 1", error);
    EXPECT_EQ(pieces.size(), 1u);
    EXPECT_NE(error.find('z'), std::string::npos);
}

TEST(arena_table, EveryTemplateIsUsedByExactlyOneMapNumber) {
    // Templates count from 1 and map numbers from 0. Exactly one use means that no arena is out of
    // reach and none appears under two numbers.
    for (int t = 1; t <= game::kArenaTemplateCount; ++t) {
        int uses = 0;
        for (int n = 0; n < game::kBuiltInMapCount; ++n)
            if (const auto* row = game::FindMapRow(n); row && row->templateNumber == t) ++uses;
        EXPECT_EQ(uses, 1) << game::ArenaTemplateName(t);
    }
    EXPECT_EQ(game::FindMapRow(21), nullptr);
    EXPECT_EQ(game::FindMapRow(42), nullptr);
    EXPECT_EQ(game::FindMapRow(-1), nullptr);
}

class arena_built_in : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        game::SetupLayers();
        eng::Physics2D::SetGravity({0, -9.81f});
        world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        // Both sets of templates are registered before the arena is created, since Instantiate
        // finds it by name.
        game::RegisterFighterTemplates(*world);
        game::RegisterArenaTemplates(*world);
        // The parameter is a template number, not a map number.
        arena = world->Instantiate(game::ArenaTemplateName(GetParam()));
        ASSERT_NE(arena, nullptr);
        frame = arena->GetComponent<game::ArenaFrame>();
        ASSERT_NE(frame, nullptr);
    }
    game::PlayerDirection* Spawn(int slot, eng::Vec2 at) {
        return test_support::MakeFighter(*world, slot, eng::Vec3(at)).pd;
    }
    static eng::Vec2 Feet(const game::PlayerDirection* pd) {
        // The feet are taken as 1.7 below the body that AvanceCorps points to, whatever the pose.
        return pd->AvanceCorps->position() - eng::Vec2{0, 1.7f};
    }

    std::unique_ptr<eng::World> world;
    eng::GameObject* arena = nullptr;
    game::ArenaFrame* frame = nullptr;
};

TEST_P(arena_built_in, BuildsWithoutErrorsAndFightersStandOnEverySpawn) {
    // The log was cleared in SetUp, so this covers the building of this arena.
    for (auto& l : eng::Log::Lines()) EXPECT_NE(l.level, eng::LogLevel::Error) << l.text;
    EXPECT_FALSE(world->FindGameObjectsWithTag("sol").empty());
    game::PlayerDirection* pd[4];
    for (int s = 0; s < 4; ++s) pd[s] = Spawn(s, frame->spawns[static_cast<std::size_t>(s)]);
    // Time for all four fighters to drop and settle together before they are measured.
    world->RunFixedFrames(250);
    for (int s = 0; s < 4; ++s) {
        const eng::Vec2 spawn = frame->spawns[static_cast<std::size_t>(s)];
        const eng::Vec2 feet = Feet(pd[s]);
        EXPECT_NEAR(feet.y, spawn.y, 1.0f) << "slot " << s << " at " << spawn.x;
        EXPECT_NEAR(feet.x, spawn.x, 3.0f) << "slot " << s;
        // Standing on ground the bots can see.
        auto hit = eng::Physics2D::Raycast(feet + eng::Vec2{0, 0.5f}, {0, -1}, 3,
                                           eng::Layers::GetMask({"map", "end"}));
        // An ASSERT, because the next line follows the hit's collider.
        ASSERT_TRUE(hit) << "slot " << s;
        EXPECT_TRUE(hit.collider->gameObject()->CompareTag("sol")) << "slot " << s;
    }
}

TEST_P(arena_built_in, AFighterWalksFromTheFirstSpawnToTheSecond) {
    const eng::Vec2 from = frame->spawns[0], to = frame->spawns[1];
    game::PlayerDirection* pd = Spawn(0, from);
    world->RunFixedFrames(25);
    // Makes one test serve both directions. Walking from x 5 to x -5 gives side -1; at x -6 the
    // check below is (-6 + 5) * -1 = 1, so the goal counts as reached.
    const float side = to.x > from.x ? 1.0f : -1.0f;
    pd->direction = {side, 0};
    pd->directionJoy = pd->direction * 4;
    bool reached = false;
    // Starts far above any arena, so the first height measured replaces it.
    float lowest = 1e9f;
    for (int tick = 0; tick < 1000 && !reached; ++tick) {
        world->RunFixedFrames(1);
        const eng::Vec2 feet = Feet(pd);
        lowest = std::min(lowest, feet.y);
        reached = (feet.x - to.x) * side >= 0;
    }
    EXPECT_TRUE(reached) << "stopped at x " << Feet(pd).x << " on the way to " << to.x;
    // With spawns at heights 0 and 3, the feet may dip to just above -6; anything lower counts as
    // a fall.
    EXPECT_GT(lowest, std::min(from.y, to.y) - 6) << "fell on the way";
    EXPECT_GT(pd->CharData->Hp, 0) << "hurt on the way";
}

// The end of Range is left out, hence the + 1 to include the last template.
INSTANTIATE_TEST_SUITE_P(Maps, arena_built_in, ::testing::Range(1, game::kArenaTemplateCount + 1),
                         [](const auto& info) { return "Map" + std::to_string(info.param); });

}  // namespace

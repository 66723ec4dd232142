// A world with physics, a game state on a temporary data folder and the arena scene registered:
// what the arena tests load and step.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arena/duel_scene.h"
#include "arena/game_begin.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "state/game_manager.h"
#include "support/scratch_stores.h"

namespace arena_test {

class ArenaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        stores_ = std::make_unique<test_support::ScratchStores>("arena_test");
        dir_ = stores_->dir();
        eng::App::SetPersistentDataPath(dir_);
        eng::Random::Seed(7);
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        world->RegisterScene(game::GameBegin::kArenaScene, "duel", game::BuildDuelScene);
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
    }

    // Builds the arena scene; the match starts (GameBegin's start) at the first step.
    game::GameBegin* LoadArena() {
        EXPECT_TRUE(world->LoadSceneImmediate(game::GameBegin::kArenaScene));
        begin = world->FindObjectOfType<game::GameBegin>(true);
        return begin;
    }
    // Loads the arena and runs its start.
    game::GameBegin* StartArena(int map) {
        gm->map = map;
        LoadArena();
        world->Frame(0);
        return begin;
    }
    void Step(int n = 1) { world->RunFixedFrames(n); }

    std::filesystem::path dataDir() const { return dir_; }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;
    game::GameBegin* begin = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
    std::filesystem::path dir_;
};

}  // namespace arena_test

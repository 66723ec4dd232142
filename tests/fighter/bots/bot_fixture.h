// The scene bot tests use: a world with physics, a game state on a temporary data folder, the
// test arena, the fighter templates and the referee. Fighters enter as the arena set-up brings
// them in (their health puts them on their team's layers and in the referee's list), and a bot
// brain is switched on for bot slots.
//
// Scripted tests place fighters and obstacles, let the scene be built without a physics step
// (bodies stay exactly where they were put), set what the bodies would report (on the ground or
// not) and run one scan by hand; stepped tests run the scene.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fighter/bot_ai.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "fighter/test_arena.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/fighters.h"
#include "support/scratch_stores.h"

namespace bots_test {

namespace bp = game::blueprint;
using eng::Vec2;

// The chest (the body the bot steers by) stands this high above the fighter's feet.
inline constexpr float kChestHeight = bp::kParts[bp::kChest].position.y;
inline constexpr int kTicksPerSecond = 50;
inline constexpr int kBattleMode = 1;

struct Fighter {
    eng::GameObject* root = nullptr;
    game::PlayerDirection* pd = nullptr;
    game::BotAi* ai = nullptr;

    Vec2 Chest() const { return pd->rb2->position(); }
};

class BotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        eng::Random::Seed(20261227);
        stores_ = std::make_unique<test_support::ScratchStores>("bots_test");
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        gm->Mode = kBattleMode;
        world->CreateObject("Main Camera")->AddComponent<eng::AudioSource>();
        world->CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
        world->Frame(0);
        game::RegisterFighterTemplates(*world);
        game::BuildTestArena(*world);
        referee = world->CreateObject("StickmanManag")->AddComponent<game::StickmanManag>();
        Build();
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
    }

    // A fighter of team standing with its feet at `feet`; level 0..2 makes it a bot, -1 a human
    // that nobody drives.
    Fighter Enter(Vec2 feet, int team, int level = -1) {
        const int slot = slots_++ % game::kFighterSlots;
        Fighter f;
        const auto made = test_support::MakeFighter(*world, slot, eng::Vec3(feet), 0);
        f.root = made.root;
        f.pd = made.pd;
        if (auto* hp = f.root->GetComponent<game::CharHP>()) hp->InitPlayer(team, level + 1);
        f.pd->Team = team;
        if (level >= 0) {
            eng::GameObject* hub = f.pd->gameObject();
            f.ai = hub->GetComponent<game::BotAi>();
            if (!f.ai) f.ai = hub->AddComponent<game::BotAi>();
            f.ai->level = level;
            f.ai->SetEnabled(true);
        }
        return f;
    }

    // A static map piece filling the box from (left, bottom) to (right, top).
    eng::GameObject* Block(const char* tag, int layer, float left, float right, float bottom, float top) {
        auto* o = world->CreateObject("Block");
        o->SetTag(tag);
        o->SetLayer(layer);
        o->transform().SetPosition({(left + right) * 0.5f, (bottom + top) * 0.5f, 0});
        o->AddComponent<eng::BoxCollider2D>()->SetSize({right - left, top - bottom});
        return o;
    }
    eng::GameObject* Ground(float left, float right, float bottom, float top) {
        return Block("sol", game::layers::kMap, left, right, bottom, top);
    }
    eng::GameObject* Hazard(float left, float right, float bottom, float top) {
        return Block("Untagged", game::layers::kEnd, left, right, bottom, top);
    }

    // Creation calls and starts, without a physics step or a delayed call.
    void Build() { world->Frame(0); }
    void Step(int n = 1) { world->RunFixedFrames(n); }
    float Now() const { return static_cast<float>(world->clock.fixedTime); }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;
    game::StickmanManag* referee = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
    int slots_ = 0;
};

}  // namespace bots_test

// The scene the older bot components are tried in: a world with physics, a game state on a
// temporary data folder, the plain test arena and the referee. Fighters come from the fighter
// templates and are put on their teams' layers; the tests add the older components to them.
// Scripted tests build the scene without a physics step (bodies stay where they were put) and
// call the components' methods; stepped tests run it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "arena/older_bots/ai_direction.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "fighter/test_arena.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/fighters.h"
#include "support/scratch_stores.h"

namespace older_bots_test {

using eng::Vec2;
inline constexpr float kTick = 0.02f;

struct Fighter {
    eng::GameObject* root = nullptr;
    game::PlayerDirection* pd = nullptr;
    eng::GameObject* chest() const { return pd->corpsR->gameObject(); }
};

class OlderBotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        eng::Random::Seed(20261227);
        stores_ = std::make_unique<test_support::ScratchStores>("older_bots_test");
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        gm->Mode = 1;
        world->CreateObject("Main Camera")->AddComponent<eng::AudioSource>();
        world->CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
        world->Frame(0);
        game::RegisterFighterTemplates(*world);
        game::BuildTestArena(*world);
        world->CreateObject("StickmanManag")->AddComponent<game::StickmanManag>();
        Build();
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
    }

    // A fighter of that team with its feet at `feet`, driven by nobody.
    Fighter Enter(Vec2 feet, int team) {
        const int slot = slots_++ % game::kFighterSlots;
        Fighter f;
        const auto made = test_support::MakeFighter(*world, slot, eng::Vec3(feet), 0);
        f.root = made.root;
        f.pd = made.pd;
        if (auto* hp = f.root->GetComponent<game::CharHP>()) hp->InitPlayer(team, 1);
        f.pd->Team = team;
        return f;
    }
    // An older weighted bot on a fighter; `onePlayer` makes it the one-player game's bot,
    // following `human`.
    game::AiDirection* AddAiDirection(const Fighter& f, bool onePlayer, const Fighter* human = nullptr) {
        f.pd->AI = onePlayer;
        auto* ai = f.pd->gameObject()->AddComponent<game::AiDirection>();
        ai->Playdir = f.pd;
        if (human) ai->PlayerOne = human->chest();
        return ai;
    }

    // Creation calls and starts, without a physics step or a delayed call.
    void Build() { world->Frame(0); }
    void Step(int n = 1) { world->RunFixedFrames(n); }
    float Now() const { return static_cast<float>(world->clock.fixedTime); }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
    int slots_ = 0;
};

}  // namespace older_bots_test

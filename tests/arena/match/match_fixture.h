// The arena's match machinery on the test arena: a game state on a temporary data folder, the
// shared sound objects, the fighters of the set-up's present slots (as the arena scene places
// them) and the match objects. Tests set the slots, then Build() creates and starts the scene.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arena/match/after_game_upgrade.h"
#include "arena/match/match_setup.h"
#include "arena/match/weapon_choose.h"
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
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "state/game_manager.h"
#include "support/scratch_stores.h"

namespace match_test {

inline constexpr int kTicksPerSecond = 50;
inline constexpr int kSwordNumber = 1;

inline int LogLines(std::string_view text) {
    int n = 0;
    for (const auto& l : eng::Log::Lines())
        if (l.text == text) ++n;
    return n;
}

class MatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        eng::Random::Seed(20261227);
        stores_ = std::make_unique<test_support::ScratchStores>("match_test");
        dir_ = stores_->dir();
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        // The stores of a first start, then a battle of a human against a level-1 bot.
        gm->Mode = 1;
        gm->TypePl = {0, 1, -1, -1};
        gm->TeamPl = {0, 1, 2, 3};
        gm->weaponB = gm->weaponR = gm->weaponG = gm->weaponP = kSwordNumber;
        gm->coins = gm->exp = 0;
        world->CreateObject("Main Camera")->AddComponent<eng::AudioSource>();
        world->CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
        game::RegisterFighterTemplates(*world);
        game::BuildTestArena(*world);
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
    }

    // The fighters of present slots, spread along the ground, then the match objects, started.
    void Build() {
        for (int s = 0; s < game::kFighterSlots; ++s) {
            if (gm->TypePl[static_cast<std::size_t>(s)] == -1 && !placeAll) continue;
            root[s] =
                world->Instantiate(game::FighterTemplateName(s), eng::Vec3(-15.0f + 10.0f * s, 0, 0), 0);
        }
        match = game::SetUpMatch(*world);
        world->Frame(0);
    }
    void Step(int n = 1) { world->RunFixedFrames(n); }
    void Seconds(float s) { Step(static_cast<int>(s * kTicksPerSecond + 0.5f)); }

    game::PlayerDirection* Hub(int s) const { return match.setUp->playDir[static_cast<std::size_t>(s)]; }
    game::CharHP* Health(int s) const { return match.setUp->PlayersChar[static_cast<std::size_t>(s)]; }
    void Kill(int s) { Health(s)->ApplyDamage(20); }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;
    game::MatchObjects match;
    eng::GameObject* root[4] = {};
    // Place a fighter for every slot, empty ones included.
    bool placeAll = false;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
    std::filesystem::path dir_;
};

}  // namespace match_test

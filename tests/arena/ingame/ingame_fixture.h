// A world with physics, sound on the null mixer, the interface system and a game state on a
// temporary data folder. Fighters are stand-ins: a control hub whose followed body is a static
// body placed by hand, so a test decides exactly where everyone stands.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "platform/ui/ui_system.h"
#include "state/game_manager.h"
#include "support/scratch_stores.h"

namespace ingame_test {

class InGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        stores_ = std::make_unique<test_support::ScratchStores>("ingame_test");
        dir_ = stores_->dir();
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        world->AddSystem<eng::UiSystem>();
        auto m = std::make_unique<eng::NullMixer>();
        mixer = m.get();
        world->AddSystem<eng::AudioSystem>(std::move(m));
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        eng::Physics2D::SetGravity({0, 0});
    }
    void TearDown() override {
        world.reset();
        eng::Time::SetTimeScale(1);
        stores_.reset();
    }

    // A stand-in fighter of a control type (0 human, 1..3 bot) whose body stands at `at`.
    game::PlayerDirection* Fighter(int type, eng::Vec2 at, game::StickmanManag* referee = nullptr) {
        auto* body = world->CreateObject("Corps 2 " + std::to_string(fighters_++));
        body->transform().SetPosition(eng::Vec3(at));
        auto* rb = body->AddComponent<eng::Rigidbody2D>();
        rb->SetBodyType(eng::BodyType::Static);
        auto* pd = body->AddComponent<game::PlayerDirection>();
        pd->Type = type;
        pd->AvanceCorps = rb;
        pd->corpsR = rb;
        if (referee) referee->AddTarget(pd);
        return pd;
    }

    void Step(int frames = 1) { world->RunFixedFrames(frames); }
    const std::filesystem::path& dataDir() const { return dir_; }

    std::unique_ptr<eng::World> world;
    eng::NullMixer* mixer = nullptr;
    game::GameManager* gm = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
    std::filesystem::path dir_;
    int fighters_ = 0;
};

}  // namespace ingame_test

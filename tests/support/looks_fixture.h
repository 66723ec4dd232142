// Fighters with their look in a world with physics and a game state on a scratch data folder,
// and the accessory templates: the scene the colour and accessory tests step.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fighter/accessories/accessory_drawings.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_look.h"
#include "fighter/fighter_template.h"
#include "fighter/markers.h"
#include "fighter/player_direction.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/fighters.h"
#include "support/scratch_stores.h"

namespace looks_test {

namespace bp = game::blueprint;

class LooksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        stores_ = std::make_unique<test_support::ScratchStores>("looks_test");
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        game::SetupLayers();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        game::RegisterFighterTemplates(*world);
        game::accessories::RegisterTemplates(*world);
    }
    void TearDown() override {
        world.reset();
        game::GameManager::instance.reset();
        stores_.reset();
    }
    // A fighter with its look, floating where it is put (no world gravity unless asked).
    test_support::MadeFighter Spawn(int slot, eng::Vec2 at = {0, 50}) {
        const auto made = test_support::MakeFighter(*world, slot, eng::Vec3(at), 0);
        game::AddFighterLook(made.root);
        return made;
    }
    static eng::GameObject* Head(eng::GameObject* root) {
        auto* t = root->transform().Find(bp::kParts[bp::kHead].name);
        return t ? t->gameObject() : nullptr;
    }
    void Step(int n = 1) { world->RunFixedFrames(n); }
    // Frames of 0.02 s (delayed calls and frame updates run).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(0.02);
    }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
};

}  // namespace looks_test

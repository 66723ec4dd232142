// A world with physics, a game state on a temporary data folder, the test arena and the
// fighter templates: the scene every fighter test steps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/test_arena.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "state/game_manager.h"
#include "support/fighters.h"
#include "support/scratch_stores.h"

namespace fighter_test {

namespace bp = game::blueprint;

// One spawned fighter and quick access to its parts.
struct Fighter {
    eng::GameObject* root = nullptr;
    game::PlayerDirection* pd = nullptr;

    eng::GameObject* Part(bp::Part p) const {
        auto* t = root->transform().Find(bp::kParts[static_cast<std::size_t>(p)].name);
        return t ? t->gameObject() : nullptr;
    }
    eng::Rigidbody2D* Body(bp::Part p) const { return Part(p)->GetComponent<eng::Rigidbody2D>(); }
    template <class T>
    T* On(bp::Part p) const {
        return Part(p)->GetComponent<T>();
    }
    // Signed tilt of a body in degrees.
    float Tilt(bp::Part p) const { return eng::math::WrapSigned(Body(p)->rotation()); }
    float TorsoTilt() const { return std::max(std::fabs(Tilt(bp::kChest)), std::fabs(Tilt(bp::kPelvis))); }
    eng::Vec2 Pos(bp::Part p) const { return Body(p)->position(); }
    void Aim(eng::Vec2 aim) const {
        pd->direction = aim;
        pd->directionJoy = aim * 4;
        if (aim != eng::Vec2{}) pd->dirPower = aim;
    }
};

class FighterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        stores_ = std::make_unique<test_support::ScratchStores>("fighter_test");
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        game::RegisterFighterTemplates(*world);
        game::BuildTestArena(*world);
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
    }

    // No world gravity and no ground nearby: a fighter floats where it is put, so a component
    // can be watched without contacts.
    void Weightless() { eng::Physics2D::SetGravity({0, 0}); }

    Fighter Spawn(eng::Vec2 at = game::test_arena::kSpawn, int slot = 0, float rotation = 0) {
        Fighter f;
        const auto made = test_support::MakeFighter(*world, slot, eng::Vec3(at), rotation);
        f.root = made.root;
        f.pd = made.pd;
        return f;
    }
    // Far above the arena, for weightless fixtures.
    static constexpr eng::Vec2 kSky{0, 200};

    void Step(int n = 1) { world->RunFixedFrames(n); }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
};

}  // namespace fighter_test

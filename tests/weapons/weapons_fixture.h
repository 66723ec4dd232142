// The scene weapon tests step: a world with physics, a game state on a temporary data folder,
// the shared sound objects, the test arena, the fighter and weapon templates. Fighters are put
// on their team's layers here, as the arena set-up does, and armed with weapons through
// InitWeapon like the arena set-up arms them.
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
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/fighters.h"
#include "support/scratch_stores.h"
#include "weapons/framework/weapon_bases.h"
#include "weapons/weapon_registry.h"

namespace weapons_test {

namespace bp = game::blueprint;

// Log lines that begin with prefix.
inline int LogLinesStartingWith(std::string_view prefix) {
    int n = 0;
    for (const auto& l : eng::Log::Lines())
        if (l.text.starts_with(prefix)) ++n;
    return n;
}

struct Fighter {
    eng::GameObject* root = nullptr;
    game::PlayerDirection* pd = nullptr;

    eng::GameObject* Part(bp::Part p) const {
        auto* t = root->transform().Find(bp::kParts[static_cast<std::size_t>(p)].name);
        return t ? t->gameObject() : nullptr;
    }
    eng::Rigidbody2D* Body(bp::Part p) const { return Part(p)->GetComponent<eng::Rigidbody2D>(); }
};

class WeaponsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        stores_ = std::make_unique<test_support::ScratchStores>("weapons_test");
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        gm->damageMult = 1;
        world->CreateObject("Main Camera")->AddComponent<eng::AudioSource>();
        world->CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
        world->Frame(0);
        game::RegisterFighterTemplates(*world);
        game::RegisterWeaponTemplates(*world);
        game::BuildTestArena(*world);
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
    }

    void Weightless() { eng::Physics2D::SetGravity({0, 0}); }

    // A fighter of slot on team's body layers, standing at `at`.
    Fighter Spawn(eng::Vec2 at, int slot, int team) {
        Fighter f;
        const auto made = test_support::MakeFighter(*world, slot, eng::Vec3(at), 0);
        f.root = made.root;
        f.pd = made.pd;
        for (auto* rb : f.root->GetComponentsInChildren<eng::Rigidbody2D>())
            rb->gameObject()->SetLayer(game::layers::BodyLayer(team));
        f.pd->Team = team;
        return f;
    }

    // The weapon template instantiated under the fighter and bound to its first hand.
    game::WEAPON_CLASS* Arm(const Fighter& f, std::string_view weaponTemplate, int team, int part = 0) {
        auto* obj = world->Instantiate(weaponTemplate, f.root);
        auto* weapon = obj->GetComponent<game::WEAPON_CLASS>();
        weapon->InitWeapon(f.pd->mainsR[0], 0, f.pd, team, part);
        return weapon;
    }

    void Step(int n = 1) { world->RunFixedFrames(n); }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
};

}  // namespace weapons_test

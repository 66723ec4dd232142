// The scene the effect-component tests step: a world with physics, a game state, the shared
// sound objects, the test arena and the fighter templates, plus a plain projectile template
// ("KitShot": a weightless ball with an Effect) and a bare weapon body to fire it from.
// Contact callbacks are public: tests that need one exact contact call them with a real
// collider of a real fighter.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "fighter/char_hp.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/test_arena.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/fighters.h"
#include "support/scratch_stores.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"

namespace kit_test {

namespace bp = game::blueprint;

inline constexpr std::string_view kShot = "KitShot";
inline constexpr float kShotMass = 0.5f;

// Log lines that contain text.
inline int LogLinesWith(std::string_view text) {
    int n = 0;
    for (const auto& l : eng::Log::Lines())
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

struct Fighter {
    eng::GameObject* root = nullptr;
    game::PlayerDirection* pd = nullptr;
    game::CharHP* hp = nullptr;

    eng::GameObject* Part(bp::Part p) const {
        auto* t = root->transform().Find(bp::kParts[static_cast<std::size_t>(p)].name);
        return t ? t->gameObject() : nullptr;
    }
    eng::Rigidbody2D* Body(bp::Part p) const { return Part(p)->GetComponent<eng::Rigidbody2D>(); }
    eng::Collider2D* Collider(bp::Part p) const { return Part(p)->GetComponent<eng::Collider2D>(); }
};

// The plain projectile: a weightless ball on the ability layer, bound by its Effect.
inline eng::GameObject* BuildShot(eng::World& w) {
    auto* o = w.CreateObject(std::string(kShot));
    o->SetLayer(game::layers::kAbility[0]);
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(kShotMass);
    rb->SetGravityScale(0);
    o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.2f);
    auto* e = o->AddComponent<game::Effect>();
    e->GameObjlayer = {o};
    return o;
}

class KitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        stores_ = std::make_unique<test_support::ScratchStores>("kit_test");
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        gm->damageMult = 1;
        // Health bars on: every hit counts.
        gm->HealthBar = true;
        world->CreateObject("Main Camera")->AddComponent<eng::AudioSource>();
        world->CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
        world->Frame(0);
        game::RegisterFighterTemplates(*world);
        world->RegisterTemplate(std::string(kShot), BuildShot);
        game::BuildTestArena(*world);
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
    }

    void Weightless() { eng::Physics2D::SetGravity({0, 0}); }
    void Step(int n = 1) { world->RunFixedFrames(n); }

    // A fighter of slot on team's body layers, standing at `at`.
    Fighter Spawn(eng::Vec2 at, int slot, int team) {
        Fighter f;
        const auto made = test_support::MakeFighter(*world, slot, eng::Vec3(at), 0);
        f.root = made.root;
        f.pd = made.pd;
        for (auto* rb : f.root->GetComponentsInChildren<eng::Rigidbody2D>())
            rb->gameObject()->SetLayer(game::layers::BodyLayer(team));
        f.pd->Team = team;
        f.hp = f.root->GetComponent<game::CharHP>();
        f.hp->TeamP = team;
        return f;
    }

    // An object with a component, created active in the scene.
    template <class T>
    T* Make(const char* name, eng::Vec2 at = {}) {
        auto* o = world->CreateObject(name);
        o->transform().SetPosition(eng::Vec3(at));
        return o->AddComponent<T>();
    }

    // A weightless body far from everything, for effect objects that need one.
    eng::Rigidbody2D* FloatingBody(eng::GameObject* o, eng::Vec2 at) {
        o->transform().SetPosition(eng::Vec3(at));
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetMass(1);
        return rb;
    }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
};

}  // namespace kit_test

// A world with physics and no gravity, the game state, and stand-ins for fighters: a root with
// its health and a torso body with a collider on a team's body layer (no joints, so a velocity
// set on it stays as set). What the hazard and block tests build their pieces in.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fighter/char_hp.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace hazards_test {

class HazardWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        eng::Random::Seed(11);
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        game::SetupLayers();
        eng::Physics2D::SetGravity({0, 0});
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        gm->damageMult = 1;
        // With health bars on every hit counts (off, only knock-outs do).
        gm->HealthBar = true;
        gm->Damage = true;
        world->Frame(0);
    }
    void TearDown() override {
        world.reset();
        eng::Physics2D::SetGravity({0, -9.81f});
    }

    struct StandIn {
        game::CharHP* hp;
        eng::GameObject* torso;
    };
    StandIn Fighter(eng::Vec2 at, int team = 0) {
        auto* root = world->CreateObject("Stickman");
        auto* hp = root->AddComponent<game::CharHP>();
        auto* torso = world->CreateObject("Corps", root);
        torso->SetLayer(game::layers::BodyLayer(team));
        torso->SetTag("pointfaible");
        torso->transform().SetPosition(at);
        auto* rb = torso->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        torso->AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 0.8f});
        hp->corps = rb;
        return {hp, torso};
    }
    // A loose object on a layer with a tag, for touches by weapons and map pieces.
    eng::GameObject* Thing(const char* name, int layer, const char* tag, eng::GameObject* parent = nullptr) {
        auto* o = world->CreateObject(name, parent);
        o->SetLayer(layer);
        o->SetTag(tag);
        return o;
    }
    static eng::Collision2D Touch(eng::GameObject* other, eng::Vec2 normal = {}, eng::Vec2 relVel = {}) {
        eng::Collision2D c;
        c.gameObject = other;
        c.transform = &other->transform();
        c.rigidbody = other->GetComponent<eng::Rigidbody2D>();
        c.relativeVelocity = relVel;
        c.contacts.push_back({other->transform().position(), normal});
        return c;
    }
    void Step(int n = 1) { world->RunFixedFrames(n); }
    // Steps until done() holds; the number of steps run, or -1 after limit.
    template <class F>
    int StepsUntil(F done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;
};

// Turns a case name into a test-name suffix.
inline std::string CaseName(std::string n) {
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

}  // namespace hazards_test

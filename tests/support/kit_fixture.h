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
#include "support/weapon_fixture.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"

namespace kit_test {

namespace bp = game::blueprint;

inline constexpr std::string_view kShot = "KitShot";
inline constexpr float kShotMass = 0.5f;

using weapons_test::Fighter;
using weapons_test::LogLinesWith;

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

class KitTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        // Health bars on: every hit counts.
        gm->HealthBar = true;
        world->RegisterTemplate(std::string(kShot), BuildShot);
    }

    // A fighter of slot on team's body layers, standing at `at`, its health on that team.
    Fighter Spawn(eng::Vec2 at, int slot, int team) {
        Fighter f = WeaponsTest::Spawn(at, slot, team);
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
};

}  // namespace kit_test

/*
 * Builds the arena from five boxes under one parent: three floor pieces side by side and a wall
 * beyond each end. The physics system, layers and gravity are set up before the first box is
 * created.
 */
#include "fighter/test_arena.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace game {

namespace {
constexpr float kGroundDepth = 2;
constexpr float kWallThickness = 2;
constexpr float kGravity = 9.81f;

// A static box whose top edge, centre x and width are given.
eng::GameObject* Slab(eng::World& w, eng::GameObject* parent, const char* name, const char* tag, float left,
                      float right, float top, float depth) {
    auto* o = w.CreateObject(name, parent);
    o->SetTag(tag);
    o->SetLayer(layers::kMap);
    // The position is the box's centre. The first ground piece runs from -60 to 30 with its top at
    // 0 and depth 2, so it is centred at (-15, -1) and 90 wide.
    o->transform().SetPosition({(left + right) * 0.5f, top - depth * 0.5f, 0});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({right - left, depth});
    return o;
}
}  // namespace

void BuildTestArena(eng::World& w) {
    using namespace test_arena;
    if (!eng::PhysicsWorld::Of(w)) w.AddSystem<eng::PhysicsWorld>();
    SetupLayers();
    const GameManager* gm = GameManager::instance.get();
    // Gravity stays on when no game state exists.
    const bool gravity = gm ? gm->Gravity : true;
    eng::Physics2D::SetGravity({0, gravity ? -kGravity : 0});

    auto* arena = w.CreateObject("TestArena");
    Slab(w, arena, "Ground", "sol", -kHalfWidth, kPadLeft, 0, kGroundDepth);
    Slab(w, arena, "Pad", "rebond", kPadLeft, kPadRight, 0, kGroundDepth);
    Slab(w, arena, "Ground 2", "sol", kPadRight, kHalfWidth, 0, kGroundDepth);
    // Top and depth are both kWallHeight, so the walls stand on y = 0.
    Slab(w, arena, "Wall L", "mur", -kHalfWidth - kWallThickness, -kHalfWidth, kWallHeight, kWallHeight);
    Slab(w, arena, "Wall R", "mur", kHalfWidth, kHalfWidth + kWallThickness, kWallHeight, kWallHeight);
}

}  // namespace game

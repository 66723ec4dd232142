// A small scene for the backdrop components: physics and the project's layers, a match camera
// "Main Camera" standing away from the origin, and a sky line "Background (1)" with two
// colours. Either can be left out, as a scene without them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"

namespace backdrop_test {

inline constexpr eng::Color kSkyTop{0.2f, 0.4f, 0.8f, 1};
inline constexpr eng::Color kSkyHorizon{0.8f, 0.6f, 0.4f, 1};
inline constexpr eng::Vec3 kCameraStart{3, 4, -10};
inline constexpr float kCameraSize = 10;
inline constexpr float kStep = 0.02f;

class BackdropTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        game::SetupLayers();
    }
    void TearDown() override { world.reset(); }

    void AddCamera() {
        auto* o = world->CreateObject("Main Camera");
        o->transform().SetPosition(kCameraStart);
        cam = o->AddComponent<eng::Camera>();
        cam->orthographicSize = kCameraSize;
    }
    void AddSky() {
        sky = world->CreateObject("Background (1)")->AddComponent<eng::LineRenderer>();
        sky->useWorldSpace = false;
        sky->SetPositions({{0, 0.5f, 0}, {0, -0.5f, 0}});
        sky->transform().SetLocalScale({5, 160, 1});
        sky->SetColors(kSkyTop, kSkyHorizon);
    }
    // A layer object at `at` carrying a sprite, for a backdrop component to be added to.
    eng::GameObject* Layer(eng::Vec2 at, eng::Color colour = eng::Color::White()) {
        auto* o = world->CreateObject("Layer");
        o->transform().SetPosition(at);
        o->AddComponent<eng::SpriteRenderer>()->color = colour;
        return o;
    }
    void MoveCamera(eng::Vec2 by) {
        eng::Transform& t = cam->transform();
        t.SetPosition(t.position() + eng::Vec3(by));
    }
    // Creation calls and starts, with no step and no frame time.
    void Build() { world->Frame(0); }
    // One frame of exactly one physics step.
    void Frame() { world->RunFixedFrames(1); }

    std::unique_ptr<eng::World> world;
    eng::Camera* cam = nullptr;
    eng::LineRenderer* sky = nullptr;
};

inline void ExpectNear(eng::Vec2 got, eng::Vec2 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}
inline void ExpectColour(eng::Color got, eng::Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

}  // namespace backdrop_test

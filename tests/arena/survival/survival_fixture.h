// A survival scene without the arena around it: a game state in survival on a scratch data
// folder, the physics, the shared sound objects, the referee, the fighter and weapon templates,
// and the survival templates. Tests add the human and the course they need, then step it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "arena/survival/survival_course.h"
#include "fighter/fighter_look.h"
#include "fighter/fighter_template.h"
#include "fighter/stickman_manag.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/scratch_stores.h"
#include "weapons/weapon_registry.h"

namespace survival_test {

inline constexpr int kTicksPerSecond = 50;

inline int LogLines(std::string_view text) {
    int n = 0;
    for (const auto& l : eng::Log::Lines())
        if (l.text == text) ++n;
    return n;
}

class SurvivalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        eng::Random::Seed(20261227);
        stores = std::make_unique<test_support::ScratchStores>("survival_test");
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        // An empty arena scene around the objects, so that a replay has a scene to load again.
        world->RegisterScene(1, "duel", [](eng::World&) {});
        world->LoadSceneImmediate(1);
        game::SetupLayers();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        gm->Mode = 5;
        gm->Survival = true;
        gm->HealthBar = true;
        auto* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetLocalPosition({0, 8, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 11.69f;
        cam->AddComponent<eng::AudioSource>();
        world->CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
        referee = world->CreateObject("StickmanManag")->AddComponent<game::StickmanManag>();
        game::RegisterFighterTemplates(*world);
        game::RegisterWeaponTemplates(*world);
        game::RegisterSurvivalTemplates(*world);
    }
    void TearDown() override {
        world.reset();
        stores.reset();
    }

    // The human of slot 0 standing at x on the floor, on team 0.
    eng::GameObject* AddHuman(float x = game::survival_course::kHumanSpawn.x) {
        eng::GameObject* root = world->Instantiate(game::FighterTemplateName(0),
                                                   eng::Vec3(x, game::survival_course::kFloorTop, 0), 0);
        game::AddFighterLook(root);
        return root;
    }
    void Step(int n = 1) { world->RunFixedFrames(n); }
    void Seconds(float s) { Step(static_cast<int>(s * kTicksPerSecond + 0.5f)); }

    std::unique_ptr<test_support::ScratchStores> stores;
    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;
    eng::Camera* camera = nullptr;
    game::StickmanManag* referee = nullptr;
};

}  // namespace survival_test

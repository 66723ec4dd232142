// The bench the older weapon scripts are tested on: a script's own practice scene, loaded in a
// world with physics, the interface (for the sticks) and a game state on a fresh data folder,
// with health bars on so that hits count, and the random source seeded. The right stick is
// driven as a player's thumb would: the first gamepad's right thumbstick pushes it (read at
// once), and a finger held on its centre (seen from the next tick) stands for "the finger still
// on the stick". A bot's aim is written into the carrier's hub.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "fighter/char_hp.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "legacy/practice_scene.h"
#include "legacy/script_common.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/virtual_joystick.h"
#include "state/game_manager.h"
#include "support/scratch_stores.h"

namespace legacy_test {

namespace bp = game::blueprint;
using game::legacy::Fighter;
using game::legacy::LegacyScript;

// Who drives a fighter of the bench: the game state's slot kinds.
inline constexpr int kHuman = 0;
inline constexpr int kStill = -1;
inline constexpr int kBotLevel3 = 3;

// Error lines of the log.
inline int ErrorLines() {
    int n = 0;
    for (const auto& l : eng::Log::Lines())
        if (l.level == eng::LogLevel::Error) ++n;
    return n;
}

inline bool Finite(eng::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

class LegacyBench : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        // Every test draws the same powers, whatever ran before it.
        eng::Random::Seed(27);
        eng::Input::Reset();
        eng::Input::GamepadConnection(0, true);
        eng::Screen::SetSize(1280, 720);
        stores_ = std::make_unique<test_support::ScratchStores>("legacy_test");
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::UiSystem>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        gm->Mode = 1;
        gm->HealthBar = true;
        gm->damageMult = 1;
        gm->Gravity = true;
        game::legacy::RegisterLegacyScenes(*world);
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
        eng::Input::Reset();
    }

    // Loads the practice scene of a script (by scene or template name) with the carrier and the
    // target driven as given, on the carrier's team.
    void Open(std::string_view script, int carrierKind = kHuman, int targetKind = kStill,
              int carrierTeam = 0) {
        const game::legacy::ScriptDef* def = game::legacy::FindScript(script);
        ASSERT_NE(def, nullptr) << script;
        gm->TypePl = {carrierKind, targetKind, -1, -1};
        gm->TeamPl = {carrierTeam, 1 - carrierTeam, 2, 3};
        ASSERT_TRUE(world->LoadSceneImmediate(world->SceneIndex(def->scene)));
        world->Frame(0);
        carrier = FighterOf(game::legacy::practice::kCarrierSlot, carrierTeam);
        target = FighterOf(game::legacy::practice::kTargetSlot, 1 - carrierTeam);
        ASSERT_NE(carrier.pd, nullptr);
        ASSERT_NE(target.hp, nullptr);
        for (auto* stick : world->FindObjectsOfType<eng::VirtualJoystick>(true))
            if (stick->side == eng::StickSide::Right) right = stick;
        script_ = carrier.root->GetComponentInChildren<LegacyScript>(true);
        // A weapon the scene lays beside its fighter.
        if (!script_) script_ = world->FindObjectOfType<LegacyScript>(true);
        ASSERT_NE(script_, nullptr);
    }

    // The script under test, as its class.
    template <class T>
    T& Script() {
        T* s = dynamic_cast<T*>(script_);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    LegacyScript& Any() { return *script_; }

    // The right stick pushed along d (length up to 1), or let go with zero.
    void Stick(eng::Vec2 d) {
        eng::Input::SetGamepadAxis(0, eng::GamepadAxis::RightX, d.x);
        eng::Input::SetGamepadAxis(0, eng::GamepadAxis::RightY, d.y);
    }
    // A finger put on the right stick's centre (knob at rest) or lifted.
    void Finger(bool on) {
        auto* rt = right->GetComponent<eng::RectTransform>();
        eng::PointerEventData e;
        e.pointerId = 7;
        e.position = rt->LocalToScreen(rt->rect().center());
        if (on)
            right->OnPointerDown(e);
        else
            right->OnPointerUp(e);
    }
    // The carrier as a bot would drive it: its hub's bot flag and direction.
    void BotAim(eng::Vec2 d) {
        carrier.pd->AI = true;
        carrier.pd->direction = d;
    }

    void Step(int n = 1) { world->RunFixedFrames(n); }
    // No gravity: neither the world's nor the fighters' own push.
    void Weightless() {
        gm->Gravity = false;
        eng::Physics2D::SetGravity({0, 0});
    }
    // Weightless, lifted this far into the air and stopped: only what a test brings touches the
    // carrier.
    void InTheAir(float lift = 16) {
        Weightless();
        for (auto* rb : carrier.root->GetComponentsInChildren<eng::Rigidbody2D>()) {
            rb->SetPosition(rb->position() + eng::Vec2{0, lift});
            rb->SetVelocity({});
        }
        Step();
    }
    // The momentum of the carrier and everything it holds.
    eng::Vec2 CarrierMomentum() const {
        eng::Vec2 p;
        for (auto* rb : carrier.root->GetComponentsInChildren<eng::Rigidbody2D>())
            p += rb->velocity() * rb->mass();
        return p;
    }
    // Steps until the script's first-attack delay is over.
    void PastFirstAttackDelay() {
        while (Any().timeFirsAtt <= game::legacy::kFirstAttackDelay) Step();
    }
    // A flick along d: pushed for a few ticks, then let go for one tick.
    void Flick(eng::Vec2 d, int held = 3) {
        Stick(d);
        Step(held);
        Stick({});
        Step();
    }

    eng::Vec2 Position(const Fighter& f, bp::Part p) const { return f.Body(p)->position(); }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;
    Fighter carrier, target;
    eng::VirtualJoystick* right = nullptr;

  private:
    Fighter FighterOf(int slot, int team) {
        Fighter f;
        f.team = team;
        f.root = world->Find(game::FighterTemplateName(slot));
        if (!f.root) return f;
        f.hp = f.root->GetComponent<game::CharHP>();
        if (eng::Transform* hub = f.root->transform().Find(game::FighterHubName(slot)))
            f.pd = hub->gameObject()->GetComponent<game::PlayerDirection>();
        return f;
    }
    LegacyScript* script_ = nullptr;
    std::unique_ptr<test_support::ScratchStores> stores_;
};

}  // namespace legacy_test

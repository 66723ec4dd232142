// The scene weapon tests step: a world with physics, a game state on a temporary data folder,
// the shared sound objects, the test arena, the fighter and weapon templates. Fighters are put
// on their team's layers here, as the arena set-up does, and armed by weapon number the way the
// arena arms them (or with any template through InitWeapon).
//
// Sticks are driven the way a human drives them: Push holds the aim stick pushed with a finger on
// it, Release lets go (the aim back at the centre, no finger), Flick does one then the other,
// which fires a ready weapon.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fighter/bot_ai.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "fighter/test_arena.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/fighters.h"
#include "support/scratch_stores.h"
#include "weapons/arming.h"
#include "weapons/framework/weapon_bases.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/weapon_registry.h"

namespace weapons_test {

namespace bp = game::blueprint;

// Log lines that begin with prefix, and that contain text.
inline int LogLinesStartingWith(std::string_view prefix) {
    int n = 0;
    for (const auto& l : eng::Log::Lines())
        if (l.text.starts_with(prefix)) ++n;
    return n;
}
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
    float Health() const { return hp ? hp->Hp : 0; }
    // The linear momentum of every body under the fighter, its weapons included: between two
    // ticks it changes by the impulses and forces from outside (joints only pass it around).
    eng::Vec2 Momentum() const {
        eng::Vec2 p;
        for (auto* rb : root->GetComponentsInChildren<eng::Rigidbody2D>()) p += rb->velocity() * rb->mass();
        return p;
    }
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
        f.hp = f.root->GetComponent<game::CharHP>();
        return f;
    }

    // A fighter whose health is set up for its team, as the arena sets up a human's slot.
    Fighter Enter(eng::Vec2 at, int slot, int team) {
        Fighter f = Spawn(at, slot, team);
        if (f.hp) f.hp->InitPlayer(team, 0);
        return f;
    }

    // The weapon template instantiated under the fighter and bound to its first hand.
    game::WEAPON_CLASS* Arm(const Fighter& f, std::string_view weaponTemplate, int team, int part = 0) {
        auto* obj = world->Instantiate(weaponTemplate, f.root);
        auto* weapon = obj->GetComponent<game::WEAPON_CLASS>();
        weapon->InitWeapon(f.pd->mainsR[0], 0, f.pd, team, part);
        return weapon;
    }

    // The weapon of that number, armed as the arena arms a slot (first hand, part 0).
    game::WeaponController* ArmNumber(const Fighter& f, int weaponNumber, int team) {
        return game::ArmFighter(*world, {.weaponNumber = weaponNumber,
                                         .fighter = f.root,
                                         .owner = f.pd,
                                         .limb = f.pd->mainsR[0],
                                         .team = team});
    }

    void Step(int n = 1) { world->RunFixedFrames(n); }

    // Bot checks play RA_DUEL_SEEDS matches (default 1, as CI runs them).
    static int BotMatches() {
        const char* s = std::getenv("RA_DUEL_SEEDS");
        return s ? std::max(1, std::atoi(s)) : 1;
    }
    // A fresh scene for bot match `match`, seeded by it, with health bars: two level-3 bots 24
    // units apart on teams 0 and 1 (in `bots`), each armed with weapon `number` as the arena arms
    // a slot.
    template <class Cont>
    std::array<Cont*, 2> StartBotMatch(int match, int number, std::array<Fighter, 2>& bots) {
        SetUp();
        eng::Random::Seed(static_cast<std::uint64_t>(match));
        gm->HealthBar = true;
        world->CreateObject("StickmanManag")->AddComponent<game::StickmanManag>();
        bots = {Enter({-12, 0}, 0, 0), Enter({12, 0}, 1, 1)};
        std::array<Cont*, 2> weapons{};
        for (std::size_t i = 0; i < 2; ++i) {
            bots[i].pd->gameObject()->AddComponent<game::BotAi>()->level = 2;
            weapons[i] = dynamic_cast<Cont*>(ArmNumber(bots[i], number, static_cast<int>(i)));
            EXPECT_NE(weapons[i], nullptr) << "bot " << i << " holds weapon " << number;
        }
        return weapons;
    }

    // The contact report a part receives when it touches a new object of that tag and layer.
    eng::Collision2D ContactWith(const char* tag, int layer) {
        auto* other = world->CreateObject("Other");
        other->SetTag(tag);
        other->SetLayer(layer);
        eng::Collision2D c;
        c.gameObject = other;
        return c;
    }

    // One tick with the aim stick pushed along aim, a finger on it.
    void Push(const Fighter& f, eng::Vec2 aim) {
        f.pd->direction = aim;
        f.pd->directionJoy = aim * 4;
        f.pd->dirPower = aim;
        f.pd->JoystickTouch = true;
        Step();
    }
    // One tick with the stick let go: back at the centre, no finger on it.
    void Release(const Fighter& f) {
        f.pd->direction = {};
        f.pd->directionJoy = {};
        f.pd->JoystickTouch = false;
        Step();
    }
    void Flick(const Fighter& f, eng::Vec2 aim) {
        Push(f, aim);
        Release(f);
    }
    // Holds the stick at aim for `ticks` ticks and lets go: the release tick fires.
    void HoldAndRelease(const Fighter& f, eng::Vec2 aim, int ticks) {
        for (int k = 0; k < ticks; ++k) Push(f, aim);
        Release(f);
    }
    // A fresh scene for a fight: `me` on team 0 at `at`, `foe` on team 1 `gap` to its right,
    // health bars on, and `me` armed with weapon `number` (controller `weapon`) whose first ready
    // ability is `ability` (the seed of the controller's first draw is searched for). The start is
    // over when it returns.
    template <class Cont>
    void StartFirstAbilityFight(int number, int ability, eng::Vec2 at, float gap, Fighter& me, Fighter& foe,
                                Cont*& weapon) {
        for (std::uint64_t seed = 1; seed < 64; ++seed) {
            SetUp();
            gm->HealthBar = true;
            me = Enter(at, 0, 0);
            foe = Enter(at + eng::Vec2{gap, 0}, 1, 1);
            weapon = dynamic_cast<Cont*>(ArmNumber(me, number, 0));
            ASSERT_NE(weapon, nullptr);
            eng::Random::Seed(seed);
            Step();
            if (weapon->AbilityActive == ability) break;
        }
        ASSERT_EQ(weapon->AbilityActive, ability) << "no seed draws it first";
        Step(game::WeaponController::kStartTicks);
    }
    // Steps until the controller is past its start and its cooldown (at most `limit` ticks).
    void WaitReady(const game::WeaponController& c, int limit = 2000) {
        for (int i = 0; i < limit && (c.StartGame > 0 || c.TimeAbilityActive > 0); ++i) Step();
    }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
};

}  // namespace weapons_test

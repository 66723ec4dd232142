// The shared life of a controller and its ability, on a probe weapon that records what its
// ability is asked to do: when a release fires, what arms, and how long an ability runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fighter/player_direction.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_controller.h"

namespace {

// Counts the calls an ability receives and keeps the last arguments. It has no effect of its own,
// so the tests see only the framework's timing.
class ProbeAbility : public eng::Behaviour<ProbeAbility, game::WeaponAbility> {
  public:
    int activations = 0, acts = 0, finishes = 0;
    // -1 marks "not called yet", since 0 is a valid duration, number and team.
    int lastDuration = -1, lastNumber = -1, lastTeam = -1;
    void activated(int timeAb, game::PlayerDirection* pd, int numAbility, int TeamAb) override {
        ++activations;
        lastDuration = timeAb;
        lastNumber = numAbility;
        lastTeam = TeamAb;
        // The base call starts the real run; without it Act and OnFinished would not follow and
        // the duration test would count nothing.
        WeaponAbility::activated(timeAb, pd, numAbility, TeamAb);
    }

  protected:
    void Act() override { ++acts; }
    void OnFinished() override { ++finishes; }
};

// Overrides nothing, so the tests exercise the shared controller logic itself.
class ProbeCont : public eng::Behaviour<ProbeCont, game::WeaponController> {};

constexpr eng::Color kReady{0, 1, 0, 1};
constexpr int kCooldown = 50;

// Builds one weapon whose controller, ability and sprite sit on the same object, bound to team 1.
// Tests drive it through the owner's stick fields or call it directly.
class ControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        world = std::make_unique<eng::World>();
        pd = world->CreateObject("bout1")->AddComponent<game::PlayerDirection>();
        pd->SetEnabled(false);  // the probe owner has no body to move
        weapon = world->CreateObject("Probe");
        cont = weapon->AddComponent<ProbeCont>();
        ability = weapon->AddComponent<ProbeAbility>();
        // The ability waits disabled until it is fired, and is disabled again when its run ends.
        ability->SetEnabled(false);
        cont->DashAttack = ability;
        cont->weapData = &data;
        cont->sp = weapon->AddComponent<eng::SpriteRenderer>();
        // A zero-length frame passes before binding and spends no fixed tick, so the tick counts
        // in the tests start from InitWeapon.
        world->Frame(0);
        cont->InitWeapon(nullptr, 0, pd, 1, 0);
    }

    // One tick with the stick at aim; a finger on it when touch.
    void Tick(eng::Vec2 aim, bool touch = false, int ticks = 1) {
        pd->direction = aim;
        pd->JoystickTouch = touch;
        // dirPower keeps the last non-zero aim, because on the release tick direction is already
        // zero and the shot still needs a direction.
        if (aim != eng::Vec2{}) pd->dirPower = aim;
        world->RunFixedFrames(ticks);
    }
    void Idle(int ticks) { Tick({}, false, ticks); }
    // Takes two ticks, with no finger reported on either, so the return to zero aim counts as the
    // release at once.
    void PushAndRelease() {
        Tick({1, 0});
        Tick({});
    }

    // Declared before the world so that it is destroyed after it: the controller holds a pointer
    // to this data. The raw pointers below belong to the world and are replaced each time SetUp
    // runs.
    game::WeaponData data{{5}, {kCooldown}, {kReady}};
    std::unique_ptr<eng::World> world;
    game::PlayerDirection* pd = nullptr;
    eng::GameObject* weapon = nullptr;
    ProbeCont* cont = nullptr;
    ProbeAbility* ability = nullptr;
};

TEST_F(ControllerTest, NothingArmsDuringTheFirstHundredTicks) {
    // Each pass spends two ticks, hence the step of two. A push that armed too early would fire on
    // its own release and be counted.
    for (int tick = 1; tick < game::WeaponController::kStartTicks; tick += 2) PushAndRelease();
    Tick({1, 0}, true);  // tick 100: the start counter reaches 0
    EXPECT_EQ(ability->activations, 0);
    EXPECT_TRUE(cont->AbilityEnabled);
    Tick({});
    EXPECT_EQ(ability->activations, 1);
}

struct Segment {
    eng::Vec2 aim;
    bool touch;
    int ticks;
};
// A stick script with the number of shots it must cause and whether the weapon is still armed at
// its end.
struct StickCase {
    const char* name;
    std::vector<Segment> script;
    int fires;
    bool armed;
};

TEST_F(ControllerTest, WhatArmsAndWhatFires) {
    // Arming needs a push beyond a threshold between 0.4 and 0.45. Firing needs the aim back at
    // exactly zero with no finger down: the tilt {0.3, 0.2} is too weak to arm, yet it holds an
    // armed shot back.
    const StickCase cases[] = {
        {"a bot releases to a zero aim", {{{0, 1}, false, 3}, {{}, false, 1}}, 1, false},
        {"a finger stays on the centred stick", {{{0, 1}, true, 3}, {{}, true, 40}}, 0, true},
        {"the finger leaves the centred stick", {{{0, 1}, true, 3}, {{}, true, 5}, {{}, false, 1}}, 1, false},
        {"a small tilt is left", {{{-1, 0}, true, 2}, {{0.3f, 0.2f}, false, 30}}, 0, true},
        {"a small tilt, then the centre",
         {{{-1, 0}, true, 2}, {{0.3f, 0.2f}, false, 30}, {{}, false, 1}},
         1,
         false},
        {"a partial push", {{{0.4f, 0}, false, 10}, {{}, false, 1}}, 0, false},
        {"just past the threshold", {{{0.45f, 0}, false, 1}, {{}, false, 1}}, 1, false},
        {"a push after a shot needs the cooldown",
         {{{1, 0}, false, 1}, {{}, false, 1}, {{1, 0}, false, 1}, {{}, false, 1}},
         1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so that no cooldown or armed state carries over from the
        // one before.
        SetUp();
        Idle(game::WeaponController::kStartTicks);
        for (const auto& s : c.script) Tick(s.aim, s.touch, s.ticks);
        EXPECT_EQ(ability->activations, c.fires);
        EXPECT_EQ(cont->AbilityEnabled, c.armed);
    }
}

TEST_F(ControllerTest, CooldownBlocksArmingUntilItEndsAndShowsTheReadyColour) {
    Idle(game::WeaponController::kStartTicks);
    PushAndRelease();
    ASSERT_EQ(ability->activations, 1);
    EXPECT_EQ(cont->TimeAbilityActive, kCooldown);
    EXPECT_EQ(cont->sp->color, eng::Color(0.8f, 0.8f, 0.8f, 1));
    // A push that starts and ends within the cooldown arms nothing.
    Idle(10);
    // The counter goes from 50 to 40 in the idle ticks, to 10 during this push and to 9 on the
    // release, all above 0, so nothing arms.
    Tick({1, 0}, true, 30);
    Tick({});
    EXPECT_EQ(ability->activations, 1);
    EXPECT_FALSE(cont->AbilityEnabled);
    // A push still held on the tick the cooldown ends arms on that tick.
    Tick({1, 0}, true, kCooldown - 42);
    // 41 ticks have passed since the shot and 8 more leave 50 - 49 = 1, the last tick on which
    // arming is still blocked.
    EXPECT_EQ(cont->TimeAbilityActive, 1);
    EXPECT_FALSE(cont->AbilityEnabled);
    EXPECT_EQ(cont->sp->color, eng::Color(0.8f, 0.8f, 0.8f, 1));
    Tick({1, 0}, true);
    EXPECT_EQ(cont->TimeAbilityActive, 0);
    EXPECT_TRUE(cont->AbilityEnabled);
    EXPECT_EQ(cont->sp->color, kReady);
    // The counter keeps going below 0 while the weapon waits.
    Tick({1, 0}, true, 5);
    EXPECT_EQ(cont->TimeAbilityActive, -5);
    Tick({});
    EXPECT_EQ(ability->activations, 2);
}

TEST_F(ControllerTest, FiringPassesTheDurationTheWeaponsVarianceAndTheBoundTeam) {
    Idle(game::WeaponController::kStartTicks);
    cont->TypeWeapon = 0;
    // Calls the controller directly, without the stick. The expected duration 5 comes from data
    // and team 1 from InitWeapon.
    cont->activePower(0, 3);  // the team given here does not count; the bound one does
    EXPECT_EQ(ability->lastDuration, 5);
    EXPECT_EQ(ability->lastNumber, 0);
    EXPECT_EQ(ability->lastTeam, 1);
    EXPECT_EQ(ability->PowerHit, pd->dirPower);
}

TEST_F(ControllerTest, AnAbilityNumberWithoutDataIsRefusedWithALogLine) {
    Idle(game::WeaponController::kStartTicks);
    // The data has a single entry in each list, so only number 0 exists.
    cont->activePower(2, 1);
    EXPECT_EQ(ability->activations, 0);
    // The counter starts at 0 and drops by one each tick, so -kStartTicks shows that the refused
    // call began no cooldown.
    EXPECT_EQ(cont->TimeAbilityActive, -game::WeaponController::kStartTicks);
    EXPECT_EQ(weapons_test::LogLinesStartingWith("Probe: ability 2"), 1);
}

TEST_F(ControllerTest, AnAbilityActsForItsDurationAndAtLeastOneTick) {
    // Pairs of requested duration and expected Act calls; 0 still acts once.
    const int durations[][2] = {{0, 1}, {1, 1}, {2, 2}, {7, 7}};
    for (const auto& d : durations) {
        SCOPED_TRACE("duration " + std::to_string(d[0]));
        SetUp();
        ability->activated(d[0], pd, 0, 1);
        // 20 ticks outlast the longest run of 7, so a second finish or an extra Act would show up
        // in the counts.
        Idle(20);
        EXPECT_EQ(ability->acts, d[1]);
        EXPECT_EQ(ability->finishes, 1);
        EXPECT_FALSE(ability->enabled());
    }
}

// Two weapons given to the same hand: both bind, the second is gone at the end of the frame.
TEST_F(ControllerTest, ASecondWeaponOnTheSameHandIsDestroyedAfterItsSetUp) {
    auto* second = world->CreateObject("Probe 2");
    auto* cont2 = second->AddComponent<ProbeCont>();
    world->Frame(0);
    // The reference turns false when the object is destroyed, which the raw pointer cannot tell;
    // second and cont2 must not be used after the next frame.
    eng::Ref<eng::GameObject> secondRef(second);
    cont2->InitWeapon(nullptr, 0, pd, 2, 0);
    EXPECT_EQ(cont2->numTeam, 2);
    EXPECT_EQ(second->layer(), game::layers::WeaponLayer(2));
    EXPECT_TRUE(secondRef);
    world->Frame(0.02);
    EXPECT_FALSE(secondRef);
    // The first weapon keeps its own team's layer, untouched by the second binding.
    EXPECT_EQ(weapon->layer(), game::layers::WeaponLayer(1));
}

}  // namespace

// Human control: which stick each human plays with (one or two humans, left-handed layout,
// map editor), the lines it logs, its team colours, the aim it writes, and the stick hidden at
// death.
#include <gtest/gtest.h>

#include "fighter/health/health_fixture.h"
#include "platform/ui/virtual_joystick.h"

namespace {

using health_test::HealthTest;
using health_test::Mortal;

// Checks how a human controller chooses a virtual stick, dresses it in team colours and turns its
// input into the fighter's aim. Each test has two inactive sticks in the world, joins its
// fighters, then lets the controllers start, and only after that feeds keys or gamepad axes and
// steps one tick. Input travels from the stick through the controller into the fighter's
// PlayerDirection, where the aim is read back. Rules such as layout, mode and team order are set
// on the shared game state before the fighters join, so that the controllers start with them.
class health_control : public HealthTest {
  protected:
    // The base set-up comes first because it creates the world that MakeStick adds objects to.
    void SetUp() override {
        HealthTest::SetUp();
        left = MakeStick("JoystickGauche", eng::StickSide::Left);
        right = MakeStick("JoystickDroite", eng::StickSide::Right);
    }
    // Sticks start inactive, so one found active after Settle was switched on by a controller.
    eng::VirtualJoystick* MakeStick(const char* name, eng::StickSide side) {
        auto* o = world->CreateObject(name);
        auto* stick = o->AddComponent<eng::VirtualJoystick>();
        stick->side = side;
        o->SetActive(false);  // the arena shows only the sticks in use
        return stick;
    }
    // Holds one stick's keys: W A S D for the left stick, the arrows for the right one.
    static void Hold(eng::StickSide side, eng::Vec2 d) {
        using K = eng::KeyCode;
        // Each call sets all four keys of one side, so a zero vector releases them and a new
        // direction replaces the old one: {-1, 0} on the left presses A and lets go of D, W and S.
        const bool l = side == eng::StickSide::Left;
        eng::Input::Key(l ? K::D : K::RightArrow, d.x > 0);
        eng::Input::Key(l ? K::A : K::LeftArrow, d.x < 0);
        eng::Input::Key(l ? K::W : K::UpArrow, d.y > 0);
        eng::Input::Key(l ? K::S : K::DownArrow, d.y < 0);
    }
    // Past the controllers' start-up (0.02 s).
    void Settle() { Step(3); }

    eng::VirtualJoystick* left = nullptr;
    eng::VirtualJoystick* right = nullptr;
};

// ---- The stick each controller chooses ----

struct ChoiceCase {
    const char* name;
    bool second;  // the controller of slot 1
    int humans;
    bool leftUser;
    bool editor;
    bool expectLeft;
    // Looked up as part of the log, so the two-human rows can leave out the handedness word.
    const char* expectLog;
};

class health_stick_choice : public health_control, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(health_stick_choice, PicksTintsAndShowsTheStick) {
    const ChoiceCase& c = GetParam();
    gm->LeftUser = c.leftUser;
    // The editor wins over the number of humans: -1 for the editor, otherwise 1 or 2.
    gm->Mode = c.editor ? -1 : c.humans == 1 ? 1 : 2;
    // Slots 0 and 1 get teams 2 and 3, so a colour picked by slot number instead of by team would
    // fail.
    gm->TeamPl = {2, 3, 0, 1};
    const int mySlot = c.second ? 1 : 0;
    Mortal me = Join(mySlot, gm->TeamPl[static_cast<std::size_t>(mySlot)], 0);
    Join(1 - mySlot, 1, c.humans == 2 ? 0 : 1);
    // Left enabled, the second human would show its own stick and break the check that the unused
    // one stays hidden.
    if (c.humans == 2) fighters.back().human->SetEnabled(false);  // only this controller is watched
    // Cleared after both joins, so the lines checked below come from the controller's start-up.
    eng::Log::Clear();
    Settle();

    const int expectCount = c.editor ? 1 : c.humans;
    EXPECT_TRUE(eng::Log::Contains("Num Human Player = " + std::to_string(expectCount)));
    EXPECT_EQ(me.human->numHumanJoueur, expectCount);
    EXPECT_TRUE(eng::Log::Contains(c.expectLog)) << c.expectLog;
    eng::VirtualJoystick* chosen = c.expectLeft ? left : right;
    eng::VirtualJoystick* unused = c.expectLeft ? right : left;
    EXPECT_EQ(me.human->JoystickInput.get(), chosen->gameObject());
    EXPECT_EQ(chosen->gameObject()->activeSelf(), !c.editor) << "the editor shows its own stick";
    EXPECT_FALSE(unused->gameObject()->activeSelf());
    const int team = gm->TeamPl[static_cast<std::size_t>(mySlot)];
    // The palette holds two entries per team, base then knob: team 2 uses entries 4 and 5.
    EXPECT_EQ(chosen->baseColor.r, me.human->teamColor[static_cast<std::size_t>(2 * team)].r);
    EXPECT_EQ(chosen->knobColor.g, me.human->teamColor[static_cast<std::size_t>(2 * team + 1)].g);
}

// With one human the layout decides the stick, except in the editor, which stays on the right one.
// With two humans the slot decides, and the left-handed setting does not move the first player.
INSTANTIATE_TEST_SUITE_P(
    Table, health_stick_choice,
    ::testing::Values(
        // name                          second humans leftUser editor left   log
        ChoiceCase{"FirstRightHanded", false, 1, false, false, false,
                   "joueur 1,mode 1P,joystick droite,Droitier"},
        ChoiceCase{"FirstLeftHanded", false, 1, true, false, true,
                   "joueur 1,mode 1P,joystick gauche,Gaucher"},
        ChoiceCase{"FirstLeftHandedInEditor", false, 1, true, true, false,
                   "joueur 1,mode 1P,joystick droite,Droitier"},
        ChoiceCase{"FirstOfTwo", false, 2, false, false, true, "joueur 1,mode 2P,joystick gauche"},
        ChoiceCase{"FirstOfTwoLeftUser", false, 2, true, false, true, "joueur 1,mode 2P,joystick gauche"},
        ChoiceCase{"SecondLeftHanded", true, 1, true, false, true,
                   "joueur 2,mode 1P,joystick gauche,Droitier"},
        ChoiceCase{"SecondRightHanded", true, 1, false, false, false,
                   "joueur 2,mode 1P,joystick droite,Gaucher"},
        ChoiceCase{"SecondOfTwo", true, 2, false, false, false, "joueur 2,mode 2P,joystick droite"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The aim ----

struct ReadCase {
    const char* name;
    int slot;
    bool leftUser;
    // The stick expected to drive the aim; the test also holds the opposite one to show it is
    // ignored.
    eng::StickSide playing;
};

class health_stick_read : public health_control, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(health_stick_read, OneHumanPlaysTheStickOfTheLayoutInEitherSlot) {
    const ReadCase& c = GetParam();
    gm->LeftUser = c.leftUser;
    Mortal me = Join(c.slot, c.slot, 0);
    Join(1 - c.slot, 1 - c.slot, 1);
    Settle();
    const eng::StickSide other =
        c.playing == eng::StickSide::Left ? eng::StickSide::Right : eng::StickSide::Left;
    // The idle stick is tried first and released before the playing one is pushed the opposite
    // way, so the final -1 can only come from the playing stick.
    Hold(other, {1, 0});
    Step(1);
    EXPECT_EQ(me.pd->direction, eng::Vec2{}) << "the other stick does nothing";
    Hold(other, {});
    Hold(c.playing, {-1, 0});
    Step(1);
    EXPECT_NEAR(me.pd->direction.x, -1, 1e-6f);
    EXPECT_TRUE(me.pd->JoystickTouch);
}

INSTANTIATE_TEST_SUITE_P(Table, health_stick_read,
                         ::testing::Values(ReadCase{"Slot0Right", 0, false, eng::StickSide::Right},
                                           ReadCase{"Slot1Right", 1, false, eng::StickSide::Right},
                                           ReadCase{"Slot0Left", 0, true, eng::StickSide::Left},
                                           ReadCase{"Slot1Left", 1, true, eng::StickSide::Left}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(health_control, TwoHumansPlayLeftAndRightInTheirTeamColours) {
    gm->TeamPl = {3, 1, 2, 0};
    Mortal a = Join(0, 3, 0);
    Mortal b = Join(1, 1, 0);
    Settle();
    EXPECT_TRUE(left->gameObject()->activeSelf());
    EXPECT_TRUE(right->gameObject()->activeSelf());
    // Slot 0 is on team 3 and slot 1 on team 1, hence base colours 6 and 2.
    EXPECT_EQ(left->baseColor.b, a.human->teamColor[6].b);
    EXPECT_EQ(right->baseColor.r, b.human->teamColor[2].r);
    // Guards the two checks above, which would prove little if both teams shared the same red.
    EXPECT_NE(left->baseColor.r, right->baseColor.r);

    // The directions are perpendicular, so swapped sticks would leave each checked axis at 0.
    Hold(eng::StickSide::Left, {0, 1});
    Hold(eng::StickSide::Right, {1, 0});
    Step(1);
    EXPECT_NEAR(a.pd->direction.y, 1, 1e-6f);
    EXPECT_NEAR(b.pd->direction.x, 1, 1e-6f);
}

TEST_F(health_control, LightPressureAimsFullLengthAndReleaseKeepsTheLastAim) {
    Mortal me = Join(0, 0, 0);
    Join(1, 1, 1);
    Settle();
    eng::Input::GamepadConnection(0, true);
    eng::Input::SetGamepadAxis(0, eng::GamepadAxis::RightX, 0.06f);
    eng::Input::SetGamepadAxis(0, eng::GamepadAxis::RightY, -0.06f);
    Step(1);
    // The raw push is only about 0.085 long (0.06 on both axes), so a length of 1 shows the aim is
    // normalised, while directionJoy keeps the pressure: 0.06 * 4 = 0.24.
    EXPECT_NEAR(me.pd->direction.Length(), 1, 1e-5f);
    EXPECT_NEAR(me.pd->directionJoy.x, 0.24f, 1e-5f) << "the raw stick times 4";
    // Copied now because direction drops to zero on release, while dirPower must still hold this
    // value.
    const eng::Vec2 aim = me.pd->direction;
    EXPECT_EQ(me.pd->dirPower, aim);

    eng::Input::SetGamepadAxis(0, eng::GamepadAxis::RightX, 0);
    eng::Input::SetGamepadAxis(0, eng::GamepadAxis::RightY, 0);
    Step(1);
    EXPECT_EQ(me.pd->direction, eng::Vec2{});
    EXPECT_FALSE(me.pd->JoystickTouch);
    EXPECT_EQ(me.pd->dirPower, aim);
}

// ---- At death ----

struct DeadCase {
    const char* name;
    float hp;
    bool survival;
    bool expectStickHidden;
};

class health_stick_death : public health_control, public ::testing::WithParamInterface<DeadCase> {};

TEST_P(health_stick_death, HidesTheStickAndLeavesOnlyTheBias) {
    const DeadCase& c = GetParam();
    gm->Survival = c.survival;
    Mortal me = Join(0, 0, 0);
    Join(1, 1, 1);
    Settle();
    // A sideways bias of 0.5 differs from the upward push, so the two can be told apart in the
    // aim.
    me.pd->Devx = 0.5f;
    Hold(eng::StickSide::Right, {0, 1});
    Step(1);
    ASSERT_TRUE(right->gameObject()->activeSelf());
    const eng::Vec2 last = me.pd->dirPower;

    // Health is written directly instead of through ApplyDamage, so the death sequence, which can
    // disable the controls, does not run and the controller itself must notice.
    me.hp->Hp = c.hp;
    Step(1);
    EXPECT_EQ(!right->gameObject()->activeSelf(), c.expectStickHidden);
    if (c.expectStickHidden) {
        // The bias of 0.5 is stretched to full length, hence 1.
        EXPECT_NEAR(me.pd->direction.x, 1, 1e-6f) << "the aim is the bias alone";
        EXPECT_EQ(me.pd->direction.y, 0);
        EXPECT_EQ(me.pd->directionJoy, eng::Vec2{});
        EXPECT_EQ(me.pd->dirPower, last);
    } else {
        // Bias and stick together, (0.5, 1) at length 1, give y of about 0.89, so the limit leaves
        // room for the bias.
        EXPECT_GT(me.pd->direction.y, 0.8f) << "the stick still plays";
    }
}

// The 0.01 row pins the boundary just above zero; the survival row shows that negative health
// alone does not hide the stick.
INSTANTIATE_TEST_SUITE_P(Table, health_stick_death,
                         ::testing::Values(DeadCase{"Dead", -1, false, true},
                                           // Exactly 0 is dead too.
                                           DeadCase{"AtZero", 0, false, true},
                                           DeadCase{"Alive", 0.01f, false, false},
                                           DeadCase{"DeadInSurvival", -1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

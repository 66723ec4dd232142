// Input: touch phases from synthetic SDL events, the mouse as a touch, and the on-screen
// sticks driven by fingers, keys and gamepads.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace {

using namespace eng;

// SDL gives finger positions as fractions of the window, from 0 to 1, with y growing downwards. On
// the 1000 x 500 screen of these tests (0.1, 0.2) is pixel (100, 400) counted from the bottom.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A left-button event of the mouse at window point (x, y).
SDL_Event LeftButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // Unlike a finger's, these are whole window points, again from the top: y 50 on a screen 500
    // high becomes 450.
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Input is static and outlives each test, so it is reset both before and after. Otherwise a finger
// or key left down would leak into the next test.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        SdlInput::SetScreen(1000, 500, 1);
    }
    void TearDown() override { Input::Reset(); }
    // One frame of events.
    void FrameOf(std::initializer_list<SDL_Event> events) {
        // BeginFrame comes first: it moves the touches of the last frame on, dropping the ended
        // ones, and the events fed after it belong to the new frame.
        Input::BeginFrame();
        for (auto& e : events) SdlInput::Feed(e);
    }
};

TEST_F(InputTest, TouchPhasesFromSdlEvents) {
    struct Frame {
        std::vector<SDL_Event> events;
        int count;
        TouchPhase phase;
    };
    // One finger followed through successive frames, so each row depends on the rows above it. The
    // phase of the last row is not compared, as no touch is left to ask.
    const Frame frames[] = {
        {{Finger(SDL_FINGERDOWN, 77, 0.1f, 0.2f)}, 1, TouchPhase::Began},
        {{}, 1, TouchPhase::Stationary},  // a finger that does not move
        {{Finger(SDL_FINGERMOTION, 77, 0.3f, 0.2f)}, 1, TouchPhase::Moved},
        {{Finger(SDL_FINGERMOTION, 77, 0.3f, 0.2f)}, 1, TouchPhase::Stationary},  // same place
        {{Finger(SDL_FINGERUP, 77, 0.3f, 0.2f)}, 1, TouchPhase::Ended},
        {{}, 0, TouchPhase::Ended},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        Input::BeginFrame();
        for (auto& e : frames[i].events) SdlInput::Feed(e);
        ASSERT_EQ(Input::touchCount(), frames[i].count) << "frame " << i;
        if (frames[i].count) {
            EXPECT_EQ(Input::GetTouch(0).phase, frames[i].phase) << "frame " << i;
        }
    }
}

// The release is held back to the next frame, so code that looks once per frame sees both Began
// and Ended. Without that, a quick tap would vanish or never appear to begin.
TEST_F(InputTest, APressAndReleaseWithinOneFrameAreSeenInTwoFrames) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        Vec2 pressedAt, releasedAt;
    };
    const Case cases[] = {
        {"a finger",
         {Finger(SDL_FINGERDOWN, 3, 0.1f, 0.2f), Finger(SDL_FINGERUP, 3, 0.12f, 0.2f)},
         {100, 400},
         {120, 400}},
        {"the mouse",
         {LeftButton(SDL_MOUSEBUTTONDOWN, 100, 50), LeftButton(SDL_MOUSEBUTTONUP, 104, 50)},
         {100, 450},
         {104, 450}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Input::Reset();
        Input::BeginFrame();
        for (auto& e : c.events) SdlInput::Feed(e);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        // The release has been fed by now, yet the touch still stands where it was pressed. The
        // move to the release point belongs to the next frame.
        EXPECT_EQ(Input::GetTouch(0).position, c.pressedAt);
        FrameOf({});
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(Input::GetTouch(0).position, c.releasedAt);
        // The whole way from press to release falls into this one frame: (20, 0) for the finger
        // and (4, 0) for the mouse.
        EXPECT_EQ(Input::GetTouch(0).deltaPosition, c.releasedAt - c.pressedAt);
        FrameOf({});
        EXPECT_EQ(Input::touchCount(), 0);
    }
    // The same finger down again in the frame it leaves is a new touch.
    FrameOf({Finger(SDL_FINGERDOWN, 3, 0.1f, 0.2f), Finger(SDL_FINGERUP, 3, 0.1f, 0.2f),
             Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    // Two touches for one SDL finger: the first, whose release is still waiting, and the second
    // press.
    ASSERT_EQ(Input::touchCount(), 2);
    // Both touches came from SDL finger 3, and the motion must go to the one that is still down.
    FrameOf({Finger(SDL_FINGERMOTION, 3, 0.6f, 0.5f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The ending touch still holds its id in this frame, so the new one has to take another.
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
}

TEST_F(InputTest, PositionsAreScreenPixelsFromTheBottomLeft) {
    FrameOf({Finger(SDL_FINGERDOWN, 5, 0.25f, 0.2f)});
    Touch t = Input::GetTouch(0);
    EXPECT_FLOAT_EQ(t.position.x, 250);
    // 0.2 of the height from the top is 0.8 from the bottom, and 0.8 * 500 = 400.
    EXPECT_FLOAT_EQ(t.position.y, 400);
    FrameOf({Finger(SDL_FINGERMOTION, 5, 0.35f, 0.3f)});
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 100);
    // The finger went down the screen, from 0.2 to 0.3 of 500, so y falls by 50.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.y, -50);
}

TEST_F(InputTest, CancelAndTwoFingersKeepTheirIds) {
    FrameOf({Finger(SDL_FINGERDOWN, 900, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 901, 0.9f, 0.9f)});
    ASSERT_EQ(Input::touchCount(), 2);
    // The ids handed out are small numbers counted from 0, not SDL's own 900 and 901.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::BeginFrame();
    // Takes SDL's finger id, not the small one. The touch is still listed in this frame as
    // Canceled and is gone in the next.
    Input::FingerCancel(900);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    FrameOf({});
    ASSERT_EQ(Input::touchCount(), 1);
    // The remaining touch moves up to index 0 but keeps id 1. A finger has to be followed by its
    // fingerId, since its index can change.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    FrameOf({Finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f)});
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is used again
}

TEST_F(InputTest, MouseIsOneTouch) {
    SDL_Event down = LeftButton(SDL_MOUSEBUTTONDOWN, 100, 50);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 120;
    move.motion.y = 50;
    SDL_Event up = LeftButton(SDL_MOUSEBUTTONUP, 120, 50);
    SDL_Event synthetic = move;
    synthetic.motion.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger: ignored

    FrameOf({down});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The same press is also seen as mouse button 0, beside the touch it makes.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 450);
    FrameOf({move, synthetic});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 120);
    EXPECT_TRUE(Input::GetMouseButton(0));
    FrameOf({up});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    FrameOf({});
    EXPECT_EQ(Input::touchCount(), 0);
    // A moving mouse without a button is no touch.
    FrameOf({move});
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysDownHeldUp) {
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_W;
    FrameOf({k});
    // GetKeyDown holds only for the frame of the press and GetKeyUp only for that of the release,
    // while GetKey holds from the press until the release.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    FrameOf({});
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    k.type = SDL_KEYUP;
    FrameOf({k});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    // A phone's back key is Escape.
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    FrameOf({k});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, TheWheelTurnsOfAFrameAddUpAndAreGoneTheNextFrame) {
    auto wheel = [](float y, bool flipped = false, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.preciseY = y;
        // The whole-number field loses the fraction: 0.5 becomes 0 here. The sum of 1.5 below
        // therefore needs preciseY to be read.
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        return e;
    };
    FrameOf({wheel(1), wheel(0.5f)});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 1.5f);
    // A "natural scrolling" wheel reports the turn the other way round.
    FrameOf({wheel(2, true)});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, -2);
    FrameOf({});
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2{});
    // A touch screen's copy of a finger's swipe is not a wheel.
    FrameOf({wheel(3, false, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2{});
}
// A world with the two sticks on a canvas, 1280x720.
class StickTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        // Replaces the 1000 x 500 that the base fixture has just set, so that the input screen and
        // the render device have one size.
        SdlInput::SetScreen(1280, 720, 1);
        world_.AddSystem<UiSystem>();
        world_.AddSystem<RenderSystem>(std::make_unique<NullRenderDevice>(1280, 720));
        auto* canvas = ui::CreateCanvas(world_, "Stick Canvas");
        left_ = ui::CreateJoystick(canvas, "Left", StickSide::Left, 200)->GetComponent<VirtualJoystick>();
        right_ = ui::CreateJoystick(canvas, "Right", StickSide::Right, 200)->GetComponent<VirtualJoystick>();
        world_.RunFixedFrames(1);
        // Read only after a frame has run, when the systems have seen the new canvas. The tests
        // place their fingers relative to this point.
        centre_ = left_->GetComponent<RectTransform>()->LocalToScreen({0, 0});
    }
    // The order matters: the events go into a newly begun frame, and then the world runs, in which
    // the sticks see the touches. What a stick reports after Step is the outcome of those events.
    void Step(std::function<void()> events) {
        Input::BeginFrame();
        events();
        world_.RunFixedFrames(1);
    }
    World world_;
    VirtualJoystick* left_ = nullptr;
    VirtualJoystick* right_ = nullptr;
    Vec2 centre_;
};

TEST_F(StickTest, FingerGivesDirectionWithDeadZoneAndRelease) {
    EXPECT_NEAR(centre_.x, 160, 1e-3f);  // 100 radius + 60 margin
    EXPECT_NEAR(centre_.y, 150, 1e-3f);
    // Measured against the radius: (5, 5) is about 7.1 pixels from the centre, 0.07 of 100, and so
    // counts as no direction. Beyond the zone the value is not stretched, as 50 pixels give 0.5.
    left_->deadZone = 0.1f;
    struct Case {
        const char* what;
        Vec2 offset;  // pixels from the centre; the radius is 100
        Vec2 direction;
        bool touching;
    };
    const Case cases[] = {
        {"inside the dead zone", {5, 5}, {0, 0}, true},
        {"half way right", {50, 0}, {0.5f, 0}, true},
        {"past the rim is length 1", {0, 300}, {0, 1}, true},
        {"diagonal", {-60, -80}, {-0.6f, -0.8f}, true},
    };
    // The stick is taken at its centre first. The moves that follow belong to the same finger and
    // keep hold of the stick even far past its rim.
    Step([&] { Input::FingerDown(1, centre_); });
    EXPECT_TRUE(left_->isTouching());
    EXPECT_FALSE(right_->isTouching());
    for (auto& c : cases) {
        Step([&] { Input::FingerMove(1, centre_ + c.offset); });
        EXPECT_NEAR(left_->Direction().x, c.direction.x, 1e-4f) << c.what;
        EXPECT_NEAR(left_->Direction().y, c.direction.y, 1e-4f) << c.what;
        EXPECT_EQ(left_->isTouching(), c.touching) << c.what;
    }
    Step([&] { Input::FingerUp(1, centre_ + Vec2{0, 300}); });
    EXPECT_FALSE(left_->isTouching());
    EXPECT_EQ(left_->Direction(), Vec2(0, 0));
}

TEST_F(StickTest, AFingerDownAndUpWithinOneFrameTakesTheStickThenLetsItGo) {
    Step([&] {
        Input::FingerDown(1, centre_ + Vec2{50, 0});
        Input::FingerUp(1, centre_ + Vec2{50, 0});
    });
    // The release waits for the next frame, so the stick is held for one whole frame. The empty
    // Step below lets the release through.
    EXPECT_TRUE(left_->isTouching());
    Step([] {});
    EXPECT_FALSE(left_->isTouching());
    EXPECT_EQ(left_->Direction(), Vec2(0, 0));
}

TEST_F(StickTest, AFingerOutsideTheBaseDoesNotTakeTheStick) {
    // Whether a finger takes a stick is settled where it goes down. Sliding onto the base later
    // does not count.
    Step([&] { Input::FingerDown(1, centre_ + Vec2{300, 300}); });
    Step([&] { Input::FingerMove(1, centre_); });
    EXPECT_FALSE(left_->isTouching());
}

TEST_F(StickTest, TwoFingersDriveTheTwoSticks) {
    // Each stick stays with the finger that took it. A move of 100 pixels is the full radius and
    // gives a length of exactly 1.
    Vec2 rightCentre = right_->GetComponent<RectTransform>()->LocalToScreen({0, 0});
    Step([&] {
        Input::FingerDown(1, centre_);
        Input::FingerDown(2, rightCentre);
    });
    Step([&] {
        Input::FingerMove(1, centre_ + Vec2{-100, 0});
        Input::FingerMove(2, rightCentre + Vec2{0, 100});
    });
    EXPECT_NEAR(left_->Direction().x, -1, 1e-4f);
    EXPECT_NEAR(right_->Direction().y, 1, 1e-4f);
    // A cancelled finger lets go of its stick as a lifted one does, and the other stick is not
    // disturbed.
    Step([&] { Input::FingerCancel(2); });
    EXPECT_FALSE(right_->isTouching());
    EXPECT_TRUE(left_->isTouching());
}

TEST_F(StickTest, KeysAndGamepadsDriveTheSticks) {
    // Expected directions for both sticks, so an input that drives the wrong stick, or both, fails
    // as well. The thumbs of pad 0 go to the two sticks, while the left thumb of pad 1 drives the
    // right one.
    struct Case {
        const char* what;
        std::function<void()> press;
        Vec2 left, right;
    };
    // One over the square root of 2: two keys at once give a diagonal of length 1, not 1.41.
    const float d = 0.70710677f;
    const Case cases[] = {
        {"W", [] { Input::Key(KeyCode::W, true); }, {0, 1}, {0, 0}},
        {"W and D", [] { Input::Key(KeyCode::W, true), Input::Key(KeyCode::D, true); }, {d, d}, {0, 0}},
        {"left arrow", [] { Input::Key(KeyCode::LeftArrow, true); }, {0, 0}, {-1, 0}},
        {"keypad 5 is down", [] { Input::Key(KeyCode::Keypad5, true); }, {0, 0}, {0, -1}},
        {"pad 0 left thumb", [] { Input::SetGamepadAxis(0, GamepadAxis::LeftX, 0.5f); }, {0.5f, 0}, {0, 0}},
        {"pad 0 right thumb",
         [] { Input::SetGamepadAxis(0, GamepadAxis::RightY, -0.8f); },
         {0, 0},
         {0, -0.8f}},
        {"pad 1 left thumb", [] { Input::SetGamepadAxis(1, GamepadAxis::LeftX, 1); }, {0, 0}, {1, 0}},
        {"pad inside the dead zone",
         [] { Input::SetGamepadAxis(0, GamepadAxis::LeftX, 0.03f); },
         {0, 0},
         {0, 0}},
    };
    for (auto& c : cases) {
        // Lets go of the keys and axes of the case before, which would otherwise add to this one.
        // The pads are connected again after it.
        Input::Reset();
        Input::GamepadConnection(0, true);
        Input::GamepadConnection(1, true);
        Step(c.press);
        EXPECT_NEAR(left_->Direction().x, c.left.x, 1e-4f) << c.what;
        EXPECT_NEAR(left_->Direction().y, c.left.y, 1e-4f) << c.what;
        EXPECT_NEAR(right_->Direction().x, c.right.x, 1e-4f) << c.what;
        EXPECT_NEAR(right_->Direction().y, c.right.y, 1e-4f) << c.what;
        // A stick driven by a key or a pad also counts as touched, with no finger on it, as long
        // as its direction is not zero.
        EXPECT_EQ(left_->isTouching(), c.left.SqrLength() > 0) << c.what;
        EXPECT_EQ(right_->isTouching(), c.right.SqrLength() > 0) << c.what;
    }
    // Releasing the key releases the stick.
    Input::Reset();
    Step([] { Input::Key(KeyCode::A, true); });
    EXPECT_TRUE(left_->isTouching());
    Step([] { Input::Key(KeyCode::A, false); });
    EXPECT_FALSE(left_->isTouching());
}

TEST_F(StickTest, GamepadAxesFromSdlEvents) {
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 0;
    Input::BeginFrame();
    SdlInput::Feed(added);  // no real pad here: the slot still takes the id
    ASSERT_TRUE(Input::gamepadConnected(0));
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 0;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick axes grow downwards and reach 32767, so full up is negative there and becomes +1
    // here, where y points up.
    axis.caxis.value = -32767;  // pushed up
    SdlInput::Feed(axis);
    EXPECT_NEAR(Input::GetGamepadAxis(0, GamepadAxis::LeftY), 1, 1e-4f);
    // No world frame has run since the axis event, so the stick has to answer from the current
    // axis value and not from one stored in its last update.
    EXPECT_NEAR(left_->Direction().y, 1, 1e-4f);
    // TearDown calls only Input::Reset, so the pad taken by SdlInput is given back here.
    SdlInput::CloseGamepads();
}

}  // namespace

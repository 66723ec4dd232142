// The leftover tools: the block that logs its first landing, the frame-rate display, the floating
// stick, the text walker, the texture painter, the plate and the sprite finder, in their scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "legacy/leftovers.h"
#include "legacy/practice_scene.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_system.h"
#include "state/game_manager.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// Counts lines whose whole text equals the argument; a longer line that merely contains it is not
// counted. The count covers everything logged since the last Clear.
int LinesSaying(const std::string& text) {
    int n = 0;
    for (const auto& l : eng::Log::Lines()) n += l.text == text ? 1 : 0;
    return n;
}

class ToolsScene : public ::testing::Test {
  protected:
    // The log, the random source and the input are global, so they are put into a known state
    // first. The manager is created and given a frame of zero length before the scene loads, so it
    // already exists when the scene's scripts start. The scenes must be registered before
    // SceneIndex can look one up.
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        eng::Random::Seed(3);
        eng::Input::Reset();
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::UiSystem>();
        world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        RegisterLegacyScenes(*world);
        ASSERT_TRUE(world->LoadSceneImmediate(world->SceneIndex(kToolsScene)));
        world->Frame(0);
    }
    // The world goes first, while the input is still as the test left it; the reset then keeps a
    // held key from reaching the next test.
    void TearDown() override {
        world.reset();
        eng::Input::Reset();
    }
    template <class T>
    T* Find() {
        return world->FindObjectOfType<T>(true);
    }
    std::unique_ptr<eng::World> world;
};

TEST_F(ToolsScene, TheBlockLogsConnectOnceHoweverOftenItTouchesTheGround) {
    auto* block = Find<ConnectedBlock>();
    ASSERT_NE(block, nullptr);
    world->RunFixedFrames(150);
    EXPECT_TRUE(block->connected);
    EXPECT_EQ(LinesSaying("connect"), 1);
    // By now the block has landed by itself and logged its line. Two more contacts passed straight
    // to the handler must leave the count at 1.
    eng::Collision2D ground;
    ground.gameObject = world->Find("Ground");
    block->OnCollisionEnter2D(ground);
    block->OnCollisionEnter2D(ground);
    EXPECT_EQ(LinesSaying("connect"), 1);
}

TEST_F(ToolsScene, TheStartUpsFindTheirPartsAndThePlateJumpsAsideAfterAFifthOfASecond) {
    EXPECT_NE(Find<game::legacy::BulletGame>()->GameManag, nullptr);
    auto* boxed = Find<testComponent>();
    EXPECT_EQ(boxed->lul, boxed->GetComponent<eng::BoxCollider2D>());
    auto* plaque = Find<plate>();
    // The position is copied before any fixed frame runs, because the checks below compare the
    // movement and not the place where the scene puts the plate.
    const eng::Vec3 before = plaque->transform().position();
    world->RunFixedFrames(12);
    const eng::Vec3 after = plaque->transform().position();
    EXPECT_GE(after.y - before.y, -10);
    EXPECT_LE(after.y - before.y, -8);
    EXPECT_FLOAT_EQ(after.z - before.z, 30);
    EXPECT_NEAR(eng::math::DeltaAngle(plaque->transform().rotation(), 45), 0, 0.01f);
}

TEST_F(ToolsScene, TheSpaceKeyLogsTapAndTheNameOfEverySpriteShowingTheSamePicture) {
    // One frame runs before the log is cleared, so that lines written while the scene starts up
    // are not counted with those of the key press.
    world->Frame(0.02);
    eng::Log::Clear();
    // The key is pressed before the frame and released after it, so exactly one frame sees it go
    // down and each single line is expected once.
    eng::Input::Key(eng::KeyCode::Space, true);
    world->Frame(0.02);
    eng::Input::Key(eng::KeyCode::Space, false);
    EXPECT_EQ(LinesSaying("TAP"), 1);
    EXPECT_EQ(LinesSaying("searchSprite"), 1);
    EXPECT_EQ(LinesSaying("Twin"), 1);
    // More than two, so at least three sprites must have been compared and found to show another
    // picture.
    EXPECT_GT(LinesSaying("NOPE"), 2);
}

TEST_F(ToolsScene, ThePainterPaintsEveryTwoSecondsWithAWalkThatThePixelsClamp) {
    auto* painter = Find<textureChange>();
    ASSERT_TRUE(painter->texture);
    world->RunFixedFrames(60);
    bool clamped = false;
    for (int x = 0; x < painter->texture->width(); ++x)
        for (int y = 0; y < painter->texture->height(); ++y) {
            const eng::Color c = painter->texture->GetPixel(x, y);
            // Each colour channel must lie in 0..1, and at least one must sit exactly on an end.
            // Without that second condition the test would also pass for a walk that never left
            // the range, and would prove nothing about clamping.
            for (float v : {c.r, c.g, c.b}) {
                ASSERT_GE(v, 0);
                ASSERT_LE(v, 1);
                clamped = clamped || v == 0 || v == 1;
            }
            EXPECT_EQ(c.a, 1);
        }
    EXPECT_TRUE(clamped) << "a walk this long leaves 0..1";
    EXPECT_TRUE(painter->IsInvoking("saveall"));
}

// ---------------- Without a scene ----------------

TEST(TextWalk, EveryCharacterOnceAndTheWalkEndsWhateverTheInsertedOs) {
    // The field code is the input, logged the characters the walk should return, and after the
    // string it should leave behind, since Walk changes its argument in place.
    struct Case {
        std::string code, logged, after;
    };
    for (const Case& c : {Case{"abc", "abc", "abc"}, Case{"hello", "hello", "Ohello"},
                          Case{"eee", "eee", "OOOeee"}, Case{"", "", ""}}) {
        std::string code = c.code;
        // An O goes in at the front for each e that is met: hello has one and becomes Ohello, eee
        // has three and becomes OOOeee. The inserted characters are absent from the returned list,
        // and the original ones appear once each although the string grows under the walk.
        const std::vector<char> logged = TextManip::Walk(code);
        EXPECT_EQ(std::string(logged.begin(), logged.end()), c.logged) << c.code;
        EXPECT_EQ(code, c.after) << c.code;
    }
}

TEST(FrameRate, TheTextShowsTheMeanOfThreeWholeRatesEveryThirdFrameAndAFrameOfNoTimeIsSkipped) {
    framePers fps;
    eng::TextMesh text;
    fps.TextFps = &text;
    text.text = "-";
    // Frame times whose rates are whole: 64, 32 and 16 frames a second.
    fps.Tick(1.0f / 64);
    // A frame of zero length has no finite rate. It must leave the count alone, which is why the
    // count is 2 after three calls.
    fps.Tick(0);
    fps.Tick(1.0f / 32);
    EXPECT_EQ(text.text, "-") << "two frames counted so far";
    EXPECT_EQ(fps.count, 2);
    fps.Tick(1.0f / 16);
    // The mean is 112 / 3, about 37.33, and the text shows it as 37. Showing it also returns the
    // count to 0, ready for the next three frames.
    EXPECT_FLOAT_EQ(fps.avgFps, (64.0f + 32 + 16) / 3);
    EXPECT_EQ(text.text, "37");
    EXPECT_EQ(fps.count, 0);
}

// One drag from the press point: reach is the distance of a full push, curveAtOne the height of
// the sensitivity curve at a full push, and length the expected size of the resulting input.
struct DragCase {
    const char* what;
    float reach;
    eng::Vec2 drag;
    float curveAtOne;
    float length;
};

class FloatingStick : public ::testing::TestWithParam<DragCase> {};

TEST_P(FloatingStick, ADragGivesTheInputThroughTheCurveUpToItsReach) {
    const DragCase c = GetParam();
    JoystickController stick;
    stick.maxPointDistance = c.reach;
    stick.inputSensitivity.keys = {{0, 0}, {1, c.curveAtOne}};
    // The same event object serves the press, the drag and the release. The press at (100, 100)
    // sets the origin, so only the offset added afterwards counts as the drag.
    eng::PointerEventData e;
    e.position = {100, 100};
    stick.OnPointerDown(e);
    e.position = eng::Vec2{100, 100} + c.drag;
    e.dragging = true;
    stick.OnDrag(e);
    const eng::Vec2 out = stick.GetInputDirection();
    // The NoReach case has a reach of zero, where dividing the drag by it would give an infinite
    // or undefined number. The result must be finite as well as zero.
    EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y));
    EXPECT_NEAR(out.Length(), c.length, 1e-4f) << c.what;
    stick.OnPointerUp(e);
    EXPECT_EQ(eng::Vec2(stick.GetInputDirection()), eng::Vec2{}) << "the drag's end";
}

// The drag (15, 20) is 25 long, half of the reach of 50. The curve gives 0.5 there, and half a
// push times 0.5 makes 0.25. In the doubling case 100 is cut to the reach, a push of 1, and the
// curve's 2 gives a length of 2.
INSTANTIATE_TEST_SUITE_P(Drags, FloatingStick,
                         ::testing::Values(DragCase{"TwiceTheReach", 50, {0, 100}, 1, 1},
                                           DragCase{"HalfTheReach", 50, {15, 20}, 1, 0.25f},
                                           DragCase{"ThroughADoublingCurve", 50, {100, 0}, 2, 2},
                                           DragCase{"NoReach", 0, {30, 40}, 1, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace legacy_test

// The arithmetic under the editor's gestures: the grid snap, the cursor's place on the canvas,
// the edge scroll, the swept angle and the map numbers.
#include "editor/editor_geometry.h"

#include <gtest/gtest.h>

namespace {

namespace geo = game::editor_geometry;
using eng::Vec2;

TEST(EditorGeometry, SnapRoundsToAnIntegerHalvesToEvenThenToTheGrid) {
    struct Case {
        float v, snapped;
    };
    const Case cases[] = {{1.2f, 0},    {1.6f, 2.5f}, {3.4f, 2.5f},   {3.6f, 5},    {6.5f, 5},
                          {7.5f, 7.5f}, {0, 0},       {-1.6f, -2.5f}, {-6.5f, -5},  {-7.5f, -7.5f},
                          {6.4f, 5},    {4.0f, 5},    {1.25f, 0},     {8.5f, 7.5f}, {100.2f, 100}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(geo::Snap(c.v), c.snapped) << c.v;
    EXPECT_FLOAT_EQ(geo::RoundHalfEven(2.5f), 2);
    EXPECT_FLOAT_EQ(geo::RoundHalfEven(-2.5f), -2);
    EXPECT_FLOAT_EQ(geo::RoundHalfEven(-3.5f), -4);
}

TEST(EditorGeometry, TheCursorSitsUnderTheFingerOnScreensOfAnySize) {
    struct Case {
        int w, h;
        float canvasWidth;
        Vec2 touch, canvas;
    };
    // The canvas is 720 units high: its width follows the screen's shape. The halves of an odd
    // screen are rounded down, and both axes take the width's ratio.
    const Case cases[] = {
        {1280, 720, 1280, {640, 360}, {0, 0}},
        {1280, 720, 1280, {0, 0}, {-640, -360}},
        {2400, 1080, 1600, {2400, 1080}, {800, 360}},
        {1281, 721, 1279.0013f, {640, 360}, {0, 0}},
        {1281, 721, 1279.0013f, {641, 361}, {1 / (1281 / 1279.0013f), 1 / (1281 / 1279.0013f)}},
        {2401, 1081, 1599.2229f, {1200, 540}, {0, 0}},
        {2401, 1081, 1599.2229f, {0, 1081}, {-1200 / (2401 / 1599.2229f), 541 / (2401 / 1599.2229f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Vec2 on = geo::CursorOnCanvas(c.touch, c.w, c.h, c.canvasWidth);
        EXPECT_NEAR(on.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(on.y, c.canvas.y, 1e-3f);
        const Vec2 back = geo::ScreenOfCursor(on, c.w, c.h, c.canvasWidth);
        EXPECT_NEAR(back.x, c.touch.x, 1e-3f);
        EXPECT_NEAR(back.y, c.touch.y, 1e-3f);
    }
}

TEST(EditorGeometry, EdgeScrollMovesByTheDistancePastTheMargins) {
    struct Case {
        Vec2 touch;
        geo::Margins x, y;
        Vec2 move;
    };
    const float dt = 0.5f;
    const Case cases[] = {
        {{500, 360}, {20, 80}, {20, 80}, {0, 0}},  // in the middle
        {{64, 360}, {20, 80}, {20, 80}, {-(20 - 5) * dt, 0}},
        {{1216, 36}, {20, 80}, {20, 80}, {(95 - 80) * dt, -(20 - 5) * dt}},
        {{1216, 684}, {30, 70}, {20, 80}, {(95 - 70) * dt, (95 - 80) * dt}},
        {{320, 360}, {30, 70}, {20, 80}, {-(30 - 25) * dt, 0}},  // the box's wider margins
    };
    for (const Case& c : cases) {
        const Vec2 m = geo::EdgeScroll(c.touch, 1280, 720, c.x, c.y, dt);
        EXPECT_NEAR(m.x, c.move.x, 1e-4f) << c.touch.x << "," << c.touch.y;
        EXPECT_NEAR(m.y, c.move.y, 1e-4f) << c.touch.x << "," << c.touch.y;
    }
}

TEST(EditorGeometry, AnglesAndMapNumbers) {
    EXPECT_NEAR(geo::SignedAngle({1, 0}, {0, 1}), 90, 1e-4f);
    EXPECT_NEAR(geo::SignedAngle({0, 1}, {1, 0}), -90, 1e-4f);
    // A finger on the marker itself gives no direction, so no turn.
    EXPECT_EQ(geo::SignedAngle({0, 0}, {0, 1}), 0);
    EXPECT_EQ(geo::SignedAngle({1, 1}, {0, 0}), 0);
    struct Case {
        const char* name;
        int number;
    };
    for (const Case& c : {Case{"01", 1}, Case{"42", 42}, Case{"99", 99}, Case{"00", 0}, Case{"0", -1},
                          Case{"x", -1}, Case{"123", -1}, Case{"1a", -1}, Case{"", -1}})
        EXPECT_EQ(geo::MapNumberOf(c.name), c.number) << c.name;
}

}  // namespace

// The map editor's tools driven by touches on the real scene: drawing blocks and placing objects
// on the grid, taps that select, the interface lock, the zoom buttons, the delete tool and a
// cancelled touch.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/maps/tile_templates.h"
#include "editor_fixture.h"

namespace {

using editor_test::EditorScene;
using eng::Vec2;
using game::EditorManag;

constexpr float kEps = 1e-3f;

class EditorGestures : public EditorScene {
  protected:
    void SetUp() override {
        EditorScene::SetUp();
        // A close view on the origin, away from every panel.
        Look({0, 0}, 10);
        Frame();
    }
};

TEST_F(EditorGestures, ThePlaceToolDrawsBlocksOnTheGridAndPlacesObjects) {
    struct Case {
        const char* what;
        int kind;
        Vec2 from, to;
        int steps;  // 0: a tap
        bool kept;
        Vec2 scale, centre;
    };
    const Case cases[] = {
        {"a drag draws a block between the snapped corners",
         0,
         {0.3f, 0.2f},
         {6.4f, 4.0f},
         6,
         true,
         {5, 5},
         {2.5f, 2.5f}},
        {"a thin drag keeps a block one step high",
         0,
         {0, 0},
         {6, 0.3f},
         6,
         true,
         {7.5f, 2.5f},
         {3.75f, 1.25f}},
        {"a drag to the left mirrors the block", 3, {0, 0}, {-6.4f, 4}, 6, true, {-5, 5}, {-2.5f, 2.5f}},
        {"a tap with a block leaves nothing", 0, {1, 1}, {1, 1}, 0, false, {}, {}},
        {"a tapped object stays where the finger was",
         8,
         {1.3f, 0.7f},
         {1.3f, 0.7f},
         0,
         true,
         {1, 1},
         {1.3f, 0.7f}},
        {"a dragged object snaps to the grid", 10, {1.3f, 0.7f}, {3.6f, 1.4f}, 6, true, {1, 1}, {5, 0}},
    };
    // On screens of odd sizes too: the cursor's mapping rounds their halves down.
    struct Size {
        int w, h;
    };
    for (const Size& size : {Size{1280, 720}, Size{1281, 721}, Size{2401, 1081}})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size.w) + "x" +
                         std::to_string(size.h));
            if (eng::Screen::width() != size.w) {
                Open(size.w, size.h);
                Look({0, 0}, 10);
            }
            for (game::Tile* t : Tiles()) world->Destroy(t->gameObject());
            Frame();
            ChooseTile(c.kind);
            ASSERT_EQ(editor->OPTION, EditorManag::kPlace);
            if (c.steps == 0)
                TapWorld(c.from);
            else
                DragWorld(c.from, c.to, c.steps);
            Frame();
            const auto tiles = Tiles();
            ASSERT_EQ(tiles.size(), c.kept ? 1u : 0u);
            if (!c.kept) continue;
            const eng::Transform& t = tiles[0]->transform();
            EXPECT_EQ(tiles[0]->tileData->id, c.kind);
            EXPECT_NEAR(t.localScale().x, c.scale.x, kEps);
            EXPECT_NEAR(t.localScale().y, c.scale.y, kEps);
            EXPECT_NEAR(t.position().x, c.centre.x, kEps);
            EXPECT_NEAR(t.position().y, c.centre.y, kEps);
            // The depth is drawn when the finger lifts, so that overlapping tiles keep an order.
            EXPECT_LE(std::fabs(t.position().z), 1.0f);
        }
}

}  // namespace

// A tile's state as a tap or a tool leaves it.
struct Placed {
    Vec2 at;
    float rotation;
    Vec2 scale;
};
Placed StateOf(const eng::GameObject* o) {
    const eng::Transform& t = o->transform();
    return {{t.position().x, t.position().y}, t.rotation(), {t.localScale().x, t.localScale().y}};
}
bool Overlaid(eng::GameObject* o) {
    auto* overlay = static_cast<eng::Renderer*>(EditorManag::Overlay(o));
    return overlay && overlay->enabled();
}

TEST_F(EditorGestures, ATapTogglesTheTileItBeganOnUnlessTheViewMovedOrTheToolPlaces) {
    struct Case {
        const char* what;
        int kind;
        int tool;         // the tool of the tap (4: the place tool with a block)
        float viewShift;  // how far the view scrolls between the finger's down and up
        bool selected;
    };
    const Case cases[] = {
        {"a block, with the hand tool", 0, EditorManag::kHand, 0, true},
        {"a block, the view moved by just under the square root of 10", 0, EditorManag::kHand, 3.1f, true},
        {"a block, the view moved by more than the square root of 10", 0, EditorManag::kHand, 3.2f, false},
        {"a block, with the rotate tool", 0, EditorManag::kRotate, 0, true},
        {"a block, with the place tool", 0, EditorManag::kPlace, 0, false},
        {"the grating, on a layer of its own", 7, EditorManag::kHand, 0, true},
        {"a moving platform, whose collider is its slab's", 8, EditorManag::kHand, 0, true},
        {"the hinge", 10, EditorManag::kHand, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (game::Tile* t : Tiles()) world->Destroy(t->gameObject());
        Look({0, 0}, 10);
        Frame();
        eng::GameObject* o = c.kind < EditorManag::kFirstObject
                                 ? Draw(c.kind, {-5, -2.5f}, {5, 2.5f})
                                 : (ChooseTile(c.kind), TapWorld({0, 0}), editor->tile.get());
        ASSERT_TRUE(o);
        Frame();
        if (c.tool == EditorManag::kPlace)
            ChooseTile(0);
        else
            Tool(c.tool);
        const Vec2 at = ScreenOf({0.5f, 0});
        Down(at);
        Look({c.viewShift, 0}, 10);
        Up(ScreenOf({0.5f, 0}));
        Frame();
        EXPECT_EQ(Overlaid(o), c.selected);
        EXPECT_EQ(editor->selectTiles.size(), c.selected ? 1u : 0u);
        if (c.selected) {
            EXPECT_TRUE(editor->Median->activeSelf());
            EXPECT_NEAR(editor->Median->transform().position().x, o->transform().position().x, kEps);
        }
        if (c.tool == EditorManag::kPlace) {
            EXPECT_EQ(Tiles().size(), 1u);  // the tap left no block
        }
    }
    // A second tap takes the tile out of the selection again.
    Look({0, 0}, 10);
    Tool(EditorManag::kHand);
    for (bool expected : {false, true}) {
        TapWorld({0.5f, 0});
        Frame();
        EXPECT_EQ(editor->selectTiles.size(), expected ? 1u : 0u);
    }
    EXPECT_EQ(CountPlayed("button_select"), 6 + 2);
}

TEST_F(EditorGestures, AButtonLocksTheToolsForHalfASecondAndTheZoomButtonsReturnToTheHand) {
    ChooseTile(0);
    // The finger that goes down on the interface (the tool bar's panel) locks the map.
    Tap(UiPoint("Tools"));
    EXPECT_TRUE(editor->sele);
    DragWorld({0, 0}, {5, 5});
    Frame();
    EXPECT_TRUE(Tiles().empty());
    Wait(0.5);
    EXPECT_FALSE(editor->sele);
    DragWorld({0, 0}, {5, 5});
    Frame();
    EXPECT_EQ(Tiles().size(), 1u);

    struct Case {
        float size;
        const char* button;
        float expected;
    };
    for (const Case& c : {Case{38, "ZoomOut", 40}, Case{12, "ZoomIn", 10}, Case{25, "ZoomIn", 20}}) {
        SCOPED_TRACE(c.button + std::to_string(c.size));
        ChooseTile(0);
        editor->camSettings->orthographicSize = c.size;
        Press(c.button);
        EXPECT_FLOAT_EQ(editor->camSettings->orthographicSize, c.expected);
        EXPECT_EQ(editor->OPTION, EditorManag::kHand);
    }
    EXPECT_EQ(CountPlayed("button_zoom"), 3);
}

TEST_F(EditorGestures, TheSelectedTilesMoveTurnAndGoWithTheirTools) {
    eng::GameObject* a = Draw(0, {-10, -2.5f}, {-5, 2.5f});
    eng::GameObject* b = Draw(1, {5, -2.5f}, {10, 2.5f});
    eng::GameObject* c = Draw(6, {-2.5f, 5}, {2.5f, 7.5f});
    ASSERT_TRUE(a && b && c);
    Look({0, 0}, 20);
    Tool(EditorManag::kHand);
    for (eng::GameObject* o : {a, b}) {
        const eng::Vec3 p = o->transform().position();
        TapWorld({p.x, p.y});
    }
    ASSERT_EQ(editor->selectTiles.size(), 2u);
    EXPECT_NEAR(editor->pointMedian.x, 0, kEps);

    // The hand drags the selection by the finger's way, off the grid; a jump moves nothing.
    const Placed before = StateOf(a);
    DragWorld({0, 0}, {1.3f, 0.4f});
    EXPECT_NEAR(StateOf(a).at.x, before.at.x + 1.3f, 1e-2f);
    EXPECT_NEAR(StateOf(a).at.y, before.at.y + 0.4f, 1e-2f);
    EXPECT_NEAR(StateOf(c).at.y, 6.25f, kEps);  // not selected
    Down(ScreenOf({0, 0}));
    Move(ScreenOf({8, 0}));  // 8 units in one frame
    Up(ScreenOf({8, 0}));
    EXPECT_NEAR(StateOf(a).at.x, before.at.x + 1.3f, 1e-2f);

    // The rotate tool turns them about their middle by the angle the finger sweeps round it.
    Tool(EditorManag::kRotate);
    const Vec2 m = editor->pointMedian;
    Down(ScreenOf(m + Vec2{6, 0}));
    for (int i = 1; i <= 9; ++i) Move(ScreenOf(m + Vec2{6, 0}.Rotated(10.0f * static_cast<float>(i))));
    Up(ScreenOf(m + Vec2{0, 6}));
    EXPECT_NEAR(StateOf(a).rotation, 90, 0.5f);
    EXPECT_NEAR(StateOf(b).rotation, 90, 0.5f);
    const Vec2 offB = StateOf(b).at - m;
    EXPECT_NEAR(offB.x, 0, 0.1f);  // b went round from the right of the middle to above it
    EXPECT_GT(offB.y, 7);
    // A finger on the marker itself sweeps no angle.
    Down(ScreenOf(m));
    Move(ScreenOf(m + Vec2{3, 3}));
    Up(ScreenOf(m + Vec2{3, 3}));
    EXPECT_NEAR(StateOf(a).rotation, 90, 0.5f);

    // A cancelled touch of the hand changes nothing.
    Tool(EditorManag::kHand);
    const Placed still = StateOf(b);
    Down(ScreenOf({0, -12}));
    Cancel();
    Frame();
    EXPECT_NEAR(StateOf(b).at.x, still.at.x, kEps);
    EXPECT_NEAR(StateOf(b).at.y, still.at.y, kEps);
    EXPECT_EQ(editor->selectTiles.size(), 2u);

    // Choosing the delete tool destroys the whole selection at once and keeps the tool.
    TapWorld({0, 6.25f});
    ASSERT_EQ(editor->selectTiles.size(), 3u);
    Tool(EditorManag::kDelete);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(editor->selectTiles.empty());
    EXPECT_EQ(editor->OPTION, EditorManag::kDelete);
}

TEST_F(EditorGestures, TheBoxSelectsWhatItCoversAndTheHandPansTheView) {
    eng::GameObject* ground = Draw(0, {-10, -5}, {-5, 0});
    eng::GameObject* grating = Draw(7, {0, -5}, {5, 0});
    ChooseTile(9);
    TapWorld({8, 5});
    eng::GameObject* lift = editor->tile.get();
    Look({0, 0}, 15);
    Tool(EditorManag::kBox);
    // The box shows while the finger is down, then takes every tile it covers, whatever kind.
    Down(ScreenOf({-12, -7}));
    Move(ScreenOf({2, 2}));
    Move(ScreenOf({10, 7}));
    EXPECT_TRUE(editor->SelectZone->activeSelf());
    EXPECT_NEAR(editor->SelectZone->transform().localScale().x, 22, 0.05f);
    Up(ScreenOf({10, 7}));
    EXPECT_FALSE(editor->SelectZone->activeSelf());
    EXPECT_EQ(editor->selectTiles.size(), 3u);
    EXPECT_TRUE(Overlaid(ground) && Overlaid(grating) && Overlaid(lift));
    // A box over a selected tile takes it out; a box over nothing clears the selection.
    DragWorld({-11, -6}, {-6, -1});
    EXPECT_FALSE(Overlaid(ground));
    EXPECT_EQ(editor->selectTiles.size(), 2u);
    DragWorld({-10, 8}, {-5, 12});
    EXPECT_TRUE(editor->selectTiles.empty());
    EXPECT_EQ(CountPlayed("button_null"), 1);

    // The hand without a selection keeps the grabbed world point under the finger.
    Tool(EditorManag::kHand);
    const Vec2 view = View();
    DragWorld({0, 0}, {4, 3});
    EXPECT_NEAR(View().x, view.x - 4, 0.05f);
    EXPECT_NEAR(View().y, view.y - 3, 0.05f);
    // A box dragged to the screen's edge scrolls the view that way while the finger stays.
    Tool(EditorManag::kBox);
    const Vec2 before = View();
    const Vec2 edge{static_cast<float>(eng::Screen::width()) * 0.95f,
                    static_cast<float>(eng::Screen::height()) * 0.5f};
    Down(ScreenOf(View()));
    Move(edge);
    Wait(1);
    Up(edge);
    // 25 percent past the margin of 70 for a second on the move frame, 15 past 80 on the others.
    EXPECT_GT(View().x - before.x, 10);
    EXPECT_NEAR(View().y, before.y, kEps);
}

// The desktop's ways to the editor's tools, each against the touch gesture it stands for: the
// wheel and the zoom buttons, a right or middle drag and the hand, Delete and the delete tool,
// the number keys and the tool buttons, T and the palette button, Escape and the close buttons;
// and none of them during a test run, under the tool lock, or on the figure's keys.
#include <gtest/gtest.h>

#include <functional>

#include "editor/cam_map_edi.h"
#include "editor_fixture.h"

namespace {

using editor_test::EditorScene;
using eng::KeyCode;
using eng::Vec2;
using game::EditorManag;

class EditorDesktop : public EditorScene {
  public:
    void SetUp() override {
        EditorScene::SetUp();
        Look({0, 0}, 20);
        Frame();
    }
    float Size() const { return editor->camSettings->orthographicSize; }
    // Three blocks, selected.
    void SelectThree() {
        for (float x : {-10.0f, 0.0f, 10.0f}) Draw(0, {x - 2.5f, 5}, {x + 2.5f, 10});
        Tool(EditorManag::kBox);
        DragWorld({-14, 4}, {14, 11});
        ASSERT_EQ(editor->selectTiles.size(), 3u);
    }
};

TEST_F(EditorDesktop, TheWheelZoomsAboutThePointerAndKeepsTheTool) {
    ChooseTile(0);
    const Vec2 pointer = ScreenOf({12, -6});
    struct Case {
        float notches, size;
    };
    // A notch is half a zoom button's step; the view stays within the buttons' range.
    for (const Case& c : {Case{1, 17.5f}, Case{2, 12.5f}, Case{3, 10}, Case{-4, 20}, Case{-20, 40}}) {
        Wheel(c.notches, pointer);
        EXPECT_FLOAT_EQ(Size(), c.size) << c.notches;
        const eng::Vec3 under = editor->camSettings->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        EXPECT_NEAR(under.x, 12, 1e-3f) << c.notches;
        EXPECT_NEAR(under.y, -6, 1e-3f) << c.notches;
    }
    EXPECT_EQ(editor->OPTION, EditorManag::kPlace);
    EXPECT_TRUE(Tiles().empty());
    // The zoom buttons change the size by a whole step and return to the hand.
    Press("ZoomIn");
    EXPECT_FLOAT_EQ(Size(), 35);
    EXPECT_EQ(editor->OPTION, EditorManag::kHand);
}

TEST_F(EditorDesktop, ARightOrMiddleDragPansAsTheHandDoesWhateverTheTool) {
    Tool(EditorManag::kHand);
    const Vec2 start = View();
    DragWorld({0, 0}, {6, 4});
    const Vec2 byHand = View() - start;
    EXPECT_NEAR(byHand.x, -6, 0.05f);
    EXPECT_NEAR(byHand.y, -4, 0.05f);
    ChooseTile(0);
    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        const Vec2 before = View();
        ButtonDrag(button, ScreenOf({0, 0}), ScreenOf({6, 4}));
        const Vec2 by = View() - before;
        EXPECT_NEAR(by.x, byHand.x, 0.05f);
        EXPECT_NEAR(by.y, byHand.y, 0.05f);
    }
    EXPECT_EQ(editor->OPTION, EditorManag::kPlace);
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(EditorDesktop, KeysDoWhatTheirButtonsDo) {
    struct Case {
        const char* what;
        std::function<void(EditorDesktop&)> touch, key;
        std::function<bool(EditorDesktop&)> done;
    };
    const Case cases[] = {
        {"the rotate tool", [](EditorDesktop& t) { t.Press("ToolRotate"); },
         [](EditorDesktop& t) { t.Key(KeyCode::Alpha2); },
         [](EditorDesktop& t) { return t.editor->OPTION == EditorManag::kRotate; }},
        {"the box tool", [](EditorDesktop& t) { t.Press("ToolBox"); },
         [](EditorDesktop& t) { t.Key(KeyCode::Alpha4); },
         [](EditorDesktop& t) { return t.editor->OPTION == EditorManag::kBox; }},
        {"the hand", [](EditorDesktop& t) { t.Press("ToolHand"); },
         [](EditorDesktop& t) { t.Key(KeyCode::Alpha1); },
         [](EditorDesktop& t) { return t.editor->OPTION == EditorManag::kHand; }},
        {"the palette opens", [](EditorDesktop& t) { t.Press("TileButton"); },
         [](EditorDesktop& t) { t.Key(KeyCode::T); },
         [](EditorDesktop& t) { return t.Shown("TileList") && !t.Shown("TileButton"); }},
        {"the palette closes",
         [](EditorDesktop& t) {
             t.Press("TileButton");
             t.Press("CloseTiles");
         },
         [](EditorDesktop& t) {
             t.Press("TileButton");
             t.Key(KeyCode::Escape);
         },
         [](EditorDesktop& t) { return !t.Shown("TileList") && t.Shown("TileButton"); }},
        {"the delete screen closes",
         [](EditorDesktop& t) {
             t.Press("DeleteMapButton");
             t.Press("CancelDelete");
         },
         [](EditorDesktop& t) {
             t.Press("DeleteMapButton");
             t.Key(KeyCode::Escape);
         },
         [](EditorDesktop& t) { return !t.Shown("DeleteMapScreen"); }},
        {"the load list closes",
         [](EditorDesktop& t) {
             t.Press("LoadButton");
             t.Tap(t.ScreenOf({0, -10}));  // anywhere but the list
         },
         [](EditorDesktop& t) {
             t.Press("LoadButton");
             t.Key(KeyCode::Escape);
         },
         [](EditorDesktop& t) { return !t.editor->MapAffichage->isExpanded(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& way : {c.touch, c.key}) {
            // A known state: the hand, nothing open.
            editor->RemoveTiles();
            editor->RemoveDeleteMapScreen();
            editor->MapAffichage->Hide();
            editor->MapAffichage->gameObject()->SetActive(false);
            Press("ZoomIn");
            way(*this);
            EXPECT_TRUE(c.done(*this));
        }
    }
}

TEST_F(EditorDesktop, DeleteAndBackspaceRemoveTheSelectionAsTheDeleteToolDoes) {
    for (KeyCode k : {KeyCode::Delete, KeyCode::Backspace}) {
        SelectThree();
        Tool(EditorManag::kHand);
        Key(k);
        Frame();
        EXPECT_TRUE(Tiles().empty());
        EXPECT_TRUE(editor->selectTiles.empty());
        EXPECT_EQ(editor->OPTION, EditorManag::kHand);
    }
    SelectThree();
    Tool(EditorManag::kDelete);
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(EditorDesktop, NothingActsDuringARunUnderTheLockOrOnTheFiguresKeys) {
    const KeyCode editing[] = {KeyCode::Alpha2, KeyCode::Alpha3,    KeyCode::Alpha4, KeyCode::T,
                               KeyCode::Delete, KeyCode::Backspace, KeyCode::Escape};
    // The figure's keys choose nothing.
    SelectThree();
    Tool(EditorManag::kHand);
    for (KeyCode k : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::UpArrow, KeyCode::LeftArrow,
                      KeyCode::Keypad4, KeyCode::Keypad8, KeyCode::Keypad5})
        Key(k);
    EXPECT_EQ(editor->OPTION, EditorManag::kHand);
    EXPECT_EQ(Tiles().size(), 3u);
    EXPECT_FALSE(Shown("TileList"));

    auto untouched = [&](const char* when) {
        SCOPED_TRACE(when);
        const Vec2 view = View();
        const float size = Size();
        const int option = editor->OPTION;
        for (KeyCode k : editing) Key(k);
        Wheel(3, ScreenOf({0, 0}));
        ButtonDrag(1, ScreenOf({0, 0}), ScreenOf({5, 5}), 3);
        EXPECT_EQ(editor->OPTION, option);
        EXPECT_EQ(Tiles().size(), 3u);
        EXPECT_FALSE(Shown("TileList"));
        EXPECT_NEAR((View() - view).Length(), 0, 1e-3f);
        EXPECT_FLOAT_EQ(Size(), size);
    };
    // Right after a button, within its half second.
    Tap(UiPoint("Tools"));
    untouched("under the lock");
    Wait(0.6);
    // During a run (the view then follows the figure by itself: it is pinned for the check).
    editor->testing();
    editor->camEdit->SetEnabled(false);
    untouched("during a run");
}

}  // namespace

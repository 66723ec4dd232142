// Widgets from synthetic pointer events, easing curves and tweens.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace {

using namespace eng;

// A menu component whose methods buttons call by name.
class Menu : public Behaviour<Menu> {
  public:
    int plays = 0;
    void Play() { ++plays; }
    bool CallMethod(std::string_view m) override { return Dispatch(this, m, {{"Play", &Menu::Play}}); }
};

class Widgets : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        world_.AddSystem<UiSystem>();
        world_.AddSystem<RenderSystem>(std::make_unique<NullRenderDevice>(1280, 720));
        canvas_ = ui::CreateCanvas(world_, "Canvas");
    }
    void TearDown() override { Input::Reset(); }
    void Step(std::function<void()> events = [] {}) {
        Input::BeginFrame();
        events();
        world_.RunFixedFrames(1);
    }
    static Vec2 At(GameObject* o, Vec2 local = {0, 0}) {
        return o->GetComponent<RectTransform>()->LocalToScreen(local);
    }
    void Tap(Vec2 p) {
        Step([&] { Input::FingerDown(1, p); });
        Step([&] { Input::FingerUp(1, p); });
    }
    World world_;
    GameObject* canvas_ = nullptr;
};

TEST_F(Widgets, ButtonCallsItsMethodByNameAfterTheDelay) {
    auto* menu = world_.CreateObject("MenuManager")->AddComponent<Menu>();
    auto* b = ui::CreateButton(canvas_, "Play", "PLAY", {200, 80});
    b->GetComponent<Button>()->AddCall(menu, "Play", 0.1f);
    Step();
    Vec2 c = At(b);
    Step([&] { Input::FingerDown(1, c); });
    EXPECT_TRUE(b->GetComponent<Button>()->pressed());
    Step([&] { Input::FingerUp(1, c); });
    EXPECT_EQ(menu->plays, 0);  // delayed
    world_.RunFixedFrames(6);
    EXPECT_EQ(menu->plays, 1);

    struct Case {
        const char* what;
        std::function<void()> gesture;
        int plays;
    };
    const Case cases[] = {
        {"released outside",
         [&] {
             Step([&] { Input::FingerDown(1, c); });
             Step([&] { Input::FingerUp(1, c + Vec2{300, 0}); });
         },
         1},
        {"cancelled",
         [&] {
             Step([&] { Input::FingerDown(1, c); });
             Step([&] { Input::FingerCancel(1); });
         },
         1},
        {"pressed off, released on",
         [&] {
             Step([&] { Input::FingerDown(1, c + Vec2{300, 0}); });
             Step([&] { Input::FingerUp(1, c); });
         },
         1},
        {"not interactable",
         [&] {
             b->GetComponent<Button>()->interactable = false;
             Tap(c);
             b->GetComponent<Button>()->interactable = true;
         },
         1},
        {"a hidden button",
         [&] {
             b->SetActive(false);
             Tap(c);
             b->SetActive(true);
         },
         1},
        {"tapped again", [&] { Tap(c); }, 2},
        // A quick click or a touchpad tap: down and up arrive between the same two frames.
        {"a finger down and up within one frame",
         [&] {
             Step([&] {
                 Input::FingerDown(1, c);
                 Input::FingerUp(1, c);
             });
             Step();
         },
         3},
        {"a mouse click within one frame",
         [&] {
             Step([&] {
                 Input::MouseButton(0, true, c);
                 Input::MouseButton(0, false, c);
             });
             Step();
         },
         4},
    };
    for (auto& k : cases) {
        k.gesture();
        world_.RunFixedFrames(6);
        EXPECT_EQ(menu->plays, k.plays) << k.what;
    }
}

TEST_F(Widgets, TopmostObjectTakesThePointer) {
    int under = 0, over = 0;
    auto* a = ui::CreateButton(canvas_, "Under", "A", {200, 80});
    auto* b = ui::CreateButton(canvas_, "Over", "B", {200, 80});  // drawn later: on top
    a->GetComponent<Button>()->listeners.push_back([&] { ++under; });
    b->GetComponent<Button>()->listeners.push_back([&] { ++over; });
    Step();
    Tap(At(b));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // A popup shrunk to nothing (closed by scaling away) keeps its screen-wide cover, but covers
    // no point any more: the tap reaches the button under it.
    auto* popup = ui::CreatePanel(canvas_, "Popup", {300, 200});
    auto* cover = ui::CreatePanel(popup, "Cover", {0, 0});
    auto* rt = cover->GetComponent<RectTransform>();
    rt->anchorMin = {-10, -10};
    rt->anchorMax = {10, 10};
    Step();
    Tap(At(b));
    EXPECT_EQ(over, 1) << "the open popup's cover takes the tap";
    popup->transform().SetLocalScale({0, 0, 0});
    Step();
    Tap(At(b));
    EXPECT_EQ(over, 2);
    EXPECT_EQ(under, 0);
}

TEST_F(Widgets, SliderFollowsTheFinger) {
    auto* o = ui::CreateSlider(canvas_, "Music", {440, 40});
    auto* s = o->GetComponent<Slider>();
    std::vector<float> heard;
    s->onValueChanged.push_back([&](float v) { heard.push_back(v); });
    Step();
    // The knob's travel is the width minus a knob radius at each end: 400 units.
    Vec2 start = At(o, {-200, 0});
    Step([&] { Input::FingerDown(1, start + Vec2{100, 0}); });
    EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
    Step([&] { Input::FingerMove(1, start + Vec2{300, 0}); });
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
    Step([&] { Input::FingerMove(1, start + Vec2{900, 0}); });
    EXPECT_FLOAT_EQ(s->value(), 1);
    Step([&] { Input::FingerUp(1, start); });
    EXPECT_EQ(heard.size(), 3u);
    s->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard.size(), 3u);
    s->wholeNumbers = true;
    s->maxValue = 4;
    s->SetValue(2.6f);
    EXPECT_FLOAT_EQ(s->value(), 3);
}

TEST_F(Widgets, DropdownOpensPicksAndCloses) {
    auto* o = ui::CreateDropdown(canvas_, "Kind", {"None", "Human", "Bot 1", "Bot 2"}, {300, 60});
    auto* d = o->GetComponent<Dropdown>();
    std::vector<int> picked;
    d->onValueChanged.push_back([&](int v) { picked.push_back(v); });
    Step();
    Vec2 box = At(o);
    Tap(box);
    ASSERT_TRUE(d->isExpanded());
    // The list opens below the box, one box height per item.
    Tap(box - Vec2{0, 60 * 3});
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText(), "Bot 1");
    Tap(box);
    Tap(box + Vec2{500, 0});  // outside: closes without a change
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(picked, std::vector<int>{2});
    d->Show();
    o->SetActive(false);
    EXPECT_FALSE(d->isExpanded());
}

TEST_F(Widgets, ALongDropdownListScrollsByDragAndWheelAndPicksWhatItShows) {
    std::vector<std::string> maps;
    for (int i = 1; i <= 40; ++i) maps.push_back("map " + std::to_string(i));
    auto* o = ui::CreateDropdown(canvas_, "Maps", maps, {300, 60});
    auto* d = o->GetComponent<Dropdown>();
    d->maxVisibleItems = 5;
    std::vector<int> picked;
    d->onValueChanged.push_back([&](int v) { picked.push_back(v); });
    d->SetValueWithoutNotify(20);
    Step();
    const Vec2 box = At(o);
    const Vec2 firstRow = box - Vec2{0, 60};  // the list opens below the box
    Tap(box);
    ASSERT_TRUE(d->isExpanded());
    EXPECT_EQ(d->visibleItemCount(), 5);
    EXPECT_EQ(d->firstVisibleItem(), 16);  // the chosen item shows, at the bottom of the window

    // The wheel: a notch up shows earlier items, and the list stops at its ends.
    Step([] { Input::MouseWheel({0, 3}); });
    EXPECT_EQ(d->firstVisibleItem(), 13);
    Step([] { Input::MouseWheel({0, -100}); });
    EXPECT_EQ(d->firstVisibleItem(), 35);
    // A drag along the list scrolls it by the rows it covers and picks nothing.
    Step([&] { Input::FingerDown(1, firstRow); });
    Step([&] { Input::FingerMove(1, firstRow - Vec2{0, 60 * 3}); });
    EXPECT_EQ(d->firstVisibleItem(), 32);
    Step([&] { Input::FingerUp(1, firstRow - Vec2{0, 60 * 3}); });
    EXPECT_TRUE(d->isExpanded());
    EXPECT_TRUE(picked.empty());
    // A tap picks the item under it, among those shown.
    Tap(firstRow - Vec2{0, 60});
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 33);
    EXPECT_EQ(picked, std::vector<int>{33});

    // Picking the chosen item again tells the listeners only when the list asks for it.
    for (bool notify : {false, true}) {
        d->notifyUnchangedPick = notify;
        picked.clear();
        Tap(box);
        Tap(firstRow + Vec2{0, -60.0f * static_cast<float>(d->value() - d->firstVisibleItem())});
        EXPECT_EQ(d->value(), 33);
        EXPECT_EQ(picked.size(), notify ? 1u : 0u) << notify;
    }
}

TEST_F(Widgets, ScrollViewDragsAndScrollBar) {
    GameObject* content = nullptr;
    auto* view = ui::CreateScrollView(canvas_, "Weapons", {400, 300}, 3, {100, 100}, &content);
    auto* sr = view->GetComponent<ScrollRect>();
    int clicks = 0;
    for (int i = 0; i < 12; ++i) {
        auto* cell = ui::CreateButton(content, "Cell", std::to_string(i), {100, 100});
        cell->GetComponent<Button>()->listeners.push_back([&] { ++clicks; });
    }
    Step();
    // 4 rows of 100 with 10 spacing and 10 padding: 450 high in a 300 viewport.
    EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->size().y, 450);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);
    auto* bar = sr->verticalScrollbar.get();
    EXPECT_NEAR(bar->size, 300.0f / 450.0f, 1e-4f);

    // Dragging up on a cell scrolls and the cell gets no click.
    Vec2 p = At(view);
    Step([&] { Input::FingerDown(1, p); });
    Step([&] { Input::FingerMove(1, p + Vec2{0, 75}); });
    Step([&] { Input::FingerUp(1, p + Vec2{0, 75}); });
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    // Dragging far stops at the end.
    Step([&] { Input::FingerDown(1, p); });
    Step([&] { Input::FingerMove(1, p + Vec2{0, 1000}); });
    Step([&] { Input::FingerUp(1, p); });
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0);
    // The scroll bar drives the view.
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);
    sr->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
    // A tap without a drag is a click; cells outside the viewport are clipped away.
    sr->SetVerticalNormalizedPosition(1);
    Step();
    Tap(At(view, {-150, 140}));
    EXPECT_EQ(clicks, 1);
    Tap(At(view, {-150, -170}));  // below the viewport, where the last row hangs
    EXPECT_EQ(clicks, 1);
}

TEST(Easing, CurvesAtStartMiddleEnd) {
    struct Case {
        Ease ease;
        float mid;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},        {Ease::EaseOut, 0.75f},      {Ease::OutBack, 1.0876975f},
        {Ease::OutCubic, 0.875f},    {Ease::OutCirc, 0.8660254f}, {Ease::InCubic, 0.125f},
        {Ease::InBack, -0.0876975f},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-5f) << static_cast<int>(c.ease);
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-5f) << static_cast<int>(c.ease);
    }
}

TEST(Tweens, ScaleMoveCompleteAndTimeScale) {
    World w;
    w.AddSystem<UiSystem>();
    auto* panel = w.CreateObject("Panel");
    panel->transform().SetLocalScale({0, 0, 0});
    auto* side = w.CreateObject("Side");
    side->transform().SetLocalPosition({252.35f, 10, 0});
    int done = 0;
    Tween::Scale(panel, {1, 1, 1}, 0.62f).SetEase(Ease::EaseOut).OnComplete([&] { ++done; });
    Tween::MoveLocalX(side, 88.2f, 0.16f);
    w.RunFixedFrames(8);  // 0.16 s
    EXPECT_NEAR(side->transform().localPosition().x, 88.2f, 1e-3f);
    EXPECT_FLOAT_EQ(side->transform().localPosition().y, 10);
    float t = 0.16f / 0.62f;
    EXPECT_NEAR(panel->transform().localScale().x, 1 - (1 - t) * (1 - t), 1e-3f);
    EXPECT_EQ(done, 0);
    w.RunFixedFrames(23);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::runningCount(), 0);

    // At time scale 0 a scaled tween waits; an unscaled one runs (menus over a paused game).
    w.clock.timeScale = 0;
    Tween::Scale(panel, {0, 0, 0}, 0.4f).SetEase(Ease::InBack);
    Tween::MoveLocalX(side, 0, 0.2f).SetUnscaledTime();
    for (int i = 0; i < 20; ++i) w.Frame(0.02);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(side->transform().localPosition().x, 0);
    // A destroyed object ends its tweens quietly.
    w.Destroy(panel);
    w.clock.timeScale = 1;
    w.RunFixedFrames(2);
    EXPECT_EQ(Tween::runningCount(), 0);
}

}  // namespace

/*
 * Builds interface objects by creating a node under a parent, adding the components that draw it
 * or react to pointers, and filling in sizes and style colours. All but the canvas go through
 * Node, which puts the object on the interface layer and gives it a RectTransform of the asked
 * size. Nothing is positioned on screen here: the anchors, pivots and offsets set below become
 * rectangles when UiSystem next runs its layout.
 */
#include "platform/ui/ui_factory.h"

#include "platform/core/world.h"
#include "platform/render/style.h"

namespace eng::ui {

namespace {
// The parent must not be null, since its world creates the object.
GameObject* Node(GameObject* parent, std::string name, Vec2 size) {
    GameObject* o = parent->world().CreateObject(std::move(name), parent);
    o->SetLayer(5);  // "UI"
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    return o;
}
}  // namespace

// No size is set on the RectTransform: for a root canvas, UiSystem::Layout writes a rectangle
// covering the whole screen.
GameObject* CreateCanvas(World& world, std::string name, int sortingOrder) {
    GameObject* o = world.CreateObject(std::move(name));
    o->SetLayer(5);
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
}

GameObject* CreatePanel(GameObject* parent, std::string name, Vec2 size) {
    GameObject* o = Node(parent, std::move(name), size);
    auto* img = o->AddComponent<Image>();
    img->shape = ImageShape::Rounded;
    img->cornerRadius = style::kCorner * 1.5f;
    img->color = style::kPanel;
    img->border = 3;
    img->borderColor = style::kPanelBorder;
    return o;
}

GameObject* CreateText(GameObject* parent, std::string name, std::string text, float fontSize, Vec2 size) {
    GameObject* o = Node(parent, std::move(name), size);
    auto* t = o->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->color = style::kText;
    return o;
}

// Corner radius and label size are both capped at half the height, so a low button keeps its shape
// and its text fits: at height 30 neither exceeds 15.
GameObject* CreateButton(GameObject* parent, std::string name, std::string label, Vec2 size) {
    GameObject* o = Node(parent, std::move(name), size);
    auto* img = o->AddComponent<Image>();
    img->shape = ImageShape::Rounded;
    img->cornerRadius = std::min(style::kCorner, size.y * 0.5f);
    img->color = style::kButton;
    img->border = 3;
    img->borderColor = style::kOutline;
    o->AddComponent<Button>();
    GameObject* t = CreateText(o, "Text", std::move(label), std::min(style::kBodySize, size.y * 0.5f), size);
    t->GetComponent<RectTransform>()->Stretch();
    t->GetComponent<Text>()->bold = true;
    return o;
}

GameObject* CreateSlider(GameObject* parent, std::string name, Vec2 size) {
    GameObject* o = Node(parent, std::move(name), size);
    auto* s = o->AddComponent<Slider>();
    s->fillColor = style::kAccent;
    s->trackColor = style::kTrack;
    s->color = style::kText;
    return o;
}

// The font is 45% of the height up to 26: a height of 40 gives 18, and from about 58 upwards it
// stays at 26.
GameObject* CreateDropdown(GameObject* parent, std::string name, std::vector<std::string> options,
                           Vec2 size) {
    GameObject* o = Node(parent, std::move(name), size);
    auto* d = o->AddComponent<Dropdown>();
    d->color = style::kButton;
    d->options = std::move(options);
    d->fontSize = std::min(26.0f, size.y * 0.45f);
    return o;
}

GameObject* CreateScrollView(GameObject* parent, std::string name, Vec2 size, int columns, Vec2 cellSize,
                             GameObject** contentOut) {
    GameObject* view = Node(parent, std::move(name), size);
    auto* sr = view->AddComponent<ScrollRect>();
    sr->color = style::kTrack.WithAlpha(0.6f);
    GameObject* content = Node(view, "Content", {-24, 0});
    auto* crt = content->GetComponent<RectTransform>();
    // Hangs the content from the view's top edge, spanning its width less 24. In a view 300 wide
    // the content is 276 wide and, shifted by -12, runs from 0 to 276, leaving the right-hand
    // strip to the scroll bar.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {-24, 0};
    crt->SetAnchoredPosition({-12, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->columns = columns;
    grid->cellSize = cellSize;
    GameObject* bar = Node(view, "Scrollbar Vertical", {16, -12});
    // Pins the bar to the right edge at full height less 12, which leaves 6 free above and below.
    // In the same 300 wide view it covers 280 to 296.
    auto* brt = bar->GetComponent<RectTransform>();
    brt->anchorMin = {1, 0};
    brt->anchorMax = {1, 1};
    brt->pivot = {1, 0.5f};
    brt->SetAnchoredPosition({-4, 0});
    auto* sb = bar->AddComponent<Scrollbar>();
    sb->color = Color::White();
    sr->content = Ref<RectTransform>(crt);
    sr->verticalScrollbar = Ref<Scrollbar>(sb);
    // Callers that don't need the content object may pass null.
    if (contentOut) *contentOut = content;
    return view;
}

GameObject* CreateJoystick(GameObject* parent, std::string name, StickSide side, float diameter) {
    GameObject* o = Node(parent, std::move(name), {diameter, diameter});
    auto* rt = o->GetComponent<RectTransform>();
    bool left = side == StickSide::Left;
    rt->SetAnchor({left ? 0.0f : 1.0f, 0});
    // Mirrors the offset for the right-hand stick, measuring from the bottom corner on its side. A
    // diameter of 200 puts the left stick at (160, 150) and the right one at (-160, 150).
    rt->SetAnchoredPosition({(left ? 1 : -1) * (diameter * 0.5f + 60), diameter * 0.5f + 50});
    auto* j = o->AddComponent<VirtualJoystick>();
    j->side = side;
    j->baseColor = Color::White().WithAlpha(style::kStickAlpha);
    return o;
}

}  // namespace eng::ui

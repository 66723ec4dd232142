/*
 * Creates each widget through the engine's UI factory, then sets fields on the components the
 * factory gave it and hands back the object, or the component a caller may want to change later.
 * Position is an offset from the anchor, with y growing upwards; callers that need another anchor
 * pass the result through Place. StickFigure is the one composite: a Group holding five Limb bars
 * and a Circle, with its proportions written as fractions of the height so that it scales as a
 * whole.
 */
#include "frontend/menu/menu_widgets.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/render/style.h"
#include "platform/ui/ui_factory.h"

namespace game::menu_ui {

namespace style = eng::style;
using eng::Color;
using eng::Vec2;

eng::RectTransform* Rect(eng::GameObject* o) {
    return o->GetComponent<eng::RectTransform>();
}

// Moving the pivot to the anchor makes the offset a distance between matching points, whatever the
// object's size: anchor {1, 1} with offset {-10, -10} leaves a gap of 10 at the top and right
// edges.
eng::GameObject* Place(eng::GameObject* o, Vec2 anchor, Vec2 offset) {
    auto* rt = Rect(o);
    rt->SetAnchor(anchor);
    rt->pivot = anchor;
    rt->SetAnchoredPosition(offset);
    return o;
}

eng::GameObject* Panel(eng::GameObject* parent, const std::string& name, Vec2 size, Color color) {
    auto* p = eng::ui::CreatePanel(parent, name, size);
    p->GetComponent<eng::Image>()->color = color;
    return p;
}

eng::GameObject* Group(eng::GameObject* parent, const std::string& name, Vec2 size) {
    auto* g = eng::ui::CreatePanel(parent, name, size);
    auto* img = g->GetComponent<eng::Image>();
    img->color = Color::Clear();
    img->border = 0;
    img->raycastTarget = false;
    return g;
}

// The size passed to the factory is zero because Stretch makes the parent's rectangle decide it.
// The plain rectangle without a border lets the colour run into the corners.
eng::GameObject* Stretched(eng::GameObject* parent, const std::string& name, Color color, bool blocksTaps) {
    auto* o = eng::ui::CreatePanel(parent, name, {0, 0});
    Rect(o)->Stretch();
    auto* img = o->GetComponent<eng::Image>();
    img->shape = eng::ImageShape::Rect;
    img->border = 0;
    img->color = color;
    img->raycastTarget = blocksTaps;
    return o;
}

eng::Text* Label(eng::GameObject* parent, const std::string& name, const std::string& text, float size,
                 Vec2 at, Color color, bool bold, Vec2 box) {
    // The width is estimated from the byte count, so "PLAY" at size 20 gets 4 * 20 * 0.75 + 40 =
    // 100 by 30. Letters that take several bytes widen the box. Just box.x is tested: a box
    // without a width loses its height as well.
    if (box.x <= 0) box = {static_cast<float>(text.size()) * size * 0.75f + 40, size * 1.5f};
    auto* o = eng::ui::CreateText(parent, name, text, size, box);
    Rect(o)->SetAnchoredPosition(at);
    auto* t = o->GetComponent<eng::Text>();
    t->color = color;
    t->bold = bold;
    return t;
}

eng::GameObject* Button(eng::GameObject* parent, const std::string& name, const std::string& label, Vec2 size,
                        Color color, eng::Component* target, const char* method, float fontSize) {
    auto* b = eng::ui::CreateButton(parent, name, label, size);
    b->GetComponent<eng::Image>()->color = color;
    // Zero keeps the font size the factory chose. The label is looked up as the child named
    // "Text", and the step is skipped if there is none.
    if (fontSize > 0)
        if (auto* t = b->transform().Find("Text"))
            t->gameObject()->GetComponent<eng::Text>()->fontSize = fontSize;
    // Without both a target and a method the button is still built, but no call is bound here.
    if (target && method) b->GetComponent<eng::Button>()->AddCall(target, method, kButtonDelay);
    return b;
}

eng::Image* Circle(eng::GameObject* parent, const std::string& name, float diameter, Vec2 at, Color color,
                   float border) {
    auto* o = eng::ui::CreatePanel(parent, name, {diameter, diameter});
    Rect(o)->SetAnchoredPosition(at);
    auto* img = o->GetComponent<eng::Image>();
    img->shape = eng::ImageShape::Circle;
    img->color = color;
    img->border = border;
    img->borderColor = style::kOutline;
    img->raycastTarget = false;
    return img;
}

namespace {
// A limb: a rounded bar from a to b, thick units wide.
void Limb(eng::GameObject* parent, Vec2 a, Vec2 b, float thick, Color color) {
    const Vec2 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // The bar is longer than the distance by one thickness because its ends are half circles:
    // their centres then fall on a and b. From {0, 0} to {30, 40} at thickness 10, the length is
    // 50, the bar 60 wide, its centre {15, 20} and its turn about 53 degrees.
    auto* o = eng::ui::CreatePanel(parent, "Limb", {len + thick, thick});
    Rect(o)->SetAnchoredPosition((a + b) * 0.5f);
    // Converts radians to the degrees the transform takes. Equal end points give angle 0 and a
    // round dot.
    o->transform().SetLocalRotation(std::atan2(d.y, d.x) * 57.29578f);
    auto* img = o->GetComponent<eng::Image>();
    img->color = color;
    img->cornerRadius = thick * 0.5f;
    img->border = thick * 0.22f;
    img->borderColor = style::kOutline;
    img->raycastTarget = false;
}
}  // namespace

eng::GameObject* StickFigure(eng::GameObject* parent, const std::string& name, Vec2 at, float h, Color color,
                             float pose, float thickness) {
    auto* g = Group(parent, name, {h * 0.8f, h});
    // The group is centred half a height above the given point, so the feet, at -h/2 inside it,
    // land on that point.
    Rect(g)->SetAnchoredPosition({at.x, at.y + h * 0.5f});
    const float t = h * style::kLimbThickness * thickness;
    const Vec2 feet{0, -h * 0.5f}, hip{0, -h * 0.08f}, neck{0, h * 0.22f};
    // The pose spreads the feet and lifts the hands together. For h = 100, pose 0 puts the feet 18
    // to each side and the hands at y 2; pose 1 gives 28 and 24.
    const float swing = h * (0.18f + 0.1f * pose);
    Limb(g, hip, {feet.x - swing, feet.y}, t, color);
    Limb(g, hip, {feet.x + swing, feet.y}, t, color);
    Limb(g, hip, neck, t * 1.1f, color);
    Limb(g, {0, h * 0.16f}, {-h * 0.26f, h * (0.02f + 0.22f * pose)}, t, color);
    Limb(g, {0, h * 0.16f}, {h * 0.26f, h * (0.02f + 0.22f * pose)}, t, color);
    // The head gains half of what the limbs gain over normal thickness, so thickness 1 adds
    // nothing. Its centre sits half a diameter above the neck, which makes the rim touch the neck.
    const float head = h * style::kHeadDiameter + (thickness - 1) * t * 0.5f;
    Circle(g, "Head", head, {0, neck.y + head * 0.5f}, color, head * 0.1f);
    return g;
}

eng::GameObject* TapTarget(eng::GameObject* parent, const std::string& name, Vec2 size, Color color) {
    auto* o = eng::ui::CreatePanel(parent, name, size);
    auto* img = o->GetComponent<eng::Image>();
    img->color = color;
    // The radius stops at half the height, so a target 20 high is rounded by 10 at most.
    img->cornerRadius = std::min(style::kCorner, size.y * 0.5f);
    img->border = 3;
    img->borderColor = style::kOutline;
    return o;
}

}  // namespace game::menu_ui

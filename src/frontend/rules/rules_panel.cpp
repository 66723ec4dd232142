/*
 * Builds the rules panel as a tree of UI objects and connects it to the ParamManager that runs it.
 * Shape and Label make single widgets, Row and IconSlot place them, and SwitchRow and SliderLine
 * assemble whole rows and return the pointers that matter. BuildRulesPanel copies those pointers
 * into ParamManager's public fields, so the two have to change together. No rule value is read or
 * written here, and the state and value texts start empty.
 */
#include "frontend/rules/rules_panel.h"

#include <string>

#include "frontend/rules/param_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/style.h"
#include "platform/ui/ui_factory.h"

namespace game {

namespace {

namespace style = eng::style;
using eng::Color;
using eng::GameObject;
using eng::ImageShape;
using eng::Vec2;

constexpr Color kOnColor = style::kTeam[2];
constexpr Color kOffColor = style::kTeam[1];
// Also paints the hole of the slider gauges, which passes for an opening only because it matches
// the row behind it.
constexpr Color kRow = Color::Rgb8(48, 54, 76, 255);

eng::RectTransform* Rt(GameObject* o) {
    return o->GetComponent<eng::RectTransform>();
}

// A flat shape with the style's dark outline; not a touch target unless asked.
GameObject* Shape(GameObject* parent, std::string name, Vec2 size, Vec2 at, Color color, ImageShape shape,
                  bool target = false) {
    GameObject* o = eng::ui::CreatePanel(parent, std::move(name), size);
    auto* img = o->GetComponent<eng::Image>();
    img->shape = shape;
    img->color = color;
    img->border = 3;
    img->borderColor = style::kOutline;
    // Capped at half the height so that low shapes end up as pills: a shape 10 high gets a radius
    // of 5 at most.
    img->cornerRadius = std::min(style::kCorner, size.y * 0.5f);
    // Only the switch rows ask for this. The shapes on top of a row stay out of hit tests and so
    // do not hide it from a touch.
    img->raycastTarget = target;
    Rt(o)->SetAnchoredPosition(at);
    return o;
}

eng::Text* Label(GameObject* parent, std::string name, std::string text, float size, Vec2 box, Vec2 at,
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter, bool bold = false) {
    GameObject* o = eng::ui::CreateText(parent, std::move(name), std::move(text), size, box);
    Rt(o)->SetAnchoredPosition(at);
    auto* t = o->GetComponent<eng::Text>();
    t->alignment = align;
    t->bold = bold;
    return t;
}

// A row of a column: stretched across the column (anchors x0..x1), at height y from the
// panel's centre.
GameObject* Row(GameObject* panel, std::string name, float x0, float x1, float y, float height, bool target) {
    GameObject* row = Shape(panel, std::move(name), {0, height}, {0, y}, kRow, ImageShape::Rounded, target);
    auto* rt = Rt(row);
    rt->anchorMin = {x0, 0.5f};
    rt->anchorMax = {x1, 0.5f};
    // With the two anchors apart, the x here is added to the span between them, so 0 makes the row
    // exactly as wide as its column.
    rt->sizeDelta = {0, height};
    row->GetComponent<eng::Image>()->borderColor = style::kPanelBorder;
    return row;
}

// An icon box pinned to the left end of a row.
GameObject* IconSlot(GameObject* row, std::string name) {
    GameObject* slot = Shape(row, std::move(name), {72, 72}, {48, 0}, style::kTrack, ImageShape::Rounded);
    Rt(slot)->SetAnchor({0, 0.5f});
    return slot;
}

// Plain pointers into the panel's tree. The order of marks is that of the ON_OFF arrays in
// ParamManager: 0 for on, 1 for off.
struct Switch {
    eng::Text* title;
    eng::Text* state;
    GameObject* marks[2];
    GameObject* icon;
};

// One switch row: its hit area (the row, named for the switch), an icon box, the title and the
// ON / OFF pill at the right end.
Switch SwitchRow(GameObject* panel, const char* hitName, float x0, float x1, float y) {
    Switch s{};
    // hitName has to be one that ParamManager::Toggle knows, since the touched switch is told
    // apart by that name.
    GameObject* row = Row(panel, hitName, x0, x1, y, 96, true);
    s.icon = IconSlot(row, "Icon");
    s.title =
        Label(row, "Title", "", style::kBodySize - 2, {280, 50}, {96, 0}, eng::TextAnchor::MiddleLeft, true);
    Rt(s.title->gameObject())->SetAnchor({0, 0.5f});
    // Pivoting on the left edge makes 96 the start of the text, 12 past the icon box, which covers
    // 12 to 84.
    Rt(s.title->gameObject())->pivot = {0, 0.5f};
    for (int i = 0; i < 2; ++i) {
        // Both pills share one spot, from 118 to 14 short of the right end, and both are left
        // active here; ParamManager gets the pair to show the one that applies.
        s.marks[i] = Shape(row, i == 0 ? "On" : "Off", {104, 52}, {-66, 0}, i == 0 ? kOnColor : kOffColor,
                           ImageShape::Rounded);
        Rt(s.marks[i])->SetAnchor({1, 0.5f});
        s.marks[i]->GetComponent<eng::Image>()->cornerRadius = 26;
    }
    // Created after the pills so that it draws over them. It repeats their size and place, so move
    // them together.
    s.state = Label(row, "State", "", style::kBodySize - 2, {104, 52}, {-66, 0},
                    eng::TextAnchor::MiddleCenter, true);
    Rt(s.state->gameObject())->SetAnchor({1, 0.5f});
    return s;
}

struct SliderRow {
    eng::Slider* slider;
    eng::Image* gauge;
    eng::Text* texts[2];
};

// One slider row: a round gauge with the value at the left, the title, the slider and the
// value again at the slider's end.
SliderRow SliderLine(GameObject* panel, const char* name, const char* title, float x0, float x1, float y) {
    SliderRow r{};
    GameObject* row = Row(panel, name, x0, x1, y, 124, false);
    GameObject* dial = Shape(row, "Gauge", {100, 100}, {62, 0}, style::kTrack, ImageShape::Circle);
    Rt(dial)->SetAnchor({0, 0.5f});
    // From back to front the gauge is track, fill, hole and value, and it depends on this order of
    // creation. The hole is 70 wide on a disc of 100, which leaves a ring of 15.
    GameObject* fill = Shape(dial, "Fill", {100, 100}, {0, 0}, style::kAccent, ImageShape::Circle);
    auto* img = fill->GetComponent<eng::Image>();
    img->filled = true;
    img->fillMethod = eng::FillMethod::Radial;
    img->border = 0;
    r.gauge = img;
    Shape(dial, "Hole", {70, 70}, {0, 0}, kRow, ImageShape::Circle);
    r.texts[0] = Label(dial, "Value", "", style::kSmallSize + 2, {70, 40}, {0, 0},
                       eng::TextAnchor::MiddleCenter, true);

    eng::Text* t =
        Label(row, "Title", title, style::kBodySize, {300, 40}, {128, 26}, eng::TextAnchor::MiddleLeft, true);
    Rt(t->gameObject())->SetAnchor({0, 0.5f});
    Rt(t->gameObject())->pivot = {0, 0.5f};

    GameObject* s = eng::ui::CreateSlider(row, "Slider", {0, 44});
    auto* srt = Rt(s);
    srt->anchorMin = {0, 0.5f};
    srt->anchorMax = {1, 0.5f};
    // The slider keeps 128 free on the left for the gauge and 110 on the right for the value, 238
    // in all. As the gaps differ, its centre moves by half the difference, 9. In a row 600 wide it
    // runs from 128 to 490.
    srt->sizeDelta = {-238, 44};
    srt->SetAnchoredPosition({(128.0f - 110.0f) * 0.5f, -24});
    r.slider = s->GetComponent<eng::Slider>();

    r.texts[1] =
        Label(row, "Value", "", style::kBodySize, {90, 40}, {-56, -24}, eng::TextAnchor::MiddleCenter, true);
    Rt(r.texts[1]->gameObject())->SetAnchor({1, 0.5f});
    r.texts[1]->color = style::kAccent;
    return r;
}

// Icons, drawn from shapes. Each switch's pair sits in the same icon box.
GameObject* Group(GameObject* parent, std::string name) {
    // This object comes from the world and not from the UI factory, so it gets its layer and
    // RectTransform by hand. One parent lets a whole icon be switched at once.
    GameObject* g = parent->world().CreateObject(std::move(name), parent);
    g->SetLayer(parent->layer());
    g->AddComponent<eng::RectTransform>()->sizeDelta = {72, 72};
    return g;
}

void GravityIcon(GameObject* slot) {
    Shape(slot, "Ball", {26, 26}, {0, 10}, style::kTeam[0], ImageShape::Circle);
    Shape(slot, "Arrow", {8, 18}, {0, -10}, style::kText, ImageShape::Rect);
    Shape(slot, "Ground", {54, 10}, {0, -26}, style::kGroundTop, ImageShape::Rounded);
}

GameObject* KoIcon(GameObject* slot, bool instant) {
    GameObject* g = Group(slot, instant ? "KoOn" : "KoOff");
    if (instant) {
        Shape(g, "Star", {50, 50}, {0, 0}, kOffColor, ImageShape::Circle);
        Label(g, "Mark", "K.O", style::kSmallSize, {60, 30}, {0, 0}, eng::TextAnchor::MiddleCenter, true);
    } else {
        // Hazards only hurt: a health bar, partly empty.
        Shape(g, "Track", {54, 18}, {0, 0}, style::kTrack, ImageShape::Rounded);
        Shape(g, "Health", {32, 12}, {-10, 0}, kOnColor, ImageShape::Rounded);
    }
    return g;
}

GameObject* ShieldIcon(GameObject* slot, std::string name, bool lit) {
    GameObject* g = Group(slot, std::move(name));
    GameObject* ring = Shape(g, "Bubble", {56, 56}, {0, 0},
                             lit ? style::kTeamLight[0].WithAlpha(0.55f) : style::kTrack, ImageShape::Circle);
    ring->GetComponent<eng::Image>()->borderColor = lit ? style::kTeamLight[0] : style::kTextDim;
    ring->GetComponent<eng::Image>()->border = 4;
    Shape(g, "Head", {18, 18}, {0, 4}, lit ? style::kText : style::kTextDim, ImageShape::Circle);
    return g;
}

GameObject* BulletIcon(GameObject* slot, bool collide) {
    GameObject* g = Group(slot, collide ? "CollisionOn" : "CollisionOff");
    Shape(g, "Wall", {14, 54}, {12, 0}, collide ? style::kGround : style::kGround.WithAlpha(0.3f),
          ImageShape::Rect);
    // With collisions on, the bullet spans -15 to 3 and stops just short of the wall, which starts
    // at 5. With them off it spans 15 to 33, already through a faded wall that ends at 19.
    Shape(g, "Bullet", {18, 12}, {collide ? -6.0f : 24.0f, 0}, style::kAccent, ImageShape::Rounded);
    return g;
}

}  // namespace

eng::GameObject* BuildRulesPanel(eng::World& /*world*/, eng::GameObject* canvas) {
    // The panel covers the canvas with a margin; its columns stretch with it, so a wide phone
    // screen and a 4:3 one keep the same order and spacing.
    GameObject* panel = eng::ui::CreatePanel(canvas, "ParamPanel", {0, 0});
    Rt(panel)->Stretch(28);
    auto* pm = panel->AddComponent<ParamManager>();
    auto* src = panel->AddComponent<eng::AudioSource>();
    pm->source = src;
    pm->clickSound = eng::SoundBank::Get("click");
    pm->Bip1 = eng::SoundBank::Get("bip");
    pm->ButtonPress1 = eng::SoundBank::Get("click");

    eng::Text* heading = Label(panel, "Heading", "MATCH RULES", style::kHeadingSize, {420, 60}, {0, -52},
                               eng::TextAnchor::MiddleCenter, true);
    Rt(heading->gameObject())->SetAnchor({0.5f, 1});
    heading->color = style::kAccent;

    // Back: leaves the panel through the home menu (returnParam), like every menu button, a
    // moment after the tap.
    GameObject* back = eng::ui::CreateButton(panel, "Back", "BACK", {150, 64});
    Rt(back)->SetAnchor({0, 1});
    Rt(back)->SetAnchoredPosition({100, -52});
    // The call is made by name, so the text must match one that ParamManager::CallMethod handles.
    back->GetComponent<eng::Button>()->AddCall(pm, "Back", 0.1f);

    // Shares of the panel's width: 50.5 percent for the switches, 41.5 for the sliders, 2 between
    // them and 3 at each side.
    constexpr float kLeft0 = 0.03f, kLeft1 = 0.535f, kRight0 = 0.555f, kRight1 = 0.97f;
    // Steps of 110 leave 14 between rows 96 high. The slider rows further down are 124 high in
    // steps of 145, which leaves 21.
    const float switchY[4] = {165, 55, -55, -165};

    Switch grav = SwitchRow(panel, "GravCol", kLeft0, kLeft1, switchY[0]);
    GravityIcon(grav.icon);
    pm->Gravity = grav.title;
    pm->gravityOn = grav.state;
    pm->ON_OFF_G = {grav.marks[0], grav.marks[1]};
    pm->GravityImage = grav.icon;

    // Despite its name, DamCol is the instant knock-out switch; the damage multiplier is the
    // DamageRow slider.
    Switch ko = SwitchRow(panel, "DamCol", kLeft0, kLeft1, switchY[1]);
    pm->iconKoOn = KoIcon(ko.icon, true);
    pm->iconKoOff = KoIcon(ko.icon, false);
    pm->Damage = ko.title;
    pm->instantKo = ko.state;
    pm->ON_OFF_D = {ko.marks[0], ko.marks[1]};
    pm->DamageImage = ko.icon;

    // The shield's icons are shown the other way round (iconShieldOff while the shield is on),
    // so the lit bubble is the one named Off.
    Switch sh = SwitchRow(panel, "ShieldCol", kLeft0, kLeft1, switchY[2]);
    pm->iconShieldOn = ShieldIcon(sh.icon, "ShieldDim", false);
    pm->iconShieldOff = ShieldIcon(sh.icon, "ShieldLit", true);
    pm->Shield = sh.title;
    pm->energyShieldOn = sh.state;
    pm->ON_OFF_S = {sh.marks[0], sh.marks[1]};
    pm->ShieldImage = sh.icon;

    // ParamManager has no image field for this switch, so its icon box is not handed over as the
    // other three are.
    Switch bu = SwitchRow(panel, "bullCol", kLeft0, kLeft1, switchY[3]);
    pm->iconCollisionOn = BulletIcon(bu.icon, true);
    pm->iconCollisionOff = BulletIcon(bu.icon, false);
    pm->bullet = bu.title;
    pm->bulletCollOn = bu.state;
    pm->ON_OFF_B = {bu.marks[0], bu.marks[1]};

    SliderRow dam = SliderLine(panel, "DamageRow", "Damage", kRight0, kRight1, 145);
    pm->DamMultbar = dam.slider;
    pm->DamBar = dam.gauge;
    pm->DamMult = {dam.texts[0], dam.texts[1]};
    SliderRow jt = SliderLine(panel, "JumpTimeRow", "Jump Time", kRight0, kRight1, 0);
    pm->JumpTimebar = jt.slider;
    pm->JumpTimeBar = jt.gauge;
    pm->JumpTime = {jt.texts[0], jt.texts[1]};
    SliderRow jf = SliderLine(panel, "JumpForceRow", "Jump Force", kRight0, kRight1, -145);
    pm->JumpForcebar = jf.slider;
    pm->JumpForceBar = jf.gauge;
    pm->JumpForce = {jf.texts[0], jf.texts[1]};

    GameObject* def = eng::ui::CreateButton(panel, "Default", "DEFAULT", {240, 68});
    Rt(def)->SetAnchor({0.5f, 0});
    Rt(def)->SetAnchoredPosition({0, 60});
    def->GetComponent<eng::Image>()->color = style::kAccent;
    def->GetComponentInChildren<eng::Text>()->color = style::kOutline;
    // The label has just taken the outline's colour, so an outline would only thicken the letters.
    def->GetComponentInChildren<eng::Text>()->outline = false;
    def->GetComponent<eng::Button>()->AddCall(pm, "defaultSettings", 0.1f);

    // Switched off only after the fields are filled, so whatever ParamManager does when the menu
    // enables it finds them set.
    panel->SetActive(false);
    return panel;
}

}  // namespace game

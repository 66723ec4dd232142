// The selection screen's objects: each side's preview fighter (12 body pictures, the limbs tagged
// for painting, a body and a head that carry the weapon and accessory pictures), the four picker
// buttons, the weapon caption, and the scrolling grid of 42 items with its markers.
#include <algorithm>
#include <cmath>
#include <string>

#include "fighter/accessories/accessory_drawings.h"
#include "fighter/colour_code.h"
#include "frontend/menu/menu_manager.h"
#include "frontend/menu/menu_scene_parts.h"
#include "frontend/menu/menu_select.h"
#include "frontend/menu/menu_widgets.h"
#include "frontend/menu/selection_previews.h"
#include "frontend/menu/unlockables.h"
#include "frontend/menu/weapon_pictures.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/widgets.h"
#include "weapons/weapon_registry.h"

namespace game {

namespace {
namespace style = eng::style;
namespace ui = menu_ui;
using eng::Color;
using eng::Vec2;

// Canvas units per body unit of the preview fighter.
constexpr float kFigureScale = 19;
// Items 0 to 41 carry pictures; the "annuler" item is built as one more, number 42, so a grid
// holds 43 cells.
constexpr int kItems = 42;
// Four cells in a row with three gaps of 8 and a padding of 6 on both sides take 4 * 128 + 24 + 12
// = 548 units, which fits the 560 of kGridSize. A wider cell or gap must be checked against that
// sum.
constexpr Vec2 kCell{128, 128};
constexpr Vec2 kGridSize{560, 440};
const Color kGridBack = Color::Rgb8(20, 26, 48);

// ---- The preview fighter ----

struct PartDef {
    int code;  // index in the colour code (11: the front hip cap, repeating the front leg)
    Vec2 from, to;
    float thickness;  // 0: a circle of diameter `to.x` centred on `from`
};
// In drawing order: the back limbs, the body, the front limbs, the head, the cap.
constexpr PartDef kFigure[12] = {
    {4, {-0.25f, 1.1f}, {-1.45f, -0.35f}, 0.5f},
    {6, {-1.45f, -0.35f}, {-2.55f, -2.0f}, 0.48f},
    {8, {-0.3f, -1.9f}, {-0.95f, -3.5f}, 0.55f},
    {10, {-0.95f, -3.5f}, {-1.55f, -5.0f}, 0.5f},
    {2, {0, -0.6f}, {0, -1.9f}, 0.8f},
    {1, {0, 1.45f}, {0, -0.6f}, 0.75f},
    {7, {0.3f, -1.9f}, {0.95f, -3.5f}, 0.55f},
    {9, {0.95f, -3.5f}, {1.55f, -5.0f}, 0.5f},
    {3, {0.25f, 1.1f}, {1.45f, -0.35f}, 0.5f},
    {5, {1.45f, -0.35f}, {2.55f, -2.0f}, 0.48f},
    {0, {0, 2.45f}, {1.8f, 0}, 0},
    {11, {0.3f, -1.75f}, {0.62f, 0}, 0},
};
// Repeats the centre and diameter of the head's row in kFigure. Change both together, or the
// accessories no longer sit on the drawn head.
constexpr Vec2 kHeadCentre{0, 2.45f};
constexpr float kHeadDiameter = 1.8f;
// The head holder counts the accessories' head units (the head is 0.8 across).
constexpr float kHeadUnits = kHeadDiameter / 0.8f;

eng::GameObject* Node(eng::GameObject* parent, const std::string& name) {
    auto* o = ui::Group(parent, name, {0, 0});
    return o;
}

// Draws one body part as a panel, in body units. A positive `grow` makes the outline's copy, which
// sticks out by half of `grow` on all sides, for circles and limbs alike.
eng::Image* Part(eng::GameObject* figure, const PartDef& d, float grow, Color color) {
    eng::GameObject* o;
    if (d.thickness <= 0) {
        o = eng::ui::CreatePanel(figure, "Part", {d.to.x + grow, d.to.x + grow});
        ui::Rect(o)->SetAnchoredPosition(d.from);
        o->GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
    } else {
        const Vec2 along = d.to - d.from;
        // The thickness is added once because each rounded end reaches half a thickness past its
        // joint. The chest runs 2.05 from joint to joint and is 0.75 thick, so its panel is 2.8
        // long, or 3.12 with a grow of 0.32.
        const float length = std::sqrt(along.x * along.x + along.y * along.y) + d.thickness + grow;
        o = eng::ui::CreatePanel(figure, "Part", {length, d.thickness + grow});
        ui::Rect(o)->SetAnchoredPosition((d.from + d.to) * 0.5f);
        // The panel is laid out along x and turned about its middle, so the angle is that of the
        // line from `from` to `to`, converted from radians to degrees. The chest points straight
        // down and gets -90.
        o->transform().SetLocalRotation(std::atan2(along.y, along.x) * 57.29578f);
        auto* img = o->GetComponent<eng::Image>();
        img->shape = eng::ImageShape::Rounded;
        // Half the panel's height turns the short ends into half circles, so that neighbouring
        // limbs meet in a round joint.
        img->cornerRadius = (d.thickness + grow) * 0.5f;
    }
    auto* img = o->GetComponent<eng::Image>();
    img->color = color;
    // Only the fighter itself has a dark edge; the grown copy is one flat shape, so that
    // recolouring it recolours the whole outline.
    img->border = grow > 0 ? 0 : 0.09f;
    img->borderColor = style::kOutline;
    return img;
}

// The names follow the colour code, not the drawing order of kFigure. `code` must be 0 to 11, as
// nothing checks it here.
const char* LimbName(int code) {
    static const char* kNames[12] = {"Head",  "Chest", "Pelvis", "Arm1",  "Arm2",  "Hand1",
                                     "Hand2", "Leg1",  "Leg2",   "Foot1", "Foot2", "HipCap"};
    return kNames[code];
}
}  // namespace

// Builds the figure twice from kFigure: first the thicker outline, then the fighter over it. The
// returned sprites are indexed by colour code, and the two empty holders are added last so that
// weapon and accessory pictures come after the limbs.
PreviewFigure BuildPreviewFighter(MenuBuild& b, eng::GameObject* panel, bool left) {
    PreviewFigure f;
    const Vec2 at{0, 6};
    // The outline: the same figure a little thicker, in black, behind it.
    f.outline = ui::Group(panel, left ? "outlineBleu" : "outlineRouge", {0, 0});
    ui::Rect(f.outline)->SetAnchoredPosition(at);
    // Position and scale must equal those of the fighter below, or the rim becomes uneven. A grow
    // of 0.32 at scale 19 shows as a rim of about 3 canvas units on each side.
    f.outline->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
    for (const PartDef& d : kFigure) Part(f.outline, d, 0.32f, Color::Black())->raycastTarget = false;

    f.root = ui::Group(panel, left ? "Stick Bleu" : "Stick Jaune", {0, 0});
    ui::Rect(f.root)->SetAnchoredPosition(at);
    f.root->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
    // Sized before the loop because the parts arrive in drawing order (4, 6, 8 and so on) and are
    // stored by code. The size must cover code 11, the hip cap.
    f.sprites.resize(colour_code::kPreviewSprites);
    for (const PartDef& d : kFigure) {
        eng::Image* img = Part(f.root, d, 0, style::kTeamLight[left ? 0 : 1]);
        img->gameObject()->SetName(LimbName(d.code));
        f.sprites[static_cast<std::size_t>(d.code)] = img;
        // A part with a character of its own in the colour code can be painted: the tag marks it
        // as a limb and `memb` holds the index of its character. Another part lets touches through
        // to the limb beneath it.
        if (d.code < colour_code::kLength) {
            img->gameObject()->SetTag("membre");
            img->gameObject()->AddComponent<memb>()->num = d.code;
        } else {
            img->raycastTarget = false;
        }
    }
    // The holders of the weapon pictures (body units) and the accessory picture (head units).
    f.corps = Node(f.root, "corps");
    f.tete = Node(f.root, "tete");
    ui::Rect(f.tete)->SetAnchoredPosition(kHeadCentre);
    // The scale is 1.8 / 0.8 = 2.25, so an accessory drawn for a head 0.8 across fits the
    // preview's head of 1.8.
    f.tete->transform().SetLocalScale({kHeadUnits, kHeadUnits, 1});
    (void)b;
    return f;
}

namespace {

// ---- The markers ----

eng::GameObject* Prototypes(MenuBuild& b) {
    auto* holder = ui::Group(b.canvas, "Markers", {0, 0});
    // While the holder is inactive nothing under it is shown, whatever the active flag of a marker
    // says.
    holder->SetActive(false);
    return holder;
}

eng::GameObject* LockMarker(eng::GameObject* holder) {
    auto* m = ui::Panel(holder, "LockIcon", {88, 34}, Color(0.05f, 0.06f, 0.1f, 0.92f));
    auto* img = m->GetComponent<eng::Image>();
    img->cornerRadius = 12;
    img->border = 2;
    img->borderColor = style::kAccent;
    // The marker lies over a grid item, so its background must let the tap through: a tap on a
    // locked item is what tries to buy it.
    img->raycastTarget = false;
    // The price over its shadow (UnlockShade keeps the shadow's text in step).
    auto* shadow = ui::Label(m, "PriceShadow", "0", 24, {12, -2}, Color(0, 0, 0, 0.7f), true, {60, 30});
    // Created after the shadow, and 2 units left of it and 2 above, so the price is drawn on top
    // and the shadow shows at its lower right.
    auto* price = ui::Label(m, "Price", "0", 24, {10, 0}, style::kAccent, true, {60, 30});
    // A padlock: the shackle, then the body.
    auto* shackle = ui::Circle(m, "Shackle", 16, {-26, 5}, Color::Clear(), 3);
    shackle->borderColor = style::kAccent;
    shackle->raycastTarget = false;
    // Created after the ring, so it covers the ring's lower part and only the arch shows above it.
    auto* body = ui::Panel(m, "Body", {20, 14}, style::kAccent);
    ui::Rect(body)->SetAnchoredPosition({-26, -4});
    body->GetComponent<eng::Image>()->cornerRadius = 3;
    body->GetComponent<eng::Image>()->raycastTarget = false;
    auto* shade = m->AddComponent<UnlockShade>();
    shade->tMesh = {price, shadow};
    // The coin after the price.
    ui::Circle(m, "Coin", 14, {34, 0}, style::kAccent, 2)->raycastTarget = false;
    m->SetActive(false);
    return m;
}

eng::GameObject* PoolMarker(eng::GameObject* holder) {
    auto* m = ui::Panel(holder, "randomIcon", {92, 34}, Color(0.05f, 0.06f, 0.1f, 0.85f));
    m->GetComponent<eng::Image>()->cornerRadius = 12;
    // Unlike the lock and "soon" markers, this one is a button and keeps its background open to
    // touches, while the box pictures on it let them through.
    m->AddComponent<eng::Button>();
    // The box and the caption take child places 0 and 1. The tick and the empty box are told apart
    // by their places 2 and 3, so a new child belongs after them.
    auto* box = ui::Panel(m, "Box", {24, 24}, Color::White());
    ui::Rect(box)->SetAnchoredPosition({-28, 0});
    box->GetComponent<eng::Image>()->cornerRadius = 5;
    box->GetComponent<eng::Image>()->raycastTarget = false;
    ui::Label(m, "Caption", "RANDOM", 14, {14, 0}, style::kText, true, {64, 24});
    // Child 2: in the pool (a tick); child 3: out of it (an empty box).
    ui::Label(m, "In", "✓", 24, {-28, 1}, Color::Rgb8(40, 170, 80), true, {24, 24});
    // A dark square of 16 centred on the white box of 24 leaves a white rim of 4, which looks like
    // an unticked box.
    auto* out = ui::Panel(m, "Out", {16, 16}, Color::Rgb8(60, 64, 80));
    ui::Rect(out)->SetAnchoredPosition({-28, 0});
    out->GetComponent<eng::Image>()->cornerRadius = 3;
    out->GetComponent<eng::Image>()->raycastTarget = false;
    m->AddComponent<UnlockShade>();
    m->SetActive(false);
    return m;
}

eng::GameObject* SoonMarker(eng::GameObject* holder) {
    auto* m = ui::Panel(holder, "soonIcon", {112, 34}, Color(0.3f, 0.1f, 0.1f, 0.9f));
    auto* img = m->GetComponent<eng::Image>();
    img->cornerRadius = 10;
    // A tap on this notice goes through to whatever lies beneath it.
    img->raycastTarget = false;
    ui::Label(m, "Text", "NOT IN THE\nGAME YET", 12, {0, 0}, style::kText, true, {110, 32});
    m->AddComponent<UnlockShade>();
    m->SetActive(false);
    return m;
}

// ---- The grids ----

// The part of an item a picture may take: below the caption, inside the item's edges.
const eng::Rect2 kPictureArea{{-58, -50}, {58, 38}};

// Shrinks a grid picture, never enlarges it, and moves it so that the whole drawing stays in the
// item's picture area (tall hats and wide horns reached into the neighbouring rows).
void FitPicture(eng::GameObject& picture, eng::GameObject& drawing) {
    // The box starts inside out, so the first sprite's bounds replace both corners. It is then
    // used as an offset from the picture's position, which holds while the drawing stands unscaled
    // at the origin.
    eng::Rect2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    // `true` takes in inactive objects; BuildItems has already switched the drawing off when it
    // calls this.
    for (const eng::SpriteRenderer* s : drawing.GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        const eng::Rect2 b = s->bounds();
        box.Encapsulate(b.min);
        box.Encapsulate(b.max);
    }
    // Still inside out means that no sprite was found, so the picture keeps its place and scale.
    if (box.min.x > box.max.x) return;
    eng::RectTransform* rt = ui::Rect(&picture);
    // One axis is enough because the grid pictures are scaled evenly; the result is written back
    // to x and y alike.
    const float k = picture.transform().localScale().x;
    const Vec2 size = box.size() * k;
    const Vec2 room = kPictureArea.size();
    // The room is 116 by 88. A picture 145 wide and 80 high gets min(1, 0.8, 1.1) = 0.8; the 1
    // keeps small pictures from growing, and a side of zero length is not divided by.
    const float fit =
        std::min({1.0f, size.x > 0 ? room.x / size.x : 1.0f, size.y > 0 ? room.y / size.y : 1.0f});
    Vec2 at = rt->anchoredPosition();
    const Vec2 lo = at + box.min * (k * fit), hi = at + box.max * (k * fit);
    // Gives the shift that brings a span back between its limits. With limits -58 and 58, a span
    // from -70 to 30 moves by 12. The fit has already made the span no longer than the room, so it
    // can stick out at one end only.
    auto inside = [](float lo, float hi, float min, float max) {
        return lo < min ? min - lo : hi > max ? max - hi : 0.0f;
    };
    at += Vec2{inside(lo.x, hi.x, kPictureArea.min.x, kPictureArea.max.x),
               inside(lo.y, hi.y, kPictureArea.min.y, kPictureArea.max.y)};
    rt->SetAnchoredPosition(at);
    picture.transform().SetLocalScale({k * fit, k * fit, 1});
}

// In palette order. The palette gives the array its size: a name too many does not compile, while
// one too few leaves a null pointer that must not be turned into a string.
const char* kColourNames[colour_code::kPalette.size()] = {
    "Brown",  "Dark red", "Red",   "Orange", "Amber", "Yellow", "Mint", "Green", "Forest", "Cyan",  "Blue",
    "Violet", "Magenta",  "Peach", "Silver", "Black", "Sky",    "Navy", "Plum",  "Pink",   "White", "Grey"};

// What BuildSelectionScreen needs after a grid is built. `tab` is the scrolled content that
// becomes the parent of the items.
struct Grid {
    eng::GameObject* view;
    eng::ScrollRect* scroll;
    eng::GameObject* tab;
};

// Builds one side's frame, titles and empty scroll view, and files them in the menu's left or
// right members. The frame is anchored to the middle of its side's outer edge and is left
// inactive; BuildItems fills it afterwards.
Grid BuildGrid(MenuBuild& b, eng::GameObject* side, bool left, MenuSelect* ms) {
    MenuManager* m = b.menu;
    Grid g{};
    auto* frame = ui::Panel(side, left ? "Items1" : "Items", {kGridSize.x + 16, kGridSize.y + 70}, kGridBack);
    ui::Place(frame, {left ? 0.0f : 1.0f, 0.5f}, {0, -20});
    // Here `scroll2` holds the MenuSelect, not a scroll view, and is the same object for both
    // sides; `droiteTab` tells which grid has opened.
    frame->AddComponent<activeTab>()->scroll2 = ms;
    frame->GetComponent<activeTab>()->droiteTab = !left;
    auto* title = ui::Label(frame, "Title", "Weapons", 30, {-150, kGridSize.y * 0.5f + 14}, style::kText,
                            true, {240, 40});
    (left ? m->textTitleGauche : m->textTitleDroite) = title;
    auto* pool = ui::Label(frame, "RandomOption", "✓ RANDOM: in the random draw", 15,
                           {170, kGridSize.y * 0.5f + 14}, style::kTextDim, false, {220, 30});
    // The list has no side marks. The left grid is built first, so its label is entry 0 and the
    // right one's is entry 1.
    m->randomOption.push_back(pool->gameObject());
    eng::GameObject* content = nullptr;
    g.view = eng::ui::CreateScrollView(frame, "Scroll View", kGridSize, 4, kCell, &content);
    ui::Rect(g.view)->SetAnchoredPosition({0, -22});
    content->SetName(left ? "ColSelG" : "ColSelD");
    content->GetComponent<eng::GridLayoutGroup>()->spacing = {8, 8};
    content->GetComponent<eng::GridLayoutGroup>()->padding = 6;
    g.scroll = g.view->GetComponent<eng::ScrollRect>();
    g.tab = content;
    frame->SetActive(false);
    (left ? m->Items1 : m->Items) = frame;
    return g;
}

void BuildItems(MenuBuild& b, Grid& g, bool left, MenuSelect* ms, Unlockables* u) {
    MenuManager* m = b.menu;
    eng::World& w = b.world;
    // The bound is included on purpose: the last pass makes the "annuler" item. It leaves the loop
    // before any list is filled, so the weapon, accessory and caption lists have 42 entries whose
    // index is the item number.
    for (int n = 0; n <= kItems; ++n) {
        const bool cancel = n == kItems;
        auto* item =
            ui::Panel(g.tab, cancel ? "annuler" : "Item " + std::to_string(n), kCell, Color::White());
        item->SetTag("buttonGrid");
        auto* img = item->GetComponent<eng::Image>();
        img->cornerRadius = 16;
        img->border = 3;
        img->borderColor = style::kOutline;
        auto* info = item->AddComponent<ItemInfo>();
        info->num = cancel ? -1 : n;
        info->ms = ms;
        info->im = img;
        info->player1 = left;
        // Items past the palette get a blank, and the "annuler" item gets '-' along with number
        // -1.
        info->chara = cancel ? '-'
                      : n < static_cast<int>(colour_code::kPalette.size())
                          ? colour_code::kPalette[static_cast<std::size_t>(n)]
                          : ' ';
        // True from the first number the palette has no colour for, so these items appear only
        // among weapons and accessories.
        info->add = !cancel && n >= static_cast<int>(colour_code::kPalette.size());
        if (cancel) {
            ui::Label(item, "Text", "BACK", 30, {0, 0}, style::kText, true, {120, 50});
            continue;
        }
        // Child 0: the weapon picture, at 20 times the preview's body units.
        auto* weapon = ui::Group(item, "WeaponPicture", {0, 0});
        auto* wp = weapon->AddComponent<eng::SpritePicture>();
        wp->drawing = weapon_pictures::Draw(w, n);
        const weapon_pictures::GridPose pose = weapon_pictures::GridPoseOf(n);
        const float s = previews::kWeaponGridScale * 2.2f;
        // The middle of the weapon at the middle of the item.
        const float turn = pose.rotation / 57.29578f;
        // The picture turns about its own origin, so the weapon's middle is turned by the same
        // angle before it is taken off the position. A middle of {1, 0} turned by 90 degrees
        // becomes {0, 1}.
        const Vec2 mid{pose.middle.x * std::cos(turn) - pose.middle.y * std::sin(turn),
                       pose.middle.x * std::sin(turn) + pose.middle.y * std::cos(turn)};
        // The turned middle lands at {0, -6}, a little below the item's centre, because the
        // caption takes the top.
        ui::Rect(weapon)->SetAnchoredPosition(Vec2{0, -6} - mid * s);
        weapon->transform().SetLocalScale({s, s, 1});
        weapon->transform().SetLocalRotation(pose.rotation);
        weapon->SetTag(left ? "WeaponBlue" : "WeaponRed");
        (left ? m->weaponB : m->weaponR).push_back(weapon);
        // Weapon 0 is left out, so weapon n stands at index n - 1, the same index as its price in
        // `priceWeapon`.
        if (n >= 1 && u) (left ? u->iconGauche : u->iconDroite).push_back(wp);
        // Child 1: the accessory picture, at 65 times the head's units, over a head of its own.
        auto* skin = ui::Group(item, "SkinPicture", {0, 0});
        auto* sp = skin->AddComponent<eng::SpritePicture>();
        if (n > accessories::kNone && n <= accessories::kLast) {
            auto* drawing = w.CreateObject("Accessory picture " + std::to_string(n));
            accessories::Draw(w, *drawing, n);
            const accessories::RootPlacement p = accessories::RootPlacementOf(n);
            auto* under = w.CreateObject(previews::kHeadUnder, drawing);
            // The picture is later scaled by p.scale and moved by p.position, and this undoes both
            // so that the head lands on the centre. With y 0.4 and scale 2 the local y is -0.2,
            // and 0.4 + 2 * -0.2 = 0. The sizes below are divided by the scale for the same
            // reason.
            under->transform().SetLocalPosition({-p.position.x / p.scale, -p.position.y / p.scale, 0});
            auto* headSprite = under->AddComponent<eng::SpriteRenderer>();
            headSprite->sprite = eng::Sprite::Circle(0.8f / p.scale).WithOutline(0.04f / p.scale);
            headSprite->color = Color::Rgb8(130, 140, 170);
            // Far below the accessory's own sprites, so the head stays behind them.
            headSprite->sortingOrder = -100;
            drawing->SetActive(false);
            sp->drawing = drawing;
            const float k = previews::kSkinGridScale * p.scale;
            // Centred on the item: the preview keeps this placement for the numbers its table leaves out.
            ui::Rect(skin)->SetAnchoredPosition(p.position * previews::kSkinGridScale);
            skin->transform().SetLocalScale({k, k, 1});
            // Called after position and scale are set, because it reads and corrects both. The
            // head underneath is a child of the drawing and counts in the measured size.
            FitPicture(*skin, *drawing);
        } else {
            skin->transform().SetLocalScale({previews::kSkinGridScale, previews::kSkinGridScale, 1});
        }
        // Unlike the drawing above, this list also takes the item for no accessory, whose picture
        // has no drawing.
        if (n >= accessories::kNone && u) (left ? u->iconSkinGauche : u->iconSkinDroite).push_back(sp);
        skin->SetTag(left ? "skinB" : "skinY");
        (left ? m->skinB : m->skinR).push_back(skin);
        // Child 2: the caption.
        auto* caption = ui::Label(item, "Caption", "", 15, {0, 48}, style::kText, true, {124, 26});
        (left ? m->TextIconsGauche : m->TextIconsDroite).push_back(caption);
    }
}
}  // namespace

// Creates the shop and its markers first, since the items enter their pictures in the shop's lists
// as they are built. Then it builds both grids and fills the captions.
void BuildSelectionScreen(MenuBuild& b, eng::GameObject* leftSide, eng::GameObject* rightSide) {
    MenuManager* m = b.menu;
    // `selectObject` must be set before this runs; it is used below without a check.
    MenuSelect* ms = m->selectObject.get();
    auto* shop = b.world.CreateObject("Unlockables")->AddComponent<Unlockables>();
    m->unlocks = shop;
    shop->menuManag = m;
    shop->numWeapon = kMenuWeaponCount;
    shop->unlockedWeapon = kUnlockedWeapon;
    shop->unlockedSkin = kUnlockedSkin;
    // Numbers start at 1, so the price of weapon or accessory n is stored at index n - 1.
    for (int n = 1; n <= kMenuWeaponCount; ++n) shop->priceWeapon.push_back(WeaponPrice(n));
    for (int n = 1; n <= kMenuWeaponCount; ++n) shop->priceSkin.push_back(accessories::PriceOf(n));
    shop->colTextLocked = {Color::Rgb8(255, 90, 90), style::kAccent};
    eng::GameObject* holder = Prototypes(b);
    shop->LockIcon = LockMarker(holder);
    shop->randomIcon = PoolMarker(holder);
    shop->soonIcon = SoonMarker(holder);

    // Left comes first, which fixes the order of lists shared by both sides. Members ending in 1
    // belong to the left and those ending in 2 to the right.
    for (bool left : {true, false}) {
        Grid g = BuildGrid(b, left ? leftSide : rightSide, left, ms);
        BuildItems(b, g, left, ms, shop);
        (left ? ms->scroll1 : ms->scroll2) = g.scroll;
        (left ? ms->tab1 : ms->tab2) = g.tab;
        (left ? shop->ItemGaucheScrollRect : shop->ItemDroiteScrollRect) = g.scroll;
    }
    // The captions of the three kinds, in item order.
    for (int n = 0; n < kItems; ++n) {
        m->weaponName.list.emplace_back(WeaponCaptionOf(n).text);
        const std::string_view skin = accessories::NameOf(n);
        m->skinName.list.emplace_back(skin);
        // Numbers past the palette get an empty name, so the three caption lists have the same
        // length and one item number fits them all.
        m->colorName.list.emplace_back(n < static_cast<int>(colour_code::kPalette.size()) ? kColourNames[n]
                                                                                          : "");
    }
}

}  // namespace game

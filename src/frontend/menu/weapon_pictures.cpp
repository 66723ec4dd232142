/*
 * Builds the weapon pictures from flat sprite shapes listed in a constant table, one entry per
 * number from 0 to 41. Draw turns an entry into a switched-off object tree: a root, an Art child
 * that carries the turn, and one sprite object per piece under it. PreviewTurn derives that turn
 * from the entry's level flag and the preview's placement table. GridPoseOf starts from the same
 * turn to find what the grid must add and where the drawing's middle lies, so it and Draw have to
 * place the pieces alike. The functions keep no state between calls.
 */
#include "frontend/menu/weapon_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "frontend/menu/selection_previews.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace game::weapon_pictures {

namespace {
using eng::Color;
using eng::Sprite;
using eng::Vec2;

// The outline of every piece, in picture units.
constexpr float kRim = 0.03f;
// Where a weapon points on the preview: melee weapons raised forward, shooting ones level.
constexpr float kRaised = 60, kLevel = 0;
// Where it points in the grid.
constexpr float kGridRaised = 45, kGridLevel = 20;

constexpr Color kSteel = Color::Rgb8(196, 204, 218);
constexpr Color kDark = Color::Rgb8(70, 74, 90);
constexpr Color kWood = Color::Rgb8(150, 96, 52);
constexpr Color kGold = Color::Rgb8(255, 196, 40);
constexpr Color kRed = Color::Rgb8(222, 52, 52);
constexpr Color kBlue = Color::Rgb8(60, 130, 240);
constexpr Color kCyan = Color::Rgb8(80, 230, 255);
constexpr Color kGreen = Color::Rgb8(70, 200, 100);
constexpr Color kPink = Color::Rgb8(255, 120, 190);
constexpr Color kPurple = Color::Rgb8(150, 80, 220);
constexpr Color kOrange = Color::Rgb8(255, 140, 40);
constexpr Color kCream = Color::Rgb8(250, 240, 220);
// Besides being a piece colour, this is the outline colour Draw gives to every piece.
constexpr Color kBlack = Color::Rgb8(34, 36, 46);

// SpriteOf maps each value to a sprite. Circle takes its size from w alone, but GridPoseOf
// measures with the larger of w and h, so a circle's h should repeat its w.
enum class S { Box, Round, Circle, Capsule, Tri };
// The centre of the piece is at (x, y) and rot turns it in degrees about that centre,
// counter-clockwise when positive. In the boomerang, the arms at x -0.2 and 0.2 are turned by 35
// and -35, which brings their lower ends together near x 0.
struct Piece {
    S shape;
    float w, h, x, y, rot;
    Color color;
};
// An initializer_list only points to its elements, and copying a Picture does not copy them. The
// entries of kPictures are initialised in place, so their piece arrays last as long as the table;
// a Picture assembled in a function and returned would point to an array that is gone.
struct Picture {
    bool level;  // a shooting weapon, held level
    std::initializer_list<Piece> pieces;
};
// The die of "Random" is placed far below the hand by the preview's table: drawn that much higher.
constexpr Vec2 kRandomLift{-0.36f, 4.87f};

// A straight handle from the grip down and up.
constexpr Piece Handle(float length, Color c = kWood, float w = 0.09f) {
    // Subtracting 0.15 puts the lower end at y -0.15 whatever the length, so the grip at the
    // origin lies a little way up the handle. The hammer's length of 1.1 gives a centre at 0.4 and
    // a top at 0.95, which is where its head is centred.
    return {S::Capsule, w, length, 0, length * 0.5f - 0.15f, 0, c};
}

// clang-format off
const Picture kPictures[42] = {
    /* 0 Random: a die */ {false, {{S::Round, 0.8f, 0.8f, 0, 0.5f, 12, kPurple}, {S::Circle, 0.14f, 0.14f, -0.17f, 0.68f, 0, kCream},
        {S::Circle, 0.14f, 0.14f, 0.17f, 0.32f, 0, kCream}, {S::Circle, 0.14f, 0.14f, 0, 0.5f, 0, kCream},
        {S::Circle, 0.14f, 0.14f, 0.17f, 0.68f, 0, kCream}, {S::Circle, 0.14f, 0.14f, -0.17f, 0.32f, 0, kCream}}},
    /* 1 Sword */ {false, {Handle(0.36f, kDark), {S::Round, 0.4f, 0.08f, 0, 0.2f, 0, kGold},
        {S::Round, 0.16f, 0.95f, 0, 0.7f, 0, kSteel}, {S::Tri, 0.16f, 0.16f, 0, 1.25f, 0, kSteel}}},
    /* 2 Hammer */ {false, {Handle(1.1f), {S::Round, 0.6f, 0.36f, 0, 0.95f, 0, kDark}}},
    /* 3 Grapple */ {true, {{S::Round, 0.22f, 0.8f, 0, 0.35f, 0, kDark}, {S::Tri, 0.4f, 0.3f, 0, 0.85f, 0, kSteel},
        {S::Capsule, 0.08f, 0.4f, 0, 0.2f, 0, kGold}}},
    /* 4 Gun */ {true, {{S::Round, 0.2f, 0.7f, 0, 0.35f, 0, kDark}, {S::Round, 0.24f, 0.2f, -0.1f, 0.05f, 0, kBlack},
        {S::Box, 0.12f, 0.12f, 0, 0.74f, 0, kBlack}}},
    /* 5 Scepter */ {false, {Handle(1.0f, kGold, 0.08f), {S::Circle, 0.3f, 0.3f, 0, 0.98f, 0, kPurple},
        {S::Tri, 0.18f, 0.18f, 0, 1.17f, 0, kGold}}},
    /* 6 Flail */ {false, {Handle(0.5f), {S::Capsule, 0.04f, 0.4f, 0.05f, 0.55f, -15, kDark},
        {S::Circle, 0.4f, 0.4f, 0.12f, 0.9f, 0, kDark}}},
    /* 7 Bow */ {false, {{S::Capsule, 0.08f, 1.2f, -0.18f, 0.45f, 0, kWood}, {S::Box, 0.02f, 1.1f, 0.05f, 0.45f, 0, kCream},
        {S::Round, 0.12f, 0.2f, -0.16f, 0.45f, 0, kDark}}},
    /* 8 Boomerang */ {false, {{S::Capsule, 0.16f, 0.8f, -0.2f, 0.45f, 35, kOrange}, {S::Capsule, 0.16f, 0.8f, 0.2f, 0.45f, -35, kOrange}}},
    /* 9 Boxing Gloves */ {false, {{S::Round, 0.5f, 0.55f, 0, 0.45f, 0, kRed}, {S::Round, 0.4f, 0.16f, 0, 0.12f, 0, kCream},
        {S::Circle, 0.22f, 0.22f, -0.22f, 0.42f, 0, kRed}}},
    /* 10 Ice cream */ {false, {{S::Tri, 0.36f, 0.7f, 0, 0.4f, 180, kOrange}, {S::Circle, 0.42f, 0.42f, 0, 0.82f, 0, kPink},
        {S::Circle, 0.1f, 0.1f, 0, 1.06f, 0, kRed}}},
    /* 11 Boots */ {false, {{S::Round, 0.34f, 0.5f, 0, 0.4f, 0, kWood}, {S::Round, 0.6f, 0.22f, 0.13f, 0.12f, 0, kWood},
        {S::Box, 0.6f, 0.06f, 0.13f, 0.02f, 0, kBlack}}},
    /* 12 Dagger */ {false, {Handle(0.3f, kDark), {S::Round, 0.28f, 0.07f, 0, 0.16f, 0, kGold},
        {S::Tri, 0.18f, 0.6f, 0, 0.5f, 0, kSteel}}},
    /* 13 Guitar */ {false, {{S::Box, 0.08f, 0.7f, 0, 0.8f, 0, kWood}, {S::Circle, 0.5f, 0.5f, 0, 0.2f, 0, kRed},
        {S::Circle, 0.4f, 0.4f, 0, 0.45f, 0, kRed}, {S::Circle, 0.12f, 0.12f, 0, 0.3f, 0, kBlack}}},
    /* 14 Katana */ {false, {Handle(0.4f, kBlack, 0.08f), {S::Circle, 0.18f, 0.18f, 0, 0.24f, 0, kGold},
        {S::Capsule, 0.1f, 1.05f, 0.02f, 0.8f, -3, kSteel}}},
    /* 15 Bomb */ {false, {{S::Circle, 0.6f, 0.6f, 0, 0.35f, 0, kBlack}, {S::Box, 0.14f, 0.12f, 0.14f, 0.68f, -30, kDark},
        {S::Circle, 0.12f, 0.12f, 0.22f, 0.78f, 0, kOrange}}},
    /* 16 Portal Gun */ {true, {{S::Round, 0.3f, 0.7f, 0, 0.35f, 0, kCream}, {S::Circle, 0.22f, 0.22f, 0, 0.78f, 0, kCyan},
        {S::Round, 0.18f, 0.2f, -0.12f, 0.05f, 0, kDark}}},
    /* 17 scythe */ {false, {Handle(1.3f), {S::Tri, 0.2f, 0.8f, -0.4f, 1.05f, 95, kSteel}}},
    /* 18 Circular Saw */ {false, {Handle(0.4f, kDark), {S::Circle, 0.7f, 0.7f, 0, 0.6f, 0, kSteel},
        {S::Circle, 0.2f, 0.2f, 0, 0.6f, 0, kRed}}},
    /* 19 Axe */ {false, {Handle(1.05f), {S::Round, 0.45f, 0.42f, 0.22f, 0.85f, 0, kSteel}}},
    /* 20 Lance */ {false, {{S::Round, 0.34f, 0.12f, 0, 0, 0, kGold}, {S::Tri, 0.3f, 1.25f, 0, 0.68f, 0, kBlue}}},
    /* 21 Sniper */ {true, {{S::Round, 0.18f, 1.0f, 0, 0.5f, 0, kDark}, {S::Round, 0.14f, 0.3f, 0.14f, 0.55f, 0, kBlack},
        {S::Round, 0.2f, 0.3f, -0.1f, 0.02f, 0, kWood}}},
    /* 22 Shield */ {false, {{S::Round, 0.7f, 0.85f, 0, 0.42f, 0, kBlue}, {S::Circle, 0.26f, 0.26f, 0, 0.45f, 0, kGold}}},
    /* 23 Gauntlet */ {false, {{S::Round, 0.42f, 0.5f, 0, 0.32f, 0, kGold}, {S::Circle, 0.2f, 0.2f, 0, 0.38f, 0, kPurple}}},
    /* 24 Spear */ {false, {Handle(1.2f), {S::Tri, 0.2f, 0.36f, 0, 1.18f, 0, kSteel}}},
    /* 25 Laser Sword */ {false, {Handle(0.34f, kDark, 0.11f), {S::Capsule, 0.13f, 1.0f, 0, 0.72f, 0, kCyan}}},
    /* 26 Bazooka */ {true, {{S::Round, 0.3f, 1.1f, 0, 0.45f, 0, kGreen}, {S::Round, 0.36f, 0.14f, 0, 1.0f, 0, kDark},
        {S::Round, 0.14f, 0.22f, -0.18f, 0.2f, 0, kDark}}},
    /* 27 Pickaxe */ {false, {Handle(1.05f), {S::Capsule, 0.9f, 0.14f, 0, 0.9f, 12, kSteel}}},
    /* 28 Shuriken */ {false, {{S::Tri, 0.2f, 0.6f, 0, 0.5f, 0, kSteel}, {S::Tri, 0.2f, 0.6f, 0, 0.5f, 90, kSteel},
        {S::Circle, 0.14f, 0.14f, 0, 0.5f, 0, kDark}}},
    /* 29 Iron Hand */ {true, {{S::Round, 0.34f, 0.55f, 0, 0.35f, 0, kSteel}, {S::Round, 0.12f, 0.3f, -0.1f, 0.75f, 0, kSteel},
        {S::Round, 0.12f, 0.3f, 0.1f, 0.75f, 0, kSteel}}},
    /* 30 PaintBrush */ {false, {Handle(0.9f, kWood, 0.08f), {S::Round, 0.2f, 0.16f, 0, 0.8f, 0, kSteel},
        {S::Round, 0.24f, 0.3f, 0, 1.0f, 0, kPink}}},
    /* 31 Battle axe */ {false, {Handle(1.2f, kDark), {S::Round, 0.42f, 0.5f, 0.22f, 0.9f, 0, kSteel},
        {S::Round, 0.42f, 0.5f, -0.22f, 0.9f, 0, kSteel}}},
    /* 32 Arm Cannon */ {true, {{S::Round, 0.4f, 0.8f, 0, 0.3f, 0, kOrange}, {S::Circle, 0.26f, 0.26f, 0, 0.72f, 0, kBlack}}},
    /* 33 Cards */ {false, {{S::Round, 0.4f, 0.56f, -0.12f, 0.4f, 15, kCream}, {S::Round, 0.4f, 0.56f, 0.1f, 0.42f, -10, kCream},
        {S::Circle, 0.14f, 0.14f, 0.1f, 0.42f, 0, kRed}}},
    /* 34 Staff */ {false, {Handle(1.35f, kWood, 0.1f), {S::Circle, 0.2f, 0.2f, 0, 1.2f, 0, kGreen}}},
    /* 35 Potion */ {false, {{S::Circle, 0.5f, 0.5f, 0, 0.3f, 0, kGreen}, {S::Box, 0.16f, 0.24f, 0, 0.62f, 0, kCream},
        {S::Round, 0.2f, 0.1f, 0, 0.78f, 0, kWood}}},
    /* 36 Crossbow */ {true, {{S::Round, 0.16f, 0.9f, 0, 0.4f, 0, kWood}, {S::Capsule, 0.8f, 0.08f, 0, 0.7f, 0, kDark},
        {S::Box, 0.02f, 0.28f, 0, 0.6f, 0, kCream}}},
    /* 37 Harp */ {false, {{S::Capsule, 0.1f, 0.9f, -0.2f, 0.45f, 0, kGold}, {S::Capsule, 0.1f, 0.6f, 0.05f, 0.82f, -65, kGold},
        {S::Box, 0.02f, 0.6f, 0, 0.4f, 0, kCream}, {S::Box, 0.02f, 0.5f, 0.12f, 0.4f, 0, kCream}}},
    /* 38 lollipop */ {false, {Handle(0.8f, kCream, 0.06f), {S::Circle, 0.55f, 0.55f, 0, 0.85f, 0, kPink},
        {S::Circle, 0.3f, 0.3f, 0, 0.85f, 0, kCream}}},
    /* 39 Lantern */ {false, {{S::Capsule, 0.04f, 0.3f, 0, 0.1f, 0, kDark}, {S::Round, 0.36f, 0.5f, 0, 0.5f, 0, kGold},
        {S::Circle, 0.2f, 0.2f, 0, 0.5f, 0, kOrange}}},
    /* 40 Blades */ {false, {Handle(0.24f, kDark), {S::Tri, 0.2f, 0.7f, 0, 0.55f, 0, kSteel}}},
    /* 41 Magnet */ {false, {{S::Capsule, 0.16f, 0.7f, -0.2f, 0.45f, 0, kRed}, {S::Capsule, 0.16f, 0.7f, 0.2f, 0.45f, 0, kRed},
        {S::Box, 0.56f, 0.16f, 0, 0.12f, 0, kRed}, {S::Box, 0.16f, 0.12f, -0.2f, 0.86f, 0, kSteel},
        {S::Box, 0.16f, 0.12f, 0.2f, 0.86f, 0, kSteel}}},
};
// clang-format on

Sprite SpriteOf(const Piece& p) {
    switch (p.shape) {
        case S::Box:
            return Sprite::Box({p.w, p.h}).WithOutline(kRim);
        case S::Round:
            // The rounding follows the shorter side, so thin pieces keep their shape: the die of
            // 0.8 by 0.8 gets 0.24, a sword guard of 0.4 by 0.08 only 0.024.
            return Sprite::RoundedBox({p.w, p.h}, std::min(p.w, p.h) * 0.3f).WithOutline(kRim);
        case S::Circle:
            return Sprite::Circle(p.w).WithOutline(kRim);
        case S::Capsule:
            return Sprite::Capsule({p.w, p.h}).WithOutline(kRim);
        case S::Tri:
            return Sprite::Triangle({p.w, p.h}).WithOutline(kRim);
    }
    // Each value of S has returned above. This line gives the function a result for a value
    // outside the enumeration, and that box has no outline set here.
    return Sprite::Box({p.w, p.h});
}

// The turn that makes the upright picture point `aim` once the preview turns it by its table's.
float PreviewTurn(int n) {
    // Indexes both tables without a check, so n must already be within 0..41; the three public
    // functions test it first.
    const float aim = kPictures[n].level ? kLevel : kRaised;
    // An upright picture points at 90 degrees, so aim - 90 turns it to the aim, and the table's
    // rotation is taken off because the preview adds it again. With a table rotation of 20, a
    // raised weapon gets 60 - 90 - 20 = -50; the preview's 20 makes that -30, and 90 - 30 is the
    // wanted 60.
    return aim - 90 - previews::kWeaponPlaces[static_cast<std::size_t>(n)].rotation;
}
}  // namespace

// Each call creates a new tree, even for a number drawn before. The caller has to handle null for
// a number outside the table and has to switch the result on to show it.
eng::GameObject* Draw(eng::World& world, int n) {
    if (n < 0 || n > 41) return nullptr;
    auto* root = world.CreateObject("Weapon picture " + std::to_string(n));
    // The turn and the lift go on this child, which leaves the root unturned. GridPoseOf gives its
    // figures in the root's frame, so moving either of them to the root would make the grid pose
    // wrong.
    auto* art = world.CreateObject("Art", root);
    art->transform().SetLocalRotation(PreviewTurn(n));
    if (n == 0) art->transform().SetLocalPosition({kRandomLift.x, kRandomLift.y, 0});
    // Pieces are stacked in table order, the first at the back. The die relies on this: its purple
    // body comes first and the cream dots cover it. Reordering an entry's pieces changes what is
    // hidden.
    int order = 0;
    for (const Piece& p : kPictures[n].pieces) {
        auto* o = world.CreateObject("Piece", art);
        o->transform().SetLocalPosition({p.x, p.y, 0});
        o->transform().SetLocalRotation(p.rot);
        auto* sr = o->AddComponent<eng::SpriteRenderer>();
        sr->sprite = SpriteOf(p);
        sr->sprite.outlineColor = kBlack;
        sr->color = p.color;
        sr->sortingOrder = order++;
    }
    // Switched off only after the pieces are in place, so the finished drawing stays hidden until
    // someone activates the root.
    root->SetActive(false);
    return root;
}

// Gives 0 for a number outside the table, which looks the same as a real turn of 0.
float PreviewTurnOf(int n) {
    return n < 0 || n > 41 ? 0 : PreviewTurn(n);
}

// The rotation comes on top of the turn already inside the drawing, and the two add up to grid -
// 90. For a level weapon with a table rotation of 0, the inner turn is -90 and the result 20 - 90
// + 90 = 20, so the weapon points at 20 degrees. The middle is measured before this extra rotation
// and therefore turns with the drawing.
GridPose GridPoseOf(int n) {
    if (n < 0 || n > 41) return {0, {}};
    const float grid = kPictures[n].level ? kGridLevel : kGridRaised;
    // The middle of the pieces' extent, in the drawing's frame.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // The standard sine and cosine take radians; 57.29578 is the number of degrees in one.
    const float turn = PreviewTurn(n) / 57.29578f;
    const Vec2 lift = n == 0 ? kRandomLift : Vec2{};
    for (const Piece& p : kPictures[n].pieces) {
        // Each piece counts as a square with half its longer side in every direction, and its own
        // rot is ignored, so the extent is an estimate. Without a turn, the lance's guard reaches
        // down to -0.17 and its blade, 1.25 long at 0.68, up to 1.305, which puts the middle at y
        // 0.5675.
        const float r = 0.5f * std::max(p.w, p.h);
        // Repeats what the object tree does in Draw: the piece's offset is turned by Art's
        // rotation, then Art's own position is added. The lift itself is not turned.
        const Vec2 at{lift.x + p.x * std::cos(turn) - p.y * std::sin(turn),
                      lift.y + p.x * std::sin(turn) + p.y * std::cos(turn)};
        // Both corners start far outside on the wrong side, so the first piece replaces them and
        // later ones can only widen the extent.
        lo = {std::min(lo.x, at.x - r), std::min(lo.y, at.y - r)};
        hi = {std::max(hi.x, at.x + r), std::max(hi.y, at.y + r)};
    }
    return {grid - 90 - PreviewTurn(n), (lo + hi) * 0.5f};
}

}  // namespace game::weapon_pictures

/*
 * Builds the arena's special blocks as complete game objects under a given parent. Each builder
 * makes its solid part through MapPiece, adds a collider and for some a rigid body, layers simple
 * shapes into a picture, and finally attaches the behaviour component that runs the block, passing
 * it the references and settings set here. The builders keep no state between calls. Positions are
 * local to the parent, and several builders turn an edge or a standing point given by the caller
 * into the centre that the collider and pictures are laid out around.
 */
#include "arena/hazards/block_pieces.h"

#include <cmath>
#include <string>

#include "arena/objects/blink_block.h"
#include "arena/objects/block_des.h"
#include "arena/objects/block_repul.h"
#include "arena/objects/break_block.h"
#include "arena/objects/chute_bloc.h"
#include "arena/objects/piece_drawing.h"
#include "arena/objects/piston_move.h"
#include "arena/objects/rotating_pieces.h"
#include "arena/objects/small.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/physics.h"
#include "state/layers.h"

namespace game::pieces {

namespace {
using eng::Color;
using eng::Sprite;
using eng::Vec2;

// Callers of the platforms and the repeller pass the top edge y, so their centres go 0.7 below it.
constexpr float kBlockHeight = 1.4f;

// The position is local, so a part made under another piece, as the piston's head is, follows that
// piece's rotation as well as its place.
eng::GameObject* MapPiece(eng::World& w, eng::GameObject* parent, const char* name, const char* tag,
                          Vec2 at) {
    auto* o = w.CreateObject(name, parent);
    o->SetTag(tag);
    o->SetLayer(layers::kMap);
    o->transform().SetLocalPosition(at);
    return o;
}

// A thin dark stroke from a to b (local), for cracks and planks.
void Stroke(eng::World& w, eng::GameObject* o, Vec2 a, Vec2 b, float width, Color c, int order) {
    // The stroke is a box as long as the segment, centred on its midpoint and turned to its
    // direction. On a crate of size 2, the diagonal from (-0.76, -0.76) to (0.76, 0.76) becomes a
    // box about 2.15 long at 45 degrees.
    const Vec2 d = b - a;
    auto* s = Picture(w, o, (a + b) * 0.5f, Sprite::Box({d.Length(), width}), c, order, "Stroke");
    s->transform().SetLocalRotation(std::atan2(d.y, d.x) * eng::kRad2Deg);
}
}  // namespace

eng::GameObject* Crumbling(eng::World& w, eng::GameObject* parent, const BlockLook& look, float x0, float x1,
                           float y) {
    // The two edges may come in either order: the absolute value keeps the size positive, and the
    // midpoint is the same both ways.
    const float width = std::fabs(x1 - x0);
    constexpr float k = chutebloc::kStartSize;
    auto* o = MapPiece(w, parent, "Crumbling", "sol", {(x0 + x1) * 0.5f, y - kBlockHeight * 0.5f});
    // Authored at the crumbling start size: the collider and pictures are 1/k of the block.
    o->transform().SetLocalScale({k, k, k});
    const Vec2 size{width / k, kBlockHeight / k};
    o->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    const Color sand = Color::Lerp(look.ground, Color::Rgb8(214, 176, 120), 0.55f);
    Draw(o, Sprite::RoundedBox(size, size.y * 0.3f).WithOutline(Outline(size.y)), sand, kOrderBody);
    // Centred 0.14 of the height below the top and 0.28 of it high, the lighter strip has its
    // upper edge flush with the block's.
    Picture(w, o, {0, size.y * 0.5f - size.y * 0.14f},
            Sprite::RoundedBox({size.x, size.y * 0.28f}, size.y * 0.12f), Shade(sand, 1.2f), kOrderFront);
    const Color crack = Shade(sand, 0.5f);
    // f takes -0.35, 0 and 0.35, so there are three cracks. Each is two strokes meeting at (cx +
    // 0.12 * size.y, 0); move that point in both calls or the crack comes apart.
    for (float f = -0.35f; f < 0.4f; f += 0.35f) {
        const float cx = f * size.x;
        Stroke(w, o, {cx - size.y * 0.1f, size.y * 0.35f}, {cx + size.y * 0.12f, 0}, size.y * 0.07f, crack,
               kOrderFront);
        Stroke(w, o, {cx + size.y * 0.12f, 0}, {cx - size.y * 0.05f, -size.y * 0.38f}, size.y * 0.07f, crack,
               kOrderFront);
    }
    o->AddComponent<chutebloc>();
    return o;
}

eng::GameObject* Breakable(eng::World& w, eng::GameObject* parent, Vec2 at, float size) {
    auto* o = MapPiece(w, parent, "Crate", "sol", {at.x, at.y + size * 0.5f});
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(4);
    // With position and rotation frozen, gravity and knocks leave the crate where it is.
    // breakBlock gets this same body through rb, and the constraints have to be lifted before the
    // crate can move.
    rb->SetConstraints(eng::FreezeAll);
    o->AddComponent<eng::BoxCollider2D>()->SetSize({size, size});
    const Color wood = Color::Rgb8(196, 136, 72);
    Draw(o, Sprite::RoundedBox({size, size}, size * 0.1f).WithOutline(Outline(size)), wood, kOrderBody);
    const Color dark = Shade(wood, 0.6f);
    // h is 0.38 of the size: the diagonals end there and the two boards are centred there, with
    // their outer edges at 0.43, inside the crate's 0.5.
    const float h = size * 0.5f - size * 0.12f;
    Stroke(w, o, {-h, -h}, {h, h}, size * 0.12f, dark, kOrderFront);
    Stroke(w, o, {-h, h}, {h, -h}, size * 0.12f, dark, kOrderFront);
    Picture(w, o, {0, h}, Sprite::Box({size * 0.9f, size * 0.1f}), dark, kOrderFront);
    Picture(w, o, {0, -h}, Sprite::Box({size * 0.9f, size * 0.1f}), dark, kOrderFront);
    // Iron brackets: it is held in place until something knocks it loose.
    for (float sx : {-1.0f, 1.0f})
        Picture(w, o, {sx * size * 0.5f, -size * 0.5f + 0.15f}, Sprite::Box({0.3f, 0.5f}).WithOutline(0.05f),
                Color::Rgb8(90, 96, 110), kOrderFront);
    o->AddComponent<breakBlock>()->rb = rb;
    return o;
}

eng::GameObject* Wearing(eng::World& w, eng::GameObject* parent, Vec2 at, float h) {
    constexpr float kWidth = 1.8f;
    auto* o = MapPiece(w, parent, "Pillar", "mur", {at.x, at.y + h * 0.5f});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({kWidth, h});
    // The block itself is the wear picture: white when whole, greyer with every hit.
    auto* app = Draw(o, Sprite::RoundedBox({kWidth, h}, 0.35f).WithOutline(Outline(kWidth)), Color::White(),
                     kOrderBody);
    // Joint lines every 1.2 units, kept clear of the top. A pillar 6 high gets four, at -1.8,
    // -0.6, 0.6 and 1.8; one of 1.7 or less gets none.
    for (float yy = -h * 0.5f + 1.2f; yy < h * 0.5f - 0.5f; yy += 1.2f)
        Picture(w, o, {0, yy}, Sprite::Box({kWidth * 0.85f, 0.1f}), Color(0.55f, 0.58f, 0.66f, 0.7f),
                kOrderFront);
    auto* bd = o->AddComponent<BlockDes>();
    // This is the renderer of the pillar's body alone, so recolouring it leaves the joint lines as
    // they are.
    bd->AppBlock = app;
    bd->Block = true;
    bd->CoupArme1 = eng::SoundBank::Get("hit");
    bd->CoupArme2 = eng::SoundBank::Get("clash");
    bd->CoupArme3 = eng::SoundBank::Get("hit");
    return o;
}

eng::GameObject* Piston(eng::World& w, eng::GameObject* parent, const BlockLook& look, Vec2 at, float angle) {
    constexpr float kHousing = 2.4f, kHeadLength = 1.2f, kHeadWidth = 2.2f;
    // The root's origin is the housing face: the housing fills local x from -2.4 to 0 and the head
    // pushes towards positive x, which the rotation turns to the wanted side, upwards at 90
    // degrees.
    auto* root = MapPiece(w, parent, "Piston", "mur", at);
    root->transform().SetLocalRotation(angle);
    auto* housing = root->AddComponent<eng::BoxCollider2D>();
    housing->SetSize({kHousing, kHeadWidth + 0.6f});
    housing->SetOffset({-kHousing * 0.5f, 0});
    Picture(w, root, {-kHousing * 0.5f, 0},
            Sprite::RoundedBox({kHousing, kHeadWidth + 0.6f}, 0.3f).WithOutline(0.14f), look.wall,
            kOrderFront);
    for (float s : {-1.0f, 1.0f})
        Picture(w, root, {-kHousing * 0.5f, s * 0.75f}, Sprite::Circle(0.35f), Shade(look.wall, 0.6f),
                kOrderFront);

    auto* head = MapPiece(w, root, "Head", "sol", Vec2(PistonInit::kRestPosition));
    auto* rb = head->AddComponent<eng::Rigidbody2D>();
    // Gravity would add to the stroke of an upright piston.
    rb->SetGravityScale(0);
    rb->SetMass(20);
    // It moves along its own axis only, as a piston does: the other world axis and the turn are held.
    const bool alongX = std::fabs(std::cos(angle * eng::kDeg2Rad)) > 0.5f;
    rb->SetConstraints(eng::FreezeRotation | (alongX ? eng::FreezePositionY : eng::FreezePositionX));
    auto* box = head->AddComponent<eng::BoxCollider2D>();
    box->SetSize({kHeadLength, kHeadWidth});
    // Shifted by half its length, the collider starts at the head's origin and ends 1.2 ahead, so
    // the head's position is that of its back face.
    box->SetOffset({kHeadLength * 0.5f, 0});
    // The rod reaches back into the housing, drawn behind it.
    Picture(w, head, {-2.5f, 0}, Sprite::Box({5.0f, 0.6f}).WithOutline(0.06f), Color::Rgb8(190, 196, 210),
            kOrderBack);
    Picture(w, head, {kHeadLength * 0.5f, 0},
            Sprite::RoundedBox({kHeadLength, kHeadWidth}, 0.25f).WithOutline(0.12f),
            Color::Rgb8(255, 170, 40), kOrderFront);
    for (float s : {-0.55f, 0.0f, 0.55f})
        Picture(w, head, {kHeadLength * 0.5f, s}, Sprite::Box({kHeadLength * 0.7f, 0.18f}),
                Color::Rgb8(60, 56, 60), kOrderFront);
    auto* pm = head->AddComponent<PistonMove>();
    pm->rb = rb;
    // Out 4.8 units, then back a little farther than that, so that it rests on the housing.
    pm->Moove1 = 12;
    // Speed times duration gives 12 * 20 = 240 out against 6 * 60 = 360 back. Change one of the
    // four values alone and the balance that brings the head home shifts.
    pm->time1Max = 20;
    pm->Moove2 = -6;
    pm->time2Max = 60;
    pm->timePauseMax = 100;
    root->AddComponent<PistonInit>()->PistonMovible = head;
    return root;
}

eng::GameObject* Swing(eng::World& w, eng::GameObject* parent, const BlockLook& look, Vec2 at, float len) {
    // The post is a sibling of the plank, not its child, so it stays upright while the plank
    // turns. It is only a picture, without a collider, and its top is at the pivot.
    auto* post = w.CreateObject("Post", parent);
    post->transform().SetLocalPosition(at);
    Picture(w, post, {0, -1.6f}, Sprite::Box({0.5f, 3.2f}).WithOutline(0.08f), Shade(look.wall, 0.8f),
            kOrderBack);
    auto* o = MapPiece(w, parent, "Swing", "sol", at);
    // A kinematic body is not moved by gravity or by fighters landing on it, so only the turning
    // component tilts the plank.
    o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    o->AddComponent<eng::BoxCollider2D>()->SetSize({len, 0.8f});
    const Color plank = Color::Rgb8(176, 122, 70);
    Draw(o, Sprite::RoundedBox({len, 0.8f}, 0.3f).WithOutline(Outline(0.8f)), plank, kOrderBody);
    // For a plank 8 long the seams fall at -2.5, -1, 0.5 and 2; the next, 3.5, is not below the
    // limit of 3.5.
    for (float x = -len * 0.5f + 1.5f; x < len * 0.5f - 0.5f; x += 1.5f)
        Picture(w, o, {x, 0}, Sprite::Box({0.08f, 0.6f}), Shade(plank, 0.65f), kOrderFront);
    Picture(w, o, {0, 0}, Sprite::Circle(0.55f).WithOutline(0.06f), Color::Rgb8(200, 204, 214), kOrderFront);
    o->AddComponent<rotationCycle>()->turnSpeed = 0.5f;
    return o;
}

eng::GameObject* Rotor(eng::World& w, eng::GameObject* parent, Vec2 at, float len) {
    auto* o = MapPiece(w, parent, "Rotor", "mur", at);
    o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    o->AddComponent<eng::BoxCollider2D>()->SetSize({len, 0.7f});
    Draw(o, Sprite::RoundedBox({len, 0.7f}, 0.3f).WithOutline(Outline(0.7f)), Color::Rgb8(250, 204, 40),
         kOrderBody);
    // Warning stripes along the bar.
    for (float x = -len * 0.5f + 0.9f; x < len * 0.5f - 0.6f; x += 1.2f) {
        auto* s = Picture(w, o, {x, 0}, Sprite::Box({0.35f, 0.75f}), Color::Rgb8(40, 40, 50), kOrderFront,
                          "Stripe");
        s->transform().SetLocalRotation(35);
    }
    Picture(w, o, {0, 0}, Sprite::Circle(1.3f).WithOutline(0.1f), Color::Rgb8(90, 96, 110), kOrderFront);
    Picture(w, o, {0, 0}, Sprite::Circle(0.45f), Color::Rgb8(200, 204, 214), kOrderFront);
    o->AddComponent<roundGo>()->turnSpeed = 1.2f;
    return o;
}

eng::GameObject* Blinking(eng::World& w, eng::GameObject* parent, const BlockLook& look, float x0, float x1,
                          float y) {
    const float width = std::fabs(x1 - x0);
    auto* o = MapPiece(w, parent, "Blinking", "sol", {(x0 + x1) * 0.5f, y - kBlockHeight * 0.5f});
    auto* bc = o->AddComponent<eng::BoxCollider2D>();
    bc->SetSize({width, kBlockHeight});
    // Glassy blue: it reads as something that may not hold, and its ghostly half shows through.
    auto* sp = Draw(o, Sprite::RoundedBox({width, kBlockHeight}, 0.4f).WithOutline(Outline(kBlockHeight)),
                    Color::Lerp(look.groundTop, Color::Rgb8(90, 200, 255), 0.7f), kOrderBody);
    // The component holds both the picture and the collider, which share one size; resize them
    // together so that what is seen matches what is solid.
    auto* bb = o->AddComponent<blinkBlock>();
    bb->sp = sp;
    bb->bc = bc;
    return o;
}

eng::GameObject* Shrinking(eng::World& w, eng::GameObject* parent, const BlockLook& look, float x0, float x1,
                           float y) {
    const float width = std::fabs(x1 - x0);
    auto* o = MapPiece(w, parent, "Shrinking", "sol", {(x0 + x1) * 0.5f, y - kBlockHeight * 0.5f});
    // The block's size is its scale: it shrinks by its scale's width.
    o->transform().SetLocalScale({width, kBlockHeight, 1});
    auto* bx = o->AddComponent<eng::BoxCollider2D>();
    // A unit box under a scale of width by 1.4 gives a collider of just that size if the parent is
    // unscaled. The picture is a unit box too, so both shrink together.
    bx->SetSize({1, 1});
    // One plain box: an outline would stretch with the scale, and the block's own picture is
    // all that goes when it leaves play.
    const Color tint = Color::Lerp(look.groundTop, Color::Rgb8(255, 150, 60), 0.7f);
    auto* sp = Draw(o, Sprite::VerticalGradient(Shade(tint, 0.7f), Shade(tint, 1.2f), {1, 1}), Color::White(),
                    kOrderBody);
    auto* sm = o->AddComponent<small>();
    sm->sm = sm;
    sm->bx = bx;
    sm->sp = sp;
    return o;
}

eng::GameObject* Repeller(eng::World& w, eng::GameObject* parent, const BlockLook& look, float x0, float x1,
                          float y) {
    const float width = std::fabs(x1 - x0);
    auto* o = MapPiece(w, parent, "Repeller", "mur", {(x0 + x1) * 0.5f, y - kBlockHeight * 0.5f});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({width, kBlockHeight});
    Draw(o, Sprite::RoundedBox({width, kBlockHeight}, 0.4f).WithOutline(Outline(kBlockHeight)), look.wall,
         kOrderBody);
    // The panel is inset by 0.25 on every side to leave a rim, so the block must be wider than
    // 0.5.
    auto* panel = Picture(w, o, {0, 0}, Sprite::RoundedBox({width - 0.5f, kBlockHeight - 0.5f}, 0.25f),
                          Color(0, 0.1f, 0), kOrderFront, "Panel");
    // A block 6 wide gets four arrows, at -2, -0.6, 0.8 and 2.2. They are drawn one order above
    // the panel so that it does not cover them.
    for (float x = -width * 0.5f + 1.0f; x < width * 0.5f - 0.6f; x += 1.4f)
        Picture(w, o, {x, 0.02f}, Sprite::Triangle({0.7f, 0.5f}), Color(0.6f, 1, 0.6f, 0.75f),
                kOrderFront + 1, "Arrow");
    auto* br = o->AddComponent<blockrepul>();
    br->otherSprite = true;
    // The component gets the panel's renderer, not the body's, so the rim keeps the wall colour.
    br->Bloc = panel->GetComponent<eng::SpriteRenderer>();
    return o;
}

}  // namespace game::pieces

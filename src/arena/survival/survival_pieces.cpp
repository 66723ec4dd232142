/*
 * Builds the solid pieces of the survival courses: stairs, launcher, platform and crate as
 * registered templates, floor and walls directly under a given parent. RegisterSurvivalPieces ties
 * one builder to each name from SurvivalPieceName, and each builder makes a root with children
 * that carry the colliders and drawings. Child and Block do the shared placing, tagging and
 * layering. The tags matter to play: PropulseurPosition reads "sol" and "rebond" as ground, so
 * retagging a piece changes where launchers settle.
 */
#include "arena/survival/survival_pieces.h"

#include <algorithm>
#include <cmath>

#include "arena/objects/piece_drawing.h"
#include "arena/survival/propulseur_position.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"

namespace game {

namespace {
using eng::Color;
using eng::Sprite;
using eng::Vec2;
using pieces::Draw;
using pieces::Outline;
using namespace survival_pieces;

constexpr float kTopBand = 0.55f;
constexpr float kBuried = 0.5f;  // how far a stair column reaches into the floor
constexpr float kBlockMass = 3;
// Drawing order from back to front: ground, its top band, launcher pad, glow, then crates.
constexpr int kOrderGround = -5, kOrderTop = -4, kOrderPad = -3, kOrderGlow = -2, kOrderBlock = -1;

// The position is relative to the parent, so bands, chevrons and braces move and turn with the
// piece they decorate.
eng::GameObject* Child(eng::World& w, eng::GameObject* parent, const char* name, Vec2 at, const char* tag,
                       int layer) {
    auto* o = w.CreateObject(name, parent);
    o->SetTag(tag);
    o->SetLayer(layer);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    return o;
}

// A solid rounded block of ground with a lighter band along its top.
eng::GameObject* Block(eng::World& w, eng::GameObject* parent, const char* name, Vec2 centre, Vec2 size,
                       Color body, Color top) {
    // Only this outer object has a collider; the band added below is drawing alone. The corner
    // radius is 30% of the height, capped at 0.6, so thin blocks keep proportionate corners.
    auto* o = Child(w, parent, name, centre, "sol", layers::kMap);
    o->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    Draw(o, Sprite::RoundedBox(size, std::min(0.6f, size.y * 0.3f)).WithOutline(Outline(2)), body,
         kOrderGround);
    // Half a band below the upper edge makes the two tops flush: on a block 12 high the band's
    // centre is at 6 - 0.275 = 5.725.
    auto* band = Child(w, o, "Top", {0, size.y * 0.5f - kTopBand * 0.5f}, "Untagged", layers::kMap);
    Draw(band, Sprite::RoundedBox({size.x, kTopBand}, kTopBand * 0.45f).WithOutline(Outline(kTopBand)), top,
         kOrderTop);
    return o;
}

// Heights of the steps of a rising stair, lowest first.
float StepTop(int i) {
    // Even step 0 stands one full rise above the floor, and the last one reaches kSteps *
    // kStepRise.
    return static_cast<float>(i + 1) * kStepRise;
}

// The kind is 0 for rising, 1 for level and 2 for descending, and it indexes the names array
// directly, so no other value may be passed. The root lies at the left end at floor height, and
// the piece spans x from 0 to kStairWidth.
eng::GameObject* Stair(eng::World& w, const SurvivalTheme& t, int course, int kind) {
    const char* names[3] = {kStairUp, kStairLevel, kStairDown};
    auto* root = w.CreateObject(SurvivalPieceName(names[kind], course));
    root->SetLayer(layers::kMap);
    const float sw = kStairWidth / kSteps;
    if (kind == 1) {
        // A level piece is one box as high as the top step, so it continues the walkway from the
        // end of a rising stair. Centring it at h / 2 - kBuried puts its bottom at -kBuried and
        // its top exactly at the step's height.
        const float h = StepTop(kSteps - 1) + kBuried;
        Block(w, root, "Step", {kStairWidth * 0.5f, h * 0.5f - kBuried}, {kStairWidth, h}, t.stair,
              t.stairTop);
        return root;
    }
    for (int i = 0; i < kSteps; ++i) {
        // A descending stair uses the same heights in reverse: column 0 takes step kSteps - 1 and
        // the last column takes step 0.
        const int step = kind == 0 ? i : kSteps - 1 - i;
        const float h = StepTop(step) + kBuried;
        // The extra 0.02 makes neighbouring columns overlap slightly, so no gap opens between
        // their colliders.
        Block(w, root, "Step", {(static_cast<float>(i) + 0.5f) * sw, h * 0.5f - kBuried}, {sw + 0.02f, h},
              t.stair, t.stairTop);
    }
    return root;
}

// Authored along its own x axis (the generator turns it a quarter turn to point up).
eng::GameObject* Launcher(eng::World& w, const SurvivalTheme& t, int course) {
    auto* root = w.CreateObject(SurvivalPieceName(kLauncher, course));
    root->SetLayer(layers::kMap);
    auto* pp = root->AddComponent<PropulseurPosition>();

    // The pad reaches from the root's origin to kPadHeight along x, so once the piece is turned
    // upright the origin is at the pad's foot.
    auto* pad = Child(w, root, "Pad", {kPadHeight * 0.5f, 0}, "rebond", layers::kMap);
    pad->AddComponent<eng::BoxCollider2D>()->SetSize({kPadHeight, kPadWidth});
    Draw(pad, Sprite::RoundedBox({kPadHeight, kPadWidth}, 0.3f).WithOutline(Outline(kPadHeight)), t.launcher,
         kOrderPad);

    // The rise test looks at the pad's upper part only, so a pad sunk a little stays put.
    constexpr float kSink = 0.3f;
    // Covers x from kSink to kPadHeight, and is 0.2 short of the pad at either side so that ground
    // beside it is less likely to be met.
    auto* detect = Child(w, root, "Detect", {(kSink + kPadHeight) * 0.5f, 0}, "Untagged", layers::kUI);
    auto* box = detect->AddComponent<eng::BoxCollider2D>();
    box->SetSize({kPadHeight - kSink, kPadWidth - 0.4f});
    box->SetTrigger(true);
    // Set here so that Start does not have to search. The lift column is a trigger too, and
    // testing that one would react to ground high above the pad.
    pp->trigger = box;

    // The column begins where the pad ends, at kPadHeight, and extends kLiftHeight further along
    // x.
    auto* lift = Child(w, root, "Souffle", {kPadHeight + kLiftHeight * 0.5f, 0}, "Untagged", layers::kMap);
    auto* column = lift->AddComponent<eng::BoxCollider2D>();
    column->SetSize({kLiftHeight, kPadWidth});
    column->SetTrigger(true);
    auto* push = lift->AddComponent<eng::AreaEffector2D>();
    // Angle 0 is read in the launcher's own frame because useGlobalAngle is off, so the quarter
    // turn makes it push up. With a global angle it would push sideways.
    push->forceAngle = 0;
    push->forceMagnitude = kLiftForce;
    push->useGlobalAngle = false;
    // Starts empty and gains one bit per team, so the lift acts on the teams' body layers alone.
    push->colliderMask = 0;
    for (int team = 0; team < layers::kTeamCount; ++team)
        push->colliderMask |= 1u << static_cast<unsigned>(layers::kBody[static_cast<std::size_t>(team)]);
    // A soft glow and chevrons show which way it throws.
    Draw(lift, Sprite::RoundedBox({kLiftHeight, kPadWidth * 0.8f}, 1.2f),
         Color(t.launcherGlow.r, t.launcherGlow.g, t.launcherGlow.b, 0.18f), kOrderGlow);
    // The chevrons sit 1.2, 3.0 and 4.8 from the column's lower end and fade with distance: alpha
    // 0.55, 0.42 and 0.29.
    for (int k = 0; k < 3; ++k) {
        auto* chevron =
            Child(w, lift, "Chevron", {-kLiftHeight * 0.5f + 1.2f + 1.8f * static_cast<float>(k), 0},
                  "Untagged", layers::kMap);
        // This turn carries the triangle's own y axis onto the launcher's x axis, the direction of
        // the push.
        chevron->transform().SetLocalRotation(-90);
        Draw(chevron, Sprite::Triangle({1.4f, 0.8f}),
             Color(t.launcherGlow.r, t.launcherGlow.g, t.launcherGlow.b,
                   0.55f - 0.13f * static_cast<float>(k)),
             kOrderGlow);
    }
    return root;
}

// Its top is at the object's position.
eng::GameObject* Platform(eng::World& w, const SurvivalTheme& t, int course) {
    auto* root = w.CreateObject(SurvivalPieceName(kPlatform, course));
    root->SetLayer(layers::kMap);
    auto* o = Child(w, root, "Plateform", {0, -kPlatformThickness * 0.5f}, "sol", layers::kMap);
    o->AddComponent<eng::BoxCollider2D>()->SetSize({kPlatformWidth, kPlatformThickness});
    Draw(o,
         Sprite::RoundedBox({kPlatformWidth, kPlatformThickness}, 0.45f)
             .WithOutline(Outline(kPlatformThickness)),
         t.platform, kOrderGround);
    // The offset 0.22 is half the band's height of 0.44, which keeps it level with the walking
    // surface.
    auto* band = Child(w, o, "Top", {0, kPlatformThickness * 0.5f - 0.22f}, "Untagged", layers::kMap);
    Draw(band, Sprite::RoundedBox({kPlatformWidth - 0.3f, 0.44f}, 0.2f), t.platformTop, kOrderTop);
    return root;
}

// A crate: the body is cleared by the run's end ("efface"), its collider is ground to stand on.
eng::GameObject* FallingBlock(eng::World& w, const SurvivalTheme& t, int course) {
    auto* root = w.CreateObject(SurvivalPieceName(kBlock, course));
    root->SetTag("efface");
    root->SetLayer(layers::kMap);
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(kBlockMass);
    // The collider sits on this child instead of the root with the body, because one object has
    // one tag: a ground test that reads the collider's object finds "sol", while the root keeps
    // "efface".
    auto* o = Child(w, root, "Bloc", {0, 0}, "sol", layers::kMap);
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    box->SetSize({kBlockSize, kBlockSize});
    box->SetFriction(0.6f);
    Draw(o, Sprite::RoundedBox({kBlockSize, kBlockSize}, 0.35f).WithOutline(Outline(2)), t.block,
         kOrderBlock);
    const float inner = kBlockSize * 0.62f;
    auto* face = Child(w, o, "Face", {0, 0}, "Untagged", layers::kMap);
    Draw(face, Sprite::RoundedBox({inner, inner}, 0.2f).WithOutline(Outline(1)), t.blockEdge, kOrderBlock);
    // Two bars at opposite angles form a cross. Their length, 1.3 times the inner side, stays a
    // little under its diagonal of about 1.41.
    for (float a : {45.0f, -45.0f}) {
        auto* bar = Child(w, o, "Brace", {0, 0}, "Untagged", layers::kMap);
        bar->transform().SetLocalRotation(a);
        Draw(bar, Sprite::RoundedBox({inner * 1.3f, 0.32f}, 0.12f), t.block, kOrderBlock);
    }
    return root;
}

// The colours are matched to SurvivalTheme's fields by position, so reordering those fields means
// reordering both rows. The registered builders keep references into this table, which is why it
// must outlive them.
const SurvivalTheme kThemes[2] = {
    // Course 1: grey stone under a pale sky.
    {Color::Rgb8(88, 92, 108), Color::Rgb8(150, 206, 120), Color::Rgb8(112, 118, 138),
     Color::Rgb8(196, 202, 220), Color::Rgb8(96, 104, 130), Color::Rgb8(176, 186, 214),
     Color::Rgb8(255, 150, 40), Color::Rgb8(255, 214, 90), Color::Rgb8(176, 120, 70),
     Color::Rgb8(132, 84, 46)},
    // Course 2: mossy forest under a dark green sky.
    {Color::Rgb8(70, 58, 48), Color::Rgb8(92, 178, 82), Color::Rgb8(96, 80, 62), Color::Rgb8(120, 196, 96),
     Color::Rgb8(84, 70, 56), Color::Rgb8(140, 210, 110), Color::Rgb8(80, 200, 255),
     Color::Rgb8(170, 240, 255), Color::Rgb8(150, 150, 160), Color::Rgb8(104, 104, 118)},
};
}  // namespace

const SurvivalTheme& SurvivalThemeOf(int course) {
    // Any number other than 2 gets the colours of course 1, so the index stays within the table.
    return kThemes[course == 2 ? 1 : 0];
}

std::string SurvivalPieceName(const char* piece, int course) {
    // Registration and the course builder both form names here, piece first and number last, so a
    // change of format reaches both sides together.
    return std::string(piece) + std::to_string(course);
}

eng::GameObject* BuildSurvivalGround(eng::World& w, eng::GameObject* parent, const SurvivalTheme& t, float x0,
                                     float x1, float y, float depth) {
    // Here y is the walking surface, not the centre: a top of 1.5 with depth 12 puts the centre at
    // -4.5. The ends may come in either order, since the midpoint and the absolute width are the
    // same both ways.
    return Block(w, parent, "Sol", {(x0 + x1) * 0.5f, y - depth * 0.5f}, {std::fabs(x1 - x0), depth},
                 t.ground, t.groundTop);
}

eng::GameObject* BuildSurvivalWall(eng::World& w, eng::GameObject* parent, const SurvivalTheme& t, float x,
                                   float y0, float y1) {
    // The wall is centred on x, 1.2 to each side. Unlike the ground's ends, y0 must be below y1,
    // or the height turns negative; -0.5 and 61.5 give a centre of 30.5 and a height of 62.
    auto* o = Child(w, parent, "Mur", {x, (y0 + y1) * 0.5f}, "mur", layers::kMap);
    const Vec2 size{2.4f, y1 - y0};
    o->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    Draw(o, Sprite::RoundedBox(size, 0.8f).WithOutline(Outline(2)), t.stair, kOrderGround);
    return o;
}

void RegisterSurvivalPieces(eng::World& world) {
    // Registers six pieces per course. The builders copy course and kind because these loop
    // variables are gone when a template is built later, while t may be held by reference because
    // it names an entry of the constant theme table.
    for (int course : {1, 2}) {
        const SurvivalTheme& t = SurvivalThemeOf(course);
        // This mapping from kind to name must agree with the names array in Stair, or a template
        // would build a differently named stair.
        for (int kind = 0; kind < 3; ++kind)
            world.RegisterTemplate(SurvivalPieceName(kind == 0   ? kStairUp
                                                     : kind == 1 ? kStairLevel
                                                                 : kStairDown,
                                                     course),
                                   [&t, course, kind](eng::World& w) { return Stair(w, t, course, kind); });
        world.RegisterTemplate(SurvivalPieceName(kLauncher, course),
                               [&t, course](eng::World& w) { return Launcher(w, t, course); });
        world.RegisterTemplate(SurvivalPieceName(kPlatform, course),
                               [&t, course](eng::World& w) { return Platform(w, t, course); });
        world.RegisterTemplate(SurvivalPieceName(kBlock, course),
                               [&t, course](eng::World& w) { return FallingBlock(w, t, course); });
    }
}

}  // namespace game

/*
 * Turns a few coordinates into scene objects under one root. A solid block is made by Piece, which
 * names, tags and places it, then gets a collider and pictures whose draw orders decide what
 * covers what. Callers mostly give the edges of a surface, while the object's origin is a point in
 * the middle, so pictures are placed relative to that point. Moving and reacting pieces are handed
 * on to the functions in pieces, with the theme's colours where they take them. Scenery and
 * Backdrop add pictures without colliders and vary them by a seed, so an arena looks the same each
 * time it is built.
 */
#include "arena/arena_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/bumper.h"
#include "arena/hazards/block_pieces.h"
#include "arena/hazards/gare_manager.h"
#include "arena/hazards/hazard_pieces.h"
#include "arena/objects/piece_drawing.h"
#include "fighter/endgame.h"
#include "platform/audio/audio_clip.h"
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
using pieces::Picture;
using pieces::Shade;

// Ground and Ramp share this depth, so their light strips line up where a ramp's end meets a block
// of the same height.
constexpr float kTopBand = 0.7f;
constexpr float kPlatformThickness = 1.0f;
constexpr float kWallWidth = 2.0f;
constexpr float kPadDepth = 1.0f;
// Draw orders inside the "Default" layer: backdrop far behind, hazards under the ground's rim.
constexpr int kOrderBackdrop = -50;
// Scenery parts add at most 3 to this order, which ends at -17 and so stays behind hazards and
// ground.
constexpr int kOrderScenery = -20;
constexpr int kOrderHazard = -6;
constexpr int kOrderGround = -5;
constexpr int kOrderTop = -4;
// Bumpers stack up to 2 above this order, ending at -1, so the static pieces stay below order 0.
constexpr int kOrderPad = -3;
// The station's warning bands cover the view's width.
constexpr float kStationHalfWidth = 56;

}  // namespace

// One counter serves all the kinds, so a name such as "Wall 4" tells the build order, not the
// fourth wall. The position is local to the root: moving the root moves the whole arena.
eng::GameObject* ArenaBuilder::Piece(const std::string& name, const char* tag, int layer, Vec2 at) {
    auto* o = world_.CreateObject(name + " " + std::to_string(++count_), root_);
    o->SetTag(tag);
    o->SetLayer(layer);
    o->transform().SetLocalPosition(at);
    return o;
}

// The top must land exactly on y, so the centre sits half the depth below it. Ground(-40, 40, 0)
// with depth 6 gives an 80 by 6 box centred on (0, -3). The x ends may come in either order.
eng::GameObject* ArenaBuilder::Ground(float x0, float x1, float y, float depth) {
    const float w = std::fabs(x1 - x0);
    auto* o = Piece("Ground", "sol", layers::kMap, {(x0 + x1) * 0.5f, y - depth * 0.5f});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({w, depth});
    Draw(o, Sprite::RoundedBox({w, depth}, 0.6f).WithOutline(Outline(2)), theme_.ground, kOrderGround);
    // For depth 6 the strip's centre is at 3 - 0.35 = 2.65, which puts its upper edge flush with
    // the collider's top at 3.
    Picture(world_, o, {0, depth * 0.5f - kTopBand * 0.5f},
            Sprite::RoundedBox({w, kTopBand}, kTopBand * 0.45f).WithOutline(Outline(kTopBand)),
            theme_.groundTop, kOrderTop);
    return o;
}

// The underside is flat, depth below the lower end. The origin is the middle of the slope, not of
// the body: Ramp(-15, 0, -5, 3) has its origin at (-10, 1.5) and local corners (-5, -1.5), (-5,
// -7.5), (5, -7.5) and (5, 1.5).
eng::GameObject* ArenaBuilder::Ramp(float x0, float y0, float x1, float y1, float depth) {
    const float bottom = std::min(y0, y1) - depth;
    const Vec2 c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    auto* o = Piece("Ramp", "sol", layers::kMap, c);
    std::vector<Vec2> body{
        {x0 - c.x, y0 - c.y}, {x0 - c.x, bottom - c.y}, {x1 - c.x, bottom - c.y}, {x1 - c.x, y1 - c.y}};
    // The corners run counterclockwise when x0 is the left end. With the ends swapped the same
    // list would run clockwise, so it is turned round to keep one winding for collider and
    // picture.
    if (x1 < x0) std::reverse(body.begin(), body.end());
    o->AddComponent<eng::PolygonCollider2D>()->SetPoints(body);
    Draw(o, Sprite::Polygon(body).WithOutline(Outline(2)), theme_.ground, kOrderGround);
    // The strip's depth is measured straight down, not at right angles to the slope, so its ends
    // are as deep as the strip of a neighbouring ground block.
    std::vector<Vec2> band{{x0 - c.x, y0 - c.y},
                           {x0 - c.x, y0 - c.y - kTopBand},
                           {x1 - c.x, y1 - c.y - kTopBand},
                           {x1 - c.x, y1 - c.y}};
    if (x1 < x0) std::reverse(band.begin(), band.end());
    Picture(world_, o, {0, 0}, Sprite::Polygon(band).WithOutline(Outline(kTopBand)), theme_.groundTop,
            kOrderTop);
    return o;
}

// Tag and layer are those of Ground, so code that looks at these two sees a platform as ground.
// Only the depth, the name and the look differ.
eng::GameObject* ArenaBuilder::Platform(float x0, float x1, float y) {
    const float w = std::fabs(x1 - x0);
    auto* o = Piece("Platform", "sol", layers::kMap, {(x0 + x1) * 0.5f, y - kPlatformThickness * 0.5f});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({w, kPlatformThickness});
    Draw(o, Sprite::RoundedBox({w, kPlatformThickness}, 0.4f).WithOutline(Outline(kPlatformThickness)),
         theme_.ground, kOrderGround);
    // The strip is 0.3 narrower than the block, which leaves 0.15 of the darker body at each end.
    // A platform therefore has to be wider than 0.3.
    Picture(world_, o, {0, kPlatformThickness * 0.5f - 0.2f}, Sprite::RoundedBox({w - 0.3f, 0.4f}, 0.18f),
            theme_.groundTop, kOrderTop);
    return o;
}

// The stripes start 2.5 above the foot, repeat every 3 and stop more than 1 below the top. A wall
// from -6 to 14 is 20 high and gets six, at local heights -7.5 to 7.5; one of 3.5 or less gets
// none.
eng::GameObject* ArenaBuilder::Wall(float x, float y0, float y1) {
    const float h = std::fabs(y1 - y0);
    auto* o = Piece("Wall", "mur", layers::kMap, {x, (y0 + y1) * 0.5f});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({kWallWidth, h});
    Draw(o, Sprite::RoundedBox({kWallWidth, h}, 0.5f).WithOutline(Outline(kWallWidth)), theme_.wall,
         kOrderGround);
    // Bricks: a lighter stripe every few units reads as stone at any zoom.
    for (float yy = -h * 0.5f + 2.5f; yy < h * 0.5f - 1; yy += 3)
        Picture(world_, o, {0, yy}, Sprite::Box({kWallWidth * 0.8f, 0.18f}), Shade(theme_.wall, 1.25f),
                kOrderTop);
    return o;
}

// No component is added here: name and tag "rebond" set the pad apart from other blocks. Its order
// lies above the ground's strip because a pad shares its top height with the ground it is set
// into. Chevrons come every 1.6 units, so a pad 6 wide shows three, at -2.1, -0.5 and 1.1.
eng::GameObject* ArenaBuilder::Pad(float x0, float x1, float y) {
    const float w = std::fabs(x1 - x0);
    auto* o = Piece("Pad", "rebond", layers::kMap, {(x0 + x1) * 0.5f, y - kPadDepth * 0.5f});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({w, kPadDepth});
    Draw(o, Sprite::RoundedBox({w, kPadDepth}, 0.4f).WithOutline(Outline(kPadDepth)), theme_.pad, kOrderPad);
    // Chevrons pointing up: "this throws you".
    for (float xx = -w * 0.5f + 0.9f; xx < w * 0.5f - 0.5f; xx += 1.6f)
        Picture(world_, o, {xx, 0}, Sprite::Triangle({0.7f, 0.45f}), Shade(theme_.pad, 1.5f), kOrderPad + 1);
    return o;
}

// The collider fills the whole pool from the surface down, on the layer of the arena's deadly
// pieces rather than the map layer. The colours are fixed, so lava looks alike in every theme.
eng::GameObject* ArenaBuilder::Lava(float x0, float x1, float y, float depth) {
    const float w = std::fabs(x1 - x0);
    auto* o = Piece("Lava", "Untagged", layers::kEnd, {(x0 + x1) * 0.5f, y - depth * 0.5f});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({w, depth});
    o->AddComponent<endgame>()->Arme_Data.soundHit = {eng::SoundBank::Get("hit")};
    Draw(o, Sprite::VerticalGradient(Color::Rgb8(170, 20, 10), Color::Rgb8(255, 120, 20), {w, depth}),
         Color::White(), kOrderHazard);
    Picture(world_, o, {0, depth * 0.5f - 0.15f}, Sprite::RoundedBox({w, 0.3f}, 0.14f),
            Color::Rgb8(255, 220, 90), kOrderHazard + 1);
    // Bubbles at fixed places along the surface.
    for (float xx = -w * 0.5f + 1.3f; xx < w * 0.5f - 0.6f; xx += 2.7f) {
        // The sine of the position gives a radius between 0.25 and 0.45 without random numbers.
        // Taking r off the height as well keeps the top of each bubble 0.6 below the surface,
        // whatever its size.
        const float r = 0.25f + 0.2f * std::fabs(std::sin(xx * 1.7f));
        Picture(world_, o, {xx, depth * 0.5f - 0.6f - r}, Sprite::Circle(r * 2), Color::Rgb8(255, 190, 60),
                kOrderHazard + 1);
    }
    return o;
}

// y is the surface the spikes are fixed to, so the object's centre lies half their height above
// it, or below it when they hang. The collider has 80% of that height, which leaves 0.12 at the
// tips and at the base outside it.
eng::GameObject* ArenaBuilder::Spikes(float x0, float x1, float y, bool down) {
    const float w = std::fabs(x1 - x0);
    constexpr float kH = 1.2f;
    auto* o =
        Piece("Spikes", "Untagged", layers::kEnd, {(x0 + x1) * 0.5f, down ? y - kH * 0.5f : y + kH * 0.5f});
    o->AddComponent<eng::BoxCollider2D>()->SetSize({w, kH * 0.8f});
    o->AddComponent<endgame>()->Arme_Data.soundHit = {eng::SoundBank::Get("hit")};
    // Spikes are about 1 wide and stretched to fill the row: a width of 10.4 gives 10 spikes of
    // 1.04. The lower bound of 1 keeps the division below from dividing by zero on a very narrow
    // row.
    const int n = std::max(1, static_cast<int>(std::round(w / 1.0f)));
    const float step = w / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        auto* p = Picture(world_, o, {-w * 0.5f + step * (static_cast<float>(i) + 0.5f), 0},
                          Sprite::Triangle({step, kH}).WithOutline(0.08f), Color::Rgb8(200, 205, 220),
                          kOrderHazard);
        // Flipping the picture, rather than turning the object, leaves the collider and the base
        // strip's placement alone.
        if (down) p->GetComponent<eng::SpriteRenderer>()->flipY = true;
    }
    Picture(world_, o, {0, down ? kH * 0.5f - 0.15f : -kH * 0.5f + 0.15f},
            Sprite::RoundedBox({w, 0.3f}, 0.14f), Color::Rgb8(90, 94, 110), kOrderHazard + 1);
    // Hanging spikes need something to hang from: a stone beam above them.
    if (down) {
        // The beam is a separate wall piece under the root, not a child of the spikes, so moving
        // or removing the returned object leaves it in place. Its centre is half its height above
        // y, which puts its underside exactly where the spikes begin, and it juts out 1 unit at
        // both ends.
        auto* beam = Piece("Beam", "mur", layers::kMap, {(x0 + x1) * 0.5f, y + 0.75f});
        beam->AddComponent<eng::BoxCollider2D>()->SetSize({w + 2, 1.5f});
        Draw(beam, Sprite::RoundedBox({w + 2, 1.5f}, 0.5f).WithOutline(Outline(1.5f)), theme_.wall,
             kOrderGround);
    }
    return o;
}

// Collider and picture are on different objects, so scaling the picture does not change the radius
// that fighters hit.
eng::GameObject* ArenaBuilder::Bumper(float x, float y, float r) {
    auto* o = Piece("Bumper", "Untagged", layers::kMap, {x, y});
    o->AddComponent<eng::CircleCollider2D>()->SetRadius(r);
    auto* image = world_.CreateObject("Image", o);
    image->SetLayer(o->layer());
    // The circle is drawn 1 wide and scaled to the diameter. The inner circles are children of the
    // image, so their sizes are fractions of it: 0.62 on a bumper of radius 2 comes out 2.48 wide.
    image->transform().SetLocalScale({r * 2, r * 2, 7});
    Draw(image, Sprite::Circle(1).WithOutline(0.07f), Color::Rgb8(255, 70, 140), kOrderPad);
    Picture(world_, image, {0, 0}, Sprite::Circle(0.62f), Color::Rgb8(255, 200, 230), kOrderPad + 1);
    Picture(world_, image, {0, 0}, Sprite::Circle(0.34f), Color::Rgb8(255, 90, 160), kOrderPad + 2);
    auto* b = o->AddComponent<bumper>();
    b->image = image;
    // Must equal the scale set on the image above; change both together.
    b->imageScale = r * 2;
    b->br = b;
    b->bump = eng::SoundBank::Get("jump");
    return o;
}

// Pieces made by the pieces functions hang directly under the root and take no number from the
// counter in Piece.
eng::GameObject* ArenaBuilder::Mine(float x, float y) {
    return pieces::Mine(world_, root_, {x, y});
}

eng::GameObject* ArenaBuilder::Bomb(float x, float y) {
    return pieces::Bomb(world_, root_, {x, y});
}

eng::GameObject* ArenaBuilder::Fan(float x, float y, float length, float dir) {
    return pieces::Fan(world_, root_, {x, y}, length, dir);
}

// The trains get the same endgame component as lava and spikes. A station without a GareManager,
// or with a train unset, is still returned, just without that hazard on it.
eng::GameObject* ArenaBuilder::Station(float lowY, float highY) {
    auto* station = pieces::Station(world_, root_, lowY, highY, kStationHalfWidth);
    // A train hits as the arena's boundary does.
    if (auto* gare = station->GetComponent<GareManager>())
        for (eng::GameObject* train : {gare->Train1.get(), gare->Train2.get()})
            if (train) train->AddComponent<endgame>()->Arme_Data.soundHit = {eng::SoundBank::Get("hit")};
    return station;
}

// The colours are matched by position, so this order has to follow the fields of BlockLook.
pieces::BlockLook ArenaBuilder::Look() const {
    return {theme_.ground, theme_.groundTop, theme_.wall};
}

eng::GameObject* ArenaBuilder::Crumbling(float x0, float x1, float y) {
    return pieces::Crumbling(world_, root_, Look(), x0, x1, y);
}

// Takes no look, unlike the platform-like blocks, so the theme's colours are not passed on. The
// same goes for Pillar and Rotor.
eng::GameObject* ArenaBuilder::Crate(float x, float y, float size) {
    return pieces::Breakable(world_, root_, {x, y}, size);
}

eng::GameObject* ArenaBuilder::Pillar(float x, float y, float h) {
    return pieces::Wearing(world_, root_, {x, y}, h);
}

eng::GameObject* ArenaBuilder::Piston(float x, float y, float angle) {
    return pieces::Piston(world_, root_, Look(), {x, y}, angle);
}

eng::GameObject* ArenaBuilder::Swing(float x, float y, float len) {
    return pieces::Swing(world_, root_, Look(), {x, y}, len);
}

eng::GameObject* ArenaBuilder::Rotor(float x, float y, float len) {
    return pieces::Rotor(world_, root_, {x, y}, len);
}

eng::GameObject* ArenaBuilder::Repeller(float x0, float x1, float y) {
    return pieces::Repeller(world_, root_, Look(), x0, x1, y);
}

eng::GameObject* ArenaBuilder::Blinking(float x0, float x1, float y) {
    return pieces::Blinking(world_, root_, Look(), x0, x1, y);
}

eng::GameObject* ArenaBuilder::Shrinking(float x0, float x1, float y) {
    return pieces::Shrinking(world_, root_, Look(), x0, x1, y);
}

void ArenaBuilder::Scenery(float x, float y, int seed) {
    auto* o = world_.CreateObject("Scenery", root_);
    o->transform().SetLocalPosition({x, y});
    unsigned k = static_cast<unsigned>(seed) * 2654435761u;
    // Unsigned overflow wraps by definition, so a seed gives the same result on every platform.
    // The size below uses bits from 12 up because the lowest bits of such a generator repeat
    // quickly; it yields five scales from 1.2 to 1.68.
    k = k * 1103515245u + 12345u;
    const float s = 1.2f + static_cast<float>((k >> 12) % 5) * 0.12f;  // a size of its own
    o->transform().SetLocalScale({s, s, 1});
    // Positions are in units before scaling, with (0, 0) at the foot on the ground. Parts that
    // overlap get a higher order to fix which one is in front.
    auto part = [&](Vec2 at, Sprite sp, Color c, int order = kOrderScenery) {
        Picture(world_, o, at, sp, c, order);
    };
    const float rim = 0.1f;
    // There is no default case: a new Decor value without a case here would leave an empty Scenery
    // object.
    switch (theme_.decor) {
        case Decor::Tree:
            part({0, 1.5f}, Sprite::RoundedBox({0.7f, 3}, 0.3f).WithOutline(rim), Color::Rgb8(110, 74, 48));
            part({-1.1f, 3.6f}, Sprite::Circle(2.6f).WithOutline(rim), Color::Rgb8(70, 160, 70),
                 kOrderScenery + 1);
            part({1.1f, 3.7f}, Sprite::Circle(2.5f).WithOutline(rim), Color::Rgb8(70, 160, 70),
                 kOrderScenery + 1);
            part({0, 4.7f}, Sprite::Circle(3.0f).WithOutline(rim), Color::Rgb8(92, 184, 84),
                 kOrderScenery + 2);
            break;
        case Decor::Cactus:
            part({0, 2}, Sprite::Capsule({0.9f, 4}).WithOutline(rim), Color::Rgb8(70, 150, 80));
            part({-0.9f, 2.4f}, Sprite::Capsule({0.5f, 1.6f}).WithOutline(rim), Color::Rgb8(70, 150, 80));
            part({0.9f, 2.9f}, Sprite::Capsule({0.5f, 1.4f}).WithOutline(rim), Color::Rgb8(70, 150, 80));
            part({0, 3.95f}, Sprite::Circle(0.45f), Color::Rgb8(255, 120, 150), kOrderScenery + 1);
            break;
        case Decor::Pine:
            part({0, 0.6f}, Sprite::Box({0.6f, 1.2f}).WithOutline(rim), Color::Rgb8(100, 70, 50));
            // The tiers have widths 3.4, 2.5 and 1.6 at heights 1.6, 2.9 and 4.2. The order rises
            // with i, so a higher tier covers the tip of the one below.
            for (int i = 0; i < 3; ++i) {
                const float w = 3.4f - static_cast<float>(i) * 0.9f;
                part({0, 1.6f + static_cast<float>(i) * 1.3f}, Sprite::Triangle({w, 2.0f}).WithOutline(rim),
                     Color::Rgb8(50, 110, 90), kOrderScenery + 1 + i);
                part({0, 2.35f + static_cast<float>(i) * 1.3f}, Sprite::Triangle({w * 0.45f, 0.55f}),
                     Color::Rgb8(240, 248, 255), kOrderScenery + 1 + i);
            }
            break;
        case Decor::Rock:
            part({-0.6f, 0.7f}, Sprite::RoundedBox({2.4f, 1.6f}, 0.6f).WithOutline(rim),
                 Color::Rgb8(84, 72, 76));
            part({0.9f, 0.5f}, Sprite::RoundedBox({1.6f, 1.1f}, 0.45f).WithOutline(rim),
                 Color::Rgb8(104, 88, 92));
            part({-0.5f, 1.3f}, Sprite::Box({0.5f, 0.12f}), Color::Rgb8(255, 130, 50), kOrderScenery + 1);
            break;
        case Decor::Crystal:
            part({-0.6f, 1.4f},
                 Sprite::Polygon({{-0.4f, -1.4f}, {0.4f, -1.4f}, {0.5f, 0.6f}, {0, 1.5f}, {-0.5f, 0.6f}})
                     .WithOutline(rim),
                 Color::Rgb8(110, 230, 230));
            part({0.5f, 1.0f},
                 Sprite::Polygon({{-0.3f, -1}, {0.3f, -1}, {0.35f, 0.4f}, {0, 1.1f}, {-0.35f, 0.4f}})
                     .WithOutline(rim),
                 Color::Rgb8(190, 140, 255));
            break;
        case Decor::Lollipop:
            part({0, 1.6f}, Sprite::Box({0.25f, 3.2f}), Color::Rgb8(250, 250, 250));
            part({0, 3.6f}, Sprite::Circle(2.2f).WithOutline(rim), Color::Rgb8(255, 110, 170),
                 kOrderScenery + 1);
            part({0, 3.6f}, Sprite::Circle(1.4f), Color::Rgb8(255, 235, 120), kOrderScenery + 2);
            part({0, 3.6f}, Sprite::Circle(0.6f), Color::Rgb8(120, 210, 255), kOrderScenery + 3);
            break;
        case Decor::Lamp:
            part({0, 2.5f}, Sprite::Box({0.3f, 5}).WithOutline(rim), Color::Rgb8(60, 66, 80));
            part({0.5f, 4.9f}, Sprite::RoundedBox({1.3f, 0.4f}, 0.15f).WithOutline(rim),
                 Color::Rgb8(60, 66, 80));
            // The glow is a wide circle at a quarter opacity; the bulb goes one order above it so
            // that it stays bright.
            part({0.9f, 4.55f}, Sprite::Circle(1.6f), Color(1, 0.85f, 0.4f, 0.25f), kOrderScenery + 1);
            part({0.9f, 4.6f}, Sprite::Circle(0.45f), Color::Rgb8(255, 230, 140), kOrderScenery + 2);
            break;
        case Decor::Palm:
            part({0.3f, 2.5f},
                 Sprite::Polygon({{-0.35f, -2.5f}, {0.35f, -2.5f}, {0.05f, 2.5f}, {-0.45f, 2.5f}})
                     .WithOutline(rim),
                 Color::Rgb8(120, 90, 60));
            // Each leaf is a picture set 1.1 up inside a holder at the trunk's top. Turning the
            // holder swings the leaf about that point, which fans the four out at -60, -20, 20 and
            // 60 degrees.
            for (int i = 0; i < 4; ++i) {
                auto* leaf = world_.CreateObject("Leaf", o);
                leaf->transform().SetLocalPosition({0.1f, 5});
                leaf->transform().SetLocalRotation(-60.0f + static_cast<float>(i) * 40.0f);
                Picture(world_, leaf, {0, 1.1f}, Sprite::Capsule({0.8f, 2.6f}).WithOutline(rim),
                        Color::Rgb8(60, 160, 70), kOrderScenery + 1);
            }
            break;
    }
}

void ArenaBuilder::Backdrop(float x0, float x1, float baseY, int seed, Color haze) {
    auto* back = world_.CreateObject("Backdrop", root_);
    // Two rows of hills (or peaks) standing on the horizon: the far row fades most into the sky.
    // A cheap hash gives every arena a skyline of its own.
    for (int row = 0; row < 2; ++row) {
        const Color c = Color::Lerp(theme_.backdrop, haze, row == 0 ? 0.55f : 0.25f);
        float x = x0 - 30;
        // Mixing in the row number gives the two rows different sequences; otherwise their hills
        // would follow the same pattern.
        unsigned k = static_cast<unsigned>(seed) * 2654435761u + static_cast<unsigned>(row) * 40503u;
        while (x < x1 + 30) {
            k = k * 1103515245u + 12345u;
            // Far hills are 22 to 35 wide and 9 to 15 high, near ones 14 to 27 wide and 5 to 11
            // high. Peaks are a further fifth higher.
            const float w = 14 + static_cast<float>((k >> 8) % 14) + (row == 0 ? 8.0f : 0.0f);
            const float h = (row == 0 ? 9.0f : 5.0f) + static_cast<float>((k >> 16) % 7);
            std::vector<Vec2> pts;
            if (theme_.peaks) {
                pts = {{-w * 0.5f, 0}, {w * 0.5f, 0}, {w * 0.08f, h * 1.2f}, {-w * 0.06f, h * 1.2f}};
            } else {
                constexpr int kSteps = 14;
                // Fifteen points trace the upper half of an ellipse, w wide and h high, standing
                // on the base line.
                for (int i = 0; i <= kSteps; ++i) {
                    const float a = eng::kPi * static_cast<float>(i) / kSteps;
                    pts.push_back({std::cos(a) * w * 0.5f, std::sin(a) * h});
                }
                std::reverse(pts.begin(), pts.end());
            }
            Picture(world_, back, {x, baseY}, Sprite::Polygon(pts), c, kOrderBackdrop + row);
            // Moving on by less than the width makes neighbours overlap. Even a near hill of 27
            // followed by one of 14 leaves no gap: the centres are 18.9 apart and the half widths
            // add up to 20.5.
            x += w * 0.7f;
        }
    }
}

}  // namespace game

#include "arena/backdrop/parallax_backdrop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arena/backdrop/backdrop_looks.h"
#include "arena/backdrop/montagne.h"
#include "arena/backdrop/montagne_app.h"
#include "arena/backdrop/paralax_two.h"
#include "arena/backdrop/parralax.h"
#include "arena/backdrop/parralax_tree.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"

namespace game {

namespace {
using namespace parallax;
using namespace backdrop;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

constexpr const char* kBackground = "Background";
// The widest screen the layers are made wide enough for.
constexpr float kWidestAspect = 2.2f;

struct Frame {
    Vec2 cam0;        // the camera when the layers start
    Vec2 fight;       // the camera during the fight, for which the layers are placed
    float halfWidth;  // half the widest view's width
    float travel;     // how far the camera may go sideways from cam0
    Color skyTop, skyHorizon;
    // The sky line's ends in the world, to read its colour at a height.
    float skyTopY = 1, skyBottomY = 0;
    Color SkyAt(float y) const {
        const float span = skyBottomY - skyTopY;
        const float t = std::fabs(span) > 1e-4f ? eng::math::Clamp01((y - skyTopY) / span) : 0.5f;
        return Color::Lerp(skyTop, skyHorizon, t);
    }
};

eng::SpriteRenderer* Draw(eng::World& w, eng::GameObject* parent, const char* name, Vec2 at, Sprite s,
                          Color c, int order) {
    auto* o = w.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = std::move(s);
    sr->color = c;
    sr->sortingLayerName = kBackground;
    sr->sortingOrder = order;
    return sr;
}

float Luma(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Half the width a layer keeping `share` of the camera's motion must cover.
float HalfSpan(const Frame& f, float share) {
    return (1 - share) * f.travel + f.halfWidth + 8;
}

// Where a layer keeping `share` of the motion starts, so that it stands at `ideal` once the
// camera has reached the fight.
Vec2 StartPlace(const Frame& f, float share, Vec2 ideal) {
    return ideal + (f.cam0 - f.fight) * share;
}

// Silhouettes are drawn only above a line near their foot: polygons are what a software
// renderer fills slowest, so the solid part below is one plain box per layer.
constexpr float kFarClip = 3.5f, kMidClip = 1.5f;

// A far shape standing on y = 0; boxes (towers) come back with no points.
std::vector<Vec2> FarShapeOf(FarShape kind, ShapeRandom& r, float& width, float& height) {
    switch (kind) {
        case FarShape::Peaks:
            width = r.Range(18, 30), height = r.Range(10, 17);
            return PeakShape(width, height, r.Range(-0.35f, 0.35f), 0);
        case FarShape::Spires:
            width = r.Range(9, 15), height = r.Range(11, 18);
            return PeakShape(width, height, r.Range(-0.2f, 0.2f), 0);
        case FarShape::Mesas:
            width = r.Range(16, 30), height = r.Range(7, 12);
            return MesaShape(width, height, 0);
        case FarShape::Towers:
            width = r.Range(5, 10), height = r.Range(8, 17);
            return {};
        case FarShape::Karst:
            width = r.Range(9, 14), height = r.Range(11, 17);
            return DomeShape(width, height, 0);
        case FarShape::Domes:
            break;
    }
    width = r.Range(22, 36), height = r.Range(8, 13);
    return DomeShape(width, height, 0);
}

// One far piece: its own Parralax, drawn from `from` up (a box when pts is empty).
eng::SpriteRenderer* FarPiece(eng::World& w, eng::GameObject* range, const Frame& f, Vec2 foot, float width,
                              float height, const std::vector<Vec2>& pts, float from, Color colour,
                              bool adapt) {
    const Vec2 at = StartPlace(f, kFarShare, foot);
    eng::SpriteRenderer* sr = nullptr;
    if (pts.empty()) {
        sr = Draw(w, range, "Mountain", at + Vec2{0, (from + height) * 0.5f},
                  Sprite::Box({width, height - from}), colour, kOrderFar);
    } else {
        sr = Draw(w, range, "Mountain", at, Sprite::Polygon(ClipAbove(pts, from)), colour, kOrderFar);
    }
    auto* layer = sr->gameObject()->AddComponent<Parralax>();
    layer->Speed = kFarShare / eng::Time::fixedDeltaTime();
    layer->AdaptColor = adapt;
    return sr;
}

// The far range: pieces side by side, each its own Parralax, on a common base.
void BuildFar(eng::World& w, eng::GameObject* root, const Frame& f, const Look& look, float horizon,
              ShapeRandom& r) {
    auto* range = w.CreateObject("Far", root);
    const float span = HalfSpan(f, kFarShare);
    const bool towers = look.far == FarShape::Towers;
    // A range in the sky's top colour reads as far only when that colour is lighter than the
    // sky behind it; under a deep top colour the range takes a shade just off the sky instead.
    const Color behind = f.SkyAt(horizon + 8);
    const bool adapt = Luma(f.skyTop) >= Luma(behind);
    const Color colour = adapt ? f.skyTop : Color::Lerp(behind, f.skyTop, 0.22f);
    const float foot = horizon - 1;
    // The base hides behind the nearer rows; it is deep so that a camera going up shows no gap.
    constexpr float kBaseDepth = 12;
    FarPiece(w, range, f, {f.cam0.x, foot - kBaseDepth}, span * 2, kBaseDepth + kFarClip + 0.1f, {}, 0,
             colour, adapt)
        ->gameObject()
        ->SetName("Base");
    float tallest = -1;
    eng::GameObject* tallestShape = nullptr;
    std::vector<Vec2> tallestPoints;
    for (float x = f.cam0.x - span + r.Range(0, 6); x < f.cam0.x + span;) {
        float width = 0, height = 0;
        const std::vector<Vec2> pts = FarShapeOf(look.far, r, width, height);
        auto* sr = FarPiece(w, range, f, {x, foot}, width, height, pts, kFarClip, colour, adapt);
        if (look.snowCaps)
            if (auto cap = ClipAbove(pts, height * 0.72f); !cap.empty())
                Draw(w, sr->gameObject(), "Snow", {0, 0}, Sprite::Polygon(cap), Color(0.97f, 0.98f, 1, 0.88f),
                     kOrderFar + 1);
        // Towers show a few lit windows; they need no more to read as a far city.
        if (towers && height > 12)
            for (float wy = kFarClip + 1; wy < height - 1.5f; wy += 3.2f)
                Draw(w, sr->gameObject(), "Window",
                     {r.Range(-width * 0.25f, width * 0.25f), wy - (kFarClip + height) * 0.5f},
                     Sprite::Box({0.8f, 0.9f}), Color(1, 0.86f, 0.45f, 0.55f), kOrderFar + 1);
        if (!pts.empty() && height > tallest && std::fabs(x - f.cam0.x) < span * 0.6f) {
            tallest = height;
            tallestShape = sr->gameObject();
            tallestPoints = pts;
        }
        x += width * (towers ? 0.95f : 0.7f);
    }
    if (look.volcano && tallestShape) {
        // A crater glowing in the flat top of the highest peak.
        float top = -1e9f, left = 1e9f, right = -1e9f;
        for (Vec2 p : tallestPoints) top = std::max(top, p.y);
        for (Vec2 p : tallestPoints)
            if (p.y >= top - 1e-3f) left = std::min(left, p.x), right = std::max(right, p.x);
        const float mid = (left + right) * 0.5f, width = std::max(1.5f, right - left);
        Draw(w, tallestShape, "Glow", {mid, top + 0.3f}, Sprite::Circle(width * 1.6f),
             Color(1, 0.5f, 0.15f, 0.16f), kOrderFar - 1);
        Draw(w, tallestShape, "Crater", {mid, top - 0.25f}, Sprite::Capsule({width * 1.1f, 0.7f}),
             Color::Rgb8(255, 120, 40), kOrderFar + 1);
    }
}

// A middle shape standing on y = 0; blocks come back with no points.
std::vector<Vec2> MidShapeOf(MidShape kind, ShapeRandom& r, float& width, float& height) {
    switch (kind) {
        case MidShape::Dunes:
            width = r.Range(26, 40), height = r.Range(3.5f, 5.5f);
            return DomeShape(width, height, 0);
        case MidShape::Ridge:
            width = r.Range(14, 22), height = r.Range(5, 8.5f);
            return PeakShape(width, height, r.Range(-0.4f, 0.4f), 0);
        case MidShape::Blocks:
            width = r.Range(5, 11), height = r.Range(3.5f, 8);
            return {};
        case MidShape::Hills:
            break;
    }
    width = r.Range(16, 26), height = r.Range(4, 7.5f);
    return DomeShape(width, height, 0);
}

// The middle row: one ParalaxTwo sliding sideways only, on a box body with a haze fading under
// it.
void BuildMid(eng::World& w, eng::GameObject* root, const Frame& f, const Look& look, float horizon,
              ShapeRandom& r) {
    auto* row = w.CreateObject("Mid", root);
    row->transform().SetPosition({f.cam0.x, horizon - 0.5f, 0});
    auto* layer = row->AddComponent<ParalaxTwo>();
    layer->Speed = kMidShare * kTunedFrameRate;
    const Color c = Color::Lerp(f.SkyAt(horizon + 5), look.tint, 0.32f);
    const float span = HalfSpan(f, kMidShare);
    for (float x = -span + r.Range(0, 5); x < span;) {
        float width = 0, height = 0;
        const std::vector<Vec2> pts = MidShapeOf(look.mid, r, width, height);
        if (pts.empty())
            Draw(w, row, "Hill", {x, (kMidClip + height) * 0.5f}, Sprite::Box({width, height - kMidClip}), c,
                 kOrderMid);
        else
            Draw(w, row, "Hill", {x, 0}, Sprite::Polygon(ClipAbove(pts, kMidClip)), c, kOrderMid);
        x += width * (look.mid == MidShape::Blocks ? 0.9f : 0.72f);
    }
    constexpr float kBody = 3.5f, kHaze = 5;
    Draw(w, row, "Body", {0, kMidClip + 0.05f - (kBody + kMidClip) * 0.5f},
         Sprite::Box({span * 2, kBody + kMidClip + 0.1f}), c, kOrderMid);
    Draw(w, row, "Haze", {0, -kBody - kHaze * 0.5f},
         Sprite::VerticalGradient(c.WithAlpha(0), c, {span * 2, kHaze}), Color::White(), kOrderMid);
}

// One tree of the near line standing on x; returns its width.
float Tree(eng::World& w, eng::GameObject* line, TreeShape kind, float x, ShapeRandom& r) {
    const int o = kOrderNear + 1;
    switch (kind) {
        case TreeShape::Pine: {
            const float width = r.Range(1.8f, 2.8f), height = r.Range(3.5f, 6.5f);
            Draw(w, line, "Pine", {x, height * 0.5f}, Sprite::Triangle({width, height}), Color::White(), o);
            return width;
        }
        case TreeShape::Spike: {
            const float width = r.Range(1.0f, 1.8f), height = r.Range(2.5f, 5.5f);
            Draw(w, line, "Spire", {x, height * 0.5f}, Sprite::Triangle({width, height}), Color::White(), o);
            return width;
        }
        case TreeShape::Cactus: {
            const float height = r.Range(2.5f, 4.5f);
            Draw(w, line, "Cactus", {x, height * 0.5f - 0.35f}, Sprite::Capsule({0.8f, height}),
                 Color::White(), o);
            Draw(w, line, "Arm", {x + 0.75f, height * 0.55f}, Sprite::Capsule({0.5f, 1.4f}), Color::White(),
                 o);
            return 2.2f;
        }
        case TreeShape::Lollipop: {
            const float height = r.Range(2.5f, 4.5f), d = r.Range(1.8f, 2.6f);
            Draw(w, line, "Stick", {x, height * 0.5f}, Sprite::Box({0.22f, height}), Color::White(), o);
            Draw(w, line, "Candy", {x, height + d * 0.5f - 0.1f}, Sprite::Circle(d), Color::White(), o);
            return d;
        }
        case TreeShape::Palm: {
            const float height = r.Range(3.5f, 5.5f);
            Draw(w, line, "Trunk", {x, height * 0.5f}, Sprite::Box({0.3f, height}), Color::White(), o);
            // Two fronds drooping either way from the top.
            for (float side : {-1.0f, 1.0f})
                Draw(w, line, "Frond", {x + side * 1.0f, height - 0.1f}, Sprite::Capsule({2.4f, 0.7f}),
                     Color::White(), o)
                    ->transform()
                    .SetLocalRotation(-side * 24);
            return 4.2f;
        }
        case TreeShape::Chimney: {
            const float width = r.Range(1.0f, 1.6f), height = r.Range(3, 6.5f);
            Draw(w, line, "Chimney", {x, height * 0.5f}, Sprite::Box({width, height}), Color::White(), o);
            Draw(w, line, "Rim", {x, height + 0.2f}, Sprite::Box({width + 0.5f, 0.4f}), Color::White(), o);
            return width + 0.5f;
        }
        case TreeShape::Round:
            break;
    }
    const float trunk = r.Range(1.0f, 2.0f), d = r.Range(2.2f, 3.4f);
    Draw(w, line, "Trunk", {x, trunk * 0.5f}, Sprite::Box({0.4f, trunk}), Color::White(), o);
    Draw(w, line, "Crown", {x, trunk + d * 0.5f}, Sprite::Circle(d), Color::White(), o);
    return d;
}

// The near line: a ParralaxTree whose band, haze and trees all take the sky's colours.
void BuildNear(eng::World& w, eng::GameObject* root, const Frame& f, const Look& look, float horizon,
               ShapeRandom& r) {
    auto* line = w.CreateObject("Near", root);
    line->transform().SetPosition(StartPlace(f, kNearShare, {f.cam0.x, horizon + 1}));
    auto* layer = line->AddComponent<ParralaxTree>();
    layer->Speed = kNearShare;
    layer->AdaptColor = true;
    layer->ratioColor = look.treeRatio;
    layer->sizeParallax = 0.25f;
    // Wide enough for the layer at its smallest scale.
    const float span = HalfSpan(f, kNearShare) / 0.8f;
    constexpr float kBand = 5, kHaze = 6;
    Draw(w, line, "Band", {0, -kBand * 0.5f}, Sprite::Box({span * 2, kBand}), Color::White(), kOrderNear);
    Draw(w, line, "Haze", {0, -kBand - kHaze * 0.5f},
         Sprite::VerticalGradient(Color::White().WithAlpha(0), Color::White(), {span * 2, kHaze}),
         Color::White(), kOrderNear);
    const float gap = std::max(2.5f, span / 14);
    for (float x = -span + r.Range(0, gap); x < span;) {
        const float width = Tree(w, line, look.trees, x, r);
        x += width + r.Range(gap * 0.6f, gap * 1.6f);
    }
    // The colour the layer will give them, already for the first frame.
    const float k = 1 / look.treeRatio;
    const Color c{(f.skyTop.r + f.skyHorizon.r) * k, (f.skyTop.g + f.skyHorizon.g) * k,
                  (f.skyTop.b + f.skyHorizon.b) * k, (f.skyTop.a + f.skyHorizon.a) * k};
    for (eng::SpriteRenderer* sr : line->GetComponentsInChildren<eng::SpriteRenderer>(true)) sr->color = c;
}

// Rock triggers sunk into the ground at the look's places: the ground meets them at the first
// step and the rocks rise.
void BuildRocks(eng::World& w, eng::GameObject* root, const Look& look, float horizon, Color stone) {
    bool first = true;
    for (float x : look.rocks) {
        auto* trigger = w.CreateObject("MontagneApp", root);
        trigger->transform().SetPosition({x, horizon - 0.3f, 0});
        auto* rb = trigger->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        auto* box = trigger->AddComponent<eng::BoxCollider2D>();
        box->SetSize({1.2f, 0.8f});
        box->SetTrigger(true);

        // The rock: drawn in a unit box standing on its origin, scaled by its Montagne.
        const std::vector<Vec2> shape{{-0.5f, -0.08f}, {0.5f, -0.08f}, {0.44f, 0.42f},
                                      {0.16f, 0.95f},  {-0.1f, 1.0f},  {-0.4f, 0.6f}};
        auto* rock = w.CreateObject("Montagne", root);
        rock->transform().SetPosition(trigger->transform().position());
        rock->transform().SetLocalScale({0, 0, 0});
        auto* grow = rock->AddComponent<Montagne>();
        grow->Maxtaille = 0.32f;
        grow->rationGrossi = 10;
        grow->rationTaille = 0.75f;
        grow->HasSound = first;
        grow->PowerAbility = eng::SoundBank::Get("explosion");
        auto* body = rock->AddComponent<eng::SpriteRenderer>();
        body->sprite = Sprite::Polygon(shape).WithOutline(0.05f);
        body->color = stone;
        body->sortingOrder = -5;
        auto* face = w.CreateObject("Face", rock);
        auto* light = face->AddComponent<eng::SpriteRenderer>();
        light->sprite = Sprite::Polygon({{-0.36f, 0.6f}, {-0.1f, 0.97f}, {0.14f, 0.92f}, {-0.05f, 0.55f}});
        light->color = Color::Lerp(stone, Color::White(), 0.22f);
        light->sortingOrder = -4;
        auto* crack = w.CreateObject("Crack", rock);
        crack->transform().SetLocalPosition({0.08f, 0.3f, 0});
        crack->transform().SetLocalRotation(60);
        auto* glow = crack->AddComponent<eng::SpriteRenderer>();
        glow->sprite = Sprite::Box({0.3f, 0.05f});
        glow->color = Color::Rgb8(255, 130, 50);
        glow->sortingOrder = -4;
        rock->SetActive(false);

        // Its collision: the settled rock's outline, solid ground from the start of the rise.
        const float height = grow->SettledSize(), width = height / grow->rationTaille;
        std::vector<Vec2> solidShape;
        for (Vec2 p : shape) solidShape.push_back({p.x * width, p.y * height});
        auto* solid = w.CreateObject("MontagneCollision", root);
        solid->SetTag("sol");
        solid->SetLayer(layers::kMap);
        solid->AddComponent<eng::PolygonCollider2D>()->SetPoints(solidShape);
        solid->SetActive(false);

        auto* app = trigger->AddComponent<MontagneApp>();
        app->Montagne = rock;
        app->MontagneCollision = solid;
        first = false;
    }
}
}  // namespace

eng::GameObject* BuildParallaxBackdrop(eng::World& w, const BackdropSite& site) {
    const Look* look = LookOfMap(site.mapNumber);
    if (!look) return nullptr;
    // The arena's still hills stand where the moving layers go.
    if (site.arena)
        if (eng::Transform* still = site.arena->transform().Find("Backdrop"))
            still->gameObject()->SetActive(false);

    Frame f;
    f.cam0 = site.viewCenter;
    if (const eng::GameObject* cam = w.Find(backdrop_names::kCamera)) f.cam0 = cam->transform().position();
    f.fight = {f.cam0.x, site.horizon + kFightCameraHeight};
    const float aspect =
        std::max(16.0f / 9.0f, std::min(kWidestAspect, static_cast<float>(eng::Screen::width()) /
                                                           static_cast<float>(eng::Screen::height())));
    f.halfWidth = site.viewSize * aspect;
    f.travel = site.viewSize * 1.3f;
    f.skyTop = eng::style::kSkyTop;
    f.skyHorizon = eng::style::kSkyHorizon;
    if (const eng::GameObject* skyObject = w.Find(backdrop_names::kSky))
        if (const auto* sky = skyObject->GetComponent<eng::LineRenderer>()) {
            f.skyTop = sky->startColor;
            f.skyHorizon = sky->endColor;
            if (sky->positionCount() >= 2) {
                auto end = [&](int i) {
                    const eng::Vec3 p = sky->GetPosition(i);
                    return sky->useWorldSpace ? p.y : sky->transform().TransformPoint(p).y;
                };
                f.skyTopY = end(0);
                f.skyBottomY = end(sky->positionCount() - 1);
            }
        }

    auto* root = w.CreateObject("Parallax");
    ShapeRandom r(static_cast<unsigned>(site.mapNumber) + 1);
    BuildFar(w, root, f, *look, site.horizon, r);
    BuildMid(w, root, f, *look, site.horizon, r);
    BuildNear(w, root, f, *look, site.horizon, r);
    BuildRocks(w, root, *look, site.horizon, Color::Lerp(look->tint, eng::style::kGround, 0.5f));
    return root;
}

}  // namespace game

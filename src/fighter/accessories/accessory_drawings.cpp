#include "fighter/accessories/accessory_drawings.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace game::accessories {

namespace {
using eng::Color;
using eng::Sprite;
using eng::Vec2;

// In front of the head, which is drawn at order 4.
constexpr int kFront = 5;
// The rim of every piece, in head units.
constexpr float kRim = 0.035f;

constexpr Color kGold = Color::Rgb8(255, 196, 40);
constexpr Color kGoldDark = Color::Rgb8(214, 150, 24);
constexpr Color kRuby = Color::Rgb8(220, 30, 60);
constexpr Color kSapphire = Color::Rgb8(50, 120, 240);
constexpr Color kBone = Color::Rgb8(242, 232, 204);
constexpr Color kSteel = Color::Rgb8(150, 160, 178);
constexpr Color kInk = Color::Rgb8(30, 30, 40);
constexpr Color kRed = Color::Rgb8(214, 44, 44);
constexpr Color kCream = Color::Rgb8(250, 246, 236);
constexpr Color kBrown = Color::Rgb8(150, 92, 44);
constexpr Color kBrownDark = Color::Rgb8(96, 56, 26);
constexpr Color kPink = Color::Rgb8(255, 150, 190);
constexpr Color kBlue = Color::Rgb8(64, 76, 204);
constexpr Color kLeaf = Color::Rgb8(80, 200, 110);
constexpr Color kOrange = Color::Rgb8(255, 130, 30);
constexpr Color kYellow = Color::Rgb8(255, 226, 60);
constexpr Color kGlass = Color::Rgb8(24, 26, 40);

struct Entry {
    std::string_view name;
    int price;
};
// By accessory number - 1.
constexpr std::array<Entry, kLast> kEntries{{
    {"None", 0},   {"Crown", 5},    {"Knight", 4}, {"Top hat", 2},   {"Scarf", 2},   {"Sheriff", 3},
    {"Cap", 1},    {"Cat ears", 2}, {"Horns", 3},  {"Viking", 4},    {"Pirate", 3},  {"Flame", 5},
    {"Halo", 4},   {"Ninja", 2},    {"Wizard", 3}, {"Chef", 1},      {"Shades", 2},  {"Mohawk", 3},
    {"Beanie", 1}, {"Antenna", 4},  {"Bolt", 3},   {"Party hat", 1}, {"GG flag", 5},
}};

// The placement table: the root's position and scale on the head, where listed.
struct Placement {
    std::optional<Vec2> position;
    std::optional<float> scale;
};
Placement PlacementOf(int n) {
    switch (n) {
        case 4:
            return {Vec2{0, 0.568f}, {}};
        case 5:
            return {Vec2{0, -0.397f}, 1.183384f};
        case 6:
            return {Vec2{0, 0.192f}, {}};
        case 7:
            return {Vec2{0, 0.343f}, {}};
        case 8:
            return {Vec2{0, 0.191f}, 0.67f};
        case 9:
            return {Vec2{0, 0.305f}, 0.8f};
        case 10:
            return {Vec2{0, 0.496f}, {}};
        case 11:
            return {Vec2{0, 0.106f}, 0.9f};
        case 15:
            return {Vec2{0, 0.304f}, 0.589f};
        case 16:
            return {Vec2{0, 0.3356f}, 0.69725f};
        case 17:
            return {{}, 0.7f};
        case 19:
            return {Vec2{0, 0.195f}, {}};
        case 21:
            return {Vec2{0, 0}, 0.737f};
        case 23:
            return {Vec2{0, 0.101f}, 0.35f};
        case 25:
            return {Vec2{0, 0.4f}, 0.787f};
        case 26:
            return {Vec2{-0.03f, 0.138f}, 0.7436f};
        case 28:
            return {Vec2{0, 0.411f}, 0.732f};
        case 29:
            return {Vec2{0, 0.055f}, 0.694f};
        case 30:
            return {{}, 0.75f};
        case 32:
            return {Vec2{0, 0.123f}, 0.6874f};
        case 33:
            return {Vec2{0, 0.106f}, 0.73f};
        case 34:
            return {Vec2{0, 0.107f}, 0.705f};
        case 38:
            return {Vec2{0, 0.0628f}, 0.693f};
        case 40:
            return {Vec2{0, 0.1445f}, 0.77f};
        case 41:
            return {Vec2{0, 0}, 0.25f};
        default:
            return {};
    }
}

// Draws pieces given in head units where the accessory will sit once placed: each is stored in
// the root's frame (its position and scale undone), so that the placement puts it back.
class Drawer {
  public:
    Drawer(eng::World& w, eng::GameObject& root, int n) : w_(w), root_(root) {
        const Placement p = PlacementOf(n);
        origin_ = p.position.value_or(Vec2{});
        scale_ = p.scale.value_or(1.0f);
    }
    // A drawer for a part with a frame of its own (drawn in the part's own units).
    Drawer(eng::World& w, eng::GameObject& part, Vec2 origin, float scale)
        : w_(w), root_(part), origin_(origin), scale_(scale) {}

    eng::GameObject& root() { return root_; }
    float scale() const { return scale_; }
    // An empty part at `at` (head units).
    eng::GameObject* Empty(const char* name, Vec2 at) {
        auto* o = w_.CreateObject(name, &root_);
        o->transform().SetLocalPosition(Local(at));
        return o;
    }
    Vec2 Local(Vec2 head) const { return (head - origin_) / scale_; }

    eng::SpriteRenderer* Add(const char* name, Sprite sprite, Vec2 at, Color color, int order = 0,
                             float turn = 0) {
        auto* o = w_.CreateObject(name, &root_);
        o->transform().SetLocalPosition(Local(at));
        o->transform().SetLocalRotation(turn);
        return Paint(o, std::move(sprite), color, order);
    }
    // A convex shape of points given in head units.
    eng::SpriteRenderer* Poly(const char* name, std::vector<Vec2> points, Color color, int order = 0) {
        auto* o = w_.CreateObject(name, &root_);
        return Paint(o, Sprite::Polygon(LocalPoints(std::move(points), {})), color, order);
    }
    // The same on the root's own object (the sprite a turning accessory flips).
    eng::SpriteRenderer* OwnPoly(std::vector<Vec2> points, Color color, int order = 0) {
        return Paint(&root_, Sprite::Polygon(LocalPoints(std::move(points), {})), color, order);
    }
    // A convex shape on a new part at `at`, its points given around that point (the sprite a
    // turning part flips about its own centre).
    eng::SpriteRenderer* PartPoly(const char* name, Vec2 at, std::vector<Vec2> points, Color color,
                                  int order) {
        auto* o = w_.CreateObject(name, &root_);
        o->transform().SetLocalPosition(Local(at));
        return Paint(o, Sprite::Polygon(LocalPoints(std::move(points), at)), color, order);
    }
    // A bar from a to b (head units), thick across.
    eng::SpriteRenderer* Bar(const char* name, Vec2 a, Vec2 b, float thick, Color color, int order = 0) {
        const Vec2 d = b - a;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        const float turn = std::atan2(d.y, d.x) * 57.29578f;
        return Add(name, Sprite::Capsule({len + thick, thick}), (a + b) * 0.5f, color, order, turn);
    }

  private:
    std::vector<Vec2> LocalPoints(std::vector<Vec2> points, Vec2 around) const {
        for (Vec2& p : points) p = (p - around) / scale_;
        return points;
    }
    eng::SpriteRenderer* Paint(eng::GameObject* o, Sprite sprite, Color color, int order) {
        // Sizes are head units: undo the placement's scale as for the positions.
        sprite.size = sprite.size / scale_;
        sprite.cornerRadius /= scale_;
        auto* sr = o->AddComponent<eng::SpriteRenderer>();
        sr->sprite = sprite.WithOutline(kRim / scale_);
        sr->color = color;
        sr->sortingOrder = kFront + order;
        return sr;
    }
    eng::World& w_;
    eng::GameObject& root_;
    Vec2 origin_;
    float scale_ = 1;
};

Sprite Rounded(Vec2 size, float radius) {
    return Sprite::RoundedBox(size, radius);
}
Sprite Ellipse(Vec2 size) {
    Sprite s = Sprite::Circle(1);
    s.size = size;
    return s;
}

// A dome over the top of the head, from height `base` up to `top`, as wide as `width`.
std::vector<Vec2> Dome(float width, float base, float top) {
    std::vector<Vec2> pts;
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / kSteps;
        pts.push_back({width * 0.5f * std::cos(a), base + (top - base) * std::sin(a)});
    }
    return pts;
}

// A six-pointed star of two triangles at `at`, `size` across.
void Star(Drawer& d, Vec2 at, float size, Color color, int order) {
    d.Add("Star", Sprite::Triangle({size, size * 0.87f}), at + Vec2{0, size * 0.07f}, color, order);
    d.Add("Star", Sprite::Triangle({size, size * 0.87f}), at - Vec2{0, size * 0.07f}, color, order, 180);
}

Drawing DrawOne(eng::World& w, eng::GameObject& root, int n) {
    Drawing out;
    Drawer d(w, root, n);
    switch (n) {
        case 2:  // a crown of three points with a ruby
            for (float x : {-0.22f, 0.22f})
                d.Add("Point", Sprite::Triangle({0.2f, 0.3f}), {x, 0.6f}, kGold, 0, x < 0 ? 8.0f : -8.0f);
            d.Add("Point", Sprite::Triangle({0.22f, 0.38f}), {0, 0.63f}, kGold);
            d.Add("Band", Rounded({0.64f, 0.17f}, 0.05f), {0, 0.45f}, kGold, 1);
            d.Add("Ruby", Sprite::Circle(0.11f), {0, 0.45f}, kRuby, 2);
            for (float x : {-0.2f, 0.2f}) d.Add("Sapphire", Sprite::Circle(0.07f), {x, 0.45f}, kSapphire, 2);
            break;
        case 3:  // a knight's helmet in the fighter's colour, its face plate a shade of it
            out.coloured = d.Add("Shell", Rounded({0.92f, 0.86f}, 0.34f), {0, 0.06f}, Color::White());
            out.shaded = d.Add("FacePlate", Rounded({0.5f, 0.34f}, 0.1f), {0.2f, 0.02f}, Color::White(), 1);
            d.Add("Slit", Rounded({0.4f, 0.06f}, 0.03f), {0.24f, 0.08f}, kInk, 2);
            d.Add("Crest", Rounded({0.12f, 0.3f}, 0.05f), {0, 0.58f}, kRed, -1);
            break;
        case 4:  // a top hat
            d.Add("Crown", Sprite::Box({0.5f, 0.52f}), {0, 0.72f}, kInk);
            d.Add("Band", Sprite::Box({0.51f, 0.1f}), {0, 0.52f}, kRed, 1);
            d.Add("Brim", Rounded({0.88f, 0.1f}, 0.05f), {0, 0.42f}, kInk, 2);
            break;
        case 5: {  // a scarf: the wrap round the neck and its tail (the first part, moved on a fighter)
            auto* tail = w.CreateObject("Tail", &root);
            tail->transform().SetLocalPosition(d.Local({0.3f, -0.62f}));
            tail->transform().SetLocalScale({0.5f, 0.5f, 1});
            Drawer t(w, *tail, {0, 0}, 1.0f);
            t.Add("Cloth", Rounded({0.17f, 0.62f}, 0.07f), {0, 0.31f}, kRed, -2);
            t.Add("Stripe", Sprite::Box({0.17f, 0.06f}), {0, 0.16f}, kCream, -1);
            t.Add("Fringe", Rounded({0.19f, 0.07f}, 0.02f), {0, 0.02f}, kCream, -1);
            d.Add("Wrap", Rounded({0.62f, 0.2f}, 0.09f), {0, -0.43f}, kRed, 1);
            d.Add("Stripe", Sprite::Box({0.05f, 0.2f}), {0.14f, -0.43f}, kCream, 2);
            d.Add("Knot", Sprite::Circle(0.16f), {-0.22f, -0.46f}, kRed, 3);
            break;
        }
        case 6: {  // a sheriff: the hat and the star (the first part, pinned on the chest)
            auto* badge = w.CreateObject("Badge", &root);
            badge->transform().SetLocalPosition(d.Local({0.5f, -0.15f}));
            Drawer b(w, *badge, {0, 0}, 1.0f);
            Star(b, {0, 0}, 0.22f, kGold, 1);
            b.Add("Middle", Sprite::Circle(0.07f), {0, 0}, kGoldDark, 2);
            d.Add("Crown", Rounded({0.5f, 0.3f}, 0.1f), {0, 0.6f}, kBrown);
            d.Add("Band", Sprite::Box({0.5f, 0.07f}), {0, 0.49f}, kBrownDark, 1);
            d.Add("Brim", Rounded({1.04f, 0.1f}, 0.05f), {0, 0.43f}, kBrown, 2);
            for (float x : {-1.0f, 1.0f})
                d.Add("Curl", Rounded({0.18f, 0.08f}, 0.04f), {x * 0.56f, 0.48f}, kBrown, 2, x * 35);
            break;
        }
        case 7:  // a cap whose peak points where the fighter aims
            out.turning = &root;
            d.OwnPoly({{0.12f, 0.26f}, {0.62f, 0.22f}, {0.62f, 0.18f}, {0.12f, 0.16f}}, kRed, 1);
            d.Poly("Dome", Dome(0.84f, 0.18f, 0.56f), kRed);
            d.Add("Button", Sprite::Circle(0.08f), {0, 0.56f}, kCream, 2);
            break;
        case 8:  // cat ears in the fighter's colour
            for (float x : {-1.0f, 1.0f}) {
                auto* ear = d.Add("Ear", Sprite::Triangle({0.3f, 0.36f}), {x * 0.25f, 0.47f}, Color::White(),
                                  -1, -x * 20);
                d.Add("Inner", Sprite::Triangle({0.15f, 0.19f}), {x * 0.25f, 0.45f}, kPink, 0, -x * 20);
                (x < 0 ? out.coloured : out.coloured2) = ear;
            }
            break;
        case 9:  // devil horns
            for (float x : {-1.0f, 1.0f})
                d.Add("Horn", Sprite::Triangle({0.17f, 0.38f}), {x * 0.24f, 0.5f}, kRed, 0, -x * 24);
            break;
        case 10:  // a viking helmet: its ridge in the fighter's colour, its band a shade of it
            d.Poly("Dome", Dome(0.88f, 0.28f, 0.7f), kSteel);
            out.coloured = d.Add("Ridge", Rounded({0.12f, 0.42f}, 0.05f), {0, 0.5f}, Color::White(), 1);
            out.shaded = d.Add("Band", Rounded({0.9f, 0.12f}, 0.04f), {0, 0.3f}, Color::White(), 2);
            for (float x : {-1.0f, 1.0f}) {
                d.Add("Horn", Sprite::Triangle({0.16f, 0.42f}), {x * 0.5f, 0.56f}, kBone, -1, -x * 38);
                d.Add("Rivet", Sprite::Circle(0.06f), {x * 0.28f, 0.3f}, kSteel, 3);
            }
            break;
        case 11:  // a pirate's hat with a skull; its feather sweeps back from where the fighter aims
            out.turning = &root;
            d.OwnPoly({{0.28f, 0.62f}, {0.72f, 0.86f}, {0.76f, 0.8f}, {0.36f, 0.56f}}, kRed, -1);
            d.Poly("Hat", {{-0.54f, 0.36f}, {0.54f, 0.36f}, {0.32f, 0.74f}, {-0.32f, 0.74f}}, kInk);
            d.Add("Skull", Sprite::Circle(0.16f), {0, 0.56f}, kCream, 1);
            d.Add("Jaw", Rounded({0.09f, 0.06f}, 0.02f), {0, 0.47f}, kCream, 1);
            break;
        case 12:  // a flame on the head; its sparks take the fighter's colour
            d.Add("Outer", Sprite::Triangle({0.44f, 0.62f}), {0, 0.66f}, kOrange);
            d.Add("Inner", Sprite::Triangle({0.24f, 0.38f}), {0, 0.58f}, kYellow, 1);
            d.Add("Base", Ellipse({0.46f, 0.16f}), {0, 0.4f}, kOrange, 1);
            out.flames = d.Empty("Sparks", {0, 0.7f});
            break;
        case 13:  // a halo
            d.Add("Glow", Ellipse({0.78f, 0.26f}), {0, 0.66f}, kYellow.WithAlpha(0.35f), -1);
            d.Add("Ring", Ellipse({0.6f, 0.16f}), {0, 0.66f}, kGold);
            d.Add("Hole", Ellipse({0.4f, 0.07f}), {0, 0.67f}, kCream, 1);
            break;
        case 14:  // a ninja's headband; its tails fly behind the fighter
            d.Add("Band", Rounded({0.8f, 0.13f}, 0.05f), {0, 0.16f}, kRed);
            out.turning = &root;
            d.OwnPoly({{0.34f, 0.2f}, {0.76f, 0.08f}, {0.72f, -0.02f}, {0.34f, 0.12f}}, kRed, -1);
            d.Add("Knot", Sprite::Circle(0.11f), {0.36f, 0.16f}, kRed, 1);
            d.Add("Plate", Rounded({0.22f, 0.1f}, 0.03f), {-0.12f, 0.16f}, kSteel, 1);
            break;
        case 15:  // a wizard's hat with stars
            d.Add("Cone", Sprite::Triangle({0.64f, 0.92f}), {0, 0.86f}, kBlue);
            d.Add("Brim", Rounded({1.0f, 0.12f}, 0.06f), {0, 0.42f}, kBlue, 1);
            d.Add("Star", Sprite::Circle(0.08f), {-0.08f, 0.72f}, kYellow, 2);
            d.Add("Star", Sprite::Circle(0.06f), {0.1f, 0.92f}, kYellow, 2);
            d.Add("Star", Sprite::Circle(0.05f), {0.04f, 0.56f}, kYellow, 2);
            break;
        case 16:  // a chef's hat
            for (float x : {-0.18f, 0.18f}) d.Add("Puff", Sprite::Circle(0.32f), {x, 0.72f}, kCream);
            d.Add("Puff", Sprite::Circle(0.36f), {0, 0.8f}, kCream, 1);
            d.Add("Band", Rounded({0.56f, 0.22f}, 0.04f), {0, 0.52f}, kCream, 2);
            break;
        case 17:  // sunglasses, drawn facing left: the lens turns to where the fighter aims
            d.Add("Temple", Rounded({0.82f, 0.05f}, 0.02f), {0, 0.1f}, kGlass, -1);
            out.turning = &root;
            d.OwnPoly({{-0.4f, 0.16f}, {-0.1f, 0.16f}, {-0.12f, 0.04f}, {-0.22f, -0.01f}, {-0.38f, 0.04f}},
                      kGlass);
            d.Add("Shine", Rounded({0.08f, 0.03f}, 0.01f), {-0.3f, 0.12f}, kCream, 1);
            break;
        case 18:  // a mohawk: the crest a shade of the fighter's colour
            out.coloured = d.Add("Scalp", Rounded({0.16f, 0.16f}, 0.06f), {0, 0.4f}, Color::White());
            out.shaded = d.Poly("Crest", {{-0.28f, 0.34f}, {-0.12f, 0.76f}, {0.08f, 0.82f}, {0.26f, 0.4f}},
                                Color::White(), 1);
            break;
        case 19:  // a beanie in the fighter's colour with a pompom
            out.coloured = d.Poly("Dome", Dome(0.86f, 0.2f, 0.62f), Color::White());
            d.Add("Fold", Rounded({0.9f, 0.14f}, 0.06f), {0, 0.22f}, kCream, 1);
            d.Add("Pompom", Sprite::Circle(0.2f), {0, 0.66f}, kCream, 2);
            break;
        case 20:  // an antenna that swings on the head
            out.swinging = &root;
            d.Bar("Stalk", {0, 0.36f}, {0, 0.86f}, 0.05f, kInk);
            d.Add("Ball", Sprite::Circle(0.16f), {0, 0.9f}, kLeaf, 1);
            break;
        case 21: {  // a lightning bolt on the head, turning over as the fighter aims
            auto* bolt =
                d.PartPoly("Bolt", {0.26f, 0.56f},
                           {{0.18f, 0.82f}, {0.38f, 0.82f}, {0.3f, 0.5f}, {0.16f, 0.3f}}, kYellow, 0);
            out.turning = bolt->gameObject();
            d.Add("Spark", Sprite::Circle(0.08f), {0.16f, 0.32f}, kGold, 1);
            break;
        }
        case 22:  // a party hat
            d.Add("Cone", Sprite::Triangle({0.42f, 0.58f}), {0.06f, 0.64f}, kPink, 0, -12);
            for (Vec2 at : {Vec2{0.02f, 0.56f}, Vec2{0.12f, 0.7f}, Vec2{-0.06f, 0.46f}})
                d.Add("Dot", Sprite::Circle(0.07f), at, kYellow, 1);
            d.Add("Pompom", Sprite::Circle(0.13f), {0.12f, 0.94f}, kSapphire, 2);
            break;
        case 23: {  // a little flag planted on the head that says GG
            d.Bar("Stick", {0.16f, 0.32f}, {0.28f, 1.12f}, 0.05f, kBrownDark);
            d.Poly("Flag", {{0.28f, 1.12f}, {0.82f, 1.0f}, {0.8f, 0.76f}, {0.26f, 0.8f}}, kRuby, 1);
            auto* textObj = w.CreateObject("Text", &root);
            textObj->transform().SetLocalPosition(d.Local({0.54f, 0.94f}));
            auto* text = textObj->AddComponent<eng::TextMesh>();
            text->text = "GG";
            text->fontSize = 10;
            text->characterSize = 0.22f / d.scale();
            text->color = kCream;
            out.text = text;
            out.textOrder = kFront + 2;
            break;
        }
        default:
            break;
    }
    return out;
}
}  // namespace

std::string_view NameOf(int n) {
    return n >= 1 && n <= kLast ? kEntries[static_cast<std::size_t>(n - 1)].name : std::string_view{};
}

int PriceOf(int n) {
    return n >= 2 && n <= kLast ? kEntries[static_cast<std::size_t>(n - 1)].price : 0;
}

Drawing Draw(eng::World& world, eng::GameObject& root, int number) {
    if (number <= kNone || number > kLast) return {};
    return DrawOne(world, root, number);
}

RootPlacement RootPlacementOf(int n) {
    const Placement p = PlacementOf(n);
    return {p.position.value_or(Vec2{}), p.scale.value_or(1.0f)};
}

void Place(eng::GameObject& a, int n) {
    const Placement p = PlacementOf(n);
    eng::Transform& t = a.transform();
    if (p.position) t.SetLocalPosition({p.position->x, p.position->y, 0});
    if (p.scale) t.SetLocalScale({*p.scale, *p.scale, 0});
    eng::Transform* first = t.childCount() > 0 ? t.GetChild(0) : nullptr;
    if (!first) return;
    if (n == 5) {
        const eng::Vec3 s = first->localScale();
        first->SetLocalScale(s * 2.0f);
        first->SetLocalPosition({-0.711f, -1.277f, 0});
    } else if (n == 6) {
        first->SetLocalScale({1.5f, 1.5f, 1.5f});
        first->SetLocalPosition({0.947f, -0.872f, 0});
        first->SetLocalRotation(80);
    }
}

std::string TemplateName(int number) {
    return number > kNone && number <= kLast ? "Accessory " + std::to_string(number) : std::string{};
}

}  // namespace game::accessories

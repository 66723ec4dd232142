// The object templates of the bow and the crossbow, and how a scene joins each to its carrier.
// Both shoot against the stick: the bow and the crossbow sit on the side the stick points to and
// their shots leave from there across the fighter.
#include <string>

#include "fighter/player_direction.h"
#include "legacy/arbalet.h"
#include "legacy/arc.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// Slots in each pool, counting the arrow or bolt built here.
constexpr int kPoolSize = 6;
constexpr Color kFletching = Color::Rgb8(230, 70, 70);

// An arrow or bolt of a pool: a thin shot drawn along its own x axis, hurting on contact and put
// away on its first hit or after its flight.
eng::GameObject* Arrow(eng::World& w, eng::GameObject* parent, const char* name, float length, float damage) {
    // Size is the shape that hits, a small 0.3 by 0.3 whatever the drawn length, so a longer shaft
    // changes the look but not the reach.
    const ShotDef def{.size = {0.3f, 0.3f},
                      .mass = 0.08f,
                      .gravity = 0.4f,
                      .damage = damage,
                      .knock = {2, 3, 3, 3},
                      .lifeTicks = 90};
    auto* a = Shot(w, parent, name, def);
    a->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
    // The capsule is made upright, with length as its height, and turned 90 degrees to lie along
    // x. For a length of 1.1 the head sits at x = 0.55 and the fletching at x = -0.55.
    Picture(w, a, "Shaft", Sprite::Capsule({0.07f, length}).WithOutline(0.015f), kWood, {}, 14, 90);
    Picture(w, a, "Head", Sprite::Triangle({0.22f, 0.3f}), kSteel, {length * 0.5f, 0}, 15, -90);
    Picture(w, a, "Fletching", Sprite::Triangle({0.2f, 0.25f}), kFletching, {-length * 0.5f, 0}, 15, -90);
    return a;
}

// Fills slot 0 alone and leaves the other five at their default, so whoever uses the pool must
// fill or skip them.
std::vector<eng::Ref<eng::GameObject>> Pool(eng::GameObject* first) {
    std::vector<eng::Ref<eng::GameObject>> pool(kPoolSize);
    pool[0] = first;
    return pool;
}

// ---------------- Arc ----------------
constexpr float kBowHalf = 1.3f;

// Builds the bow without a carrier: whatever belongs to a fighter is left for WireArc. Parts are
// placed in the root's own space, with the grip at the origin and the limbs bulging towards
// positive x.
eng::GameObject* BuildArc(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyArc", 0.5f, 1.5f);
    // The box is as tall as the bow, 2.6 from tip to tip, and moved 0.25 along x to lie over the
    // curve of the limbs.
    Box(root, {0.25f, kBowHalf * 2}, {0.25f, 0});
    Grip(root, {0, 0});
    // The outline runs down the outer edge from the top tip to the bottom tip, then back up the
    // inner edge. The points must stay in this order or the outline would cross itself.
    Picture(w, root, "Limb",
            Sprite::Polygon({{0, kBowHalf},
                             {0.45f, 0.6f},
                             {0.55f, 0},
                             {0.45f, -0.6f},
                             {0, -kBowHalf},
                             {0.3f, -0.6f},
                             {0.38f, 0},
                             {0.3f, 0.6f}})
                .WithOutline(kOutline),
            kWood, {}, 2);
    Picture(w, root, "Grip", Sprite::RoundedBox({0.2f, 0.5f}, 0.06f).WithOutline(kOutline), kLeather,
            {0.3f, 0}, 3);
    Contact(root, 0.05f, {2, 2, 3, 3});

    auto* s = root->AddComponent<Arc>();
    s->rb = root->GetComponent<eng::Rigidbody2D>();
    s->maniment = 900;
    s->Speed = 1.6f;
    s->dash = 60;
    s->PowerAbility = Sound("whoosh");
    s->gunsprite = Indicator(w, root, {0.42f, 0}, 0.2f, colours::kDeepOrange);
    // Both string ends use kBowHalf, as the limb tips do, so changing that constant keeps the
    // string on the tips.
    s->AttachFil1 = &Node(w, root, "AttachFil1", {0, kBowHalf})->transform();
    s->AttachFil2 = &Node(w, root, "AttachFil2", {0, -kBowHalf})->transform();
    s->ArcFil = Line(w, root, "ArcFil", 0.03f, Color{0.95f, 0.95f, 0.9f, 1}, true, 1);
    // Three points allow two straight pieces with one bend between them. They start together at
    // the origin, so the string has no length until it is given real positions.
    s->ArcFil->SetPositions({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    s->SuperBullet = Pool(Arrow(w, root, "Arrow", 1.1f, 0.06f));
    return root;
}

// Expects a weapon made by BuildArc: the script is used without a null check, and so is the first
// hand, whose hinge is read here.
void WireArc(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Arc>();
    WireCommon(*s, m);
    s->dir = m.carrier.pd;
    s->AvantBras = m.carrier.Body(bp::kHand2);
    s->Bras = m.carrier.Body(bp::kArm1);
    s->AvantBras2 = m.carrier.Body(bp::kArm2);
    s->BrasCorrection = m.carrier.Part(bp::kHand1)->GetComponent<eng::HingeJoint2D>();
    HoldInFirstHand(weapon, m);
}

// ---------------- arbalet ----------------

eng::GameObject* BuildArbalet(eng::World& w) {
    // Builds the crossbow along x with the prod at the negative end, the opposite way round from
    // the bow, whose limbs lie on the positive side.
    auto* root = WeaponRoot(w, "LegacyArbalet", 0.7f, 1.5f);
    // Centred at -0.3 and 1.6 long, the box reaches from x = -1.1 to 0.5, just inside the drawn
    // stock, which runs from -1.15 to 0.55.
    Box(root, {1.6f, 0.3f}, {-0.3f, 0});
    Grip(root, {0, 0});
    Picture(w, root, "Stock", Sprite::RoundedBox({1.7f, 0.26f}, 0.08f).WithOutline(kOutline), kWood,
            {-0.3f, 0}, 2);
    Picture(w, root, "Prod",
            Sprite::Polygon(
                {{-1.1f, 0.9f}, {-0.95f, 0}, {-1.1f, -0.9f}, {-1.25f, -0.8f}, {-1.1f, 0}, {-1.25f, 0.8f}})
                .WithOutline(kOutline),
            kSteelDark, {}, 3);
    Contact(root, 0.05f, {2, 2, 3, 3});

    auto* s = root->AddComponent<arbalet>();
    s->rb = root->GetComponent<eng::Rigidbody2D>();
    s->maniment = 900;
    s->Speed = 2.2f;
    s->SHOT_TIME = 40;
    s->angleRot = 180;
    s->shot = Sound("whoosh");
    s->bomb = Sound("explosion");
    s->mult = Sound("zap");
    s->gunsprite = Indicator(w, root, {-0.2f, 0}, 0.2f, colours::kMagenta);
    // Order matters to code that picks these by index: upper tip, lower tip, middle of the prod,
    // then a point 1.2 further along the stock.
    s->AttachFil = {&Node(w, root, "AttachFil 0", {-1.2f, 0.85f})->transform(),
                    &Node(w, root, "AttachFil 1", {-1.2f, -0.85f})->transform(),
                    &Node(w, root, "AttachFil 2", {-1.1f, 0})->transform(),
                    &Node(w, root, "AttachFil 3", {0.1f, 0})->transform()};
    s->ArcFil = Line(w, root, "ArcFil", 0.04f, colours::kYellow, true, 1);
    s->ArcFil->SetPositions({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    // Ordinary bolts come from the pool, while the two special bolts below are single objects held
    // by their bodies.
    s->SuperBullet = Pool(Arrow(w, root, "Bolt", 0.9f, 0.07f));

    // The blasting bolt: a heavy head that bursts where it lands.
    const ShotDef heavy{.size = {0.5f, 0.5f},
                        .mass = 0.4f,
                        .gravity = 0.3f,
                        .damage = 0.16f,
                        .knock = {4, 5, 6, 6},
                        .lifeTicks = 110};
    // Kept out of the pool and built once, so there is one blasting bolt per crossbow.
    auto* blasting = Shot(w, root, "BulletUlt", heavy);
    Picture(w, blasting, "Shaft", Sprite::Capsule({0.12f, 1.3f}).WithOutline(0.02f), kWoodDark, {}, 14, 90);
    // The charge is drawn at x = -0.6, near one end of the 1.3 long shaft, and one layer above it.
    Picture(w, blasting, "Charge", Sprite::Circle(0.55f).WithOutline(0.04f), colours::kMagenta, {-0.6f, 0},
            15);
    TintByLook(Flames(w, blasting, "Fuse", kFireCore, kFire, 0.2f, 60));
    // The script holds the body rather than the object, so Shot has to have given the bolt a
    // Rigidbody2D by now.
    s->BulletUlt = blasting->GetComponent<eng::Rigidbody2D>();
    // The piercing bolt: fast, long and sparking.
    const ShotDef piercing{
        .size = {0.3f, 0.3f}, .mass = 0.05f, .damage = 0.13f, .knock = {3, 4, 5, 5}, .lifeTicks = 70};
    // Against the blasting bolt this one has an eighth of the mass (0.05 to 0.4) and a little less
    // damage (0.13 to 0.16).
    auto* pierce = Shot(w, root, "BulletUlt2", piercing);
    Picture(w, pierce, "Shaft", Sprite::Capsule({0.1f, 1.6f}).WithOutline(0.02f), kSteel, {}, 14, 90);
    TintByLook(Trail(w, pierce, "Trail", colours::kRed, 0.5f));
    s->BulletUlt2 = pierce->GetComponent<eng::Rigidbody2D>();

    // The crosshair turns about the crossbow and shows where the next bolt goes.
    auto* sight = Node(w, root, "viseurPoint");
    s->viseurPoint = &sight->transform();
    // The picture sits 4 units out from the node, so turning the node swings it round a circle of
    // radius 4. Its alpha starts at 0, which keeps it unseen until the colour is changed.
    s->viseur =
        Picture(w, sight, "viseur", Sprite::Circle(0.6f).WithOutline(0.1f), Color{1, 1, 0, 0}, {4, 0}, 16);
    s->viseur->sortingLayerName = "Foreground";
    s->remove = {pierce, sight};
    return root;
}

// Needs a weapon made by BuildArbalet, since the script is used unchecked. Fewer body parts are
// joined than for the bow: just the common ones and the hand.
void WireArbalet(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<arbalet>();
    WireCommon(*s, m);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// Build and wire functions must stay paired, as each wire function looks up the script its own
// builder added. The second name repeats the one given to WeaponRoot.
const ScriptDef kArcScript{"legacy-bow", "LegacyArc", BuildArc, WireArc, 7};
const ScriptDef kArbaletScript{"legacy-crossbow", "LegacyArbalet", BuildArbalet, WireArbalet, 7};

}  // namespace game::legacy

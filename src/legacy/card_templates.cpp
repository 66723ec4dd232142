// The object templates of the cards, the paint brush and the portal gun, and how a scene joins
// each to its carrier.
#include <string>

#include "legacy/cards.h"
#include "legacy/pinceau.h"
#include "legacy/portal_gun.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// Cards that can be in the air at the same time, counting the one built here.
constexpr int kPackSize = 5;
constexpr Color kCardFace = Color::Rgb8(250, 248, 240);
constexpr Color kCardRed = Color::Rgb8(210, 40, 60);

// ---------------- Cards ----------------

eng::GameObject* BuildCards(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyCards", 0.3f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {0.7f, 0.95f}, {0, -0.45f});
    // Spreads three cards round the middle one: x = -0.12, 0 and 0.12 with turns of 12, 0 and -12
    // degrees. Layers 2, 3 and 4 make each card overlap the one before.
    for (int k = 0; k < 3; ++k)
        Picture(w, root, "Fan", Sprite::RoundedBox({0.6f, 0.85f}, 0.06f).WithOutline(0.03f), kCardFace,
                {0.12f * static_cast<float>(k - 1), -0.45f}, 2 + k, 12.0f * static_cast<float>(1 - k));
    Contact(root, 0.04f, {2, 2, 3, 3});

    auto* s = root->AddComponent<Cards>();
    s->maniment = 900;
    s->speed = 6;
    s->shoot = Sound("whoosh");
    s->image = Indicator(w, root, {0, -0.45f}, 0.22f, colours::kRed);
    // The card in the scene the pack is copied from: a spinning blade of a card.
    const ShotDef card{.size = {0.6f, 0.8f},
                       .round = false,
                       .mass = 0.1f,
                       .damage = 0.07f,
                       .knock = {2, 3, 3, 3},
                       .lifeTicks = 80};
    // The pattern for the whole pack: its copies take over what it has when they are made, so
    // looks and damage are set here once.
    auto* one = Shot(w, root, "CardOne", card);
    one->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
    Picture(w, one, "Face", Sprite::RoundedBox({0.6f, 0.8f}, 0.06f).WithOutline(0.03f), kCardFace, {}, 14);
    Picture(w, one, "Suit", Sprite::Polygon({{0, 0.22f}, {0.17f, 0}, {0, -0.22f}, {-0.17f, 0}}), kCardRed, {},
            15);
    TintByLook(Trail(w, one, "Trail", colours::kWhite, 0.3f));
    s->CardOne = one;
    s->Cardstr = std::vector<eng::Ref<eng::GameObject>>(kPackSize);
    // Slot 0 must hold the pattern itself, because Cards::Start copies it into slots 1 to 4 and
    // never fills slot 0.
    s->Cardstr[0] = one;
    return root;
}

// Needs a weapon made by BuildCards, as the script is used without a null check.
void WireCards(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Cards>();
    WireCommon(*s, m);
    HoldInFirstHand(weapon, m);
}

// ---------------- Pinceau ----------------

eng::GameObject* BuildPinceau(eng::World& w) {
    // The brush hangs down the y axis from the grip, handle first, then ferrule, then bristles
    // ending at y = -1.85.
    auto* root = WeaponRoot(w, "LegacyPinceau", 0.4f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {0.2f, 1.8f}, {0, -0.8f});
    Picture(w, root, "Handle", Sprite::Capsule({0.14f, 1.3f}).WithOutline(kOutline), kWood, {0, -0.5f}, 2);
    Picture(w, root, "Ferrule", Sprite::RoundedBox({0.2f, 0.25f}, 0.04f).WithOutline(kOutline), kSteel,
            {0, -1.2f}, 3);
    // The points are already in the root's space, so the offset stays empty; moving the brush tip
    // means changing the points.
    auto* tip = Picture(w, root, "Bristles",
                        Sprite::Polygon({{-0.12f, -1.3f}, {0.12f, -1.3f}, {0, -1.85f}}).WithOutline(0.02f),
                        colours::kWhite, {}, 3);
    TintByLook(tip);
    Contact(root, 0.05f, {2, 2, 3, 3});

    auto* s = root->AddComponent<Pinceau>();
    s->rb = root->GetComponent<eng::Rigidbody2D>();
    s->speed = 1000;
    s->PowerAbility = Sound("boing");
    s->ImageIsReady = Indicator(w, root, {0, -0.2f}, 0.2f, colours::kCyan);
    // The trail hangs on its own node at y = -1.8, close to the end of the bristles, so paint
    // follows the tip and not the hand.
    s->TrailBaguette = Trail(w, Node(w, root, "Trail", {0, -1.8f}), "Paint", colours::kCyan, 0.3f);
    const ShotDef blob{.size = {0.7f, 0.7f},
                       .mass = 1,
                       .gravity = 0.6f,
                       .damage = 0.09f,
                       .knock = {3, 3, 4, 4},
                       .lifeTicks = 90};
    auto* ink = Shot(w, root, "Encre", blob);
    // TimeDestroy is 0.1 here against 0.02 for the card and the portal shots, so the blob stays
    // longer after its hit.
    ink->AddComponent<DestroyOnHit>()->TimeDestroy = 0.1f;
    TintByLook(Picture(w, ink, "Blob", Sprite::Circle(0.75f).WithOutline(0.04f), colours::kWhite, {}, 14));
    TintByLook(Sparks(w, ink, "Drops", 0.6f, colours::kWhite, 12));
    s->Encre = ink;
    // A single blob is reused for each throw, so this list has one entry.
    s->ob = {ink};
    return root;
}

void WirePinceau(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Pinceau>();
    WireCommon(*s, m);
    // The side is copied once when the brush is joined, so a later change of side would not reach
    // the script.
    s->IsBlue = m.isBlue();
    HoldInFirstHand(weapon, m);
}

// ---------------- PortalGun ----------------

eng::GameObject* PortalBullet(eng::World& w, eng::GameObject* root, const char* name, Color c) {
    // Both portal shots share this definition and differ only in name and colour, so a change in
    // damage or flight here applies to the two alike.
    const ShotDef def{
        .size = {0.5f, 0.5f}, .mass = 0.2f, .damage = 0.08f, .knock = {3, 4, 4, 4}, .lifeTicks = 80};
    auto* b = Shot(w, root, name, def);
    b->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
    Picture(w, b, "Ring", Sprite::Circle(0.55f).WithOutline(0.08f), c, {}, 14);
    Flames(w, b, "Swirl", colours::kWhite, c, 0.2f, 70);
    return b;
}

// Builds the gun pointing down the y axis, with the box, body and muzzle below the grip. Both
// portal shots are made with it and stay its children until something detaches them.
eng::GameObject* BuildPortalGun(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyPortalGun", 0.5f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {0.5f, 1.3f}, {0, -0.5f});
    Picture(w, root, "Body", Sprite::RoundedBox({0.55f, 1.2f}, 0.22f).WithOutline(kOutline), kEdge,
            {0, -0.5f}, 2);
    Picture(w, root, "Muzzle", Sprite::RoundedBox({0.35f, 0.3f}, 0.08f).WithOutline(kOutline), kIron,
            {0, -1.15f}, 3);
    Contact(root, 0.04f, {2, 2, 3, 3});

    auto* s = root->AddComponent<PortalGun>();
    s->maniment = 35;
    // speed and Speed are different fields, set to 3 and 20; only the case tells them apart.
    s->speed = 3;
    s->Speed = 20;
    s->PowerAbility1 = Sound("chime");
    s->PowerAbility2 = Sound("zap");
    s->gunsprite = Indicator(w, root, {0, -0.5f}, 0.22f, colours::kRed);
    auto* one = PortalBullet(w, root, "SuperBullet1", Color::Rgb8(255, 150, 40));
    auto* two = PortalBullet(w, root, "SuperBullet2", Color::Rgb8(60, 160, 255));
    // The script keeps each shot by its body, while ob keeps the same two by object. Both views
    // must name the same pair.
    s->SuperBullet1 = one->GetComponent<eng::Rigidbody2D>();
    s->SuperBullet2 = two->GetComponent<eng::Rigidbody2D>();
    s->ob = {one, two};
    return root;
}

// Looks up the script BuildPortalGun added and uses it unchecked, so it works on that template
// alone.
void WirePortalGun(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<PortalGun>();
    WireCommon(*s, m);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// Each entry ties a builder to the wire function that expects its script; swapping two of them
// would leave the lookup empty.
const ScriptDef kCardsScript{"legacy-cards", "LegacyCards", BuildCards, WireCards, 7};
const ScriptDef kPinceauScript{"legacy-paint-brush", "LegacyPinceau", BuildPinceau, WirePinceau, 7};
const ScriptDef kPortalGunScript{"legacy-portal-gun", "LegacyPortalGun", BuildPortalGun, WirePortalGun, 7};

}  // namespace game::legacy

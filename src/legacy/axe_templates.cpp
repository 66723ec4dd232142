// The object templates of the double axe and the axe, and how a scene joins each to its carrier.
#include <string>

#include "legacy/double_axe.h"
#include "legacy/hache.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// A crescent axe blade on one side (side = 1 right, -1 left) of a head at the origin.
void DrawCrescent(eng::World& w, eng::GameObject* head, float side, Color steel) {
    // The side multiplies only the x of each corner, so -1 mirrors the shape: the outer corner at
    // 0.85 goes to -0.85. These are pictures only. The builders give the head its collision box,
    // so a change of outline here has to be carried over to those boxes by hand.
    const float s = side;
    Picture(w, head, "Blade",
            Sprite::Polygon({{0.1f * s, 0.32f},
                             {0.55f * s, 0.55f},
                             {0.85f * s, 0.2f},
                             {0.85f * s, -0.2f},
                             {0.55f * s, -0.55f},
                             {0.1f * s, -0.32f}})
                .WithOutline(kOutline),
            steel, {}, 3);
    Picture(w, head, "Edge",
            Sprite::Polygon({{0.7f * s, 0.38f}, {0.85f * s, 0.2f}, {0.85f * s, -0.2f}, {0.7f * s, -0.38f}}),
            kEdge, {}, 4);
}

// ---------------- DoubleAxe ----------------
constexpr float kHandleLength = 2.1f;

eng::GameObject* BuildDoubleAxe(eng::World& w) {
    auto* root = w.CreateObject("LegacyDoubleAxe");
    root->SetLayer(layers::kWeapon[0]);

    // The handle, held at its top; it carries the grip.
    auto* handle = Node(w, root, "Manche");
    handle->SetTag("arme");
    auto* handleBody = Body(handle, 0.5f, 1, 0, 1);
    // The centre at -0.95 and the half height of 1.15 make the box run from y = 0.2 down to y =
    // -2.1, where the head is placed.
    Box(handle, {0.16f, kHandleLength + 0.2f}, {0, -kHandleLength * 0.5f + 0.1f});
    auto* grip = Grip(handle, {0, 0.1f});
    Picture(w, handle, "Shaft", Sprite::Capsule({0.16f, kHandleLength + 0.3f}).WithOutline(kOutline), kWood,
            {0, -kHandleLength * 0.5f + 0.1f}, 1);
    Picture(w, handle, "Wrap", Sprite::RoundedBox({0.2f, 0.5f}, 0.06f).WithOutline(kOutline), kLeather,
            {0, 0}, 2);
    Contact(handle, DoubleAxe::kHeldHandle, {1, 2, 2, 2});
    handle->AddComponent<teleportable>();
    // Added before the head exists; its axe pointer is filled further down, once the script has
    // been created.
    auto* relay = handle->AddComponent<macheElec>();

    // The double head at the handle's end, joined to it; it carries the script.
    auto* head = Node(w, root, "DoubleAxe", {0, -kHandleLength});
    head->SetTag("arme");
    auto* headBody = Body(head, 0.8f, 1, 0, 1);
    // As wide as the two blades together, which reach 0.85 on either side. Their upper and lower
    // corners at 0.55 stand out beyond the box's half height of 0.4.
    Box(head, {1.7f, 0.8f});
    auto* lame = head->AddComponent<eng::HingeJoint2D>();
    lame->SetConnectedBody(handleBody);
    // Automatic set-up is turned off so that the anchor given next holds. That anchor is in the
    // handle's frame, at its lower end, where the head's origin lies; the limits then let the head
    // rock ten degrees either way.
    lame->autoConfigureConnectedAnchor = false;
    lame->SetConnectedAnchor({0, -kHandleLength});
    lame->SetUseLimits(true);
    lame->SetLimits({-10, 10});
    DrawCrescent(w, head, 1, kSteel);
    DrawCrescent(w, head, -1, kSteel);
    Picture(w, head, "Eye", Sprite::RoundedBox({0.34f, 0.5f}, 0.08f).WithOutline(kOutline), kIron, {}, 5);
    Contact(head, DoubleAxe::kHeldBlade, {2, 3, 5, 4});
    head->AddComponent<teleportable>();

    auto* s = head->AddComponent<DoubleAxe>();
    relay->axe = s;
    s->rbSword = headBody;
    s->manche = handleBody;
    s->Manche = handle;
    s->jointArme = grip;
    s->jointLame = lame;
    s->maniment = 1800;
    s->PowerAbility = Sound("whoosh");
    s->PowerPunch = Sound("hit");
    s->PowerWind = Sound("whoosh");
    s->IndicColor = Indicator(w, head, {}, 0.3f, colours::kRed);

    // The shock-wave area around the flying axe: off until its first touch.
    auto* shock = Node(w, head, "ChocWave");
    shock->SetLayer(layers::kAbility[0]);
    auto* area = Circle(shock, 2.6f, {}, true);
    // The collider is switched off, not its object, and the script receives that same collider as
    // electricChocWave. The burst below repeats the radius of 2.6, so the two should be changed
    // together.
    area->SetEnabled(false);
    EnemyArea(shock, 0.06f, 20);
    BindableEffect(shock);
    s->electricChocWave = area;
    s->ElectricWaveEffect = Burst(w, root, "ElectricWaveEffect", {2.6f, kElectric, kElectric, 60, 30});

    // The wind: a long gust along the flick (the object's -y), pushing enemies.
    auto* vent = w.CreateObject("Vent", root);
    vent->SetLayer(layers::kAbility[0]);
    // With a height of 18 and its centre at -9, the box begins at the object's origin and ends at
    // y = -18, so placing the object places the mouth of the gust.
    Box(vent, {6, 18}, {0, -9}, true);
    auto* gust = vent->AddComponent<eng::AreaEffector2D>();
    gust->forceAngle = 90;
    gust->colliderMask = EnemyBodiesOfTeam0();
    auto* streaks = Node(w, vent, "Streaks", {}, 180);
    auto* ps = streaks->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Cone;
    ps->angle = 12;
    ps->radius = 2.5f;
    ps->rateOverTime = 70;
    // Life and speed together set how far a streak flies: from 0.5 * 18 = 9 to 0.8 * 28 = 22.4
    // units, against a box 18 long.
    ps->startLifetime = {0.5f, 0.8f};
    ps->startSpeed = {18, 28};
    ps->startSize = {0.08f, 0.14f};
    ps->startColor = ps->startColor2 = Color{0.85f, 1, 0.9f, 0.7f};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.25f;
    // Both ends have the same colour. The fade comes from the alpha keys on the next line, which
    // must follow this assignment or be overwritten by it.
    ps->trailColor = eng::Gradient::TwoColors(Color{0.8f, 1, 0.85f, 1}, Color{0.8f, 1, 0.85f, 1});
    ps->trailColor.alphaKeys = {{0.7f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    vent->AddComponent<DestroyInTime>()->timeToDesactive = 245;
    BindableEffect(vent);
    vent->SetActive(false);
    s->Vent = vent;
    s->WindParam = gust;

    const BlastDef punch{
        .radius = 2, .damage = 0.12f, .push = 1500, .lifeTicks = 14, .spark = Color{1, 0.3f, 0.8f, 1}};
    s->axePunch = Blast(w, root, "axePunch", punch);
    s->ob = {s->ElectricWaveEffect, vent, s->axePunch};
    return root;
}

void WireDoubleAxe(eng::GameObject& weapon, const Mount& m) {
    // The script sits on the head, below the root, so the children have to be searched; BuildHache
    // puts its script on the root itself.
    auto* s = weapon.GetComponentInChildren<DoubleAxe>(true);
    WireCommon(*s, m);
    s->bras = &m.carrier.Part(bp::kHand1)->transform();
    // The carrier must have a first hand with a body, and the builder must have set jointArme,
    // since both are dereferenced here.
    HoldIn(weapon, *s->jointArme, *m.carrier.Body(bp::kHand1));
}

// ---------------- Hache ----------------
constexpr float kHacheHead = -2.1f;

eng::GameObject* BuildHache(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyHache", 1.0f, 1);
    Box(root, {0.16f, 2.4f}, {0, -1.0f});
    // Covers x from -0.2 to 0.9, off centre towards the blade, which is on the right side only.
    Box(root, {1.1f, 0.8f}, {0.35f, kHacheHead});
    Grip(root, {0, 0});
    Picture(w, root, "Shaft", Sprite::Capsule({0.17f, 2.6f}).WithOutline(kOutline), kWood, {0, -1.0f}, 1);
    auto* head = Node(w, root, "Head", {0.1f, kHacheHead});
    Picture(w, head, "Socket", Sprite::RoundedBox({0.36f, 0.62f}, 0.08f).WithOutline(kOutline), kIron, {}, 5);
    DrawCrescent(w, head, 1, kSteelDark);
    Picture(w, head, "Back", Sprite::Triangle({0.4f, 0.45f}).WithOutline(kOutline), kIron, {-0.3f, 0}, 2, 90);
    Contact(root, 0.11f, {2, 4, 5, 5});
    // The edge of the head feels where it lands.
    auto* sensor = Node(w, root, "Sensor", {0.95f, kHacheHead});
    Circle(sensor, 0.3f, {}, true);

    auto* s = root->AddComponent<Hache>();
    s->maniment = 1400;
    s->PowerAbility = Sound("crunch");
    s->symboleUlt = Indicator(w, head, {0, 0}, 0.26f, colours::kDeepBlue);

    // The rock spike, rising from where the head lands (it takes the axe's pose there).
    auto* spike = w.CreateObject("Montagne", root);
    spike->SetLayer(layers::kAbility[0]);
    // Kinematic, so fighters who run into the rock do not shift it.
    Body(spike, 1)->SetBodyType(eng::BodyType::Kinematic);
    // Measured in the axe's frame, because the spike takes over the axe's pose: -2.1 - 0.5 = -2.6,
    // half a unit past the centre of the head. The rock rises from there to 1.6, a height of 4.2.
    const float base = kHacheHead - 0.5f;
    spike->AddComponent<eng::PolygonCollider2D>()->SetPoints({{-1.3f, base}, {1.3f, base}, {0.15f, 1.6f}});
    EnemyArea(spike, 0.15f, 40);
    // Drawn beneath the rock and larger than it, so that a rim shows: 0.3 on each side of the base
    // and 0.4 above the tip.
    TintByLook(Picture(w, spike, "Glow",
                       Sprite::Polygon({{-1.6f, base - 0.1f}, {1.6f, base - 0.1f}, {0.15f, 2.0f}}),
                       Color{1, 1, 1, 0.7f}, {}, 5));
    Picture(w, spike, "Rock",
            Sprite::Polygon({{-1.3f, base}, {1.3f, base}, {0.15f, 1.6f}}).WithOutline(0.08f),
            Color::Rgb8(132, 112, 96), {}, 6);
    Picture(w, spike, "Facet", Sprite::Polygon({{0.1f, base}, {1.1f, base}, {0.15f, 1.3f}}),
            Color::Rgb8(164, 144, 124), {}, 7);
    TintByLook(Sparks(w, spike, "Dust", 1.6f, Color{0.75f, 0.65f, 0.5f, 1}, 30));
    spike->AddComponent<DestroyInTime>()->timeToDesactive = 100;
    BindableEffect(spike);
    spike->SetActive(false);
    s->Montagne = spike;
    return root;
}

void WireHache(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Hache>();
    WireCommon(*s, m);
    s->isBlue = m.isBlue();
    s->Bras = m.carrier.Body(bp::kArm1);
    s->Corps = m.carrier.Body(bp::kChest);
    // The spike stands in the world, not on the axe.
    kit::Detach(s->Montagne);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// The second string is the name the builder gives its root object, so keep the two the same when
// renaming.
const ScriptDef kDoubleAxeScript{"legacy-double-axe", "LegacyDoubleAxe", BuildDoubleAxe, WireDoubleAxe, 6};
const ScriptDef kHacheScript{"legacy-axe", "LegacyHache", BuildHache, WireHache, 6};

}  // namespace game::legacy

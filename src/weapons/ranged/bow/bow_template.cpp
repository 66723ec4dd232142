/*
 * Builds the bow, its arrow and the arrow's puff from code, and registers the three builders under
 * their template names. The templates find one another by name alone: the bow's ability is handed
 * the arrow's name, and an arrow instantiates its own puff while it is being built. One table of
 * points gives the limbs, the tips and the string's ends, so a change to the arc's shape carries
 * through to all of them. Each builder creates its parts first and then hands their pointers to
 * the component that runs them.
 */
#include "weapons/ranged/bow/bow_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/bow/bow.h"

namespace game {

namespace {
constexpr eng::Color kWood = eng::Color::Rgb8(150, 96, 52);
constexpr eng::Color kWoodDark = eng::Color::Rgb8(96, 58, 30);
constexpr eng::Color kWrap = eng::Color::Rgb8(60, 44, 36);
constexpr eng::Color kString = eng::Color::Rgb8(236, 230, 210);
constexpr eng::Color kSteel = eng::Color::Rgb8(170, 178, 192);
// Goes both into the weapon data and onto the indicator's sprite, so the two start out in the same
// colour.
constexpr eng::Color kReady = eng::Color::Rgb8(120, 230, 255);
constexpr float kOutline = 0.03f;

// The arc in the bow's frame, from tip to tip through the grip; it bulges forward (+y).
constexpr eng::Vec2 kArc[] = {{-0.9f, -0.28f}, {-0.62f, 0.02f}, {-0.3f, 0.17f}, {0, 0.2f},
                              {0.3f, 0.17f},   {0.62f, 0.02f},  {0.9f, -0.28f}};
constexpr float kLimbThickness = 0.11f;
// The same point as the middle of the arc. It is written out separately, so moving that point
// means moving this one too.
constexpr eng::Vec3 kIndicatorAt{0, 0.2f, 0};

// Seven points give six limbs, k running from 0 to 5. The bound k + 1 < size keeps kArc[k + 1]
// inside the table.
void DrawArc(eng::World& w, eng::GameObject& parent) {
    for (std::size_t k = 0; k + 1 < std::size(kArc); ++k) {
        // The first and last limbs are thinner, so the bow tapers: k = 0 and k = 5 get 0.11 * 0.8
        // = 0.088, the four between them 0.11.
        const bool outer = k == 0 || k + 2 == std::size(kArc);
        kit::AddSegment(
            w, parent,
            {"Limb", kArc[k], kArc[k + 1], outer ? kLimbThickness * 0.8f : kLimbThickness, kWood, 2});
    }
    AddSpriteParts(
        w, parent,
        {{"Grip",
          eng::Sprite::RoundedBox({0.2f, 0.34f}, 0.06f).WithOutline(kOutline),
          kWrap,
          {0, 0.1f, 0},
          3},
         {"TipA", eng::Sprite::Circle(0.12f).WithOutline(kOutline), kWoodDark, {kArc[0].x, kArc[0].y, 0}, 3},
         {"TipB",
          eng::Sprite::Circle(0.12f).WithOutline(kOutline),
          kWoodDark,
          {kArc[std::size(kArc) - 1].x, kArc[std::size(kArc) - 1].y, 0},
          3}});
}

// A single burst with a timer on the same object, so whoever shows the puff need not put it away.
eng::GameObject* BuildArrowPuff(eng::World& w) {
    auto* root = w.CreateObject(std::string(kArrowPuffTemplate));
    kit::AddSparks(*root, {.burst = 8,
                           .lifetime = {0.15f, 0.3f},
                           .speed = {1.5f, 4},
                           .size = {0.06f, 0.14f},
                           .from = kWood,
                           .to = kString,
                           .gravity = 1});
    root->AddComponent<DestroyInTime>()->timeToDesactive = 25;
    return root;
}

}  // namespace

// Built at the first call and kept until the program ends, so BuildBow can hand out its address to
// every bow. The lists hold one entry each because the bow has a single ability, number 0.
const WeaponData& BowWeaponData() {
    static const WeaponData data{{bow::kRunTicks}, {bow::kCooldown}, {kReady}};
    return data;
}

// Just the picture, with no body, string or ability. It shares DrawArc with BuildBow, so the drawn
// bow and the weapon keep the same shape.
void DrawBow(eng::World& w, eng::GameObject& parent) {
    DrawArc(w, parent);
}

eng::GameObject* BuildBow(eng::World& w) {
    // The root is asked for no hinge; the fixed joint added further down is what the controller
    // receives as its joint instead.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kBowTemplate,
                                                .mass = 0.35f,
                                                .angularDrag = 1,
                                                .boxSize = {1.8f, 0.4f},
                                                .boxOffset = {0, 0},
                                                .hinge = false});
    DrawArc(w, *root.object);
    auto* indicator =
        AddSpritePart(w, *root.object,
                      {"Indicator", eng::Sprite::Circle(0.14f).WithOutline(0.025f), kReady, kIndicatorAt, 5});
    // The string's ends are child points at the arc's two tips, (-0.9, -0.28) and (0.9, -0.28), so
    // they move and turn with the bow.
    auto* end1 = AddPoint(w, *root.object, "StringEnd1", {kArc[0].x, kArc[0].y, 0});
    auto* end2 = AddPoint(w, *root.object, "StringEnd2",
                          {kArc[std::size(kArc) - 1].x, kArc[std::size(kArc) - 1].y, 0});
    auto* stringObj = AddPoint(w, *root.object, "String", {});
    auto* line = stringObj->AddComponent<eng::LineRenderer>();
    line->startWidth = line->endWidth = 0.035f;
    line->SetColors(kString, kString);
    line->sortingOrder = 4;
    // Three points make two straight stretches, which lets the string bend at the middle one. No
    // positions are set here; the controller gets the line and the two end points to work with.
    line->SetPositionCount(3);

    auto* fj = root.object->AddComponent<eng::FixedJoint2D>();
    auto* col =
        AddContact(*root.object, {.damage = bow::kBowDamage, .chocpowerTete = 1.5f, .chocpowerMember = 1.5f});
    auto* cont = root.object->AddComponent<BowCont>();

    // Static, so that the address given to the ability stays good after this function returns.
    static const ParticleConteneur arrows{{std::string(kArrowTemplate)}};
    auto* shot = AddAbility<BowShot>(*root.object, &arrows);
    // Ability and controller point at each other: the shot gets the controller in both its fields
    // here, and the controller gets the shot below. That is why the controller is created first.
    shot->bow = cont;
    shot->shooter = cont;
    shot->SetUp({.arme = root.object,
                 .rb = root.body,
                 .shot = eng::SoundBank::Get("whoosh"),
                 .size = bow::kQuiver,
                 .speed = bow::kArrowSpeed});

    BindController(*cont, root,
                   {.data = &BowWeaponData(), .ability = shot, .indicator = indicator, .contact = col});
    cont->fj = fj;
    // Both fields lead to the same ability, so whichever the controller uses draws on the one pool
    // of kQuiver arrows.
    cont->FastShots = shot;
    cont->Shot = shot;
    cont->Rb = root.body;
    cont->ArcFil = line;
    cont->AttachFil1 = &end1->transform();
    cont->AttachFil2 = &end2->transform();
    cont->maniement = bow::kManiement;
    cont->dash = bow::kDash;
    return root.object;
}

eng::GameObject* BuildArrow(eng::World& w) {
    // A launched object: it meets the map and the archer's enemies, never the archer's team.
    const EffectRoot made = BuildEffectRoot(w, {.name = kArrowTemplate, .startsInactive = false});
    auto* root = made.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(bow::kArrowMass);
    rb->SetGravityScale(0.35f);
    // Continuous collision: a thin, fast arrow could otherwise pass through a collider between two
    // physics steps.
    rb->SetBullet(true);
    auto* box = root->AddComponent<eng::BoxCollider2D>();
    // Centred on the origin, the box runs from y = -0.5 to 0.5 and so covers the whole shaft,
    // which goes from -0.45 to 0.36.
    box->SetSize({0.1f, 1.0f});
    // The arrow is drawn along +y, the head at the top.
    kit::AddSegment(w, *root, {"Shaft", {0, -0.45f}, {0, 0.36f}, 0.06f, kWood, 6});
    AddSpritePart(
        w, *root,
        {"Head", eng::Sprite::Triangle({0.2f, 0.22f}).WithOutline(kOutline), kSteel, {0, 0.44f, 0}, 7});
    // The two feathers mirror each other: side -1 puts one at x = -0.07 turned by -18, side 1 the
    // other at x = 0.07 turned by 18.
    for (float side : {-1.0f, 1.0f}) {
        auto* fletch = AddSpritePart(w, *root,
                                     {"Fletch",
                                      eng::Sprite::Triangle({0.14f, 0.26f}).WithOutline(kOutline),
                                      eng::Color::White(),
                                      {side * 0.07f, -0.38f, 0},
                                      5,
                                      side * 18});
        TintByTeam(*made.effect, *fletch);
    }

    // The hinge sits near the head, at y = 0.42, and starts disabled so that it does not hold the
    // arrow in flight. The arrow component is given it as its joint.
    auto* pin = root->AddComponent<eng::HingeJoint2D>();
    pin->SetAnchor({0, 0.42f});
    pin->SetEnabled(false);
    auto* hit =
        AddContact(*root, {.damage = bow::kArrowDamage, .chocpowerTete = 1.5f, .chocpowerMember = 1.5f});
    made.effect->colWeap = {hit};

    auto* a = root->AddComponent<arrow>();
    a->rb = rb;
    a->cl = box;
    a->angleRot = 90;
    a->DestroyOnHit = true;
    a->joint = pin;
    // Each arrow owns a puff as its child, switched off until it is wanted, since an active one
    // would spend its burst at once. If the template can't be instantiated, shootExplosion stays
    // null.
    auto* puff = w.Instantiate(kArrowPuffTemplate, root);
    if (puff) puff->SetActive(false);
    a->shootExplosion = puff;
    kit::EndsByItself(*root, bow::kArrowLife);
    return root;
}

// All three names have to be registered before the first arrow is built, because BuildArrow looks
// the puff up by name.
void RegisterBowTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kBowTemplate), BuildBow);
    world.RegisterTemplate(std::string(kArrowTemplate), BuildArrow);
    world.RegisterTemplate(std::string(kArrowPuffTemplate), BuildArrowPuff);
}

}  // namespace game

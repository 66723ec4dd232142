#include "weapons/melee/hammer/hammer_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/melee/hammer/hammer.h"

namespace game {

namespace {
// The look: a dark iron head with bright faces, a wooden handle with a leather grip.
constexpr eng::Color kIron = eng::Color::Rgb8(86, 92, 108);
constexpr eng::Color kFace = eng::Color::Rgb8(176, 184, 200);
constexpr eng::Color kWood = eng::Color::Rgb8(142, 92, 52);
constexpr eng::Color kLeather = eng::Color::Rgb8(92, 56, 36);
constexpr float kOutline = 0.035f;

// The head: across (its own y) and along the handle (its own x).
constexpr eng::Vec2 kHeadSize{0.78f, 1.6f};
constexpr float kHandleLength = 2.0f;
// Where the gauge's frame sits on the head, so the gauge runs across it.
constexpr eng::Vec3 kGaugeFrame{0, -0.23f, 0};

constexpr int kSpinTicks = 45;
constexpr int kCooldownTicks = 150;
constexpr float kManiement = 600;
constexpr float kRotationSpeed = 9000;

// The head, drawn in its own frame: its faces at both ends of its y axis.
void DrawHead(eng::World& w, eng::GameObject& head) {
    AddSpriteParts(w, head,
                   {{"Block", eng::Sprite::RoundedBox(kHeadSize, 0.1f).WithOutline(kOutline), kIron, {}, 2},
                    {"Face A",
                     eng::Sprite::RoundedBox({kHeadSize.x + 0.08f, 0.2f}, 0.05f).WithOutline(kOutline),
                     kFace,
                     {0, kHeadSize.y * 0.5f - 0.08f, 0},
                     3},
                    {"Face B",
                     eng::Sprite::RoundedBox({kHeadSize.x + 0.08f, 0.2f}, 0.05f).WithOutline(kOutline),
                     kFace,
                     {0, -kHeadSize.y * 0.5f + 0.08f, 0},
                     3}});
}

// The handle, drawn upright in its own frame around its centre.
void DrawHandle(eng::World& w, eng::GameObject& handle) {
    AddSpriteParts(
        w, handle,
        {{"Shaft", eng::Sprite::Capsule({0.19f, kHandleLength + 0.1f}).WithOutline(kOutline), kWood, {}, 1},
         {"Grip",
          eng::Sprite::Capsule({0.23f, 0.7f}).WithOutline(kOutline),
          kLeather,
          {0, -hammer::kHandleCentre + 0.3f, 0},
          2}});
}
}  // namespace

const WeaponData& HammerWeaponData() {
    static const WeaponData data{{kSpinTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

const ParticleConteneur& HammerEffects() {
    static const ParticleConteneur effects{{std::string(kHammerSpinTemplate)}};
    return effects;
}

void DrawHammer(eng::World& w, eng::GameObject& parent) {
    auto* handle = AddPoint(w, parent, "HandlePicture", {0, hammer::kHandleCentre, 0});
    DrawHandle(w, *handle);
    auto* head = AddPoint(w, parent, "HeadPicture", {0, hammer::kHeadReach, 0});
    head->transform().SetLocalRotation(-90);
    DrawHead(w, *head);
}

eng::GameObject* BuildHammer(eng::World& w) {
    // The root is the head, the grip a quarter turn below it: the hammer stands up as built.
    const WeaponRoot root = BuildWeaponRoot(
        w, {.name = kHammerTemplate, .mass = 1.3f, .angularDrag = 1, .boxSize = kHeadSize, .hinge = false});
    root.object->transform().SetLocalPosition({0, hammer::kHeadReach, 0});
    root.object->transform().SetLocalRotation(-90);
    DrawHead(w, *root.object);
    auto* frame = AddPoint(w, *root.object, "GaugeFrame", kGaugeFrame);
    auto* gauge = AddSpritePart(
        w, *frame, {"Gauge", eng::Sprite::RoundedBox({0.24f, 1}, 0.06f), eng::style::kAccent, {}, 5});
    DrawHammerGauge(gauge->transform(), 1);

    // The handle: a body of its own under the head, which carries the grip hinge.
    auto* handle = AddPoint(w, *root.object, "Handle", {hammer::kHeadReach - hammer::kHandleCentre, 0, 0});
    handle->transform().SetLocalRotation(90);
    handle->SetTag("arme");
    auto* rbHandle = handle->AddComponent<eng::Rigidbody2D>();
    rbHandle->SetMass(0.5f);
    rbHandle->SetAngularDrag(1);
    handle->AddComponent<eng::BoxCollider2D>()->SetSize({0.19f, kHandleLength});
    auto* grip = handle->AddComponent<eng::HingeJoint2D>();
    grip->SetAnchor({0, -hammer::kHandleCentre});
    DrawHandle(w, *handle);
    auto* weld = root.object->AddComponent<eng::FixedJoint2D>();
    weld->SetConnectedBody(rbHandle);

    auto* head = AddContact(*root.object, {.damage = hammer::kDamage,
                                           .chocpowerWeapon = 2,
                                           .chocpowerTete = 3,
                                           .chocpowerMember = 5,
                                           .chocpowerSmallMember = 4});
    auto* shaft = AddContact(*handle, {.damage = hammer::kHandleDamage,
                                       .chocpowerWeapon = 1,
                                       .chocpowerTete = 1.5f,
                                       .chocpowerMember = 2,
                                       .chocpowerSmallMember = 2});

    auto* cont = root.object->AddComponent<HammerCont>();
    cont->Rb = root.body;
    cont->rbManche = rbHandle;
    cont->colManche = shaft;
    cont->maniement = kManiement;
    auto* spin = AddAbility<HammerRotation>(*root.object, &HammerEffects());
    spin->hammer = cont;
    spin->rbhammer = root.body;
    spin->rbmanche = rbHandle;
    spin->rotSound = eng::SoundBank::Get("whoosh");
    spin->RotationSpeed = kRotationSpeed;
    cont->RotationAttack = spin;
    BindController(*cont, {root.object, root.body, root.collider, grip},
                   {.data = &HammerWeaponData(), .ability = spin, .indicator = gauge, .contact = head});
    return root.object;
}

eng::GameObject* BuildHammerSpin(eng::World& w) {
    // A plain object: the spin shows it without binding it to a team. Its white streaks stay
    // where they were shed, so the head's path reads as a ring.
    auto* root = w.CreateObject(std::string(kHammerSpinTemplate));
    root->SetActive(false);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.45f;
    ps->rateOverTime = 600;
    ps->maxParticles = 400;
    ps->startLifetime = {0.25f, 0.4f};
    ps->startSpeed = {0, 0.3f};
    ps->startSize = {0.35f, 0.55f};
    ps->endSizeFactor = 0.2f;
    ps->startColor = eng::Color(1, 1, 1, 0.9f);
    ps->startColor2 = eng::Color(0.85f, 0.9f, 1, 0.8f);
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.7f;
    ps->trailWidth = 0.8f;
    ps->trailColor.alphaKeys = {{0.8f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    return root;
}

void RegisterHammerTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kHammerTemplate), BuildHammer);
    world.RegisterTemplate(std::string(kHammerSpinTemplate), BuildHammerSpin);
}

}  // namespace game

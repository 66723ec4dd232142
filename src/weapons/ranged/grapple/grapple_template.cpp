/*
 * Builds the launcher and its flying hook as one object tree and hands the controller and the
 * ability the pieces they work on. One drawing routine serves both the playable weapon and the
 * plain picture, so the two look alike. In the playable build the bodies, colliders and sprites
 * come first and the controller and ability after them, because those two store pointers to the
 * earlier pieces. The tree leaves here in the home state: home hook enabled, flying hook switched
 * off, launch allowed.
 */
#include "weapons/ranged/grapple/grapple_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/ranged/grapple/grapple.h"

namespace game {

namespace {
constexpr eng::Color kSteel = eng::Color::Rgb8(84, 92, 108);
constexpr eng::Color kSteelLight = eng::Color::Rgb8(170, 180, 196);
constexpr eng::Color kGrip = eng::Color::Rgb8(110, 70, 42);
constexpr eng::Color kRope = eng::Color::Rgb8(120, 84, 44);
constexpr float kOutline = 0.035f;

// The hook's run is kept, never counted; the cooldown outlasts a whole flight, and the hook's
// return ends it early anyway.
constexpr int kRunTicks = 10;
// A caught flight can take 60 ticks of flying and 30 of holding, 90 in all, which leaves 60 of
// these 150 for the way back. A shorter value could run out while the hook is still away.
constexpr int kCooldownTicks = 150;

// The hook's head, an arrowhead pointing along +y.
eng::Sprite HookSprite(float s) {
    // The factor s scales the corners but not the outline: at 0.8 the tip lies 0.48 above the
    // origin and each barb 0.336 to the side, with the outline still 0.035.
    return eng::Sprite::Polygon({{0, 0.6f * s},
                                 {0.42f * s, 0.05f * s},
                                 {0.12f * s, -0.4f * s},
                                 {-0.12f * s, -0.4f * s},
                                 {-0.42f * s, 0.05f * s}})
        .WithOutline(kOutline);
}

struct Launcher {
    eng::GameObject* body = nullptr;
    eng::SpriteRenderer* homeHook = nullptr;
};

// Grip, barrel and muzzle share one child object, while the home hook hangs directly under parent.
// That gives the hook its own collider and contact, separate from the launcher's.
Launcher DrawLauncher(eng::World& w, eng::GameObject& parent) {
    Launcher l;
    l.body = AddPoint(w, parent, "Launcher", {});
    AddSpriteParts(
        w, *l.body,
        {{"Grip", eng::Sprite::RoundedBox({0.24f, 0.5f}, 0.08f).WithOutline(kOutline), kGrip, {}, 1},
         {"Barrel",
          eng::Sprite::RoundedBox({0.34f, 0.95f}, 0.08f).WithOutline(kOutline),
          kSteel,
          {0, 0.62f, 0},
          2},
         {"Muzzle",
          eng::Sprite::Box({0.42f, 0.14f}).WithOutline(kOutline),
          kSteelLight,
          {0, grapple::kMouthY - 0.18f, 0},
          3}});
    l.homeHook =
        AddSpritePart(w, parent, {"HomeHook", HookSprite(0.8f), kSteelLight, {0, grapple::kMouthY, 0}, 4});
    return l;
}

}  // namespace

const WeaponData& GrappleWeaponData() {
    static const WeaponData data{{kRunTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

void DrawGrapple(eng::World& w, eng::GameObject& parent) {
    DrawLauncher(w, parent);
}

eng::GameObject* BuildGrapple(eng::World& w) {
    // The hinge is declined because the fixed joint added next takes its place.
    const WeaponRoot root =
        BuildWeaponRoot(w, {.name = kGrappleTemplate, .mass = 0.6f, .angularDrag = 1, .hinge = false});
    auto* fj = root.object->AddComponent<eng::FixedJoint2D>();
    const Launcher look = DrawLauncher(w, *root.object);

    // Two contact parts: the launcher and the home hook, each on its own collider.
    auto* barrel = look.body->AddComponent<eng::BoxCollider2D>();
    // With the offset the box runs from y -0.1 to 1.1: the whole barrel and the upper part of the
    // grip. It overlaps the home hook's circle, which starts at 0.95.
    barrel->SetSize({0.34f, 1.2f});
    barrel->SetOffset({0, 0.5f});
    auto* colLauncher = AddContact(*look.body, {.damage = grapple::kLauncherDamage, .chocpowerMember = 2});
    eng::GameObject& home = *look.homeHook->gameObject();
    auto* colHomeHook = home.AddComponent<eng::CircleCollider2D>();
    colHomeHook->SetRadius(0.3f);
    auto* colHome = AddContact(home, {.damage = grapple::kLauncherDamage, .chocpowerMember = 2});
    // At y 1.05, a little inside the muzzle end, so the rope seems to come out of the barrel. The
    // distance that decides whether the hook is home is measured from here, not from the home
    // hook.
    auto* base = AddPoint(w, *root.object, "RopeBase", {0, grapple::kMouthY - 0.2f, 0});

    // The flying hook: a body of its own under the launcher, its rope as its first child, on
    // the launched-object layer until it catches.
    auto* hook = w.CreateObject("Hook", root.object);
    hook->SetLayer(layers::kAbility[0]);
    hook->SetTag("arme");
    auto* rope = w.CreateObject("Rope", hook)->AddComponent<eng::LineRenderer>();
    rope->SetPositionCount(2);
    rope->startWidth = rope->endWidth = 0.12f;
    rope->SetColors(kRope, kRope);
    rope->sortingOrder = -1;
    auto* hookBody = hook->AddComponent<eng::Rigidbody2D>();
    hookBody->SetMass(0.1f);
    hookBody->SetGravityScale(2);
    // Continuous collision: a small hook at launch speed could otherwise skip over a thin body
    // between two ticks.
    hookBody->SetBullet(true);
    auto* hookCollider = hook->AddComponent<eng::CircleCollider2D>();
    hookCollider->SetRadius(0.32f);
    hookCollider->SetEnabled(false);
    auto* hookSprite = hook->AddComponent<eng::SpriteRenderer>();
    hookSprite->sprite = HookSprite(1);
    hookSprite->sortingOrder = 6;
    hookSprite->SetEnabled(false);
    auto* hookEffect = hook->AddComponent<Effect>();
    hookEffect->GameObjlayer = {hook};
    hookEffect->colWeap = {AddContact(*hook, {.damage = grapple::kHookDamage,
                                              .chocpowerTete = 2,
                                              .chocpowerMember = 3,
                                              .chocpowerSmallMember = 2})};
    TintByTeam(*hookEffect, *hookSprite);

    auto* cont = root.object->AddComponent<GrappinCont>();
    // Controller and ability sit on different objects and need each other: the controller fires
    // the hook, and the hook ends the controller's cooldown through grappin.
    auto* shot = AddAbility<GrappinShot>(*hook);
    shot->grappin = cont;
    shot->rbStaticGrappin = root.body;
    shot->rbShotGrappin = hookBody;
    shot->BaseGrappin = &base->transform();
    shot->filDuGrappin = rope;
    shot->speed = grapple::kPull;
    shot->shootForce = grapple::kShootForce;
    shot->colGrabStatic = colHomeHook;
    shot->spGrabStatic = look.homeHook;
    shot->colGrabShoot = hookCollider;
    shot->spGrabShoot = hookSprite;
    shot->isGrab = true;
    shot->LaunchGrab = eng::SoundBank::Get("whoosh");
    shot->ImpactGrab = eng::SoundBank::Get("clash");
    // Done last, when each part has been added and wired. The collider and sprite were disabled
    // separately, so switching the object on does not by itself show the hook or let it touch
    // anything.
    hook->SetActive(false);

    // Only the launcher's contact goes in through the binding; the home hook's is handed over
    // separately as colHook.
    BindController(*cont, root, {.data = &GrappleWeaponData(), .ability = shot, .contact = colLauncher});
    cont->fj = fj;
    cont->LaunchGrappin = shot;
    cont->Rb = root.body;
    cont->colHook = colHome;
    return root.object;
}

void RegisterGrappleTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kGrappleTemplate), BuildGrapple);
}

}  // namespace game

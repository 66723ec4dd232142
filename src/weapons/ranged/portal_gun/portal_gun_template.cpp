/*
 * Builds the portal gun as a single template, with its two portals and two shots as children, so a
 * gun always comes with its own set. BuildPortalGun draws the gun, makes both portals, links them
 * to each other, and then makes the shots, since each shot needs the portal it will open.
 * PortalGunShot receives the finished lists and detaches their objects from the gun on first use.
 * DrawPortalGun reuses DrawParts for the picture alone.
 */
#include "weapons/ranged/portal_gun/portal_gun_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/switches.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/portal_gun/portal_gun.h"

namespace game {

namespace {
constexpr eng::Color kBody = eng::Color::Rgb8(96, 70, 150);
constexpr eng::Color kBodyLight = eng::Color::Rgb8(190, 180, 220);
constexpr eng::Color kGrip = eng::Color::Rgb8(52, 48, 70);
// Used for both the weapon data and the ring, so the two agree from the start.
constexpr eng::Color kReady = eng::Color::Rgb8(120, 240, 255);
// Indexed by k, as the shots and portals are: a shot has the colour of the portal it opens.
constexpr eng::Color kCores[2] = {eng::Color::Rgb8(255, 170, 40), eng::Color::Rgb8(90, 230, 255)};
constexpr eng::Color kClosed = eng::Color::Rgb8(120, 120, 130);
constexpr float kOutline = 0.035f;
// Places both the drawn grip and the weapon's grip anchor, so the hand stays on the grip if it is
// moved.
constexpr eng::Vec2 kGripAt{0.2f, 0.1f};

// Carries the ring out of DrawParts, because the controller uses it as the indicator.
struct GunLook {
    eng::SpriteRenderer* ring = nullptr;
};

GunLook DrawParts(eng::World& w, eng::GameObject& parent) {
    GunLook look;
    // The barrel and the tip are drawn lying down and turned by 90 degrees to point up the gun.
    // The barrel, 1.0 long and centred at 0.6, then runs from 0.1 to 1.1, just inside the weapon's
    // box, which runs from 0.05 to 1.15.
    AddSpriteParts(w, parent,
                   {{"Barrel",
                     eng::Sprite::RoundedBox({1.0f, 0.34f}, 0.1f).WithOutline(kOutline),
                     kBody,
                     {0, 0.6f, 0},
                     3,
                     90},
                    {"Tip",
                     eng::Sprite::RoundedBox({0.2f, 0.42f}, 0.06f).WithOutline(kOutline),
                     kBodyLight,
                     {0, portal_gun::kMuzzle - 0.1f, 0},
                     4,
                     90},
                    {"Grip",
                     eng::Sprite::RoundedBox({0.4f, 0.22f}, 0.07f).WithOutline(kOutline),
                     kGrip,
                     {kGripAt.x, kGripAt.y, 0},
                     2}});
    look.ring = AddSpritePart(
        w, parent, {"Ring", eng::Sprite::Circle(0.36f).WithOutline(0.05f), kReady, {0, 0.52f, 0}, 5});
    return look;
}

// A shot: a small glowing ball in its portal's core colour that opens its portal where it ends
// (a hit, or the end of its flight).
eng::Rigidbody2D* BuildShot(eng::World& w, eng::GameObject& gun, int k, eng::GameObject& portal) {
    const EffectRoot made = BuildEffectRoot(w, {.name = k == 0 ? "PortalShot0" : "PortalShot1"});
    auto* shot = made.object;
    shot->transform().SetParent(&gun.transform(), false);
    // A resting place only: PortalGunShot::activated launches the shot from its SpawnPoint.
    shot->transform().SetLocalPosition({0, portal_gun::kMuzzle, 0});
    auto* rb = shot->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.05f);
    // Without gravity the shot flies straight along the aim.
    rb->SetGravityScale(0);
    // Continuous collision keeps a small, fast ball from passing through a thin surface between
    // two physics steps.
    rb->SetBullet(true);
    shot->AddComponent<eng::CircleCollider2D>()->SetRadius(0.16f);
    AddSpritePart(w, *shot, {"Glow", eng::Sprite::Circle(0.42f).WithOutline(0.03f), kCores[k], {}, 7});
    kit::AddSparks(*shot, {.rate = 40,
                           .lifetime = {0.1f, 0.25f},
                           .speed = {0.3f, 1.2f},
                           .size = {0.06f, 0.14f},
                           .from = kCores[k],
                           .to = eng::Color::White()});
    // The shot can end in two ways, by this hit timer or by the flight limit below; whichever
    // comes first puts it away.
    shot->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
    shot->AddComponent<DestroyInTime>()->timeToDesactive = portal_gun::kShotLife;
    // Reacts to the shot being put away, so a hit and a spent flight open the portal by the same
    // path.
    auto* opens = shot->AddComponent<activeWhenDesactivate>();
    opens->ObjectActivable = &portal;
    opens->rot_0 = true;
    return rb;
}

// A portal: an upright oval with a team-coloured rim and its core colour, a trigger that carries
// fighters through, an edge that hurts the owner's enemies, and its closed look.
struct PortalParts {
    Effect* effect = nullptr;
    Portal* portal = nullptr;
};

// Leaves AutrePortal unset, because the partner may not exist yet; BuildPortalGun links the two
// once both are made.
PortalParts BuildPortal(eng::World& w, eng::GameObject& gun, int k) {
    // On the default layer: it meets every fighter's body, the owner's too.
    const EffectRoot made = BuildEffectRoot(w, {.name = k == 0 ? "Portal0" : "Portal1", .layer = 0});
    auto* obj = made.object;
    obj->transform().SetParent(&gun.transform(), false);
    auto* trigger = obj->AddComponent<eng::CircleCollider2D>();
    trigger->SetRadius(portal_gun::kPortalRadius);
    trigger->SetTrigger(true);
    // The rim and the core use sorting orders -2 and -1, so the closed look, at 0 and 1, can cover
    // them.
    auto* rim = AddSpritePart(
        w, *obj, {"Rim", eng::Sprite::Capsule({1.5f, 2.6f}).WithOutline(0.05f), eng::Color::White(), {}, -2});
    TintByTeam(*made.effect, *rim);
    AddSpritePart(w, *obj, {"Core", eng::Sprite::Capsule({1.05f, 2.15f}), kCores[k], {}, -1});
    kit::AddSparks(*obj, {.rate = 30,
                          .lifetime = {0.3f, 0.6f},
                          .speed = {0.2f, 0.8f},
                          .size = {0.08f, 0.18f},
                          .from = kCores[k],
                          .to = eng::Color::White(),
                          .radius = 0.7f});
    // The closed look has an object of its own, so Portal::FixedUpdate can show or hide both of
    // its sprites with one switch.
    auto* closed = AddPoint(w, *obj, "Closed", {});
    // Same sizes as the rim and the core, so it hides them fully while shown, and the open colours
    // appear as soon as it is switched off.
    AddSpriteParts(
        w, *closed,
        {{"ClosedRim", eng::Sprite::Capsule({1.5f, 2.6f}).WithOutline(0.05f), kClosed, {}, 0},
         {"ClosedCore", eng::Sprite::Capsule({1.05f, 2.15f}), eng::Color::Rgb8(40, 40, 48), {}, 1}});

    // Damage starts at 0 because a new portal has no open partner; Portal::FixedUpdate sets it to
    // 0.06 or back to 0 on each tick.
    auto* edge = kit::HurtEnemies(*obj, *made.effect, {.damage = 0, .wait = 30, .keepCollider = true});
    auto* p = obj->AddComponent<Portal>();
    // Must be set: with the field's default of 0, the portal would close on its first tick, when
    // time reaches 1.
    p->timeToDesactive = portal_gun::kPortalLife;
    p->PortalFermer = closed;
    p->DegatZone = edge;
    p->PowerAbility1 = eng::SoundBank::Get("dash");
    return {made.effect, p};
}

}  // namespace

const WeaponData& PortalGunWeaponData() {
    // Lives for the whole run, since BindController is given its address. The single entry in each
    // list belongs to ability 0.
    static const WeaponData data{{portal_gun::kShotTicks}, {portal_gun::kCooldown}, {kReady}};
    return data;
}

void DrawPortalGun(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildPortalGun(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kPortalGunTemplate,
                                                .mass = 0.5f,
                                                .angularDrag = 1,
                                                .boxSize = {0.34f, 1.1f},
                                                .boxOffset = {0, 0.6f},
                                                .gripAnchor = kGripAt});
    const GunLook look = DrawParts(w, *root.object);
    // The tip is 0.2 long and centred at kMuzzle - 0.1, so it ends at kMuzzle. A shot of radius
    // 0.16 starting 0.2 further on clears it by 0.04.
    auto* muzzle = AddPoint(w, *root.object, "Muzzle", {0, portal_gun::kMuzzle + 0.2f, 0});
    auto* col = AddContact(*root.object, {.damage = 0.06f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* cont = root.object->AddComponent<PortalGunCont>();

    auto* shots = AddAbility<PortalGunShot>(*root.object);
    shots->rb = root.body;
    shots->SpawnPoint = &muzzle->transform();
    shots->SpeedBullet = portal_gun::kShotSpeed;
    shots->shot = eng::SoundBank::Get("whoosh");
    const PortalParts p0 = BuildPortal(w, *root.object, 0);
    const PortalParts p1 = BuildPortal(w, *root.object, 1);
    // Each portal holds the other's object rather than its Portal, because OpenPartner first
    // checks whether that object is active.
    p0.portal->AutrePortal = p1.portal->gameObject();
    p1.portal->AutrePortal = p0.portal->gameObject();
    shots->Portals = {p0.effect, p1.effect};
    // Slot k holds the shot that opens portal k. The order also sets the firing order: portalNum
    // starts at 0 and moves on before firing, so slot 1 goes first.
    shots->bullets = {BuildShot(w, *root.object, 0, *p0.portal->gameObject()),
                      BuildShot(w, *root.object, 1, *p1.portal->gameObject())};

    BindController(
        *cont, root,
        {.data = &PortalGunWeaponData(), .ability = shots, .indicator = look.ring, .contact = col});
    return root.object;
}

void RegisterPortalGunTemplates(eng::World& world) {
    // One name is enough here: the portals and shots are built inside the gun, not spawned from
    // templates of their own.
    world.RegisterTemplate(std::string(kPortalGunTemplate), BuildPortalGun);
}

}  // namespace game

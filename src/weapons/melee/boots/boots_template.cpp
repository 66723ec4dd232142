/*
 * Builds the templates for the boots, their thrust and their blast, and supplies the data the kick
 * reads. BuildBoots makes two matching boots, the second a child of the first, passes each through
 * Fit, and then wires both into one BootsCont and one BootsDash. The thrust and the blast are
 * separate templates which the kick makes by name through the list in BootsEffects. Names, list
 * order and boot order must therefore agree between the functions here and the kick's code.
 */
#include "weapons/melee/boots/boots_template.h"

#include <string>

#include "fighter/pied.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/blast.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/boots/boots.h"

namespace game {

namespace {
constexpr float kOutline = 0.035f;
constexpr eng::Color kLeather = eng::Color::Rgb8(120, 72, 40);
constexpr eng::Color kLeatherDark = eng::Color::Rgb8(86, 50, 28);
constexpr eng::Color kIron = eng::Color::Rgb8(150, 156, 168);
// The kick's ready colour, which the wisps from the boots take.
constexpr eng::Color kKickReady = eng::Color::Rgb8(255, 200, 40);

// The mass of each boot: the weapon root is built with it, and Fit sets it on both bodies.
constexpr float kBootMass = 0.3f;
// A boot is a little larger than the foot it holds and reaches below it: the fighter stands on its
// boots.
constexpr eng::Vec2 kBootSize{0.58f, 0.3f};
constexpr eng::Vec2 kBootOffset{0.02f, 0.0f};
// The boots' feet lift the head a little faster than the fighter's own feet lift the body.
constexpr float kBootLift = 3;
// How far a boot turns on its foot, degrees.
constexpr float kBootPlay = 12;

constexpr float kBlastPush = 900;
// The thrust burns while the kick drives the boots (its count starts on the tick that shows it).
constexpr int kThrustTicks = boots::kKickTicks - BootsDash::kDriveAbove;

// The parts of one boot while it is being built. The object, body and hinge must be set before
// Fit, which fills in the contact, trail and foot.
struct Boot {
    eng::GameObject* object = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::HingeJoint2D* hinge = nullptr;
    CollisionWeapon* contact = nullptr;
    eng::ParticleSystem* trail = nullptr;
    Pied* foot = nullptr;
};

// The pictures overlap so that the seams are hidden: the shaft is 0.56 tall around y 0.22 and ends
// at 0.50, and the cuff, 0.11 tall around 0.48, covers that edge from 0.425 to 0.535. The sole
// covers the toe's lower edge in the same way.
void DrawBoot(eng::World& w, eng::GameObject& parent) {
    AddSpriteParts(w, parent,
                   {{"Shaft",
                     eng::Sprite::RoundedBox({0.38f, 0.56f}, 0.1f).WithOutline(kOutline),
                     kLeather,
                     {-0.06f, 0.22f, 0},
                     5},
                    {"Toe",
                     eng::Sprite::RoundedBox({0.66f, 0.32f}, 0.14f).WithOutline(kOutline),
                     kLeather,
                     {0.04f, 0.0f, 0},
                     6},
                    {"Cuff",
                     eng::Sprite::RoundedBox({0.44f, 0.11f}, 0.04f).WithOutline(kOutline),
                     kLeatherDark,
                     {-0.06f, 0.48f, 0},
                     7},
                    {"Sole",
                     eng::Sprite::RoundedBox({0.68f, 0.1f}, 0.04f).WithOutline(kOutline),
                     kIron,
                     {0.04f, -0.15f, 0},
                     7}});
}

// Wisps rising from the boot: their trails take the kick's ready colour, or white once it is used.
eng::ParticleSystem* AddTrail(eng::World& w, eng::GameObject& boot) {
    auto* o = AddPoint(w, boot, "Trail", {-0.06f, 0.5f, 0});
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Cone;
    ps->angle = 20;
    ps->radius = 0.1f;
    // At 40 wisps a second living at most 0.6 s, about 24 are alive at once, well under the cap of
    // 80. Raising the rate or the lifetime far enough would make the cap cut the stream.
    ps->rateOverTime = 40;
    ps->maxParticles = 80;
    ps->startLifetime = {0.4f, 0.6f};
    ps->startSpeed = {0.8f, 1.4f};
    ps->startSize = {0.2f, 0.3f};
    ps->startColor = ps->startColor2 = eng::Color(1, 1, 1, 0.35f);
    ps->endSizeFactor = 0.4f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.5f, 0}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.9f;
    ps->trailWidth = 1;
    // The trail keeps its own colour instead of the wisp's faint white, so that PaintTrails alone
    // decides what the player sees.
    ps->trailInheritsParticleColor = false;
    // Starts in the ready colour because a new pair of boots has not fired yet. PaintTrails later
    // replaces these keys but not the alpha keys below.
    ps->trailColor.colorKeys = {{kKickReady, 0}, {kKickReady, 1}};
    ps->trailColor.alphaKeys = {{1, 0}, {0.5f, 0.5f}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    return ps;
}

// Gives both boots the same body settings, collider, contact, foot, pictures and trail, so a
// change here keeps the pair alike. It adds components, so it must run once per boot.
void Fit(eng::World& w, Boot& b) {
    b.body->SetMass(kBootMass);
    b.body->SetAngularDrag(2);
    auto* box = b.object->AddComponent<eng::BoxCollider2D>();
    box->SetSize(kBootSize);
    box->SetOffset(kBootOffset);
    // The limits count only while they are switched on; together the two lines let the boot turn
    // from -12 to 12 degrees.
    b.hinge->SetUseLimits(true);
    b.hinge->SetLimits({-kBootPlay, kBootPlay});
    b.contact = AddContact(*b.object, {.damage = boots::kBootDamage,
                                       .chocpowerWeapon = 2,
                                       .chocpowerTete = 3,
                                       .chocpowerMember = 4,
                                       .chocpowerSmallMember = 4});
    b.foot = b.object->AddComponent<Pied>();
    b.foot->puissanceJump = kBootLift;
    DrawBoot(w, *b.object);
    b.trail = AddTrail(w, *b.object);
}

// The flame for one boot. BootsDash makes one per boot on the first kick and restarts it on each
// later kick by switching it off and on.
eng::GameObject* BuildThrust(eng::World& w) {
    const EffectRoot thrust = BuildEffectRoot(w, {.name = kBootsThrustTemplate});
    auto* root = thrust.object;
    // No body of its own: it rides on the boot as the boot's pictures do.
    root->AddComponent<DestroyInTime>()->timeToDesactive = kThrustTicks;
    // Flames left behind the flying boot, in the team's colour around a white-hot heart.
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.2f;
    // 220 flames a second living at most 0.3 s gives about 66 at once, so the cap of 160 is not
    // reached.
    ps->rateOverTime = 220;
    ps->maxParticles = 160;
    ps->startLifetime = {0.15f, 0.3f};
    ps->startSpeed = {0.2f, 1.2f};
    ps->startSize = {0.25f, 0.45f};
    ps->endSizeFactor = 0.1f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.95f, 0}, {0.6f, 0.5f}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.5f;
    ps->trailWidth = 0.8f;
    ps->sortingLayerName = "Foreground";
    // Only the flames are handed over for team tinting. The heart added below is left out and
    // keeps its near-white colour.
    TintByTeam(*thrust.effect, *ps);
    auto* heart = AddSpritePart(
        w, *root, {"Heart", eng::Sprite::Circle(0.42f), eng::Color(1, 0.97f, 0.85f, 0.85f), {}, 8});
    heart->sortingLayerName = "Foreground";
    return root;
}

// The explosion at a boot's first contact. The kit supplies the damaging blast, and an effector,
// sparks and a ring in the team's colour are added on top.
eng::GameObject* BuildBlast(eng::World& w) {
    const EffectRoot blast = kit::BuildBlast(w, {.name = kBootsBlastTemplate,
                                                 .radius = boots::kBlastRadius,
                                                 .damage = boots::kBlastDamage,
                                                 .ticks = boots::kBlastTicks});
    auto* push = blast.object->AddComponent<eng::PointEffector2D>();
    push->forceMagnitude = kBlastPush;
    // The template has no owner yet, so the mask is made for team 0. The effector is listed in
    // PointEff so that the effect, which gets the real team through Init, can reach it.
    push->colliderMask = EnemiesOfTeam0(layers::kBody);
    blast.effect->PointEff = {push};
    kit::AddSparks(w, blast, {.count = 48, .speed = {6, 14}, .size = {0.25f, 0.5f}, .core = 1.1f});
    // Twice the radius, so the ring is as wide as the blast's full reach.
    kit::AddTeamRing(w, blast, boots::kBlastRadius * 2);
    return blast.object;
}
}  // namespace

// Each list has a single entry, so ability 0, the kick, is the only one the boots have. The data
// is static because the controller keeps a pointer to it.
const WeaponData& BootsWeaponData() {
    static const WeaponData data{{boots::kKickTicks}, {boots::kKickCooldown}, {kKickReady}};
    return data;
}

// The order matters: the kick takes its own number for the thrust and the next one for the blast,
// so swapping the two names would put the explosion on the boots.
const ParticleConteneur& BootsEffects() {
    static const ParticleConteneur effects{
        {std::string(kBootsThrustTemplate), std::string(kBootsBlastTemplate)}};
    return effects;
}

// Draws a single boot on the parent, with no body, collider or behaviour.
void DrawBoots(eng::World& w, eng::GameObject& parent) {
    DrawBoot(w, parent);
}

eng::GameObject* BuildBoots(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kBootsTemplate, .mass = kBootMass, .hinge = true});
    // Fills the first three fields, object, body and hinge, in the order Boot declares them;
    // reordering that struct would break this line.
    Boot first{root.object, root.body, root.hinge};
    Fit(w, first);
    Boot second;
    // The second boot hangs under the first, so making or removing the weapon takes both. It does
    // not come from BuildWeaponRoot, so its tag, body and hinge are added by hand.
    second.object = AddPoint(w, *root.object, "Boot 2", {});
    second.object->SetTag("arme");
    second.body = second.object->AddComponent<eng::Rigidbody2D>();
    second.hinge = second.object->AddComponent<eng::HingeJoint2D>();
    Fit(w, second);

    auto* cont = root.object->AddComponent<BootsCont>();
    cont->weapData = &BootsWeaponData();
    auto* kick = AddAbility<BootsDash>(*root.object, &BootsEffects());
    kick->Boots = cont;
    kick->dash = eng::SoundBank::Get("dash");
    kick->explose = eng::SoundBank::Get("explosion");
    kick->speedDash = boots::kSpeedDash;
    // The link in the other direction: activePower starts the kick through DashAttack, and the
    // kick reaches the feet and bodies through Boots. Both are needed for a kick to run and to
    // end.
    cont->DashAttack = kick;
    // This order fixes the index used everywhere else: 0 is the root boot and 1 its child, so
    // rbBoots[1], which the explosion is given, is the second boot's body.
    const Boot* both[BootsCont::kBoots] = {&first, &second};
    for (std::size_t i = 0; i < BootsCont::kBoots; ++i) {
        cont->hj[i] = both[i]->hinge;
        cont->sp[i] = both[i]->trail;
        cont->colWeap[i] = both[i]->contact;
        cont->rbBoots[i] = both[i]->body;
        cont->bootPied[i] = both[i]->foot;
        auto* relay = both[i]->object->AddComponent<BootsCol>();
        relay->bootsAttack = kick;
        // True for index 0 only, so the root boot's contacts clear GoOn1 and the child's clear
        // GoOn2.
        relay->Boots1 = i == 0;
    }
    return root.object;
}

// The thrust and blast must be registered under the very names listed in BootsEffects, because the
// kick makes them by those names.
void RegisterBootsTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kBootsTemplate), BuildBoots);
    world.RegisterTemplate(std::string(kBootsThrustTemplate), BuildThrust);
    world.RegisterTemplate(std::string(kBootsBlastTemplate), BuildBlast);
}

}  // namespace game

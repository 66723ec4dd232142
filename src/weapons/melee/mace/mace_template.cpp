/*
 * Builds the mace and its ice path as templates, with the data and effect list that tie them to
 * the ability. BuildMace puts the handle box and the head circle on one body and wires MaceCont
 * and MaceAb to it; MaceEffects names the path for the ability. BuildIcePath nests an inactive
 * spike inside the path for IcePath to copy into its pool, so the spike needs no registered name
 * of its own.
 */
#include "weapons/melee/mace/mace_template.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/mace/mace.h"

namespace game {

namespace {
// The look: a dark iron ball with pale spikes, an oak handle with a leather grip, an ice-blue gem.
constexpr eng::Color kIron = eng::Color::Rgb8(74, 80, 96);
constexpr eng::Color kSpike = eng::Color::Rgb8(196, 204, 220);
constexpr eng::Color kWood = eng::Color::Rgb8(132, 86, 50);
constexpr eng::Color kLeather = eng::Color::Rgb8(88, 54, 36);
constexpr eng::Color kIce = eng::Color::Rgb8(150, 230, 255);
constexpr eng::Color kIceEdge = eng::Color::Rgb8(235, 252, 255);
constexpr float kOutline = 0.035f;

constexpr float kHandleLength = 1.4f;

// The whole run: the leap and a long slam, so that the head lands before it ends.
constexpr int kRunTicks = 90;
constexpr int kCooldownTicks = 150;
constexpr float kManiment = 2000;

// The path slows down as it slides, and puts itself away once it has.
constexpr float kPathDrag = 0.8f;
constexpr int kPathTicks = 120;

void DrawHead(eng::World& w, eng::GameObject& parent, eng::Vec3 at) {
    const float r = mace::kHeadRadius;
    auto* head = AddPoint(w, parent, "HeadPicture", at);
    for (int i = 0; i < 8; ++i) {
        // Each spike hangs on a pivot at the ball's centre, turned by 0, 45 and so on to 315
        // degrees, so one upright shape serves for all eight. Its base at 0.37 lies inside the
        // ball's radius of 0.42 and the ball is drawn over it, which hides the join; the tip
        // reaches 0.64.
        auto* spike = AddPoint(w, *head, "Spike", {});
        spike->transform().SetLocalRotation(45.0f * static_cast<float>(i));
        AddSpritePart(w, *spike,
                      {"Point",
                       eng::Sprite::Polygon({{-0.11f, r - 0.05f}, {0.11f, r - 0.05f}, {0, r + 0.22f}})
                           .WithOutline(kOutline),
                       kSpike,
                       {},
                       2});
    }
    AddSpritePart(w, *head, {"Ball", eng::Sprite::Circle(r * 2).WithOutline(kOutline), kIron, {}, 3});
}

// Kept out of DrawMace because BuildMace needs the renderer as the controller's indicator. Sorting
// order 5 puts it over the ball's 3.
eng::SpriteRenderer* AddGem(eng::World& w, eng::GameObject& parent) {
    return AddSpritePart(
        w, parent,
        {"Gem",
         eng::Sprite::Polygon({{0, -0.2f}, {0.16f, 0}, {0, 0.2f}, {-0.16f, 0}}).WithOutline(0.03f),
         kIce,
         {0, mace::kHeadReach, 0},
         5});
}

// A spike of ice, made inactive under the path: the path's copies of it are the pool. It stands
// where it was dropped (a body of its own, not moved by the sliding path), hurts the owner's
// enemies it touches and melts away.
eng::GameObject* AddSpikeTemplate(eng::World& w, eng::GameObject& path) {
    auto* spike = AddPoint(w, path, "IceSpike", {});
    spike->SetLayer(layers::kAbility[0]);
    // IcePath::Awake looks for the Effect on the copied object itself, to give it the owner and
    // team.
    auto* effect = spike->AddComponent<Effect>();
    effect->GameObjlayer = {spike};
    auto* body = spike->AddComponent<eng::Rigidbody2D>();
    // Kinematic, so gravity does not pull a standing spike from its place.
    body->SetBodyType(eng::BodyType::Kinematic);
    auto* box = spike->AddComponent<eng::BoxCollider2D>();
    // The box runs from 0.1 below the spike's origin to 1.0 above it, just short of the shard's
    // tip at 1.05. As a trigger it reports touches without pushing anyone.
    box->SetSize({0.5f, 1.1f});
    box->SetOffset({0, 0.45f});
    box->SetTrigger(true);
    auto* hurt = spike->AddComponent<ColisionAera>();
    hurt->DAMAGE = mace::kSpikeDamage;
    hurt->ContactRed = hurt->ContactGreen = hurt->ContactPurple = true;
    effect->colAera.push_back(hurt);
    // The base alone carries the team colour, so it is drawn above the shard and the shine (9
    // against 7 and 8).
    auto* base = AddSpritePart(w, *spike,
                               {"Base",
                                eng::Sprite::RoundedBox({0.66f, 0.34f}, 0.1f).WithOutline(0.03f),
                                eng::Color::White(),
                                {0, 0.1f, 0},
                                9});
    TintByTeam(*effect, *base);
    AddSpriteParts(
        w, *spike,
        {{"Shard",
          eng::Sprite::Polygon({{-0.26f, 0}, {0.26f, 0}, {0.05f, 1.05f}}).WithOutline(0.03f),
          kIce,
          {},
          7},
         {"Shine", eng::Sprite::Polygon({{-0.12f, 0.05f}, {0, 0.05f}, {0.03f, 0.8f}}), kIceEdge, {}, 8}});
    // IcePath takes an inactive spike as free, so going inactive after its 60 ticks is what
    // returns a spike to the pool.
    spike->AddComponent<DestroyInTime>()->timeToDesactive = mace::kSpikeTicks;
    // The template stays inactive even while the path is shown; its copies are the ones that
    // appear.
    spike->SetActive(false);
    return spike;
}
}  // namespace

const WeaponData& MaceWeaponData() {
    static const WeaponData data{{kRunTicks}, {kCooldownTicks}, {kIce}};
    return data;
}

const ParticleConteneur& MaceEffects() {
    static const ParticleConteneur effects{{std::string(kIcePathTemplate)}};
    return effects;
}

void DrawMace(eng::World& w, eng::GameObject& parent) {
    // The handle spans -0.15 to 1.25 from the grip. The head's lowest spike reaches down to 1.75 -
    // 0.64 = 1.11 and overlaps its top, so the two look joined.
    AddSpriteParts(
        w, parent,
        {{"Handle",
          eng::Sprite::Capsule({0.18f, kHandleLength}).WithOutline(kOutline),
          kWood,
          {0, kHandleLength * 0.5f - 0.15f, 0},
          1},
         {"Grip", eng::Sprite::Capsule({0.22f, 0.55f}).WithOutline(kOutline), kLeather, {0, 0.05f, 0}, 2}});
    DrawHead(w, parent, {0, mace::kHeadReach, 0});
}

eng::GameObject* BuildMace(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kMaceTemplate,
                                                .mass = 1.2f,
                                                .angularDrag = 1,
                                                .boxSize = {0.2f, kHandleLength},
                                                .boxOffset = {0, kHandleLength * 0.5f - 0.15f}});
    auto* ball = root.object->AddComponent<eng::CircleCollider2D>();
    // The radius of 0.5 lies between the ball's 0.42 and the spike tips' 0.64, so the tips can
    // sink a little into what they hit.
    ball->SetRadius(mace::kHeadRadius + 0.08f);
    ball->SetOffset({0, mace::kHeadReach});
    DrawMace(w, *root.object);
    auto* gem = AddGem(w, *root.object);

    auto* col = AddContact(*root.object, {.damage = mace::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<MaceCont>();
    // Handle and head are one body, so the aim force and the slam's push move the whole mace.
    cont->rbMace = root.body;
    cont->maniment = kManiment;
    auto* slam = AddAbility<MaceAb>(*root.object, &MaceEffects());
    slam->Mace = cont;
    BindController(*cont, root,
                   {.data = &MaceWeaponData(), .ability = slam, .indicator = gem, .contact = col});
    return root.object;
}

eng::GameObject* BuildIcePath(eng::World& w) {
    // Stored inactive: the spikes are made when a launch first shows the path, after the slam
    // has bound it to the wielder and team.
    const EffectRoot path = BuildEffectRoot(w, {.name = kIcePathTemplate});
    auto* root = path.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    // Without gravity the path keeps its launch direction while drag slows it. From speed 20 it
    // takes about 1.6 seconds to fall to 5.5, where the square reaches kProbeSpeed and the spikes
    // stop.
    rb->SetGravityScale(0);
    rb->SetDrag(kPathDrag);
    // The angle set at the launch must hold, as the probe's direction and the spikes' rotation
    // follow it.
    rb->SetFreezeRotation(true);
    auto* streak = AddSpritePart(
        w, *root,
        {"Streak", eng::Sprite::RoundedBox({1.3f, 0.22f}, 0.1f), eng::Color::White(), {0, 0.1f, 0}, 6});
    TintByTeam(*path.effect, *streak);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.25f;
    ps->rateOverTime = 160;
    ps->maxParticles = 200;
    ps->startLifetime = {0.3f, 0.6f};
    ps->startSpeed = {0.2f, 1.2f};
    ps->startSize = {0.12f, 0.26f};
    ps->startColor = kIceEdge;
    ps->startColor2 = kIce;
    ps->endSizeFactor = 0.2f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";

    auto* ice = root->AddComponent<IcePath>();
    ice->eff = path.effect;
    ice->rb = rb;
    // The size sets the pool: Awake fills these empty slots with one copy each. At speed 20 the
    // path probes every tick, so ten ticks over ground can use them all, and no more drop until
    // one has stood its 60 ticks.
    ice->spykes.resize(mace::kSpikes);
    ice->prefSpyke = AddSpikeTemplate(w, *root);
    // As a child it turns with the path. It gives the ray's direction, while kProbeLength sets the
    // reach.
    ice->dirObj = &AddPoint(w, *root, "Probe", {0, -1, 0})->transform();
    ice->TimeScan = mace::kTimeScan;
    root->AddComponent<DestroyInTime>()->timeToDesactive = kPathTicks;
    return root;
}

void RegisterMaceTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kMaceTemplate), BuildMace);
    world.RegisterTemplate(std::string(kIcePathTemplate), BuildIcePath);
}

}  // namespace game

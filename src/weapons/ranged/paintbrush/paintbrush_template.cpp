/*
 * Builds two templates in code: a brush with its contact parts, glow, indicator and throwing
 * ability, and a blob that carries its own ink line and bars. RegisterPaintbrushTemplates ties
 * each builder to a name, and the brush's ability refers to the blob by that name, so the two are
 * registered together. BuildPaintbrush and DrawPaintbrush share DrawParts, which keeps the weapon
 * and its plain picture alike. AddBar fills the blob's lists in step, so one index picks out all
 * the parts of one bar.
 */
#include "weapons/ranged/paintbrush/paintbrush_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/paintbrush/paintbrush.h"

namespace game {

namespace {
constexpr eng::Color kWood = eng::Color::Rgb8(176, 120, 70);
constexpr eng::Color kFerrule = eng::Color::Rgb8(190, 196, 206);
constexpr eng::Color kInk = eng::Color::Rgb8(24, 24, 30);
// Shared by the weapon data, the indicator's first colour and the glow, so the ready look changes
// in one place.
constexpr eng::Color kReady = eng::Color::Rgb8(80, 240, 255);
constexpr float kOutline = 0.035f;

// The two drawn parts that BuildPaintbrush still needs afterwards: the indicator for the
// controller and the tip as the throwing point.
struct BrushLook {
    eng::SpriteRenderer* indicator = nullptr;
    eng::GameObject* tip = nullptr;
};

BrushLook DrawParts(eng::World& w, eng::GameObject& parent) {
    BrushLook look;
    kit::AddSegment(w, parent, {"Handle", {0, -0.2f}, {0, 1.0f}, 0.16f, kWood, 3});
    // The ferrule is centred at 1.15 and 0.3 tall, so it starts at 1.0, where the handle stops,
    // and its upper end at 1.3 overlaps the bristles, which begin at 1.24.
    AddSpritePart(w, parent,
                  {"Ferrule",
                   eng::Sprite::RoundedBox({0.26f, 0.3f}, 0.05f).WithOutline(kOutline),
                   kFerrule,
                   {0, 1.15f, 0},
                   4});
    AddSpritePart(
        w, parent,
        {"Bristles", eng::Sprite::Capsule({0.34f, 0.62f}).WithOutline(kOutline), kInk, {0, 1.55f, 0}, 4});
    look.indicator = AddSpritePart(
        w, parent, {"Indicator", eng::Sprite::Circle(0.16f).WithOutline(0.03f), kReady, {0, 1.15f, 0}, 5});
    // The bristles end at 1.55 + 0.31 = 1.86 and this point lies at 1.7 + 0.2 = 1.9, so a blob
    // starts just beyond them.
    look.tip = AddPoint(w, parent, "Tip", {0, paintbrush::kTip + 0.2f, 0});
    return look;
}

// A bar a blob may leave: a black bouncy bar or a soft cyan block, set when it is placed.
void AddBar(eng::World& w, eng::GameObject& blob, Effect& effect, Encre& ink, int k) {
    auto* bar = w.CreateObject("InkBar" + std::to_string(k), &blob);
    bar->SetLayer(layers::kMap);
    auto* rb = bar->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(1.5f);
    auto* box = bar->AddComponent<eng::BoxCollider2D>();
    // The collider and the body sprite both start 1 long and kBarThickness thick; keep the two
    // sizes equal so that what is seen is what is hit.
    box->SetSize({1, paintbrush::kBarThickness});
    box->SetBounciness(0.6f);
    box->SetFriction(0.6f);
    auto* body = bar->AddComponent<eng::SpriteRenderer>();
    body->sprite = eng::Sprite::Box({1, paintbrush::kBarThickness});
    body->sortingOrder = 2;
    auto* shaper = bar->AddComponent<solidEncre>();
    shaper->box = box;
    // Both overlays take their thickness from kBarThickness: 0.6 * 0.25 = 0.15 for this strip and
    // 0.6 * 0.7 = 0.42 for the soft one below.
    shaper->barAcier = AddSpritePart(w, *bar,
                                     {"Steel",
                                      eng::Sprite::Box({1, paintbrush::kBarThickness * 0.25f}),
                                      eng::Color::Rgb8(90, 90, 110),
                                      {0, 0, 0},
                                      3});
    shaper->Box = AddSpritePart(w, *bar,
                                {"Soft",
                                 eng::Sprite::Box({0.8f, paintbrush::kBarThickness * 0.7f}),
                                 eng::Color::Rgb8(180, 255, 255),
                                 {0, 0, 0},
                                 3});
    // Off at first, so a bar keeps its shape until the shaper is switched on for a soft block.
    shaper->SetEnabled(false);
    // A block falling on an enemy hurts it.
    auto* hit = AddContact(*bar, {.damage = paintbrush::kBarDamage,
                                  .AttackOnlyEnnemy = true,
                                  .RedContact = true,
                                  .GreenContact = true,
                                  .PurpleContact = true});
    effect.colWeap.push_back(hit);
    auto* life = bar->AddComponent<DestroyInTime>();
    // A bar is given 300 ticks and its blob 150, so a bar can still stand when the blob is thrown
    // again; the blob's second bar covers that throw.
    life->timeToDesactive = paintbrush::kBarLife;
    bar->SetActive(false);
    // These six lists run in parallel: each call adds exactly one entry to each, so index k means
    // the same bar in all of them. A part added to one list alone would shift the later bars.
    ink.Solid.push_back(bar);
    ink.rbs.push_back(rb);
    ink.colWeaps.push_back(hit);
    ink.soldEncre.push_back(shaper);
    ink.sps.push_back(body);
    ink.dits.push_back(life);
}

eng::GameObject* BuildBlob(eng::World& w) {
    const EffectRoot made = BuildEffectRoot(w, {.name = kInkBlobTemplate, .startsInactive = false});
    auto* root = made.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.08f);
    rb->SetGravityScale(0.3f);
    auto* cc = root->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(0.3f);
    // As a trigger the blob reports what it meets through Encre::OnTriggerEnter2D instead of
    // bouncing off it.
    cc->SetTrigger(true);
    auto* blob = root->AddComponent<eng::SpriteRenderer>();
    blob->sprite = eng::Sprite::Circle(0.6f).WithOutline(0.06f);
    blob->sortingOrder = 7;
    TintByTeam(*made.effect, *blob);
    // The 0.4 ink drop is drawn one step above the 0.6 circle, so the team tint stays visible as a
    // rim around it.
    AddSpritePart(w, *root, {"Drop", eng::Sprite::Circle(0.4f), kInk, {}, 8});
    auto* line = root->AddComponent<eng::LineRenderer>();
    line->startWidth = line->endWidth = 0.12f;
    line->SetColors(kInk, kInk);
    // Two points are enough for a straight line: one at the brush, one at the blob.
    line->SetPositionCount(2);

    auto* ink = root->AddComponent<Encre>();
    ink->TraitEncre = line;
    ink->effec = made.effect;
    ink->cc = cc;
    ink->sp = blob;
    ink->PowerAbilityLink = eng::SoundBank::Get("clash");
    ink->PowerAbilitySolid = eng::SoundBank::Get("hit");
    ink->PowerAbilityCaisse = eng::SoundBank::Get("jump");
    auto* life = root->AddComponent<DestroyInTime>();
    life->timeToDesactive = paintbrush::kBlobLife;
    ink->dit = life;
    for (int k = 0; k < paintbrush::kBarsPerBlob; ++k) AddBar(w, *root, *made.effect, *ink, k);
    return root;
}

}  // namespace

const WeaponData& PaintbrushWeaponData() {
    // Built once and kept for the whole run, so the address given to BindController stays valid.
    // Each list has one entry, for ability 0.
    static const WeaponData data{{paintbrush::kThrowTicks}, {paintbrush::kCooldown}, {kReady}};
    return data;
}

void DrawPaintbrush(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildPaintbrush(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kPaintbrushTemplate,
                                                .mass = 0.5f,
                                                .angularDrag = 1,
                                                .boxSize = {0.22f, 1.3f},
                                                .boxOffset = {0, 0.45f}});
    const BrushLook look = DrawParts(w, *root.object);
    // This contact sits on the root and goes with its box, which spans -0.2 to 1.1 along the
    // brush; the bristles get an object of their own for their separate collider and higher
    // damage.
    auto* handleHit = AddContact(*root.object, {.damage = 0.05f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* bristles = AddPoint(w, *root.object, "BristlesHit", {0, 1.55f, 0});
    bristles->AddComponent<eng::BoxCollider2D>()->SetSize({0.34f, 0.62f});
    auto* bristlesHit = AddContact(*bristles, {.damage = 0.07f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* glowAt = AddPoint(w, *root.object, "Glow", {0, 1.55f, 0});
    auto* glow = kit::AddSparks(*glowAt, {.rate = 25,
                                          .lifetime = {0.2f, 0.4f},
                                          .speed = {0.2f, 0.8f},
                                          .size = {0.06f, 0.14f},
                                          .from = kReady,
                                          .to = eng::Color::White(),
                                          .radius = 0.2f});
    // The one joint that the blobs' tethers use. With maxDistanceOnly it acts as a rope: it stops
    // the two bodies from moving further apart but lets them come closer. It stays off until a
    // blob links it to a body.
    auto* tether = root.object->AddComponent<eng::DistanceJoint2D>();
    tether->autoConfigureDistance = true;
    tether->maxDistanceOnly = true;
    tether->SetEnabled(false);

    auto* cont = root.object->AddComponent<PaintbrushCont>();
    // Static because the ability is handed its address, which has to outlive this call.
    static const ParticleConteneur blobs{{std::string(kInkBlobTemplate)}};
    auto* throwInk = AddAbility<PaintbrushInk>(*root.object, &blobs);
    // A blob's 150 ticks span two cooldowns of 75, so three blobs let the brush keep throwing
    // while earlier ones are still out. A shorter cooldown or a longer blob life may call for a
    // larger pool.
    throwInk->SetUp({.arme = root.object,
                     .rb = root.body,
                     .spawn = &look.tip->transform(),
                     .shot = eng::SoundBank::Get("whoosh"),
                     .size = paintbrush::kBlobs,
                     .speed = paintbrush::kThrowSpeed});

    BindController(*cont, root,
                   {.data = &PaintbrushWeaponData(),
                    .ability = throwInk,
                    .indicator = look.indicator,
                    .contact = handleHit});
    // BindController is given the handle's contact alone; this list, which ContactParts returns,
    // adds the bristles.
    cont->colWeaps = {handleHit, bristlesHit};
    cont->spGlow = glow;
    cont->Rb = root.body;
    cont->maniement = paintbrush::kManiement;
    return root.object;
}

void RegisterPaintbrushTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kPaintbrushTemplate), BuildPaintbrush);
    world.RegisterTemplate(std::string(kInkBlobTemplate), BuildBlob);
}

}  // namespace game

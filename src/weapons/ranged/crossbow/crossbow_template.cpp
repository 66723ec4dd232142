/*
 * Builds the crossbow, its two kinds of bolt and the splinters they leave, and registers the four
 * builders under their template names. BuildBolt makes what both bolts have in common, and
 * BuildBlastBolt adds a blast to it. BuildCrossbow draws the parts, places the string's anchors,
 * the sight and the muzzle, creates the controller and two abilities, then ties them together. One
 * order is shared throughout: the run times, cooldowns, ready colours and the controller's ability
 * list put the burst at 0 and the blast at 1.
 */
#include "weapons/ranged/crossbow/crossbow_template.h"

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
#include "weapons/kit/ball.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/projectile_blast.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/switches.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/crossbow/crossbow.h"

namespace game {

namespace {
constexpr eng::Color kStock = eng::Color::Rgb8(110, 70, 40);
constexpr eng::Color kStockDark = eng::Color::Rgb8(70, 44, 26);
constexpr eng::Color kSteel = eng::Color::Rgb8(150, 160, 178);
constexpr eng::Color kSteelDark = eng::Color::Rgb8(90, 98, 114);
constexpr eng::Color kBurstReady = eng::Color::Rgb8(90, 230, 255);
constexpr eng::Color kBlastReady = eng::Color::Rgb8(255, 150, 40);
constexpr float kOutline = 0.03f;

// The prod's tips, the string's rest point on the stock and the latch it is drawn back to.
constexpr eng::Vec2 kTipLeft{-0.78f, 0.55f}, kTipRight{0.78f, 0.55f};
// The string's drawn point travels 0.8 units at full charge, from y 0.6 down to -0.2.
constexpr eng::Vec2 kRest{0, 0.6f}, kLatch{0, -0.2f};
// The first and last points are the string's ends too, so the string stays joined to the prod if
// the tips are moved.
constexpr eng::Vec2 kProd[] = {kTipLeft, {-0.45f, 0.78f}, {0, 0.86f}, {0.45f, 0.78f}, kTipRight};
constexpr eng::Vec3 kMuzzleAt{0, 1.0f, 0};
constexpr float kSightLength = 9;

// Used both for the picture of the held crossbow and for the weapon itself, so a change here shows
// in both.
void DrawParts(eng::World& w, eng::GameObject& parent) {
    kit::AddSegment(w, parent, {"Stock", {0, -0.75f}, {0, 0.95f}, 0.2f, kStock, 2});
    kit::AddSegment(w, parent, {"Butt", {0, -0.75f}, {0.1f, -0.35f}, 0.24f, kStockDark, 1});
    // Joins neighbouring points: five points give four segments. Testing k + 1 keeps kProd[k + 1]
    // inside the array.
    for (std::size_t k = 0; k + 1 < std::size(kProd); ++k)
        kit::AddSegment(w, parent, {"Prod", kProd[k], kProd[k + 1], 0.09f, kSteel, 3});
    AddSpriteParts(w, parent,
                   {{"Rail", eng::Sprite::Box({0.07f, 1.1f}), kStockDark, {0, 0.35f, 0}, 4},
                    {"Latch",
                     eng::Sprite::RoundedBox({0.16f, 0.12f}, 0.03f).WithOutline(kOutline),
                     kSteelDark,
                     {kLatch.x, kLatch.y, 0},
                     5},
                    {"Trigger",
                     eng::Sprite::Box({0.06f, 0.2f}).WithOutline(kOutline),
                     kSteelDark,
                     {0.12f, -0.1f, 0},
                     1}});
}

eng::GameObject* BuildSplinters(eng::World& w) {
    auto* root = w.CreateObject(std::string(kCrossbowSplintersTemplate));
    kit::AddSparks(*root, {.burst = 10,
                           .lifetime = {0.15f, 0.3f},
                           .speed = {2, 5},
                           .size = {0.06f, 0.14f},
                           .from = kStock,
                           .to = kSteel,
                           .gravity = 1});
    return root;
}

// What differs between the two bolts; the rest of a bolt is fixed in BuildBolt.
struct BoltDef {
    std::string_view name;
    float length, thickness, mass, damage;
    eng::Color head;
};

// A bolt drawn along +y, fletched in the owner's colour, that hurts by its contact and goes a
// few ticks after it touches something (leaving splinters), or at the end of its life.
EffectRoot BuildBolt(eng::World& w, const BoltDef& def) {
    const EffectRoot made = BuildEffectRoot(w, {.name = def.name, .startsInactive = false});
    auto* root = made.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(def.mass);
    rb->SetGravityScale(0.15f);
    // Asks the physics for continuous collision, since a thin, fast body could otherwise pass
    // through a thin obstacle between two steps.
    rb->SetBullet(true);
    // The collider is a little wider than the drawn shaft: 0.10 for the volley bolt's 0.06.
    root->AddComponent<eng::BoxCollider2D>()->SetSize({def.thickness + 0.04f, def.length});
    // The bolt is centred on its origin: a length of 0.8 gives a shaft from -0.4 to 0.3, with the
    // head centred at 0.4 to cover the tip.
    const float half = def.length * 0.5f;
    kit::AddSegment(w, *root, {"Shaft", {0, -half}, {0, half - 0.1f}, def.thickness, kStockDark, 6});
    AddSpritePart(w, *root,
                  {"Head",
                   eng::Sprite::Triangle({def.thickness * 2.6f, 0.24f}).WithOutline(kOutline),
                   def.head,
                   {0, half, 0},
                   7});
    auto* fletch = AddSpritePart(w, *root,
                                 {"Fletch",
                                  eng::Sprite::Triangle({def.thickness * 2.4f, 0.22f}).WithOutline(kOutline),
                                  eng::Color::White(),
                                  {0, -half + 0.08f, 0},
                                  5});
    // White is just the fletching's starting colour; this hands the sprite to the effect to be
    // tinted for the owner.
    TintByTeam(*made.effect, *fletch);
    auto* hit = AddContact(*root, {.damage = def.damage, .chocpowerTete = 1.5f, .chocpowerMember = 1.5f});
    made.effect->colWeap = {hit};

    auto* end = root->AddComponent<ball>();
    end->col = eng::Color::White();
    end->sizeChild = 1;
    // Each bolt carries its own splinters, created under it and switched off until the bolt ends.
    // If the template gives no object, the bolt is built without them.
    auto* splinters = w.Instantiate(kCrossbowSplintersTemplate, root);
    end->shootExplosion = splinters ? splinters->GetComponent<eng::ParticleSystem>() : nullptr;
    if (splinters) splinters->SetActive(false);
    kit::EndsByItself(*root, crossbow::kBoltLife);
    return made;
}

eng::GameObject* BuildVolleyBolt(eng::World& w) {
    return BuildBolt(w, {kCrossbowBoltTemplate, 0.8f, 0.06f, 0.12f, crossbow::kBoltDamage, kSteel}).object;
}

eng::GameObject* BuildBlastBolt(eng::World& w) {
    // Longer, thicker and heavier than the volley bolt, with the same contact damage; the blast's
    // damage comes on top. The head has the colour the indicator shows when this special is ready.
    const EffectRoot made =
        BuildBolt(w, {kCrossbowBlastBoltTemplate, 0.95f, 0.09f, 0.18f, crossbow::kBoltDamage, kBlastReady});
    // It bursts the tick after its first touch, and where its flight ends.
    made.object->GetComponent<ball>()->InstantDestroy = true;
    const kit::ShotBlast blast = kit::AddShotBlast(w, *made.object, *made.effect,
                                                   {.name = "BoltBlast",
                                                    .damage = crossbow::kBlastDamage,
                                                    .startSize = 1.2f,
                                                    .growth = 0.2f,
                                                    .ticks = 18,
                                                    .push = 12});
    // Ties the blast to the bolt's switching off, so a bolt that hits nothing still bursts when
    // its life runs out.
    auto* show = made.object->AddComponent<activeWhenDesactivate>();
    show->ObjectActivable = blast.object;
    show->rot_0 = true;
    show->sound = true;
    show->SoundEnd = eng::SoundBank::Get("explosion");
    return made.object;
}

}  // namespace

const WeaponData& CrossbowWeaponData() {
    // Each list is indexed by ability number: 0 runs 120 ticks with a cooldown of 260, 1 runs 10
    // ticks with a cooldown of 200. It is static because callers keep a reference or pointer to
    // it.
    static const WeaponData data{{crossbow::kVolleyTicks, crossbow::kBlastTicks},
                                 {crossbow::kBurstCooldown, crossbow::kBlastCooldown},
                                 {kBurstReady, kBlastReady}};
    return data;
}

void DrawCrossbow(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildCrossbow(eng::World& w) {
    // Built without the usual hinge, because the crossbow is held by the fixed joint added further
    // down.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kCrossbowTemplate,
                                                .mass = 0.5f,
                                                .angularDrag = 1,
                                                .boxSize = {0.3f, 1.7f},
                                                .boxOffset = {0, 0.1f},
                                                .hinge = false});
    DrawParts(w, *root.object);
    auto* indicator = AddSpritePart(
        w, *root.object,
        {"Indicator", eng::Sprite::Circle(0.15f).WithOutline(0.025f), kBurstReady, {0, 0.1f, 0}, 6});
    eng::Transform* anchors[4] = {};
    // The order is the one DrawString reads: the two fixed ends, then the rest point, then the
    // latch.
    const eng::Vec2 at[4] = {kTipLeft, kTipRight, kRest, kLatch};
    const char* names[4] = {"StringEnd1", "StringEnd2", "StringRest", "StringLatch"};
    for (std::size_t k = 0; k < 4; ++k)
        anchors[k] = &AddPoint(w, *root.object, names[k], {at[k].x, at[k].y, 0})->transform();
    // The line starts without positions of its own; DrawString fills its three points from the
    // anchors.
    auto* stringObj = AddPoint(w, *root.object, "String", {});
    auto* line = stringObj->AddComponent<eng::LineRenderer>();
    line->startWidth = line->endWidth = 0.04f;
    line->sortingOrder = 4;
    line->SetPositionCount(3);
    // The sight: a faint beam along the aim, turned by its point.
    auto* sightPoint = AddPoint(w, *root.object, "Sight", {});
    // The beam's centre lies 5.4 units from the sight's point (9 * 0.5 + 0.9), so it runs from 0.9
    // to 9.9 and turns about the grip. It starts with alpha 0 and appears when ShowCharge raises
    // it.
    auto* beam = AddSpritePart(w, *sightPoint,
                               {"Beam",
                                eng::Sprite::Box({0.05f, kSightLength}),
                                eng::Color(0, 1, 1, 0),
                                {0, kSightLength * 0.5f + 0.9f, 0},
                                1});
    beam->sortingLayerName = "Foreground";
    auto* muzzle = AddPoint(w, *root.object, "Muzzle", kMuzzleAt);

    // Left unconnected here: the hand is known only when a fighter takes the weapon up, and
    // OnBound joins them then.
    auto* fj = root.object->AddComponent<eng::FixedJoint2D>();
    auto* col = AddContact(*root.object, {.damage = 0.05f, .chocpowerTete = 1.5f, .chocpowerMember = 1.5f});
    auto* cont = root.object->AddComponent<CrossBowCont>();

    // Static, so the address given to the ability stays valid after this function returns.
    static const ParticleConteneur bolts{{std::string(kCrossbowBoltTemplate)}};
    auto* volley = AddAbility<CrossBowShot>(*root.object, &bolts);
    // The volley needs the controller twice: as the shooter whose charge it follows, and as the
    // crossbow whose string it draws.
    volley->crossbow = cont;
    volley->shooter = cont;
    // A run of 120 ticks with a bolt due every 16 can call for more than these five bolts while
    // earlier ones still fly, which is when SoundsWithEmptyPool matters.
    volley->SetUp({.arme = root.object,
                   .rb = root.body,
                   .shot = eng::SoundBank::Get("attack"),
                   .size = crossbow::kBolts,
                   .speed = crossbow::kBoltSpeed});

    static const ParticleConteneur blastBolts{{std::string(kCrossbowBlastBoltTemplate)}};
    auto* blast = AddAbility<InstanteProjectil>(*root.object, &blastBolts);
    // Unlike the volley, this ability is given a spawn point, the muzzle just beyond the stock's
    // front end.
    blast->SetUp({.arme = root.object,
                  .rb = root.body,
                  .spawn = &muzzle->transform(),
                  .shot = eng::SoundBank::Get("whoosh"),
                  .size = 2,
                  .speed = crossbow::kBlastBoltSpeed});
    // Turned along the aim, drawn along +y.
    blast->defaultRot = -90;
    blast->Recoil = true;
    blast->recoilForce = crossbow::kBlastRecoil;

    BindController(
        *cont, root,
        {.data = &CrossbowWeaponData(), .ability = volley, .indicator = indicator, .contact = col});
    cont->fj = fj;
    // Both fields must name the same volley: RepeatShots is the one LateUpdate tests to decide who
    // draws the string.
    cont->RepeatShots = volley;
    cont->Shot = volley;
    // The index is the ability number used by AbilityFor and CrossbowWeaponData. Special 0 is the
    // volley itself, not a second copy.
    cont->abilities = {volley, blast};
    cont->Rb = root.body;
    cont->ArcFil = line;
    cont->AttachFil = {anchors[0], anchors[1], anchors[2], anchors[3]};
    cont->viseurPoint = &sightPoint->transform();
    cont->viseur = beam;
    // Replaces the class default of 50, so the charge must reach 60 before a volley starts, and
    // the string is half drawn at 30.
    cont->SHOT_TIME = crossbow::kShotTime;
    // The beam is drawn along +y, so an aim along +x, at 0 degrees, needs a turn of -90.
    cont->angleRot = 90;
    cont->maniement = crossbow::kManiement;
    cont->dash = crossbow::kDash;
    return root.object;
}

// BuildBolt and BuildCrossbow refer to the bolts and splinters by these same names, so all four
// belong together in one world.
void RegisterCrossbowTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kCrossbowTemplate), BuildCrossbow);
    world.RegisterTemplate(std::string(kCrossbowBoltTemplate), BuildVolleyBolt);
    world.RegisterTemplate(std::string(kCrossbowBlastBoltTemplate), BuildBlastBolt);
    world.RegisterTemplate(std::string(kCrossbowSplintersTemplate), BuildSplinters);
}

}  // namespace game

/*
 * Builds the battle axe and the three effects its abilities bring into the scene, and registers
 * them as named templates. The axe is put together from the head: the root body with its pictures
 * and contact part, the handle body with the hinge, the weld between them, and last the controller
 * and abilities, which are given pointers to these parts. Ability numbers 0, 1 and 2 index the run
 * times, the colours and the controller's array alike, so their order must agree. Each effect has
 * a kinematic body and a trigger area, and either ends by its own timer or is hidden by its
 * ability.
 */
#include "weapons/melee/battle_axe/battle_axe_template.h"

#include <iterator>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/growth.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/battle_axe/battle_axe.h"

namespace game {

namespace {
// The look: an ash haft, a dark iron socket, pommel and top spike, a steel back spike, and the
// blade in the colour of the ability that is ready.
constexpr eng::Color kWood = eng::Color::Rgb8(140, 92, 52);
constexpr eng::Color kIron = eng::Color::Rgb8(64, 68, 82);
constexpr eng::Color kSteel = eng::Color::Rgb8(190, 198, 212);
constexpr float kOutline = 0.035f;
// The blade's colour for the hit, the throw and the wind.
constexpr eng::Color kHitColour = eng::Color::Rgb8(255, 140, 30);
constexpr eng::Color kThrowColour = eng::Color::Rgb8(176, 110, 255);
constexpr eng::Color kWindColour = eng::Color::Rgb8(110, 235, 190);

// The grip sits this far above the head's centre, the head's origin.
constexpr float kGrip = BattleAxedCont::kHangDrop;
// The pictures are drawn along a frame lying on the haft: x from the head (-) to the grip (+),
// centred between them, the blade on its -y side. Mirroring flips them across that line.
constexpr float kHeadX = -kGrip * 0.5f;
// Blade and spike sit 0.04 to either side of the haft line. BattleAxedCont reads these back as
// local y when bound and swaps their signs to mirror the axe.
constexpr float kBladeY = -0.04f;
constexpr float kSpikeY = 0.04f;
constexpr float kGripSideways = 0.05f;

// Welded, the two bodies weigh 0.5, with 70% of it in the head, so the axe balances towards the
// blade.
constexpr float kHeadMass = 0.35f;
constexpr float kHandleMass = 0.15f;
constexpr float kManiement = 1000;
// The grip lets the axe swing this far either way from its hanging pose.
constexpr float kGripLimit = 110;

// Abilities: run, cooldown.
constexpr int kHitTicks = 36, kHitCooldown = 110;
// The throw's 60 ticks are only its nominal run: it ends at the catch, which may come earlier or
// up to 100 ticks later.
constexpr int kThrowTicks = 60, kThrowCooldown = 120;
constexpr int kWindTicks = 30, kWindCooldown = 100;
// This force is applied on each driven tick of the swing, whereas the throw's value below is a
// single impulse.
constexpr float kSwingForce = 17;
constexpr float kThrowImpulse = 12;
// The wind is drawn blowing up its frame: turned a quarter back, it blows along the aim.
constexpr float kWindTurn = -90;

constexpr float kShockRadius = 1.6f;
constexpr float kShockPush = 70;
constexpr float kWaveRadius = 2.6f;
constexpr float kWindLength = 7.5f;
constexpr float kWindWidth = 3;

// Effects in the team colour, partly see-through.
ColorSheme SeeThrough(const eng::Color (&colours)[4], float alpha) {
    return {{colours[0].WithAlpha(alpha), colours[1].WithAlpha(alpha), colours[2].WithAlpha(alpha),
             colours[3].WithAlpha(alpha)}};
}
const ColorSheme& GustColours() {
    // Static because each band's tint keeps the address of this scheme.
    static const ColorSheme colours = SeeThrough(eng::style::kTeamLight, 0.3f);
    return colours;
}

// The pictures that BattleAxedCont flips with the aim. The socket, top spike and pommel are
// symmetric about the haft line, so no pointer to them is needed.
struct AxeLook {
    eng::SpriteRenderer* blade = nullptr;
    eng::SpriteRenderer* spike = nullptr;
    eng::SpriteRenderer* haft = nullptr;
};

// The pictures under a frame at `at`, turned by `rotation`, in the state of an aim to the right.
AxeLook DrawLook(eng::World& w, eng::GameObject& parent, eng::Vec3 at, float rotation) {
    auto* look = AddPoint(w, parent, "Look", at);
    // At 90 degrees the frame's x points up: the head at x -1.25 lands 1.25 below the frame's
    // centre, the grip 1.25 above it, and the blade's -y side faces right. At -90 all three are
    // reversed.
    look->transform().SetLocalRotation(rotation);
    const float h = kHeadX;
    AxeLook l;
    l.haft = AddSpritePart(
        w, *look, {"Haft", eng::Sprite::Capsule({kGrip + 0.85f, 0.2f}).WithOutline(kOutline), kWood, {}, 1});
    l.blade = AddSpritePart(w, *look,
                            {"Blade",
                             eng::Sprite::Polygon({{h - 0.22f, 0.06f},
                                                   {h + 0.24f, 0.06f},
                                                   {h + 0.58f, -0.42f},
                                                   {h + 0.66f, -0.95f},
                                                   {h, -1.1f},
                                                   {h - 0.66f, -0.95f},
                                                   {h - 0.56f, -0.42f}})
                                 .WithOutline(kOutline),
                             kHitColour,
                             {0, kBladeY, 0},
                             3});
    l.spike = AddSpritePart(
        w, *look,
        {"Spike",
         eng::Sprite::Polygon({{h - 0.2f, 0.02f}, {h + 0.2f, 0.02f}, {h, -0.62f}}).WithOutline(kOutline),
         kSteel,
         {0, kSpikeY, 0},
         2});
    // The spike is drawn towards -y like the blade, and the flip puts it on the opposite side. It
    // must agree with what Mirror sets for an aim to the right.
    l.spike->flipY = true;
    AddSpriteParts(
        w, *look,
        {{"Socket",
          eng::Sprite::RoundedBox({0.62f, 0.36f}, 0.08f).WithOutline(kOutline),
          kIron,
          {h, 0, 0},
          4},
         {"TopSpike",
          eng::Sprite::Polygon({{h - 0.3f, -0.1f}, {h - 0.3f, 0.1f}, {h - 0.72f, 0}}).WithOutline(kOutline),
          kIron,
          {},
          4},
         {"Pommel",
          eng::Sprite::Circle(0.26f).WithOutline(kOutline),
          kIron,
          {kGrip * 0.5f + 0.38f, 0, 0},
          2}});
    return l;
}

// An effect with a kinematic body of its own, so that its colliders do not join another's.
eng::Rigidbody2D* OwnBody(eng::GameObject& o) {
    auto* body = o.AddComponent<eng::Rigidbody2D>();
    body->SetBodyType(eng::BodyType::Kinematic);
    return body;
}

eng::ParticleSystem* AddSparks(Effect& effect, eng::GameObject& root, int count, eng::MinMax speed,
                               eng::MinMax lifetime) {
    auto* ps = root.AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.1f;
    // With no steady rate, the sparks all come from the one burst at time 0, so count is the whole
    // number released.
    ps->rateOverTime = 0;
    ps->bursts = {{0, count}};
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.25f;
    ps->startLifetime = lifetime;
    ps->startSpeed = speed;
    ps->startSize = {0.16f, 0.34f};
    ps->drag = 3;
    ps->endSizeFactor = 0.1f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0.8f, 0.6f}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    TintByTeam(effect, *ps);
    return ps;
}

eng::SpriteRenderer* AddRing(eng::World& w, Effect& effect, eng::GameObject& root, float from, float to,
                             int ticks) {
    auto* ring = AddSpritePart(w, root, {"Ring", eng::Sprite::Circle(1), eng::style::kTeam[0], {}, 7});
    ring->sortingLayerName = "Foreground";
    kit::TintByTeamSeeThrough(effect, *ring, 0.5f);
    auto* swell = ring->gameObject()->AddComponent<explosionHitBox>();
    swell->tailleFixe = from;
    // The circle is one unit across, so from and to are diameters. The growth is even: for the
    // shock, (3.2 - 0.6) / 14 is about 0.19 a tick. ticks must be above 0, since it divides.
    swell->Inc = (to - from) / static_cast<float>(ticks);
    return ring;
}

eng::GameObject* BuildShock(eng::World& w) {
    const EffectRoot shock = BuildEffectRoot(w, {.name = kBattleAxeShockTemplate});
    auto* root = shock.object;
    OwnBody(*root);
    auto* zone = root->AddComponent<eng::CircleCollider2D>();
    zone->SetRadius(kShockRadius);
    zone->SetTrigger(true);
    kit::HurtEnemies(*root, *shock.effect, {.damage = battle_axe::kShockDamage});
    auto* push = root->AddComponent<eng::PointEffector2D>();
    push->forceMagnitude = kShockPush;
    // The template's mask is for the enemies of team 0; listing the effector in PointEff lets the
    // effect reach it later.
    push->colliderMask = EnemiesOfTeam0(layers::kBody);
    shock.effect->PointEff = {push};
    AddSparks(*shock.effect, *root, 40, {6, 13}, {0.25f, 0.45f});
    // The shock appears on tick 22 of a 36-tick hit, so the ring has 14 ticks to swell to the
    // zone's edge. The effect has no timer of its own: BatteAxeHit hides it when the run finishes.
    AddRing(w, *shock.effect, *root, 0.6f, kShockRadius * 2, kHitTicks - BatteAxeHit::kShockTick);
    auto* core = AddSpritePart(w, *root,
                               {"Core", eng::Sprite::Circle(1.1f), eng::Color(1, 0.95f, 0.8f, 0.85f), {}, 8});
    core->sortingLayerName = "Foreground";
    return root;
}

eng::GameObject* BuildWave(eng::World& w) {
    const EffectRoot wave = BuildEffectRoot(w, {.name = kBattleAxeWaveTemplate});
    auto* root = wave.object;
    OwnBody(*root);
    auto* zone = root->AddComponent<eng::CircleCollider2D>();
    zone->SetRadius(kWaveRadius);
    zone->SetTrigger(true);
    kit::HurtEnemies(*root, *wave.effect, {.damage = battle_axe::kWaveDamage});
    // The wave needs its own timer, since BattleAxeLaunch hides it only when the next throw
    // starts.
    root->AddComponent<DestroyInTime>()->timeToDesactive = battle_axe::kWaveTicks;
    AddSparks(*wave.effect, *root, 60, {9, 20}, {0.2f, 0.4f});
    // The ring, and forked bolts of white lightning out from the centre, swelling with it.
    auto* ring = AddRing(w, *wave.effect, *root, 1, kWaveRadius * 2, battle_axe::kWaveTicks);
    // The points are in the ring's own units, where its edge is at 0.5. The bolts hang under the
    // ring and grow with it: at the full scale of 5.2 the tip at 0.48 is about 2.5 out, inside the
    // radius of 2.6.
    const eng::Vec2 zigzag[] = {{0.08f, 0}, {0.22f, 0.09f}, {0.3f, -0.05f}, {0.48f, 0.04f}};
    for (int k = 0; k < 6; ++k) {
        auto* bolt = AddPoint(w, *ring->gameObject(), "Bolt", {});
        // Six bolts, 60 degrees apart, from 15 to 315.
        bolt->transform().SetLocalRotation(60.0f * static_cast<float>(k) + 15);
        for (std::size_t i = 0; i + 1 < std::size(zigzag); ++i) {
            const eng::Vec2 a = zigzag[i], b = zigzag[i + 1];
            // Each box joins two neighbouring points: centred on their midpoint, turned along the
            // line between them, and 0.02 longer than the gap so that the pieces overlap at the
            // bends. Four points give three boxes.
            auto* seg = AddSpritePart(
                w, *bolt,
                {"Spark", eng::Sprite::Box({(b - a).Length() + 0.02f, 0.035f}),
                 eng::Color(0.95f, 0.97f, 1, 0.95f), eng::Vec3((a + b) * 0.5f), 9, kit::AngleOf(b - a)});
            seg->sortingLayerName = "Foreground";
        }
    }
    return root;
}

eng::GameObject* BuildWind(eng::World& w) {
    const EffectRoot wind = BuildEffectRoot(w, {.name = kBattleAxeWindTemplate});
    auto* root = wind.object;
    OwnBody(*root);
    auto* zone = root->AddComponent<eng::BoxCollider2D>();
    zone->SetSize({kWindWidth, kWindLength});
    // Moving the box by half its length puts its near end at the origin, so the wind reaches 7.5
    // out from the head and not behind it.
    zone->SetOffset({0, kWindLength * 0.5f});
    zone->SetTrigger(true);
    auto* gust = root->AddComponent<eng::AreaEffector2D>();
    // 90 is up the effect's own frame. BattleAxeWind turns the whole effect by the aim's angle
    // minus 90, so an aim to the right (0) gives -90 and the push goes right.
    gust->forceAngle = 90;
    gust->forceMagnitude = battle_axe::kWindForce;
    gust->colliderMask = EnemiesOfTeam0(layers::kBody);
    wind.effect->areaEff = {gust};
    root->AddComponent<DestroyInTime>()->timeToDesactive = battle_axe::kWindTicks;

    // Streaks that rush up the frame, and a fan of pale bands.
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Cone;
    ps->angle = 14;
    ps->radius = 0.6f;
    ps->rateOverTime = 160;
    // At 160 a second, living at most 0.45 s, about 72 particles are alive at once, well under
    // this cap.
    ps->maxParticles = 260;
    ps->startLifetime = {0.3f, 0.45f};
    ps->startSpeed = {16, 24};
    ps->startSize = {0.14f, 0.28f};
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0.5f, 0.6f}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.12f;
    ps->trailWidth = 0.6f;
    ps->sortingLayerName = "Foreground";
    TintByTeam(*wind.effect, *ps);
    for (int k = -1; k <= 1; ++k) {
        // x is -0.9, 0 and 0.9. The far end of each band is moved out to 1.5 times x and widened
        // from 0.36 to 0.7, which makes the three fan out.
        const float x = static_cast<float>(k) * kWindWidth * 0.3f;
        auto* band = AddSpritePart(w, *root,
                                   {"Band",
                                    eng::Sprite::Polygon({{x - 0.18f, 0.6f},
                                                          {x + 0.18f, 0.6f},
                                                          {x * 1.5f + 0.35f, kWindLength},
                                                          {x * 1.5f - 0.35f, kWindLength}}),
                                    eng::style::kTeamLight[0],
                                    {},
                                    6});
        band->sortingLayerName = "Foreground";
        // The see-through scheme replaces the tint's own, so the bands stay pale over the
        // fighters.
        TintByTeam(*wind.effect, *band)->colTeam = &GustColours();
    }
    return root;
}
}  // namespace

const WeaponData& BattleAxeWeaponData() {
    static const WeaponData data{{kHitTicks, kThrowTicks, kWindTicks},
                                 {kHitCooldown, kThrowCooldown, kWindCooldown},
                                 {kHitColour, kThrowColour, kWindColour}};
    return data;
}

const ColorSheme& BattleAxeAbilityColours() {
    static const ColorSheme colours{{kHitColour, kThrowColour, kWindColour}};
    return colours;
}

const ParticleConteneur& BattleAxeEffects(int ability) {
    static const ParticleConteneur lists[] = {{{std::string(kBattleAxeShockTemplate)}},
                                              {{std::string(kBattleAxeWaveTemplate)}},
                                              {{std::string(kBattleAxeWindTemplate)}}};
    // A number that is neither the throw nor the wind gets the shock's list. The lists are static
    // because the abilities are given their addresses.
    return lists[ability == battle_axe::kThrow ? 1 : ability == battle_axe::kWind ? 2 : 0];
}

// The frame is turned the opposite way from the built axe's: the head's centre goes to y 2.5, the
// grip to 0, and the blade faces left.
void DrawBattleAxe(eng::World& w, eng::GameObject& parent) {
    // Grip at the origin, head up.
    DrawLook(w, parent, {0, kGrip * 0.5f, 0}, -90);
}

eng::GameObject* BuildBattleAxe(eng::World& w) {
    // The root is the head, its origin at the head's centre; authored hanging below the grip.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kBattleAxeTemplate,
                                                .mass = kHeadMass,
                                                .angularDrag = 1.5f,
                                                .boxSize = {1.5f, 1.0f},
                                                .hinge = false});
    // The frame's centre is 1.25 above the head, so the drawn head falls on the root's origin and
    // the drawn grip at 2.5, where the handle is placed below.
    const AxeLook look = DrawLook(w, *root.object, {0, kGrip * 0.5f, 0}, 90);
    auto* headContact = AddContact(*root.object, {.damage = BattleAxeLaunch::kHeldHeadDamage,
                                                  .chocpowerWeapon = 2,
                                                  .chocpowerTete = 3,
                                                  .chocpowerMember = 5,
                                                  .chocpowerSmallMember = 4});

    // The handle: its own body from the grip down to the head, turned half round so that its up
    // points from the grip to the head, welded to the head; it carries the hinge to the hand.
    auto* handle = AddPoint(w, *root.object, "Manche", {0, kGrip, 0});
    handle->transform().SetLocalRotation(BattleAxedCont::kHandleTurn);
    handle->SetTag("arme");
    auto* handleBody = handle->AddComponent<eng::Rigidbody2D>();
    handleBody->SetMass(kHandleMass);
    handleBody->SetAngularDrag(1.5f);
    auto* pole = handle->AddComponent<eng::BoxCollider2D>();
    pole->SetSize({0.18f, kGrip - 0.2f});
    // The pole is 2.3 long and centred 0.9 from the grip along the handle's up, so it runs from
    // 0.25 behind the grip to 2.05 towards the head, 0.45 short of the head's centre.
    pole->SetOffset({0, (kGrip - 0.2f) * 0.5f - 0.25f});
    auto* grip = handle->AddComponent<eng::HingeJoint2D>();
    grip->SetAnchor({kGripSideways, 0});
    grip->SetLimits({-kGripLimit, kGripLimit});
    grip->SetUseLimits(true);
    auto* handleContact = AddContact(*handle, {.damage = BattleAxeLaunch::kHeldHandleDamage,
                                               .chocpowerWeapon = 1,
                                               .chocpowerTete = 1.5f,
                                               .chocpowerMember = 2,
                                               .chocpowerSmallMember = 2});
    // Made once the handle is placed and turned, because the weld holds the two bodies in a fixed
    // relative pose. The throw relies on it: its impulse acts on the head alone and the handle is
    // carried along.
    auto* weld = root.object->AddComponent<eng::FixedJoint2D>();
    weld->SetConnectedBody(handleBody);

    auto* cont = root.object->AddComponent<BattleAxedCont>();
    auto* hit = AddAbility<BatteAxeHit>(*root.object, &BattleAxeEffects(battle_axe::kHit));
    auto* launch = AddAbility<BattleAxeLaunch>(*root.object, &BattleAxeEffects(battle_axe::kThrow));
    auto* wind = AddAbility<BattleAxeWind>(*root.object, &BattleAxeEffects(battle_axe::kWind));
    // The list names the base type because the three pointers have different types and could not
    // be deduced as one. The wind gets no speedDash below, as it never reads it.
    for (BattleAxeAbility* a : std::initializer_list<BattleAxeAbility*>{hit, launch, wind}) {
        a->Axe = cont;
        a->rbAxe = root.body;
    }
    hit->speedDash = kSwingForce;
    hit->PowerPunch = eng::SoundBank::Get("explosion");
    launch->speedDash = kThrowImpulse;
    launch->throwWeap = eng::SoundBank::Get("whoosh");
    wind->wind = eng::SoundBank::Get("whoosh");
    wind->rotCor = kWindTurn;
    root.object->AddComponent<BattleAxeCol>()->LaunchAbility = launch;

    // The root was built without a hinge, so its parts are passed again with the handle's hinge.
    // No single ability is named here, because AbilityFor picks one from Abilities.
    BindController(*cont,
                   {.object = root.object, .body = root.body, .collider = root.collider, .hinge = grip},
                   {.data = &BattleAxeWeaponData(), .indicator = look.blade, .contact = headContact});
    cont->colSch = &BattleAxeAbilityColours();
    cont->Abilities = {hit, launch, wind};
    cont->spSkin = look.spike;
    cont->spManche = look.haft;
    cont->colWeapManche = handleContact;
    cont->Rb = root.body;
    cont->rbManche = handleBody;
    cont->maniement = kManiement;
    // Each body needs its own part, as the head and the handle are separate bodies. They start
    // disabled, and the throw switches them on until the catch.
    cont->tele = {root.object->AddComponent<teleportable>(), handle->AddComponent<teleportable>()};
    for (teleportable* t : cont->tele) t->SetEnabled(false);
    return root.object;
}

void RegisterBattleAxeTemplates(eng::World& world) {
    // The three effect names must be the ones listed in BattleAxeEffects, since the abilities know
    // their effects only by name.
    world.RegisterTemplate(std::string(kBattleAxeTemplate), BuildBattleAxe);
    world.RegisterTemplate(std::string(kBattleAxeShockTemplate), BuildShock);
    world.RegisterTemplate(std::string(kBattleAxeWaveTemplate), BuildWave);
    world.RegisterTemplate(std::string(kBattleAxeWindTemplate), BuildWind);
}

}  // namespace game

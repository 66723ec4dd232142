/*
 * Builds the held weapon and the two bombs it throws, and registers all three as templates. The
 * held weapon shows one of two drawn shells and owns two throw abilities, which name the thrown
 * templates they launch. Both thrown bombs come from one builder fed with different sizes, fuses
 * and blasts. That builder hangs a smoke trail and an inactive blast under the bomb and gives both
 * to BombExplosion, which decides when each is on. The bomb's Effect carries the owner's team to
 * the band and the blast.
 */
#include "weapons/ranged/bomb/bomb_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/growth.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/bomb/bomb.h"

namespace game {

namespace {
constexpr eng::Color kShell = eng::Color::Rgb8(52, 56, 70);
constexpr eng::Color kShine = eng::Color::Rgb8(120, 128, 150);
constexpr eng::Color kFuseCord = eng::Color::Rgb8(150, 110, 60);
constexpr eng::Color kSpark = eng::Color::Rgb8(255, 190, 60);
constexpr eng::Color kMegaBand = eng::Color::Rgb8(210, 50, 40);
constexpr float kOutline = 0.04f;

// Sizes are diameters: the thrown bomb's collider takes half of them as its radius.
constexpr float kBombSize = 0.7f;
constexpr float kMegaSize = 1.0f;
// Shared by the held sprites, the weapon's box and the throwing point, so a bomb leaves from
// exactly where it was shown.
constexpr eng::Vec3 kHeldAt{0, 0.45f, 0};

constexpr int kThrowTicks = 5;
constexpr int kCooldown = 100;

// A bomb's look: a shell, a shine, a fuse with its spark; a mega bomb has a red band.
eng::SpriteRenderer* DrawShell(eng::World& w, eng::GameObject& parent, std::string_view name, float size,
                               bool mega, eng::Vec3 at) {
    // Every other part is a child of the shell, so switching the shell's object off hides the
    // whole bomb. BombCont::Hold relies on this.
    auto* shell =
        AddSpritePart(w, parent, {name, eng::Sprite::Circle(size).WithOutline(kOutline), kShell, at, 3});
    auto& o = *shell->gameObject();
    if (mega) AddSpritePart(w, o, {"Band", eng::Sprite::Box({size * 0.92f, size * 0.2f}), kMegaBand, {}, 4});
    // Offsets scale with the size so both bombs keep their shape. At size 0.7 the cap sits at y
    // 0.35, right on the shell's top edge.
    AddSpriteParts(
        w, o,
        {{"Shine", eng::Sprite::Circle(size * 0.25f), kShine, {-size * 0.18f, size * 0.18f, 0}, 5},
         {"Cap",
          eng::Sprite::Box({size * 0.3f, size * 0.16f}).WithOutline(kOutline),
          kShine,
          {0, size * 0.5f, 0},
          2},
         {"Cord", eng::Sprite::Capsule({0.07f, size * 0.35f}), kFuseCord, {0.04f, size * 0.68f, 0}, 1, -20},
         {"Spark", eng::Sprite::Circle(0.14f), kSpark, {0.1f, size * 0.86f, 0}, 6}});
    return shell;
}

eng::ParticleSystem* AddSmoke(eng::World& w, eng::GameObject& parent, float size) {
    // Placed where DrawShell puts the spark, at 0.86 of the size: y 0.602 for the ordinary bomb.
    auto* smoke = AddPoint(w, parent, "Smoke", {0.1f, size * 0.86f, 0});
    auto* ps = smoke->AddComponent<eng::ParticleSystem>();
    ps->rateOverTime = 25;
    ps->angle = 30;
    ps->startLifetime = {0.3f, 0.6f};
    ps->startSpeed = {0.5f, 1.5f};
    ps->startSize = {0.08f, 0.18f};
    ps->startColor = eng::Color::Rgb8(255, 210, 90);
    ps->startColor2 = eng::Color::Rgb8(160, 160, 160, 200);
    ps->endSizeFactor = 2;
    ps->colorOverLifetimeEnabled = true;
    // Fades each particle from opaque to clear over its life, while it swells to twice its size.
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    return ps;
}

struct BlastDef {
    float damage;
    float startSize;
    float growth;
};

// The blast: a trigger area that grows for its short life, hurting the thrower's enemies, with
// a burst of fire in the team's colour.
eng::GameObject* AddBlast(eng::World& w, eng::GameObject& bomb, Effect& effect, const BlastDef& def) {
    auto* blast = AddPoint(w, bomb, "Explosion", {});
    blast->SetLayer(layers::kAbility[0]);
    // Registered with the bomb's Effect, as the damage area is below, so the blast takes the
    // thrower's team along with the bomb.
    effect.GameObjlayer.push_back(blast);
    auto* area = blast->AddComponent<eng::CircleCollider2D>();
    // Radius 0.5 matches the glow's diameter of 1, so one scale on the blast object grows the
    // hurting area and the picture together.
    area->SetRadius(0.5f);
    area->SetTrigger(true);
    auto* glow = blast->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Circle(1);
    glow->sortingOrder = 9;
    kit::TintByTeamSeeThrough(effect, *glow, 0.55f);
    auto* grow = blast->AddComponent<explosionHitBox>();
    grow->explose = area;
    grow->tailleFixe = def.startSize;
    grow->Inc = def.growth;
    auto* hurt = blast->AddComponent<ColisionAera>();
    hurt->DAMAGE = def.damage;
    hurt->ContactRed = hurt->ContactGreen = hurt->ContactPurple = true;
    effect.colAera.push_back(hurt);
    // This timer ends the blast. BombExplosion waits for the blast to go inactive before it puts
    // the bomb away, so the bomb's own life depends on it too.
    blast->AddComponent<DestroyInTime>()->timeToDesactive = bomb::kBlastTicks;

    auto* fire = AddPoint(w, *blast, "Fire", {});
    auto* ps = fire->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    // No looping and no steady rate: the fire is a single burst of 40 particles at time 0.
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 40}};
    ps->startLifetime = {0.25f, 0.5f};
    ps->startSpeed = {3, 9};
    ps->startSize = {0.2f, 0.45f};
    ps->startColor = eng::Color::Rgb8(255, 230, 120);
    ps->startColor2 = eng::Color::Rgb8(255, 110, 30);
    ps->drag = 3;
    ps->endSizeFactor = 0.3f;
    ps->sortingLayerName = "Foreground";
    // Ties the fire to the blast, so that it is switched on whenever the blast comes on.
    blast->AddComponent<BombEffector>()->Effet = fire;
    // Must start off: an active blast marks a bomb as mid-blast, and BlowUp is what switches it
    // on.
    blast->SetActive(false);
    return blast;
}

// Everything that differs between the two thrown bombs, apart from the mass, which BuildThrown
// picks from the mega flag.
struct ThrownDef {
    std::string_view name;
    float size;
    int fuse;
    bool mega;
    BlastDef blast;
};

eng::GameObject* BuildThrown(eng::World& w, const ThrownDef& def) {
    // Launched objects fly on the ability layer: they meet the map and the thrower's enemies.
    const EffectRoot thrown = BuildEffectRoot(w, {.name = def.name, .startsInactive = false});
    // The body, collider, shell and fuse all sit on this root object, so the collisions of the
    // body reach BombExplosion directly.
    auto* root = thrown.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(def.mega ? 0.9f : 0.6f);
    rb->SetAngularDrag(0.5f);
    auto* cc = root->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(def.size * 0.5f);
    // Lets the bomb bounce off what it meets while the fuse burns, losing part of its speed each
    // time.
    cc->SetBounciness(0.45f);
    auto* shell = root->AddComponent<eng::SpriteRenderer>();
    shell->sprite = eng::Sprite::Circle(def.size).WithOutline(kOutline);
    shell->color = kShell;
    shell->sortingOrder = 3;
    // The band shows the thrower's team.
    auto* band = AddSpritePart(
        w, *root,
        {"Band", eng::Sprite::Box({def.size * 0.92f, def.size * 0.22f}), eng::Color::White(), {}, 4});
    TintByTeam(*thrown.effect, *band);
    AddSpriteParts(
        w, *root,
        {{"Shine", eng::Sprite::Circle(def.size * 0.25f), kShine, {-def.size * 0.18f, def.size * 0.2f, 0}, 5},
         {"Cord",
          eng::Sprite::Capsule({0.07f, def.size * 0.35f}),
          kFuseCord,
          {0.04f, def.size * 0.62f, 0},
          1,
          -20}});
    auto* fumer = AddSmoke(w, *root, def.size);

    auto* fuse = root->AddComponent<BombExplosion>();
    fuse->timeToDesactive = def.fuse;
    // One flag sets both fuse rules, so a mega bomb is also an InstaExplose bomb, and an ordinary
    // bomb is neither.
    fuse->MegaBomb = def.mega;
    fuse->InstaExplose = def.mega;
    fuse->PowerAbilityEXPLOSE = eng::SoundBank::Get("explosion");
    // Set here, so the lookups in BombExplosion::Awake have nothing left to fill in. BlowUp
    // switches these two off and OnEnable switches them on again.
    fuse->sp = shell;
    fuse->cc = cc;
    fuse->Fumer = fumer->gameObject();
    fuse->Explosion = AddBlast(w, *root, *thrown.effect, def.blast);
    return root;
}

// Gives the list holding the template name a throw ability launches; a name other than the mega
// bomb's gets the ordinary list. The lists are static because AddThrow passes on their address.
const ParticleConteneur& ThrownEffects(std::string_view name) {
    static const ParticleConteneur ordinary{{std::string(kThrownBombTemplate)}};
    static const ParticleConteneur mega{{std::string(kThrownMegaBombTemplate)}};
    return name == kThrownMegaBombTemplate ? mega : ordinary;
}

// Adds one throw ability to the weapon. The pool is the number of slots for thrown bombs that the
// ability reuses, and the hand's transform is where they appear.
InstantReUsed* AddThrow(eng::GameObject& root, eng::Rigidbody2D* body, eng::Transform& hand,
                        std::string_view bombName, int pool) {
    auto* t = AddAbility<InstantReUsed>(root, &ThrownEffects(bombName));
    t->arme = &root;
    t->rb = body;
    t->SpawnPoint = &hand;
    t->shot = eng::SoundBank::Get("whoosh");
    t->bullets.resize(static_cast<std::size_t>(pool));
    t->SpeedBullet = bomb::kThrowSpeed;
    // Thrown from the hand itself (no placement offset).
    t->num = -1;
    return t;
}

}  // namespace

const WeaponData& BombWeaponData() {
    // Both kinds of throw share this single entry, so a mega bomb has the same duration and
    // cooldown as an ordinary one. The colour equals the shell's own, so when BombCont repaints
    // the held bomb after a cooldown its look stays the same.
    static const WeaponData data{{kThrowTicks}, {kCooldown}, {kShell}};
    return data;
}

void DrawBomb(eng::World& w, eng::GameObject& parent) {
    DrawShell(w, parent, "HeldBomb", kBombSize, false, kHeldAt);
}

eng::GameObject* BuildBomb(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kBombTemplate,
                                                .mass = 0.6f,
                                                .angularDrag = 1,
                                                .boxSize = {0.6f, 0.6f},
                                                .boxOffset = {kHeldAt.x, kHeldAt.y}});
    auto* held = DrawShell(w, *root.object, "HeldBomb", kBombSize, false, kHeldAt);
    auto* heldMega = DrawShell(w, *root.object, "HeldMegaBomb", kMegaSize, true, kHeldAt);
    // Only the ordinary bomb is on show at first, in step with the controller's starting state.
    heldMega->gameObject()->SetActive(false);
    auto* hand = AddPoint(w, *root.object, "Hand", kHeldAt);

    auto* col = AddContact(*root.object, {.damage = 0.06f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* cont = root.object->AddComponent<BombCont>();
    cont->bomb = AddThrow(*root.object, root.body, hand->transform(), kThrownBombTemplate, bomb::kPool);
    // A single slot for the mega bomb, while the ordinary one takes its count from bomb::kPool.
    cont->megaBomb = AddThrow(*root.object, root.body, hand->transform(), kThrownMegaBombTemplate, 1);
    // The order is fixed: BombCont uses index 0 for the ordinary bomb and 1 for the mega bomb.
    cont->spBomb = {held, heldMega};
    // Only the ordinary throw is bound as the weapon's ability; activePower reaches the mega throw
    // through the controller's own pointer.
    BindController(*cont, root, {.data = &BombWeaponData(), .ability = cont->bomb, .contact = col});
    return root.object;
}

eng::GameObject* BuildThrownBomb(eng::World& w) {
    return BuildThrown(w,
                       {kThrownBombTemplate, kBombSize, bomb::kFuse, false, {bomb::kBlastDamage, 1, 0.2f}});
}

eng::GameObject* BuildThrownMegaBomb(eng::World& w) {
    return BuildThrown(
        w, {kThrownMegaBombTemplate, kMegaSize, bomb::kMegaFuse, true, {bomb::kMegaBlastDamage, 1.5f, 0.3f}});
}

// The thrown bombs are registered beside the weapon because the throw abilities refer to them by
// name. These names must stay the same as those in ThrownEffects.
void RegisterBombTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kBombTemplate), BuildBomb);
    world.RegisterTemplate(std::string(kThrownBombTemplate), BuildThrownBomb);
    world.RegisterTemplate(std::string(kThrownMegaBombTemplate), BuildThrownMegaBomb);
}

}  // namespace game

/*
 * Builds the scepter, its ice bolt, stun orb and cage point, and registers a builder for each
 * under its template name. BuildScepter makes two bodies, the rod and a handle joined to it, each
 * with its own contact, then adds three shots that leave from the gem. The shots name their
 * effects through the containers in Effects. The order ice, stun, cage is shared by
 * ScepterWeaponData, ScepterColours and the controller's Abilities, since one drawn number indexes
 * them. The cage is built inside the point's template as an inactive child, so every point brings
 * its own.
 */
#include "weapons/ranged/scepter/scepter_template.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/ball.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/move_obj.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/status_contacts.h"
#include "weapons/kit/teleports.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/scepter/cage.h"
#include "weapons/ranged/scepter/scepter.h"
#include "weapons/ranged/scepter/wand_parts.h"

namespace game {

namespace {
constexpr eng::Color kGold = eng::Color::Rgb8(236, 186, 64);
constexpr eng::Color kGoldDark = eng::Color::Rgb8(170, 120, 36);
constexpr eng::Color kGem = eng::Color::Rgb8(250, 250, 255);
constexpr eng::Color kWrap = eng::Color::Rgb8(120, 40, 60);
constexpr eng::Color kIron = eng::Color::Rgb8(70, 74, 88);
constexpr float kOutline = 0.035f;

constexpr eng::Color kFreezeColour = eng::Color::Rgb8(120, 220, 255);
constexpr eng::Color kStunColour = eng::Color::Rgb8(255, 226, 70);
constexpr eng::Color kCageColour = eng::Color::Rgb8(186, 110, 255);

// Height of the gem and also of the muzzle, so shots start at the gem's centre and both move
// together if this changes.
constexpr float kGemAt = 2.2f;
constexpr int kCastTicks = 5;

// The cage: open below, its origin at the middle of its bottom edge.
constexpr float kCageWidth = 2.8f;
constexpr float kCageHeight = 3.1f;
// Thickness of the colliding walls and roof. The walls are centred on the cage's edges, so the
// free width inside is 2.8 - 0.2 = 2.6.
constexpr float kBar = 0.2f;

// The containers are statics because the shots are given their addresses. A name that is neither
// the stun orb's nor the cage point's gives the ice bolt.
const ParticleConteneur& Effects(std::string_view name) {
    static const ParticleConteneur ice{{std::string(kScepterIceBoltTemplate)}};
    static const ParticleConteneur stun{{std::string(kScepterStunOrbTemplate)}};
    static const ParticleConteneur cage{{std::string(kScepterCagePointTemplate)}};
    if (name == kScepterStunOrbTemplate) return stun;
    if (name == kScepterCagePointTemplate) return cage;
    return ice;
}

// Only the gem is needed after drawing: BuildScepter hangs the glow on it.
struct ScepterLook {
    eng::GameObject* gem = nullptr;
};

ScepterLook DrawScepterParts(eng::World& w, eng::GameObject& parent) {
    // The rod's capsule, 2.0 long and centred at 1.05, reaches from 0.05 to 2.05. The crown's
    // corners are already in the scepter's frame, so its own offset stays zero.
    AddSpriteParts(
        w, parent,
        {{"Rod", eng::Sprite::Capsule({0.13f, 2.0f}).WithOutline(kOutline), kGold, {0, 1.05f, 0}, 2},
         {"Band", eng::Sprite::Box({0.2f, 0.08f}), kGoldDark, {0, 0.6f, 0}, 3},
         {"Band", eng::Sprite::Box({0.2f, 0.08f}), kGoldDark, {0, 1.5f, 0}, 3},
         {"Crown",
          eng::Sprite::Polygon({{-0.3f, 1.86f}, {0.3f, 1.86f}, {0.36f, 2.18f}, {0, 2.02f}, {-0.36f, 2.18f}})
              .WithOutline(kOutline),
          kGold,
          {},
          4}});
    ScepterLook look;
    look.gem =
        AddSpritePart(w, parent,
                      {"Gem", eng::Sprite::Circle(0.44f).WithOutline(kOutline), kGem, {0, kGemAt, 0}, 5})
            ->gameObject();
    // The shine is a child of the gem, so its offset counts from the gem's centre: it ends up at
    // (-0.08, 2.28) on the scepter.
    AddSpritePart(w, *look.gem,
                  {"Shine", eng::Sprite::Circle(0.12f), eng::Color::White(), {-0.08f, 0.08f, 0}, 6});
    return look;
}

void DrawHandle(eng::World& w, eng::GameObject& handle) {
    AddSpriteParts(
        w, handle,
        {{"Wrap", eng::Sprite::Capsule({0.17f, 0.5f}).WithOutline(kOutline), kWrap, {0, 0.05f, 0}, 2},
         {"Pommel", eng::Sprite::Circle(0.24f).WithOutline(kOutline), kGold, {0, -0.24f, 0}, 3}});
}

eng::ParticleSystem* AddGlow(eng::GameObject& gem) {
    auto* ps = gem.AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.22f;
    // At 28 particles a second living 0.6 s on average, about 17 are in the air at once, which is
    // enough for the drawn colour to be read.
    ps->rateOverTime = 28;
    ps->startLifetime = {0.4f, 0.8f};
    ps->startSpeed = {0.2f, 0.8f};
    ps->startSize = {0.12f, 0.26f};
    // A starting value only: the controller's first draw paints both colours over it.
    ps->startColor = ps->startColor2 = kFreezeColour;
    // Negative gravity makes the particles drift upward, while the settings below shrink them and
    // fade them out over their life.
    ps->gravityModifier = -0.2f;
    ps->endSizeFactor = 0.2f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    return ps;
}

eng::GameObject* BuildIceBolt(eng::World& w) {
    // The bolt has two colliders: the wider trigger meets a fighter before the small solid core
    // does, and the core is what can strike a wall.
    const wand::Orb orb = wand::BuildOrb(w, {.name = kScepterIceBoltTemplate,
                                             .trigger = 0.32f,
                                             .solid = 0.12f,
                                             .mass = 0.08f,
                                             .life = 60,
                                             .size = 0.8f,
                                             .core = eng::Color::Rgb8(220, 250, 255)});
    // The hurt first: the freeze puts the bolt away.
    kit::HurtEnemies(*orb.object, *orb.effect, {.damage = scepter::kIceDamage, .keepCollider = true});
    orb.object->AddComponent<GlaciatEffect>()->TimeCongel = scepter::kFreezeTicks;
    // A wall ends it at once.
    auto* end = orb.object->AddComponent<ball>();
    end->xTimeShot = true;
    end->col = kFreezeColour;
    end->sizeChild = 1;
    end->shootExplosion = wand::AddSparks(w, *orb.object, kFreezeColour)->GetComponent<eng::ParticleSystem>();
    // The holder blinks after its bolt: on the 8th tick beyond it by half the way, and the bolt
    // ends on the 15th.
    orb.object->AddComponent<teleportKnife>();
    return orb.object;
}

eng::GameObject* BuildStunOrb(eng::World& w) {
    // No solid size is given for this orb; it has a trigger to touch with, and moveObj drives it.
    const wand::Orb orb = wand::BuildOrb(w, {.name = kScepterStunOrbTemplate,
                                             .trigger = 0.3f,
                                             .mass = 0.05f,
                                             .life = 45,
                                             .size = 0.7f,
                                             .core = eng::Color::Rgb8(255, 250, 210)});
    kit::HurtEnemies(*orb.object, *orb.effect, {.damage = scepter::kStunDamage, .keepCollider = true});
    // Turned to the aim plus a quarter turn, its own -y is the aim: it speeds up along it.
    auto* mover = orb.object->AddComponent<moveObj>();
    mover->Type = 2;
    mover->acc = 1.1f;
    mover->eff = orb.effect;
    mover->expl = wand::AddSparks(w, *orb.object, kStunColour);
    return orb.object;
}

eng::GameObject* BuildCage(eng::World& w, eng::GameObject& point, Effect& effect) {
    auto* cage = w.CreateObject("Cage", &point);
    // Only a starting layer. PrisonPoint chooses the weapon layer from the point's team when the
    // cage drops.
    cage->SetLayer(layers::kWeapon[0]);
    cage->SetTag("arme");
    // The cage object, its contact and its roof's tint are all registered with the point's Effect,
    // because the cage has no Effect of its own.
    effect.GameObjlayer.push_back(cage);
    auto* rb = cage->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(3);
    // Without this a knock during the fall could tip the cage, and its open side would no longer
    // face down over the target.
    rb->SetFreezeRotation(true);
    struct Bar {
        eng::Vec2 size, at;
    };
    const float h = kCageHeight, half = kCageWidth * 0.5f;
    // Three boxes leave the bottom open. With the origin at the middle of the bottom edge, the
    // walls stand at x = -1.4 and 1.4 from 0 to 3.1, and the roof is centred on 3.1. PrisonPoint's
    // heights are therefore measured to the cage's lower edge, not to its centre.
    for (const Bar& b : {Bar{{kCageWidth, kBar}, {0, h}}, Bar{{kBar, h}, {-half, h * 0.5f}},
                         Bar{{kBar, h}, {half, h * 0.5f}}}) {
        auto* box = cage->AddComponent<eng::BoxCollider2D>();
        box->SetSize(b.size);
        box->SetOffset(b.at);
    }
    auto* roof =
        AddSpritePart(w, *cage,
                      {"Roof",
                       eng::Sprite::RoundedBox({kCageWidth + 0.2f, 0.3f}, 0.08f).WithOutline(kOutline),
                       eng::Color::White(),
                       {0, h, 0},
                       4});
    TintByTeam(effect, *roof);
    // Five bars at x = -1.4, -0.7, 0, 0.7 and 1.4. The outer two are as thick as the colliders
    // they cover; the inner three are thinner and are drawings only, with no collider behind them.
    for (int k = 0; k < 5; ++k) {
        const float x = -half + kCageWidth * static_cast<float>(k) / 4;
        AddSpritePart(w, *cage,
                      {"Bar",
                       eng::Sprite::Box({k == 0 || k == 4 ? kBar : 0.09f, h}).WithOutline(0.02f),
                       kIron,
                       {x, h * 0.5f, 0},
                       3});
    }
    AddSpritePart(w, *cage,
                  {"Ring", eng::Sprite::Circle(0.36f).WithOutline(kOutline), kIron, {0, h + 0.3f, 0}, 3});
    auto* hurt = AddContact(*cage, {.damage = scepter::kCageDamage,
                                    .chocpowerWeapon = 0.5f,
                                    .chocpowerTete = 0.3f,
                                    .chocpowerMember = 0.3f,
                                    .chocpowerSmallMember = 0.3f,
                                    .AttackOnlyEnnemy = true,
                                    .RedContact = true,
                                    .GreenContact = true,
                                    .PurpleContact = true});
    effect.colWeap.push_back(hurt);
    cage->AddComponent<DestroyInTime>()->timeToDesactive = scepter::kCageLife;
    // Switched off last, once everything is attached: the cage must not fall, hit or use up its
    // lifetime while the point is still flying.
    cage->SetActive(false);
    return cage;
}

eng::GameObject* BuildCagePoint(eng::World& w) {
    // The point falls in an arc under its own gravity and gets no damage of its own here; the
    // hurting is left to the cage's contact.
    const wand::Orb orb = wand::BuildOrb(w, {.name = kScepterCagePointTemplate,
                                             .trigger = 0.3f,
                                             .mass = 0.15f,
                                             .gravity = 0.6f,
                                             .life = 150,
                                             .size = 0.75f,
                                             .core = eng::Color::Rgb8(240, 220, 255)});
    auto* drop = orb.object->AddComponent<PrisonPoint>();
    drop->rb = orb.body;
    // The component refers to itself, because its enabled state is the mark of a drop under way.
    // Its trigger handler still has to be reached while it is disabled, since that first touch is
    // what starts the drop.
    drop->script = drop;
    drop->Cage = BuildCage(w, *orb.object, *orb.effect)->GetComponent<eng::Rigidbody2D>();
    // Enabled only while a cage is falling.
    drop->SetEnabled(false);
    return orb.object;
}

}  // namespace

const WeaponData& ScepterWeaponData() {
    // Each inner list has one entry per ability, in the order ice, stun, cage. The colours repeat
    // those of ScepterColours and must be changed in both.
    static const WeaponData data{
        {kCastTicks, kCastTicks, kCastTicks}, {110, 110, 170}, {kFreezeColour, kStunColour, kCageColour}};
    return data;
}

const ColorSheme& ScepterColours() {
    static const ColorSheme colours{{kFreezeColour, kStunColour, kCageColour}};
    return colours;
}

void DrawScepter(eng::World& w, eng::GameObject& parent) {
    DrawScepterParts(w, parent);
    // The drawing alone, with no body or joint. The offset is the same as the one in BuildScepter
    // and has to follow it, or the drawn weapon would differ from the real one.
    auto* handle = AddPoint(w, parent, "Handle", {0, -0.3f, 0});
    DrawHandle(w, *handle);
}

eng::GameObject* BuildScepter(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kScepterTemplate,
                                                .mass = 0.45f,
                                                .angularDrag = 1,
                                                .boxSize = {0.3f, 2.2f},
                                                .boxOffset = {0, 1.15f}});
    const ScepterLook look = DrawScepterParts(w, *root.object);
    auto* head = AddContact(*root.object, {.damage = 0.1f, .chocpowerTete = 2, .chocpowerMember = 2});

    // The handle below the hand: a body of its own, held fast to the rod.
    auto* handle = AddPoint(w, *root.object, "Handle", {0, -0.3f, 0});
    // The handle is an object apart from the root, so it needs its own tag, and its own layer,
    // which ScepterCont sets through rbManche.
    handle->SetTag("arme");
    DrawHandle(w, *handle);
    auto* handleBody = handle->AddComponent<eng::Rigidbody2D>();
    handleBody->SetMass(0.15f);
    auto* handleBox = handle->AddComponent<eng::BoxCollider2D>();
    handleBox->SetSize({0.22f, 0.55f});
    // In the scepter's frame the handle's box runs from -0.625 to -0.075, while the rod's starts
    // at 0.05. The gap of 0.125 keeps the two joined bodies from overlapping.
    handleBox->SetOffset({0, -0.05f});
    handle->AddComponent<eng::FixedJoint2D>()->SetConnectedBody(root.body);
    // A second contact lets the handle hit for less than the head, 0.06 against 0.1.
    auto* pommel = AddContact(*handle, {.damage = 0.06f, .chocpowerTete = 2, .chocpowerMember = 2});

    auto* cont = root.object->AddComponent<ScepterCont>();
    auto* muzzle = AddPoint(w, *root.object, "Muzzle", {0, kGemAt, 0});
    auto& m = muzzle->transform();
    static const struct {
        eng::ClipPtr ice = wand::Notes("scepter_ice", {84, 91, 96}, 0.05f, 5, {1, 0.4f, 0.2f});
        eng::ClipPtr stun = wand::Zap("scepter_stun", 900, 1500, 0.25f);
        eng::ClipPtr cage = wand::Notes("scepter_cage", {55, 62, 67}, 0.06f, 4, {1, 0.7f, 0.5f, 0.3f});
    } sounds;
    auto* ice = wand::AddShot(
        *root.object, root.body, m,
        {.effects = &Effects(kScepterIceBoltTemplate), .speed = 1.8f, .pool = 2, .sound = sounds.ice});
    // No speed is given here, unlike the other two shots: moveObj on the orb is what speeds it up
    // along the aim.
    auto* stun =
        wand::AddShot(*root.object, root.body, m,
                      {.effects = &Effects(kScepterStunOrbTemplate), .pool = 2, .sound = sounds.stun});
    auto* cage = wand::AddShot(
        *root.object, root.body, m,
        {.effects = &Effects(kScepterCagePointTemplate), .speed = 2.6f, .pool = 1, .sound = sounds.cage});

    // No indicator sprite is passed, since the scepter shows its colour through the glow set
    // below. Ice is only the ability bound at the start, and the head only one of the two
    // contacts: the controller gets the full sets from Abilities and contacts.
    BindController(*cont, root, {.data = &ScepterWeaponData(), .ability = ice, .contact = head});
    cont->colSch = &ScepterColours();
    cont->Abilities = {ice, stun, cage};
    cont->Rb = root.body;
    cont->maniement = scepter::kManiement;
    cont->glow = AddGlow(*look.gem);
    cont->rbManche = handleBody;
    cont->contacts = {head, pommel};
    return root.object;
}

// The cage needs no entry of its own, as it comes with the cage point's template.
void RegisterScepterTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kScepterTemplate), BuildScepter);
    world.RegisterTemplate(std::string(kScepterIceBoltTemplate), BuildIceBolt);
    world.RegisterTemplate(std::string(kScepterStunOrbTemplate), BuildStunOrb);
    world.RegisterTemplate(std::string(kScepterCagePointTemplate), BuildCagePoint);
}

}  // namespace game

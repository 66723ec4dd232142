/*
 * Builds the harp and the three effects it shoots, and registers a builder for each under its
 * template name. BuildHarp draws the sprites, adds the contact and the controller, then three
 * shots that share one muzzle; each shot finds its effect through a container of template names
 * from Effects, not through a built object. The order laser, note, burst runs through
 * HarpWeaponData, HarpColours and the controller's Abilities, because one drawn number picks both
 * the colour and the ability. HarpLook carries the drawn parts from the drawing step to the
 * controller, which recolours one of them and mirrors them all.
 */
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/homing.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/proj_autour.h"
#include "weapons/kit/status_contacts.h"
#include "weapons/kit/teleports.h"
#include "weapons/ranged/scepter/cage.h"
#include "weapons/ranged/scepter/scepter.h"
#include "weapons/ranged/scepter/scepter_template.h"
#include "weapons/ranged/scepter/wand_parts.h"

namespace game {

namespace {
constexpr eng::Color kFrame = eng::Color::Rgb8(232, 180, 70);
constexpr eng::Color kString = eng::Color::Rgb8(245, 240, 225);
constexpr float kOutline = 0.035f;

constexpr eng::Color kLaserColour = eng::Color::Rgb8(255, 70, 120);
constexpr eng::Color kNoteColour = eng::Color::Rgb8(90, 240, 140);
constexpr eng::Color kBurstColour = eng::Color::Rgb8(255, 170, 60);
constexpr eng::Color kBlinkColour = eng::Color::Rgb8(255, 90, 255);

constexpr int kCastTicks = 5;
constexpr eng::Vec3 kMuzzleAt{-0.05f, 1.05f, 0};
constexpr int kStrings = 6;

// The containers are function statics because BuildHarp hands their addresses to its shots, which
// need them to outlive the call. A name that is neither the note's nor the burst's falls through
// to the laser, so a fourth effect needs its own test here or it would shoot lasers.
const ParticleConteneur& Effects(std::string_view name) {
    static const ParticleConteneur laser{{std::string(kHarpLaserTemplate)}};
    static const ParticleConteneur note{{std::string(kHarpNoteTemplate)}};
    static const ParticleConteneur burst{{std::string(kHarpBurstTemplate)}};
    if (name == kHarpNoteTemplate) return note;
    if (name == kHarpBurstTemplate) return burst;
    return laser;
}

// A piece of the frame, given in the harp's frame: drawn turned a quarter so that its vertical
// flip mirrors it across the harp's upright axis.
SpritePart FramePiece(std::string_view name, std::vector<eng::Vec2> points, eng::Color colour, int order) {
    // Turns each point a quarter back, which the 90 in the returned part undoes. The pillar's
    // corner (-0.52, 0.02) becomes (0.02, 0.52), and the quarter turn brings it to (-0.52, 0.02)
    // again. The sprite's own y is thus the harp's -x, so flipping y swaps left and right.
    for (eng::Vec2& p : points) p = {p.y, -p.x};
    return {name, eng::Sprite::Polygon(std::move(points)).WithOutline(kOutline), colour, {}, order, 90};
}

// The strings run from the soundboard up to the neck.
float SoundboardY(float x) {
    // The middle line of the soundboard polygon: it passes through (-0.31, 0.04), halfway between
    // the two bottom corners, and rises 2 per unit to (0.4, 1.46), halfway between the top ones.
    // Reshaping the soundboard means working this line out again.
    return 0.04f + 2.0f * (x + 0.31f);
}
// The lower edge of the neck polygon, from (-0.52, 1.78) to (0.46, 1.38): a fall of 0.4 over 0.98,
// or 0.408 per unit. It must follow the neck's corners if they move.
float NeckY(float x) {
    return 1.78f - 0.408f * (x + 0.52f);
}

// The parts the controller needs after drawing. The strings are kept as transforms because
// mirroring moves them; the frame is kept as renderers because mirroring flips them in place.
struct HarpLook {
    eng::SpriteRenderer* soundboard = nullptr;
    std::vector<eng::SpriteRenderer*> frame;
    std::vector<eng::Transform*> strings;
};

HarpLook DrawHarpParts(eng::World& w, eng::GameObject& parent) {
    HarpLook look;
    // The first string, at x = -0.28, runs from 0.10 to about 1.68; the sixth, at x = 0.17, from
    // 1.00 to about 1.50. The two lines cross near x = 0.38, so with this spacing a ninth string,
    // at 0.44, would get a negative height.
    for (int k = 0; k < kStrings; ++k) {
        const float x = -0.28f + 0.09f * static_cast<float>(k);
        const float lo = SoundboardY(x), hi = NeckY(x);
        auto* s = AddSpritePart(
            w, parent, {"String", eng::Sprite::Box({0.025f, hi - lo}), kString, {x, (lo + hi) * 0.5f, 0}, 1});
        look.strings.push_back(&s->transform());
    }
    for (const SpritePart& p :
         {FramePiece("Pillar", {{-0.52f, 0.02f}, {-0.38f, 0.02f}, {-0.38f, 1.86f}, {-0.52f, 1.86f}}, kFrame,
                     3),
          FramePiece("Neck", {{-0.52f, 1.78f}, {0.46f, 1.38f}, {0.52f, 1.55f}, {-0.44f, 1.98f}}, kFrame, 3),
          FramePiece("Foot", {{-0.58f, -0.07f}, {-0.08f, -0.07f}, {-0.08f, 0.07f}, {-0.58f, 0.07f}}, kFrame,
                     4)})
        look.frame.push_back(AddSpritePart(w, parent, p));
    look.soundboard =
        AddSpritePart(w, parent,
                      FramePiece("Soundboard", {{-0.4f, 0.08f}, {-0.22f, 0.0f}, {0.5f, 1.5f}, {0.3f, 1.42f}},
                                 kLaserColour, 2));
    // The soundboard is also part of the frame, so it is mirrored with the rest while its own
    // pointer serves for the colour.
    look.frame.push_back(look.soundboard);
    return look;
}

eng::GameObject* BuildLaser(eng::World& w) {
    const wand::Orb orb = wand::BuildOrb(w, {.name = kHarpLaserTemplate,
                                             .solid = 0.16f,
                                             .mass = 0.05f,
                                             .life = harp::kLaserLife,
                                             .size = 0.6f,
                                             .core = eng::Color::White()});
    // Full bounciness and no friction let the bolt leave a surface without the collider taking
    // speed from it, so it goes on rebounding during its life.
    orb.solid->SetBounciness(1);
    orb.solid->SetFriction(0);
    kit::HurtEnemies(*orb.object, *orb.effect,
                     {.damage = harp::kLaserDamage, .wait = 12, .keepCollider = true});
    static const eng::ClipPtr ping = wand::Notes("harp_laser_bounce", {100}, 0, 30, {1, 0.3f});
    orb.object->AddComponent<rebondLaser>()->ColisionSound = ping;
    // Electric: a fighter it strikes goes intangible and stiff for a moment.
    auto* touch = orb.object->AddComponent<eng::CircleCollider2D>();
    // A second collider beside the solid one: the solid one does the bouncing, while this trigger
    // reports overlaps without pushing anything. BuildOrb is given no trigger size for the laser,
    // so the trigger is added here.
    touch->SetRadius(0.24f);
    touch->SetTrigger(true);
    static const eng::ClipPtr crackle = wand::Zap("harp_laser_shock", 900, 300, 0.12f);
    orb.object->AddComponent<electricity>()->PowerAbility1 = crackle;
    return orb.object;
}

eng::GameObject* BuildNote(eng::World& w) {
    const wand::Orb orb = wand::BuildOrb(w, {.name = kHarpNoteTemplate,
                                             .trigger = 0.4f,
                                             .solid = 0.16f,
                                             .mass = 0.1f,
                                             .life = 170,
                                             .size = 0.75f,
                                             .core = eng::Color::Rgb8(220, 255, 230)});
    kit::HurtEnemies(*orb.object, *orb.effect,
                     {.damage = harp::kNoteDamage, .wait = 25, .keepCollider = true});
    auto* shock = orb.object->AddComponent<disemblr>();
    shock->TimeParalyse = 1.2f;
    static const eng::ClipPtr buzz = wand::Zap("harp_paralyse", 300, 140, 0.3f);
    shock->PowerAbility = buzz;
    orb.object->AddComponent<JoystickFollow>()->effData = orb.effect;
    // The harpist follows its note: carried just beyond it on its 34th tick, where it ends.
    auto* blink = orb.object->AddComponent<teleport>();
    blink->data = orb.effect;
    blink->yVeloce = harp::kBlinkRise;
    // The blink plays the sparks built onto this same orb, so they are part of the template and no
    // separate effect has to be registered.
    blink->exp = wand::AddSparks(w, *orb.object, kBlinkColour)->GetComponent<eng::ParticleSystem>();
    return orb.object;
}

eng::GameObject* BuildBurst(eng::World& w) {
    const wand::Orb seed = wand::BuildOrb(w, {.name = kHarpBurstTemplate,
                                              .solid = 0.2f,
                                              .mass = 0.2f,
                                              .gravity = 0.2f,
                                              .size = 1.0f,
                                              .core = eng::Color::Rgb8(255, 240, 200)});
    const wand::Orb shard = wand::BuildOrb(w, {.name = "HarpShard",
                                               .trigger = 0.25f,
                                               .mass = 10,
                                               .life = 16,
                                               .size = 0.55f,
                                               .core = eng::Color::Rgb8(255, 250, 230)});
    // Only the shard is given damage; the seed that carries it gets none here.
    kit::HurtEnemies(*shard.object, *shard.effect, {.damage = harp::kShardDamage, .keepCollider = true});
    shard.object->transform().SetParent(&seed.object->transform(), false);
    // The shard travels inside the seed's template as a switched-off child, so it does not act
    // while the seed flies. It has no template of its own among those registered below.
    shard.object->SetActive(false);
    auto* burst = seed.object->AddComponent<projAutour>();
    // One slot per shard, with only the first filled: the single shard body built above is the
    // model in slot 0. kShards must be at least 1, or the next line would write outside the list.
    burst->proj.assign(harp::kShards, {});
    burst->proj[0] = shard.body;
    burst->eff = seed.effect;
    static const eng::ClipPtr chord = wand::Notes("harp_burst", {72, 76, 79, 84}, 0.02f, 6, {1, 0.5f});
    burst->explose = chord;
    return seed.object;
}

}  // namespace

const WeaponData& HarpWeaponData() {
    // Each inner list has one entry per ability, in the order laser, note, burst. The colours
    // repeat those of HarpColours and have to change together with them.
    static const WeaponData data{
        {kCastTicks, kCastTicks, kCastTicks}, {100, 140, 140}, {kLaserColour, kNoteColour, kBurstColour}};
    return data;
}

const ColorSheme& HarpColours() {
    static const ColorSheme colours{{kLaserColour, kNoteColour, kBurstColour}};
    return colours;
}

void DrawHarp(eng::World& w, eng::GameObject& parent) {
    DrawHarpParts(w, parent);
}

eng::GameObject* BuildHarp(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kHarpTemplate,
                                                .mass = 0.45f,
                                                .angularDrag = 1,
                                                .boxSize = {1.0f, 1.9f},
                                                .boxOffset = {0, 0.95f}});
    const HarpLook look = DrawHarpParts(w, *root.object);
    auto* col = AddContact(*root.object, {.damage = 0.08f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* cont = root.object->AddComponent<HarpCont>();
    auto* muzzle = AddPoint(w, *root.object, "Muzzle", kMuzzleAt);
    auto& m = muzzle->transform();
    static const struct {
        eng::ClipPtr laser = wand::Zap("harp_laser", 1900, 500, 0.18f);
        eng::ClipPtr note = wand::Notes("harp_note", {76, 83}, 0.08f, 4, {1, 0.25f, 0.1f});
        eng::ClipPtr burst = wand::Notes("harp_glide", {67, 71, 74, 79, 83}, 0.035f, 5, {1, 0.3f});
    } sounds;
    auto* laser = wand::AddShot(
        *root.object, root.body, m,
        {.effects = &Effects(kHarpLaserTemplate), .speed = 1.5f, .pool = 3, .sound = sounds.laser});
    auto* note = wand::AddShot(
        *root.object, root.body, m,
        {.effects = &Effects(kHarpNoteTemplate), .speed = 1.0f, .pool = 2, .sound = sounds.note});
    auto* burst = wand::AddShot(
        *root.object, root.body, m,
        {.effects = &Effects(kHarpBurstTemplate), .speed = 2.0f, .pool = 1, .sound = sounds.burst});

    // The soundboard goes in as the indicator, which is the sprite HarpCont paints with the drawn
    // ability's colour. The laser is only the ability bound at the start; the choice for each use
    // comes from Abilities, filled below.
    BindController(
        *cont, root,
        {.data = &HarpWeaponData(), .ability = laser, .indicator = look.soundboard, .contact = col});
    cont->colSch = &HarpColours();
    cont->Abilities = {laser, note, burst};
    cont->Rb = root.body;
    cont->maniement = harp::kManiement;
    // The muzzle is moved along with the strings, so shots keep leaving from the same place on the
    // harp once it has turned: it sits at x = -0.05, off the axis. The frame pieces are drawn
    // about the axis and only need the flip.
    std::vector<eng::Transform*> moved = look.strings;
    moved.push_back(&m);
    cont->flip = {.threshold = HarpCont::kFacing,
                  .anchors = {},
                  .moved = moved,
                  .flipVertical = look.frame,
                  .flipHorizontal = {}};
    return root.object;
}

// The effect names are the same constants that Effects stores, so a shot's name and its registered
// builder cannot drift apart.
void RegisterHarpTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kHarpTemplate), BuildHarp);
    world.RegisterTemplate(std::string(kHarpLaserTemplate), BuildLaser);
    world.RegisterTemplate(std::string(kHarpNoteTemplate), BuildNote);
    world.RegisterTemplate(std::string(kHarpBurstTemplate), BuildBurst);
}

}  // namespace game

/*
 * Builds the guitar, the three effects its powers play and the sounds that go with them. The
 * guitar's ability receives a list of effect names, makes the objects from the templates
 * registered at the end, and switches them on by power number. Names, durations, cooldowns and
 * colours are therefore all kept in the same order: ATTACK, MONTE, STAGNE. Each effect carries its
 * own trigger area, force, damage and timer, so once switched on it ends without help from the
 * guitar.
 */
#include "weapons/ranged/guitar/guitar_template.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/growth.h"
#include "weapons/kit/switches.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/guitar/guitar.h"

namespace game {

namespace {
constexpr eng::Color kWood = eng::Color::Rgb8(214, 120, 52);
constexpr eng::Color kWoodDark = eng::Color::Rgb8(120, 62, 30);
constexpr eng::Color kNeck = eng::Color::Rgb8(92, 56, 36);
constexpr eng::Color kHole = eng::Color::Rgb8(40, 26, 20);
constexpr eng::Color kString = eng::Color::Rgb8(236, 232, 220);
constexpr eng::Color kPeg = eng::Color::Rgb8(220, 200, 140);
constexpr float kOutline = 0.035f;

constexpr eng::Color kAttackColour = eng::Color::Rgb8(255, 84, 60);
constexpr eng::Color kRiseColour = eng::Color::Rgb8(70, 190, 255);
constexpr eng::Color kDroneColour = eng::Color::Rgb8(176, 100, 255);

// Shared by the drawn hole, the rosette and the spawn point, so effects appear where the picture
// shows the hole.
constexpr float kHoleAt = 1.45f;
constexpr int kAttackCooldown = 90;
constexpr int kRiseCooldown = 130;
constexpr int kDroneCooldown = 140;
constexpr int kPluckTicks = 2;
// MONTE's column, round the sound hole and mostly above it.
constexpr eng::Vec2 kRiseSize{2.2f, 5.2f};
// Centred here, the 5.2 tall column reaches from 1.5 below the sound hole to 3.7 above it.
constexpr float kRiseAt = 1.1f;

// ---- Sounds, made when first played: plucked strings (a delay line that loses a little energy
// each pass) ----

constexpr float kRate = static_cast<float>(eng::AudioClip::kFrequency);

// Equal temperament from note 69 at 440 Hz: twelve notes down, 57 gives 220 Hz, and 40, the lowest
// used here, about 82.4 Hz.
float Midi(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// The notes plucked `spacing` seconds apart, each ringing for `ring` seconds; `drive` > 0 clips
// the sum like an amplifier pushed hard.
eng::ClipPtr Strum(const char* name, const std::vector<int>& notes, float spacing, float ring, float drive) {
    // One spacing per note plus a full ring: four notes 0.012 apart ringing 0.9 make 0.948
    // seconds, and the last one starts at 0.036 and ends at 0.936, inside the clip.
    const float seconds = spacing * static_cast<float>(notes.size()) + ring;
    const auto count = static_cast<std::size_t>(seconds * kRate);
    // The samples are computed after Strum has returned, so the lambda holds copies; a reference
    // to notes would outlive the caller's temporary list.
    return std::make_shared<eng::AudioClip>(
        name, count, [notes, spacing, ring, drive](std::vector<float>& s) {
            // The fixed seed makes a clip come out the same each time. The generator runs on from
            // note to note, so each string starts from different noise.
            std::uint32_t noise = 1234;
            for (std::size_t k = 0; k < notes.size(); ++k) {
                // A line one cycle long repeats at the note's frequency. Cutting it to whole
                // samples makes the pitch slightly sharp, more so for high notes with their short
                // cycles.
                const auto period = static_cast<std::size_t>(kRate / Midi(notes[k]));
                std::vector<float> line(period);
                for (float& v : line) {
                    noise = noise * 1664525u + 1013904223u;
                    // The upper 24 bits divided by 2^23 give 0 to just under 2, and subtracting 1
                    // centres the noise on zero.
                    v = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
                }
                const auto start = static_cast<std::size_t>(spacing * static_cast<float>(k) * kRate);
                // The cap keeps a note from writing past the buffer, whatever the rounding of its
                // start and length.
                const auto end = std::min(s.size(), start + static_cast<std::size_t>(ring * kRate));
                for (std::size_t i = start, p = 0; i < end; ++i, p = (p + 1) % period) {
                    const float next = line[(p + 1) % period];
                    // Averaging neighbours dulls the sharp noise into a string tone, high partials
                    // dying first. The factor is just under a half, so even a steady value keeps
                    // only 0.996 of itself per pass; above 0.5 the sound could grow instead of
                    // fading.
                    line[p] = 0.498f * (line[p] + next);
                    s[i] += line[p];
                }
            }
            float peak = 0;
            for (float& v : s) {
                // The curve bends loud parts towards 1 and leaves quiet ones nearly proportional:
                // at drive 4 a sample of 0.5 becomes tanh(2), about 0.96. The peak is taken after
                // this, so it fits what is finally scaled.
                if (drive > 0) v = std::tanh(v * drive);
                peak = std::max(peak, std::fabs(v));
            }
            // The last 0.02 seconds, or half of a very short clip, fall in a straight line so that
            // the sound does not end in a click. If this comes to 0 samples, the division below is
            // never reached.
            const std::size_t fade = std::min(s.size() / 2, static_cast<std::size_t>(0.02f * kRate));
            for (std::size_t i = 0; i < s.size(); ++i) {
                const float out =
                    i + fade > s.size() ? static_cast<float>(s.size() - i) / static_cast<float>(fade) : 1;
                // Brings the loudest sample to 0.7 before the fade, however many notes overlap. A
                // silent clip has peak 0 and keeps a gain of 1, which avoids dividing by zero.
                s[i] *= (peak > 0 ? 0.7f / peak : 1) * out;
            }
        });
}

// ---- The picture ----

eng::SpriteRenderer* DrawGuitarParts(eng::World& w, eng::GameObject& parent) {
    // The origin lies where head and neck meet, with the body up along +y. The waist has no
    // outline and is drawn over both bouts, hiding their outlines where the circles cross. The
    // rosette, at order 5, lies above the wood and below the hole, so only a ring of it shows.
    AddSpriteParts(w, parent,
                   {{"Head",
                     eng::Sprite::RoundedBox({0.3f, 0.42f}, 0.06f).WithOutline(kOutline),
                     kNeck,
                     {0, -0.22f, 0},
                     1},
                    {"Neck", eng::Sprite::Box({0.16f, 1.1f}).WithOutline(kOutline), kNeck, {0, 0.5f, 0}, 2},
                    {"LowerBout", eng::Sprite::Circle(1.06f).WithOutline(kOutline), kWood, {0, 1.86f, 0}, 3},
                    {"UpperBout", eng::Sprite::Circle(0.84f).WithOutline(kOutline), kWood, {0, 1.3f, 0}, 3},
                    {"Waist", eng::Sprite::Box({0.7f, 0.5f}), kWood, {0, 1.56f, 0}, 4},
                    {"Bridge", eng::Sprite::RoundedBox({0.42f, 0.1f}, 0.03f), kWoodDark, {0, 2.02f, 0}, 6},
                    {"Hole", eng::Sprite::Circle(0.3f), kHole, {0, kHoleAt, 0}, 6},
                    {"Strings", eng::Sprite::Box({0.1f, 2.05f}), kString.WithAlpha(0.7f), {0, 0.98f, 0}, 7}});
    for (int k = 0; k < 3; ++k) {
        // Three pairs of pegs, at y -0.36, -0.23 and -0.1, all within the head's length.
        const float y = -0.36f + 0.13f * static_cast<float>(k);
        AddSpriteParts(w, parent,
                       {{"Peg", eng::Sprite::Circle(0.09f), kPeg, {-0.19f, y, 0}, 2},
                        {"Peg", eng::Sprite::Circle(0.09f), kPeg, {0.19f, y, 0}, 2}});
    }
    // The rosette, in the colour of the power drawn.
    return AddSpritePart(
        w, parent,
        {"Rosette", eng::Sprite::Circle(0.48f).WithOutline(0.03f), kAttackColour, {0, kHoleAt, 0}, 5});
}

// ---- The effects ----

eng::ParticleSystem* AddNotes(eng::GameObject& obj, Effect& effect, float rate, eng::MinMax speed) {
    // Common settings for all three effects; callers change what differs afterwards, such as the
    // shape, radius or bursts.
    auto* ps = obj.AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.3f;
    ps->rateOverTime = rate;
    ps->startLifetime = {0.35f, 0.7f};
    ps->startSpeed = speed;
    ps->startSize = {0.14f, 0.3f};
    ps->endSizeFactor = 0.4f;
    ps->colorOverLifetimeEnabled = true;
    // Fully opaque at birth and gone at the end of its life, so a note fades out instead of
    // vanishing.
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    TintByTeam(effect, *ps);
    return ps;
}

eng::SpriteRenderer* AddGlow(eng::GameObject& obj, Effect& effect, eng::Sprite sprite, float alpha) {
    auto* glow = obj.AddComponent<eng::SpriteRenderer>();
    glow->sprite = sprite;
    glow->sortingOrder = 8;
    kit::TintByTeamSeeThrough(effect, *glow, alpha);
    return glow;
}

eng::GameObject* BuildChord(eng::World& w) {
    const EffectRoot chord = BuildEffectRoot(w, {.name = kGuitarChordTemplate});
    auto* root = chord.object;
    auto* area = root->AddComponent<eng::CircleCollider2D>();
    area->SetRadius(0.5f);
    area->SetTrigger(true);
    // Without density the area contributes no mass, even as it grows.
    area->SetDensity(0);
    auto* grow = root->AddComponent<explosionHitBox>();
    grow->explose = area;
    grow->tailleFixe = 1.2f;
    grow->Inc = 0.24f;
    kit::HurtEnemies(*root, *chord.effect, {.damage = guitar::kChordDamage, .wait = guitar::kChordLife});
    auto* push = root->AddComponent<eng::PointEffector2D>();
    // Positive pushes away from the centre; the drone uses a negative value to pull.
    push->forceMagnitude = 90;
    push->colliderMask = kit::EnemyBodiesOfTeam0();
    chord.effect->PointEff.push_back(push);
    AddGlow(*root, *chord.effect, eng::Sprite::Circle(1).WithOutline(0.08f), 0.3f);
    // A rate of 0 leaves only the burst: 26 notes at once when the chord starts, and no repeat
    // because looping is off.
    auto* burst = AddNotes(*root, *chord.effect, 0, {4, 9});
    burst->looping = false;
    burst->bursts = {{0, 26}};
    root->AddComponent<DestroyInTime>()->timeToDesactive = guitar::kChordLife;
    return root;
}

eng::GameObject* BuildRise(eng::World& w) {
    const EffectRoot rise = BuildEffectRoot(w, {.name = kGuitarRiseTemplate});
    auto* root = rise.object;
    // Kinematic, so gravity and hits do not move the column; its position is set by the ability
    // each tick.
    root->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    auto* column = root->AddComponent<eng::BoxCollider2D>();
    column->SetSize(kRiseSize);
    column->SetOffset({0, kRiseAt});
    column->SetTrigger(true);
    auto* lift = root->AddComponent<eng::AreaEffector2D>();
    lift->forceAngle = 90;
    // The 90 degrees are measured in the world, so the lift points straight up whatever the
    // object's angle.
    lift->useGlobalAngle = true;
    lift->forceMagnitude = 85;
    lift->colliderMask = kit::EnemyBodiesOfTeam0();
    rise.effect->areaEff.push_back(lift);
    kit::HurtEnemies(*root, *rise.effect, {.damage = guitar::kRiseDamage, .wait = 8, .keepCollider = true});
    // Same centre and size as the trigger, so the light shows where the lift acts; change them
    // together.
    auto* beam = AddPoint(w, *root, "Beam", {0, kRiseAt, 0});
    AddGlow(*beam, *rise.effect,
            eng::Sprite::VerticalGradient(eng::Color::White(), eng::Color(1, 1, 1, 0), kRiseSize), 0.35f);
    // At 40 notes a second living 0.35 to 0.7 seconds, about 21 are in the air at a time.
    auto* notes = AddNotes(*root, *rise.effect, 40, {3, 6});
    notes->shape = eng::EmitShape::Cone;
    notes->angle = 12;
    // The same number is MONTE's duration in the weapon data, so the ability goes on moving the
    // column for as long as it lives.
    root->AddComponent<DestroyInTime>()->timeToDesactive = guitar::kRiseTicks;
    return root;
}

// STAGNE's effect is a pluck under the guitar that lasts two ticks; when it goes, its cloud shows
// up where it was and stays there on its own while the guitar moves on.
eng::GameObject* BuildDrone(eng::World& w) {
    const EffectRoot drone = BuildEffectRoot(w, {.name = kGuitarDroneTemplate});
    auto* pluck = drone.object;
    pluck->AddComponent<DestroyInTime>()->timeToDesactive = kPluckTicks;

    auto* cloud = AddPoint(w, *pluck, "Cloud", {});
    drone.effect->GameObjlayer.push_back(cloud);
    // A body of its own keeps the cloud from being part of the guitar's body, and being kinematic
    // it is not moved by forces.
    cloud->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    auto* area = cloud->AddComponent<eng::CircleCollider2D>();
    area->SetRadius(1.9f);
    area->SetTrigger(true);
    auto* pull = cloud->AddComponent<eng::PointEffector2D>();
    pull->forceMagnitude = -45;
    pull->colliderMask = kit::EnemyBodiesOfTeam0();
    drone.effect->PointEff.push_back(pull);
    kit::HurtEnemies(*cloud, *drone.effect,
                     {.damage = guitar::kDroneDamage, .wait = 12, .keepCollider = true});
    // The sprite takes a diameter and the collider a radius: 3.8 matches 1.9.
    AddGlow(*cloud, *drone.effect, eng::Sprite::Circle(3.8f), 0.22f);
    // Negative speeds send the notes inwards, in line with the pull. The fastest and longest lived
    // covers 2.5 times 0.7, or 1.75, so one born on the 1.8 rim stops just short of the centre.
    auto* swirl = AddNotes(*cloud, *drone.effect, 45, {-2.5f, -1});
    swirl->radius = 1.8f;
    cloud->AddComponent<DestroyInTime>()->timeToDesactive = guitar::kDroneLife;
    // Off while the pluck lasts, so that its pull, damage and timer begin only when it is shown.
    cloud->SetActive(false);

    auto* leave = pluck->AddComponent<activeWhenDesactivate>();
    leave->ObjectActivable = cloud;
    leave->RotAdapt = false;
    return pluck;
}

// The order is the power number, since the ability indexes the made effects by it. Swapping two
// names would play one power's sound with another's effect.
const ParticleConteneur& GuitarEffects() {
    static const ParticleConteneur effects{{std::string(kGuitarChordTemplate),
                                            std::string(kGuitarRiseTemplate),
                                            std::string(kGuitarDroneTemplate)}};
    return effects;
}

}  // namespace

// Element n of each list belongs to power n, so a new power needs an entry in all three, in the
// colour sheet and in the effect names. The static object lets the controller keep a pointer to
// it.
const WeaponData& GuitarWeaponData() {
    static const WeaponData data{{guitar::kAttackTicks, guitar::kRiseTicks, guitar::kDroneTicks},
                                 {kAttackCooldown, kRiseCooldown, kDroneCooldown},
                                 {kAttackColour, kRiseColour, kDroneColour}};
    return data;
}

const ColorSheme& GuitarColours() {
    static const ColorSheme colours{{kAttackColour, kRiseColour, kDroneColour}};
    return colours;
}

void DrawGuitar(eng::World& w, eng::GameObject& parent) {
    DrawGuitarParts(w, parent);
}

eng::GameObject* BuildGuitar(eng::World& w) {
    // The contact box spans y 0.05 to 2.35, covering the neck and nearly all of the body but not
    // the head and pegs.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kGuitarTemplate,
                                                .mass = 0.6f,
                                                .angularDrag = 1,
                                                .boxSize = {0.9f, 2.3f},
                                                .boxOffset = {0, 1.2f}});
    auto* rosette = DrawGuitarParts(w, *root.object);
    auto* hole = AddPoint(w, *root.object, "SoundHole", {0, kHoleAt, 0});
    auto* col = AddContact(*root.object, {.damage = guitar::kBodyDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 4,
                                          .chocpowerSmallMember = 3});
    auto* cont = root.object->AddComponent<GuitareCont>();
    auto* player = AddAbility<GuitareAbilities>(*root.object, &GuitarEffects());
    player->arme = root.object;
    // The same body the controller pushes along the aim: during ATTACK's lock it can still be
    // moved, only not turned.
    player->rb = root.body;
    player->SpawnPoint = &hole->transform();
    // Static, so later guitars share these clips. ATTACK's notes are 0.012 seconds apart and
    // strongly driven, heard as one hard chord; MONTE's climb one by one over 0.35 seconds,
    // undriven; STAGNE's ring longest.
    static const eng::ClipPtr attack = Strum("guitar_attack", {40, 47, 52, 59}, 0.012f, 0.9f, 4);
    static const eng::ClipPtr monte = Strum("guitar_monte", {52, 56, 59, 64, 68, 71}, 0.07f, 0.6f, 0);
    static const eng::ClipPtr stagne = Strum("guitar_stagne", {45, 52, 57, 60, 64}, 0.03f, 1.4f, 1.2f);
    player->PowerAbilityATTACK = attack;
    player->PowerAbilityMONTE = monte;
    player->PowerAbilitySTAGNE = stagne;

    // The rosette goes in as the indicator, the sprite whose colour shows the drawn power.
    BindController(*cont, root,
                   {.data = &GuitarWeaponData(), .ability = player, .indicator = rosette, .contact = col});
    cont->colSch = &GuitarColours();
    cont->Abilities = {player};
    cont->Rb = root.body;
    cont->maniement = guitar::kManiement;
    return root.object;
}

// The effects are registered along with the guitar because its ability creates them by name at the
// first use.
void RegisterGuitarTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kGuitarTemplate), BuildGuitar);
    world.RegisterTemplate(std::string(kGuitarChordTemplate), BuildChord);
    world.RegisterTemplate(std::string(kGuitarRiseTemplate), BuildRise);
    world.RegisterTemplate(std::string(kGuitarDroneTemplate), BuildDrone);
}

}  // namespace game

/*
 * Builds the potion's three templates from shapes, particles, colliders and computed sounds, and
 * wires them to the components that run them. RegisterPotionTemplates ties each name to its
 * builder, and the flask refers to its punch burst and its bomb by those names alone. DrawFlask
 * makes the picture for both the working weapon and the bare DrawPotion, and returns the two
 * sprites the controller has to turn. Parts are made before the components that point at them, so
 * the builders fill in those pointers towards their end. Sounds, weapon data and effect lists are
 * made once and shared.
 */
#include "weapons/ranged/potion/potion_template.h"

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
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/glide_clip.h"
#include "weapons/kit/growth.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/potion/potion.h"

namespace game {

namespace {
constexpr eng::Color kGlass = eng::Color::Rgb8(200, 232, 255, 150);
constexpr eng::Color kGlassRim = eng::Color::Rgb8(225, 245, 255);
constexpr eng::Color kBrew = eng::Color::Rgb8(196, 60, 220);
constexpr eng::Color kCork = eng::Color::Rgb8(150, 104, 62);
constexpr eng::Color kShine = eng::Color(1, 1, 1, 0.8f);
constexpr eng::Color kGiantColour = eng::Color::Rgb8(255, 150, 40);
constexpr eng::Color kBombColour = eng::Color::Rgb8(110, 230, 90);
constexpr float kOutline = 0.035f;

// The flask lies along its own x axis, turned to point up the weapon; its label sits on its own
// +y side and goes to the other side when the flask faces the other way.
constexpr float kNeckLength = 0.42f;
// The glass, 0.82 across, starts at 0.74 - 0.41 = 0.33 and the neck ends at 0.46, so the two
// overlap and no gap opens between them.
constexpr float kBodyAt = 0.74f;
constexpr float kBodySize = 0.82f;
constexpr float kLabelSide = 0.2f;
constexpr eng::Vec3 kHandAt{0, kBodyAt, 0};

constexpr int kThrowTicks = 5;
constexpr int kGiantCooldown = 200;
constexpr int kBombCooldown = 95;
// The giant's bubbling lasts as long as its growth.
constexpr int kFluidTicks = 250;

// ---- Sounds, made when first played: a bubbling glide up or down, and a wet splash ----

constexpr float kRate = static_cast<float>(eng::AudioClip::kFrequency);

// Each sample is the gliding tone plus its octave at 0.35, scaled by a wobble that swings between
// 0.2 and 1, so the sound pulses without falling silent and stays under 0.68.
eng::ClipPtr Glide(const char* name, float fromHz, float toHz, float seconds) {
    return kit::GlideClip(name, fromHz, toHz, seconds, [](float phase, float t) {
        // Bubbling 14 times a second.
        const float wobble = 0.6f + 0.4f * std::sin(2 * eng::kPi * 14 * t);
        return 0.5f * wobble * (std::sin(phase) + 0.35f * std::sin(2 * phase));
    });
}

eng::ClipPtr Splash() {
    const auto count = static_cast<std::size_t>(0.5f * kRate);
    return std::make_shared<eng::AudioClip>("potion_splash", count, [](std::vector<float>& s) {
        std::uint32_t noise = 977;
        float lp = 0, phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // Unsigned arithmetic wraps at 32 bits by definition, and the fixed seed makes the
            // same splash each time.
            noise = noise * 1664525u + 1013904223u;
            // Dropping the low 8 bits leaves 24: 0 to 16777215 over 8388608 is 0 to just under 2,
            // so n runs from -1 to just under 1.
            const float n = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
            // A one-pole low-pass whose factor falls from 0.45 towards 0.05, so the noise starts
            // bright and turns dull as the splash dies away.
            lp += (0.05f + 0.4f * std::exp(-t * 10)) * (n - lp);
            // The pitch falls from 510 Hz towards 90 Hz. The phase is summed sample by sample,
            // because computing it as frequency times time would bend the pitch while the
            // frequency changes.
            phase += 2 * eng::kPi * (420 * std::exp(-t * 9) + 90) / kRate;
            // The last two factors fade in over 2 ms and out over the final 5 ms, which keeps
            // clicks off both ends; the 0.5 must match the length used for count.
            s[i] = (0.7f * lp + 0.4f * std::sin(phase) * std::exp(-t * 14)) * std::exp(-t * 6) *
                   std::min(1.0f, t * 500) * std::min(1.0f, (0.5f - t) * 200);
        }
    });
}

const eng::ClipPtr& GrowSound() {
    static const eng::ClipPtr clip = Glide("potion_grow", 180, 720, 0.6f);
    return clip;
}
const eng::ClipPtr& SmallSound() {
    static const eng::ClipPtr clip = Glide("potion_small", 640, 200, 0.45f);
    return clip;
}
const eng::ClipPtr& SplashSound() {
    static const eng::ClipPtr clip = Splash();
    return clip;
}

// ---- Pictures ----

struct FlaskLook {
    eng::SpriteRenderer* body = nullptr;
    eng::SpriteRenderer* label = nullptr;
};

FlaskLook DrawFlask(eng::World& w, eng::GameObject& parent) {
    FlaskLook look;
    auto* flask = AddPoint(w, parent, "Flask", {});
    // A quarter turn carries the flask's own +x to parent's +y and its own +y to parent's -x, so
    // the label starts on the left.
    flask->transform().SetLocalRotation(90);
    AddSpriteParts(
        w, *flask,
        {{"Cork",
          eng::Sprite::RoundedBox({0.16f, 0.2f}, 0.04f).WithOutline(kOutline),
          kCork,
          {-0.04f, 0, 0},
          1},
         {"Neck",
          eng::Sprite::Box({kNeckLength, 0.22f}).WithOutline(kOutline),
          kGlass,
          {kNeckLength * 0.5f + 0.04f, 0, 0},
          2},
         {"Rim", eng::Sprite::Box({0.07f, 0.3f}).WithOutline(kOutline), kGlassRim, {0.08f, 0, 0}, 3}});
    look.body = AddSpritePart(
        w, *flask,
        {"Glass", eng::Sprite::Circle(kBodySize).WithOutline(kOutline), kGlass, {kBodyAt, 0, 0}, 2});
    // Brew, shine and label hang under the glass, so their offsets count from its centre; that
    // makes the label's local y of 0.2 a value PotionCont::Face can simply negate.
    auto& glass = *look.body->gameObject();
    AddSpriteParts(w, glass,
                   {{"Brew", eng::Sprite::Circle(kBodySize * 0.76f), kBrew, {-0.04f, 0, 0}, 3},
                    {"Shine", eng::Sprite::Capsule({0.1f, 0.28f}), kShine, {0.12f, -0.2f, 0}, 5, 20}});
    look.label = AddSpritePart(
        w, glass,
        {"Label", eng::Sprite::Circle(0.24f).WithOutline(0.03f), kGiantColour, {0.02f, kLabelSide, 0}, 6});
    return look;
}

// A burst of particles around the object, once.
eng::ParticleSystem* AddBurst(eng::GameObject& obj, int count, eng::MinMax speed, eng::MinMax size) {
    auto* ps = obj.AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->looping = false;
    // No steady flow: the whole count leaves at time 0. The colour is left to the caller.
    ps->rateOverTime = 0;
    ps->bursts = {{0, count}};
    ps->startLifetime = {0.25f, 0.5f};
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->drag = 3;
    ps->endSizeFactor = 0.3f;
    ps->sortingLayerName = "Foreground";
    return ps;
}

// A trigger area on the effect that hurts the owner's enemies.
ColisionAera* AddHarm(eng::GameObject& obj, Effect& effect, float radius, float damage) {
    auto* area = obj.AddComponent<eng::CircleCollider2D>();
    area->SetRadius(radius);
    // A trigger reports overlaps without pushing, and zero density keeps the area from adding mass
    // to the body it belongs to.
    area->SetTrigger(true);
    area->SetDensity(0);
    return kit::HurtEnemies(obj, effect, {.damage = damage});
}

eng::GameObject* AddFluid(eng::World& w, eng::GameObject& flask) {
    auto* fluid = AddPoint(w, flask, "Fluid", kHandAt);
    auto* ps = fluid->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = 0.3f;
    ps->rateOverTime = 30;
    ps->startLifetime = {0.5f, 0.9f};
    ps->startSpeed = {0.4f, 1.2f};
    ps->startSize = {0.1f, 0.22f};
    ps->startColor = kGiantColour;
    ps->startColor2 = kBrew;
    ps->gravityModifier = -0.3f;
    ps->endSizeFactor = 1.6f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    fluid->AddComponent<DestroyInTime>()->timeToDesactive = kFluidTicks;
    fluid->SetActive(false);
    return fluid;
}

// BuildPotion passes the address of this to AddAbility, so it has static storage and outlives the
// weapons built with it.
const ParticleConteneur& PunchEffects() {
    static const ParticleConteneur effects{{std::string(kPotionPunchTemplate)}};
    return effects;
}
const ParticleConteneur& BombEffects() {
    static const ParticleConteneur effects{{std::string(kPotionBombTemplate)}};
    return effects;
}

// The splash of a potion bomb: it grows for its short life, hurting the thrower's enemies.
eng::GameObject* AddSplash(eng::World& w, eng::GameObject& bomb, Effect& effect) {
    auto* splash = AddPoint(w, bomb, "Explosion", {});
    splash->SetLayer(layers::kAbility[0]);
    effect.GameObjlayer.push_back(splash);
    AddHarm(*splash, effect, 0.5f, potion::kSplashDamage);
    auto* grow = splash->AddComponent<explosionHitBox>();
    // AddHarm above created this collider, so it has to run first or there would be nothing to
    // find.
    grow->explose = splash->GetComponent<eng::CircleCollider2D>();
    grow->tailleFixe = 1.2f;
    grow->Inc = 0.18f;
    auto* glow = splash->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Circle(1);
    glow->sortingOrder = 9;
    kit::TintByTeamSeeThrough(effect, *glow, 0.5f);
    auto* drops = AddBurst(*splash, 36, {2, 7}, {0.14f, 0.3f});
    drops->gravityModifier = 1;
    TintByTeam(effect, *drops);
    // This timer also frees the bomb: PotionExpose::FixedUpdate waits for the splash to go
    // inactive before it puts the whole bomb away.
    splash->AddComponent<DestroyInTime>()->timeToDesactive = potion::kSplashTicks;
    splash->SetActive(false);
    return splash;
}

}  // namespace

const WeaponData& PotionWeaponData() {
    // Entries go by power index, the giant first and the throw second: 180 and 5 ticks of run, 200
    // and 95 of cooldown. The order has to match cont->potion in BuildPotion.
    static const WeaponData data{
        {potion::kGiantTicks, kThrowTicks}, {kGiantCooldown, kBombCooldown}, {kGiantColour, kBombColour}};
    return data;
}

void DrawPotion(eng::World& w, eng::GameObject& parent) {
    DrawFlask(w, parent);
}

eng::GameObject* BuildPotion(eng::World& w) {
    // The box runs from the grip to the top of the glass: its height is 0.74 + 0.41 = 1.15, and an
    // offset of half that, 0.575, puts its lower edge at 0.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kPotionTemplate,
                                                .mass = 0.5f,
                                                .angularDrag = 1,
                                                .boxSize = {kBodySize, kBodyAt + kBodySize * 0.5f},
                                                .boxOffset = {0, (kBodyAt + kBodySize * 0.5f) * 0.5f}});
    const FlaskLook look = DrawFlask(w, *root.object);
    auto* hand = AddPoint(w, *root.object, "Hand", kHandAt);
    auto* col = AddContact(*root.object, {.damage = potion::kFlaskDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 3,
                                          .chocpowerSmallMember = 3});
    auto* cont = root.object->AddComponent<PotionCont>();

    auto* giant = AddAbility<PotionGeant>(*root.object, &PunchEffects());
    giant->potion = cont;
    giant->rbPotion = root.body;
    giant->Grow = GrowSound();
    giant->Small = SmallSound();
    giant->speedDash = potion::kPunchSpeed;

    auto* bombs = AddAbility<InstantReUsed>(*root.object, &BombEffects());
    // Holds until PotionCont::OnBound replaces it with the fighter's object.
    bombs->arme = root.object;
    bombs->rb = root.body;
    bombs->SpawnPoint = &hand->transform();
    bombs->shot = eng::SoundBank::Get("whoosh");
    // A bomb lasts at most 75 ticks of fuse and about 20 of splash, close to the 95-tick cooldown,
    // so three slots leave room to spare.
    bombs->bullets.resize(potion::kPool);
    bombs->SpeedBullet = potion::kThrowSpeed;
    // Thrown from the flask itself (no placement offset).
    bombs->num = -1;

    BindController(*cont, root,
                   {.data = &PotionWeaponData(), .ability = giant, .indicator = look.label, .contact = col});
    cont->potion = {giant, bombs};
    cont->spSkin = look.body;
    cont->fluidEffect = AddFluid(w, *root.object);
    return root.object;
}

eng::GameObject* BuildPotionPunch(eng::World& w) {
    const EffectRoot punch = BuildEffectRoot(w, {.name = kPotionPunchTemplate});
    auto* root = punch.object;
    AddHarm(*root, *punch.effect, 0.9f, potion::kPunchDamage);
    auto* ring = root->AddComponent<eng::SpriteRenderer>();
    ring->sprite = eng::Sprite::Circle(1.6f).WithOutline(0.12f);
    ring->sortingOrder = 9;
    kit::TintByTeamSeeThrough(*punch.effect, *ring, 0.35f);
    auto* stars = AddBurst(*root, 24, {3, 8}, {0.15f, 0.32f});
    stars->startColor = eng::Color::Rgb8(255, 240, 150);
    TintByTeam(*punch.effect, *stars);
    // At 14 ticks the burst is gone before the next punch of the 20-tick cycle, which could not
    // show one while it is active.
    root->AddComponent<DestroyInTime>()->timeToDesactive = potion::kPunchBurstTicks;
    return root;
}

eng::GameObject* BuildPotionBomb(eng::World& w) {
    const EffectRoot thrown = BuildEffectRoot(w, {.name = kPotionBombTemplate, .startsInactive = false});
    auto* root = thrown.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.5f);
    rb->SetAngularDrag(0.5f);
    auto* cc = root->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(0.32f);
    cc->SetBounciness(0.35f);
    auto* glass = root->AddComponent<eng::SpriteRenderer>();
    glass->sprite = eng::Sprite::Circle(0.66f).WithOutline(kOutline);
    glass->color = kGlass;
    glass->sortingOrder = 3;
    // The brew shows the thrower's team.
    auto* brew =
        AddSpritePart(w, *root, {"Brew", eng::Sprite::Circle(0.5f), eng::Color::White(), {0, -0.02f, 0}, 4});
    TintByTeam(*thrown.effect, *brew);
    AddSpriteParts(
        w, *root,
        {{"Neck", eng::Sprite::Box({0.16f, 0.26f}).WithOutline(kOutline), kGlass, {0, 0.36f, 0}, 2},
         {"Cork", eng::Sprite::RoundedBox({0.18f, 0.12f}, 0.03f), kCork, {0, 0.5f, 0}, 3},
         {"Shine", eng::Sprite::Capsule({0.08f, 0.2f}), kShine, {-0.14f, 0.06f, 0}, 5, -20}});

    // A separate child, so that BlowUp can switch the vapour off while the glass stays in view; it
    // sits just above the cork at 0.5.
    auto* vapour = AddPoint(w, *root, "Vapour", {0, 0.55f, 0});
    auto* ps = vapour->AddComponent<eng::ParticleSystem>();
    ps->rateOverTime = 18;
    ps->angle = 25;
    ps->startLifetime = {0.3f, 0.6f};
    ps->startSpeed = {0.4f, 1.2f};
    ps->startSize = {0.08f, 0.16f};
    ps->endSizeFactor = 2;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.8f, 0}, {0, 1}};
    TintByTeam(*thrown.effect, *ps);

    auto* fuse = root->AddComponent<PotionExpose>();
    fuse->timeToDesactive = potion::kFuse;
    fuse->PowerAbilityEXPLOSE = SplashSound();
    fuse->sp = {glass, brew};
    fuse->cc = cc;
    fuse->rb = rb;
    fuse->eff = thrown.effect;
    fuse->Fumer = vapour;
    fuse->Explosion = AddSplash(w, *root, *thrown.effect);
    return root;
}

// The names must be the ones PunchEffects and BombEffects list, since the flask knows its effects
// by name alone.
void RegisterPotionTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kPotionTemplate), BuildPotion);
    world.RegisterTemplate(std::string(kPotionPunchTemplate), BuildPotionPunch);
    world.RegisterTemplate(std::string(kPotionBombTemplate), BuildPotionBomb);
}

}  // namespace game

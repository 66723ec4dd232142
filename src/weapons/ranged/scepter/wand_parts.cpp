/*
 * Assembles orb projectiles, the ability that fires them, sparks and synthesised sounds from
 * engine components, so that a weapon template supplies little more than numbers. BuildOrb makes
 * one orb and hands back pointers to its parts for the caller to add behaviour to, while AddShot
 * gives a weapon the ability that launches orbs from a pool. Notes and Zap return clips that carry
 * a generator, and both generators end in Finish, which sets the loudness. Nothing here keeps
 * state between calls.
 */
#include "weapons/ranged/scepter/wand_parts.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"

namespace game::wand {

namespace {
constexpr float kRate = static_cast<float>(eng::AudioClip::kFrequency);
constexpr int kSparkTicks = 20;

// Fades both ends and scales the peak.
void Finish(std::vector<float>& s, float peak) {
    // Half the length is the limit, so the two fades of a very short clip cannot overlap. With
    // fewer than two samples the fade is 0, neither branch below is taken, and nothing is divided
    // by 0.
    const std::size_t fade = std::min(s.size() / 2, static_cast<std::size_t>(0.006f * kRate));
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A silent clip has no peak to divide by and keeps a gain of 1. Otherwise a peak of 2 with
        // a target of 0.6 gives a gain of 0.3.
        float g = top > 0 ? peak / top : 1;
        if (i < fade) g *= static_cast<float>(i) / static_cast<float>(fade);
        if (i + fade >= s.size()) g *= static_cast<float>(s.size() - i) / static_cast<float>(fade);
        s[i] *= g;
    }
}
}  // namespace

Orb BuildOrb(eng::World& w, const OrbDef& def) {
    Orb orb;
    const EffectRoot root =
        BuildEffectRoot(w, {.name = def.name, .layer = def.layer, .startsInactive = false});
    orb.object = root.object;
    orb.effect = root.effect;
    orb.body = orb.object->AddComponent<eng::Rigidbody2D>();
    orb.body->SetMass(def.mass);
    orb.body->SetGravityScale(def.gravity);
    // Continuous collision keeps a fast orb from passing through a thin body between two steps.
    orb.body->SetBullet(true);
    // A radius of 0 adds no collider and leaves the pointer in the Orb null, so callers must check
    // it or know their own definition.
    if (def.trigger > 0) {
        orb.trigger = orb.object->AddComponent<eng::CircleCollider2D>();
        orb.trigger->SetRadius(def.trigger);
        orb.trigger->SetTrigger(true);
    }
    if (def.solid > 0) {
        orb.solid = orb.object->AddComponent<eng::CircleCollider2D>();
        orb.solid->SetRadius(def.solid);
    }
    auto* glow = orb.object->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Circle(def.size);
    glow->sortingOrder = 7;
    kit::TintByTeamSeeThrough(*orb.effect, *glow, 0.75f);
    AddSpritePart(w, *orb.object, {"Core", eng::Sprite::Circle(def.size * 0.5f), def.core, {}, 8});
    if (def.trail) {
        auto* ps = orb.object->AddComponent<eng::ParticleSystem>();
        ps->shape = eng::EmitShape::Circle;
        ps->radius = def.size * 0.2f;
        ps->rateOverTime = 70;
        ps->startLifetime = {0.25f, 0.45f};
        ps->startSpeed = {0, 0.4f};
        ps->startSize = {def.size * 0.3f, def.size * 0.6f};
        ps->endSizeFactor = 0.1f;
        ps->colorOverLifetimeEnabled = true;
        ps->colorOverLifetime.alphaKeys = {{0.8f, 0}, {0, 1}};
        ps->sortingLayerName = "Foreground";
        TintByTeam(*orb.effect, *ps);
    }
    if (def.life > 0) kit::EndsByItself(*orb.object, def.life);
    return orb;
}

InstanteProjectil* AddShot(eng::GameObject& root, eng::Rigidbody2D* body, eng::Transform& muzzle,
                           const ShotDef& def) {
    auto* shot = AddAbility<InstanteProjectil>(root, def.effects);
    shot->arme = &root;
    shot->rb = body;
    shot->SpawnPoint = &muzzle;
    shot->shot = def.sound;
    // The pool is sized here with empty slots; def.pool must not be negative, as the cast would
    // turn it into a huge size.
    shot->bullets.resize(static_cast<std::size_t>(def.pool));
    // A shot leaves against the ability aim: a negative speed sends it along the aim, where the
    // stick was pushed (and where a bot, which aims as it walks, has its enemy).
    shot->SpeedBullet = -def.speed;
    shot->parentWeap = false;
    return shot;
}

eng::GameObject* AddSparks(eng::World& w, eng::GameObject& parent, eng::Color colour) {
    auto* sparks = AddPoint(w, parent, "Sparks", {});
    auto* ps = sparks->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->looping = false;
    ps->rateOverTime = 0;
    // One burst of 18 at time 0, with no steady rate and no looping, makes a single spray for each
    // activation.
    ps->bursts = {{0, 18}};
    ps->startLifetime = {0.2f, 0.45f};
    ps->startSpeed = {2, 6};
    ps->startSize = {0.1f, 0.22f};
    ps->startColor = colour;
    ps->startColor2 = eng::Color::White();
    ps->drag = 3;
    ps->endSizeFactor = 0.2f;
    ps->sortingLayerName = "Foreground";
    sparks->AddComponent<DestroyInTime>()->timeToDesactive = kSparkTicks;
    // Left inactive so that the burst waits until whatever ends the shot switches the object on.
    sparks->SetActive(false);
    return sparks;
}

eng::ClipPtr Notes(const char* name, const std::vector<int>& midi, float spacing, float decay,
                   const std::vector<float>& partials) {
    // The last note gets its spacing plus 4 / decay seconds to ring, by which time its fundamental
    // is down to exp(-4), about 2%. Three notes at 0.1 s with a decay of 8 give 0.3 + 0.5 = 0.8 s.
    // decay must be above 0.
    const float seconds = spacing * static_cast<float>(midi.size()) + 4 / decay;
    const auto count = static_cast<std::size_t>(seconds * kRate);
    // The generator captures copies because it runs later, when the caller's vectors may be gone.
    return std::make_shared<eng::AudioClip>(
        name, count, [midi, spacing, decay, partials](std::vector<float>& s) {
            for (std::size_t k = 0; k < midi.size(); ++k) {
                // Equal temperament from note 69 at 440 Hz: note 81 is 12 semitones up and gives
                // 880 Hz.
                const float f = 440.0f * std::pow(2.0f, static_cast<float>(midi[k] - 69) / 12.0f);
                const auto start = static_cast<std::size_t>(spacing * static_cast<float>(k) * kRate);
                for (std::size_t i = start; i < s.size(); ++i) {
                    const float t = static_cast<float>(i - start) / kRate;
                    float v = 0;
                    for (std::size_t p = 0; p < partials.size(); ++p) {
                        const float n = static_cast<float>(p + 1);
                        // Partial n sounds at n times the pitch and dies n times as fast, so a
                        // note starts bright and mellows.
                        v += partials[p] * std::sin(2 * eng::kPi * f * n * t) * std::exp(-t * decay * n);
                    }
                    // Notes add up where they overlap, and Finish brings the sum back to the
                    // target peak. The ramp reaches 1 after 1/800 s, which removes the click of a
                    // sudden start.
                    s[i] += v * std::min(1.0f, t * 800);
                }
            }
            Finish(s, 0.6f);
        });
}

eng::ClipPtr Zap(const char* name, float fromHz, float toHz, float seconds) {
    const auto count = static_cast<std::size_t>(seconds * kRate);
    return std::make_shared<eng::AudioClip>(name, count, [fromHz, toHz](std::vector<float>& s) {
        float phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(s.size());
            // The phase is summed sample by sample because the pitch changes: multiplying the
            // current pitch by the elapsed time would sweep it wrongly. From 900 to 100 Hz, the
            // pitch halfway through is 500 Hz.
            phase += 2 * eng::kPi * (fromHz + (toHz - fromHz) * u) / kRate;
            // tanh flattens the sine towards a square wave for a harsher tone, and the squared
            // fade leaves a quarter of the level at the halfway point.
            s[i] = std::tanh(2.5f * std::sin(phase)) * (1 - u) * (1 - u);
        }
        Finish(s, 0.45f);
    });
}

}  // namespace game::wand

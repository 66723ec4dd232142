/*
 * Builds the strike-effect template, hands each fighter one shared copy of it, and lets that copy
 * switch itself off. GiveImpactBurst registers the builder on first need, instantiates the object
 * inactive and stores it in owner.ImpactDedic, so later calls return the same one. Activating the
 * object runs OnEnable, which sets a tick count from the particle lifetime; FixedUpdate counts it
 * down and deactivates the object.
 */
#include "weapons/framework/impact_burst.h"

#include <cmath>
#include <string>

#include "fighter/player_direction.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/team_mask.h"

namespace game {

namespace {
constexpr int kSparks = 14;
// The push under a strike: gentle, since it lasts as long as the sparks.
constexpr float kPush = 6;
constexpr float kPushRadius = 0.8f;

}  // namespace

eng::GameObject* BuildImpactBurst(eng::World& w) {
    auto* root = w.CreateObject(std::string(kImpactBurstTemplate));
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.1f;
    ps->rateOverTime = 0;
    // One burst of 14 particles at time 0 is the whole emission, since the rate over time is zero
    // and the system does not loop.
    ps->bursts = {{0, kSparks}};
    ps->shape = eng::EmitShape::Circle;
    ps->startLifetime = 0.5f;
    ps->startSpeed = {4, 9};
    ps->startSize = {0.12f, 0.25f};
    ps->drag = 4;
    ps->endSizeFactor = 0.2f;
    ps->colorOverLifetimeEnabled = true;
    // Each key is alpha, then time as a share of the particle's life: with a life of 0.5 s a spark
    // stays opaque for 0.3 s and fades out over the last 0.2 s.
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {1, 0.6f}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    root->AddComponent<ImpactBurst>();

    auto* impact = w.CreateObject("Impact", root);
    impact->SetLayer(layers::kWeapon[0]);
    auto* rb = impact->AddComponent<eng::Rigidbody2D>();
    // A kinematic body is not moved by forces, so the effector's object stays where it is placed;
    // the trigger circle overlaps others without blocking them.
    rb->SetBodyType(eng::BodyType::Kinematic);
    auto* area = impact->AddComponent<eng::CircleCollider2D>();
    area->SetRadius(kPushRadius);
    area->SetTrigger(true);
    auto* push = impact->AddComponent<eng::PointEffector2D>();
    push->forceMagnitude = kPush;
    push->colliderMask =
        EnemiesOfTeam0(layers::kBody) | EnemiesOfTeam0(layers::kWeapon) | EnemiesOfTeam0(layers::kAbility);
    return root;
}

eng::GameObject* GiveImpactBurst(PlayerDirection& owner) {
    if (owner.ImpactDedic) return owner.ImpactDedic.get();
    eng::World& w = owner.world();
    const std::string name(kImpactBurstTemplate);
    if (!w.HasTemplate(name)) w.RegisterTemplate(name, BuildImpactBurst);
    eng::GameObject* burst = w.Instantiate(name);
    // On failure the owner's field is left untouched, so the next call tries again.
    if (!burst) return nullptr;
    burst->SetActive(false);
    owner.ImpactDedic = burst;
    return burst;
}

void ImpactBurst::OnEnable() {
    auto* ps = GetComponent<eng::ParticleSystem>();
    const float life = ps ? std::max(ps->startLifetime.min, ps->startLifetime.max) : 0;
    // Rounded up plus one spare tick, so the object outlasts its last spark: 0.5 s at a step of
    // 0.02 s gives 25 + 1 = 26 ticks. Without a particle system the count is 1 and the first tick
    // switches the object off.
    ticksLeft = static_cast<int>(std::ceil(life / eng::Time::fixedDeltaTime())) + 1;
}

void ImpactBurst::FixedUpdate() {
    if (--ticksLeft <= 0) gameObject()->SetActive(false);
}

}  // namespace game

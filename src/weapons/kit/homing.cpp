/*
 * Steers two kinds of projectile by adding forces to their bodies each physics tick. Follow finds
 * its target through the effect's linked body, pulls towards it, and deactivates itself on return.
 * JoystickFollow reads its owner's aim through its effect data and is worn down by contacts with
 * "arme" objects. Both restore their per-flight counters in OnEnable, so the same object can be
 * switched on again for another flight.
 */
#include "weapons/kit/homing.h"

#include <algorithm>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"

namespace game {

// ---------------- Follow ----------------

void Follow::Awake() {
    // References already set by a template are kept; the lookups fill in just the empty ones.
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    if (!cc) cc = GetComponent<eng::CircleCollider2D>();
    if (!ae) ae = GetComponent<eng::AreaEffector2D>();
    if (!ca) ca = GetComponent<ColisionAera>();
}

void Follow::SetHarm(float damage, float force) {
    if (ca) ca->DAMAGE = damage;
    if (ae) ae->forceMagnitude = force;
}

void Follow::OnEnable() {
    // The return in FixedUpdate switches the area off, so a reused projectile needs it on again.
    if (ca) ca->SetEnabled(true);
    if (cc) cc->SetEnabled(true);
    if (ae) ae->forceMagnitude = 0;
    time = 0;
    speedReturn = 1;
}

void Follow::FixedUpdate() {
    speedReturn += kPullGrowth;
    // Looked up on the first tick ever; again later only while there is none (an effect bound late).
    if (Cible && !cibleObject_) Cible = nullptr;
    // firstTime is not cleared by OnEnable, so a target found earlier is kept across flights until
    // its object is gone.
    if (!firstTime || !Cible) {
        firstTime = true;
        eng::Rigidbody2D* owner = eff ? eff->rbLink.get() : nullptr;
        Cible = owner ? &owner->transform() : nullptr;
        cibleObject_ = owner ? owner->gameObject() : nullptr;
    }
    if (!Cible || !rb) {
        // Nothing to return to: the projectile flies on until its own timer ends it.
        missing_.Missing(*this, "no weapon to return to or no body of its own");
        time += 1;
        return;
    }
    dist = eng::Vec2(Cible->position()) - eng::Vec2(transform().position());
    if (time > kHarmlessTicks) SetHarm(kDamage, kEffectorForce);
    // The pull scales with both distance and time: on the tenth tick speedReturn is 4, so a target
    // 10 units away pulls with a force of 40.
    rb->AddForce(dist * speedReturn);
    // Above a speed of about 31.6 the velocity is divided once per tick, 42 becoming 40; this is a
    // soft brake, not a hard cap.
    if (rb->velocity().SqrLength() > kMaxSqrSpeed) rb->SetVelocity(rb->velocity() / kBrake);
    // The flight-time test keeps a projectile that starts beside its weapon from ending at once.
    if (dist.SqrLength() < kHomeSqrDistance && time > kMinFlightTicks) {
        gameObject()->SetActive(false);
        if (ca) ca->SetEnabled(false);
        SetHarm(0, 0);
        return;
    }
    // At zero velocity the last rotation is kept, since atan2(0, 0) would snap it to 0 degrees.
    if (rb->velocity().SqrLength() > 0) rb->SetRotation(kit::AngleOf(rb->velocity()));
    time += 1;
}

// ---------------- JoystickFollow ----------------

void JoystickFollow::Awake() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    if (!sprite) sprite = GetComponentInChildren<eng::SpriteRenderer>(true);
}

void JoystickFollow::OnEnable() {
    speed = kStartSpeed;
    count = 0;
    Transparency = 1;
    hp = kLives;
    if (sprite) sprite->color.a = 1;
}

void JoystickFollow::FixedUpdate() {
    // Read again each tick, so an owner bound late or gone since is noticed before it is used.
    dirPlayer = effData ? effData->playDir.get() : nullptr;
    if (!dirPlayer || !rb) {
        missing_.Missing(*this, "no owner to steer by or no body of its own");
        return;
    }
    const eng::Vec2 aim = dirPlayer->dirPower;
    rb->AddForce(aim * speed);
    speed += kSpeedGrowth;
    const eng::Vec2 v = rb->velocity();
    // The drag follows the square of the speed: 4 at speed 20, 16 at speed 40, which holds back
    // the growing push.
    rb->SetDrag(v.SqrLength() / 100);
    rb->SetRotation(kit::AngleOf(v) - angleRot);
    count += 1;
    if (count > kFadeAfter) {
        // From full opacity the sprite takes about 50 ticks to fade out; the object itself stays
        // active.
        Transparency = std::max(0.0f, Transparency - kFadePerTick);
        if (sprite) sprite->color.a = Transparency;
    }
    if (sprite) {
        // Between -0.05 and 0.05 the last flip stays, so a stick near the centre does not make the
        // sprite flicker.
        if (aim.x < -kFlipDeadZone) sprite->flipY = true;
        if (aim.x > kFlipDeadZone) sprite->flipY = false;
    }
}

void JoystickFollow::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    const int layer = other->layer();
    // The force is the projectile's own velocity vector, so a faster hit pushes harder along its
    // flight.
    if ((layer == layers::kBody[0] || layer == layers::kBody[1]) && collision.rigidbody && rb)
        collision.rigidbody->AddForce(rb->velocity());
    if (other->CompareTag("arme")) {
        hp -= 1;
        if (hp <= 0) gameObject()->SetActive(false);
    }
}

void Follow::RemapReferences(const eng::CloneMap& m) {
    m.All(Cible, rb, eff, ca, ae, cc, cibleObject_);
}

// dirPlayer is left out because FixedUpdate takes it from effData before using it.
void JoystickFollow::RemapReferences(const eng::CloneMap& m) {
    m.All(rb, sprite, effData);
}

}  // namespace game

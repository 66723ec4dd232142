/*
 * Ends a projectile a few ticks after it touches something. OnCollisionEnter2D sets TimeDestroy,
 * FixedUpdate counts it down and switches the ball off, and Burst places the detached explosion.
 */
#include "weapons/kit/ball.h"

#include "platform/core/clone_map.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"

namespace game {

void ball::Awake() {
    if (shootExplosion) kit::Detach(shootExplosion->gameObject());
}

void ball::OnEnable() {
    // Clears what an earlier flight left, since a ball stopped by xTimeShot goes with its fuse
    // still running.
    TimeDestroy = 0;
}

void ball::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    // Further contacts cannot extend a running fuse.
    if (TimeDestroy <= 0) {
        TimeDestroy = kFuse;
        if (other && other->CompareTag("arme")) TimeDestroy = kFuseOnWeapon;
        if (InstantDestroy) TimeDestroy = kFuseInstant;
    }
    if (xTimeShot && other &&
        (other->CompareTag("sol") || other->CompareTag("rebond") || other->CompareTag("mur")))
        gameObject()->SetActive(false);
}

void ball::FixedUpdate() {
    const int before = TimeDestroy;
    TimeDestroy -= 1;
    // A fuse of 5 is seen as 5, 4, 3, 2, so the ball goes on the fourth tick. An untouched ball
    // counts below zero and never matches.
    if (before != 2) return;
    gameObject()->SetActive(false);
    if (!IsViolet) Burst();
}

void ball::Burst() {
    if (!shootExplosion) return;
    eng::GameObject& burst = *shootExplosion->gameObject();
    // A burst that is still active keeps its place and colour.
    if (burst.activeSelf()) return;
    shootExplosion->startColor = shootExplosion->startColor2 = col;
    burst.transform().SetLocalScale({sizeChild, sizeChild, 1});
    burst.transform().SetPosition(transform().position());
    burst.SetActive(true);
}

void ball::RemapReferences(const eng::CloneMap& m) {
    m.All(shootExplosion);
}

}  // namespace game

/*
 * Pushes the gun along the stick and fires two prepared bullets in alternation. TimePortal picks
 * both the bullet and its sound, so it flips only after both are chosen; a missing bullet still
 * uses up its turn and the cooldown.
 */
#include "legacy/portal_gun.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game::legacy {

void PortalGun::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    DetachAll(ob);
}

void PortalGun::FixedUpdate() {
    CountDown(Cooldown);
    CountUp(timeFirsAtt);
    if (rb) rb->SetConstraints(eng::FreezeNone);
    direction = ReadStick(direction).Normalized();
    if (rb) rb->AddForceAtPosition(direction * maniment, rb->position() + direction * kLever);
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        if (gunsprite) gunsprite->color = PlayerOneOrTwo ? colours::kRed : colours::kBlue;
        FlickRelease(direction);
    } else if (gunsprite) {
        gunsprite->color = colours::kWhite;
    }
    if (!directionChosen) return;
    directionChosen = false;
    BulletSpeed.x = -Speed;
    eng::Rigidbody2D* bullet = TimePortal == 0 ? SuperBullet2 : SuperBullet1;
    Play(TimePortal == 0 ? PowerAbility1 : PowerAbility2);
    Cooldown = kCooldown;
    TimePortal = 1 - TimePortal;
    // The negative kShotFactor turns the shot round: a Power of (1, 0) with speed 10 launches at
    // (-15, 0).
    if (bullet)
        Launch(*bullet->gameObject(), transform().position(), transform().rotation(),
               Power * speed * kShotFactor);
}

}  // namespace game::legacy

/*
 * Controls when the pistol may shoot and which side it faces, and launches the fan of its special
 * ability. Binding records the positions that each indicator update then mirrors. The magazine
 * hook counts shots and holds the next one back by writing a negative value into the base's shot
 * timer.
 */
#include "weapons/ranged/gun/gun.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

void gunCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                         int NumTeam, int equipedPart) {
    gameObject()->SetActive(false);
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
    // Recorded after the base has bound the gun, so the mirror works from the bound positions.
    flip.Record();
    ShowReadyColour();
}

void gunCont::UpdateIndicator() {
    flip.Apply(playDir ? playDir->direction.x : direction.x);
    WeaponController::UpdateIndicator();
}

void gunCont::AimForce() {
    if (Rb) Rb->AddForce(direction * (maniement * static_cast<float>(eng::Time::fixedDeltaTime())));
}

// From NumShoot 0, four calls return true and leave it at 4; the fifth refuses, shows the sign and
// starts the wait. The reload thus begins when a fifth shot is asked for, not right after the
// fourth.
bool gunCont::MagazineAllows() {
    if (NumShoot < kMagazine) {
        NumShoot += 1;
        return true;
    }
    // Every magazine holds four shots: the counter starts again from 0.
    if (Reload) Reload->SetActive(true);
    TimeShoot = -kReloadTicks;
    NumShoot = 0;
    return false;
}

void gunCont::RemapReferences(const eng::CloneMap& m) {
    RepeatingShooter::RemapReferences(m);
    flip.RemapReferences(m);
    m.All(TripleShot, spGun, Rb, Reload);
}

// Needs a positive angleDispers, since the sign of b picks each step. For 11 and k = 3, b runs 11,
// -11, 22 and the result is -22.
float gunTrileShot::FanTurn(int k, float angleDispers) {
    float b = angleDispers;
    for (int i = 1; i < k; ++i) b = b > 0 ? -b : angleDispers - b;
    return -b;
}

void gunTrileShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    Begin(timeAb, playdirPl, numAbility, TeamAb, 1, false);
    if (bullets.empty() || !bullets[0]) return;
    const eng::Vec2 at = sp ? eng::Vec2(sp->transform().position()) : eng::Vec2(Muzzle().position());
    const float rotation0 = kit::AimRotation(PowerHit, kTurn);
    kit::LaunchProjectile(
        *bullets[0], {.at = at, .rotation = rotation0, .impulse = PowerHit * (SpeedBullet * -kFanSpeed)});
    for (std::size_t k = 1; k < bullets.size(); ++k) {
        // A missing bullet is skipped but still uses up its k, so the others keep their angles.
        if (!bullets[k]) continue;
        kit::LaunchProjectile(*bullets[k],
                              {.at = at,
                               .rotation = rotation0 + FanTurn(static_cast<int>(k), angleDispers),
                               .localImpulse = {0, SpeedBullet * kFanSpeed}});
    }
    if (rb) kit::Recoil(*rb, PowerHit, recoil);
}

void gunTrileShot::RemapReferences(const eng::CloneMap& m) {
    ProjectilePoolAbility::RemapReferences(m);
    m.All(gun, sp);
}

}  // namespace game

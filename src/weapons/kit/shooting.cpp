/*
 * Picks, launches and times the shots of held weapons. The controllers count ticks, run the shared
 * weapon step, and decide in its after-firing hook whether a shot ability starts; a charged volley
 * then takes an idle projectile from its pool and sends it off through the common launch. A
 * charged shooter and its volley share one counter: the controller raises it while the volley is
 * off, the volley raises it while it runs, and firing sets it back to zero. The end of the volley
 * also ends the multishot mode. Facing flips work from recorded values, so recording must come
 * before applying.
 */
#include "weapons/kit/shooting.h"

#include <cstddef>

#include "fighter/equilibre.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game {

namespace kit {

// Empty slots are skipped, so a slot returned from here holds a projectile that can be launched;
// FireShot indexes the pool with it directly.
int FirstIdleSlot(const Pool& pool) {
    for (std::size_t k = 0; k < pool.size(); ++k)
        if (pool[k] && !pool[k]->gameObject()->activeSelf()) return static_cast<int>(k);
    return -1;
}

// With a pool of 4, index -1 gives slot 3 and moves on to 0, while index 9 gives slot 1 and moves
// on to 2.
int RoundRobin::Next(int poolSize) {
    if (poolSize <= 0) return -1;
    // An index authored out of range is taken round the pool rather than read past it.
    const int slot = ((index % poolSize) + poolSize) % poolSize;
    index = (slot + 1) % poolSize;
    return slot;
}

float AimRotation(eng::Vec2 powerHit, float offsetDegrees) {
    return AngleOf(powerHit) + offsetDegrees;
}

eng::Vec2 ShotImpulse(eng::Vec2 powerHit, float speed) {
    return -powerHit * speed;
}

eng::Vec2 ThrowImpulse(eng::Vec2 powerHit, float speed) {
    return powerHit * speed;
}

void LaunchProjectile(eng::Rigidbody2D& projectile, const Launch& launch) {
    eng::GameObject& obj = *projectile.gameObject();
    // A projectile still in flight is switched off first, so that the later switch-on is a real
    // one and it starts afresh at the new place.
    obj.SetActive(false);
    Place(obj, launch.at, launch.rotation);
    if (launch.offset != eng::Vec2{}) MoveInOwnFrame(obj, launch.offset);
    // Speed left from the last flight would otherwise add to the impulse below.
    projectile.SetVelocity({});
    obj.SetActive(true);
    if (launch.impulse != eng::Vec2{}) projectile.AddForce(launch.impulse, eng::ForceMode::Impulse);
    if (launch.localImpulse != eng::Vec2{})
        projectile.AddRelativeForce(launch.localImpulse, eng::ForceMode::Impulse);
}

void PushAlongAim(eng::Rigidbody2D* weapon, eng::Vec2 aim, float factor) {
    if (weapon) weapon->AddForce(aim * (factor * static_cast<float>(eng::Time::fixedDeltaTime())));
}

void Recoil(eng::Rigidbody2D& weapon, eng::Vec2 powerHit, float factor) {
    MoveBy(&weapon, powerHit * (factor * static_cast<float>(eng::Time::fixedDeltaTime())));
}

// The target is worked out from the position at the time of the call, so two calls before a
// physics step do not add up.
void MoveBy(eng::Rigidbody2D* body, eng::Vec2 offset) {
    if (body) body->MovePosition(body->position() + offset);
}

eng::Rigidbody2D* OwnerPart(const PlayerDirection& owner, OwnerBody part) {
    switch (part) {
        case OwnerBody::AvanceCorps:
            return owner.AvanceCorps;
        case OwnerBody::Head:
            return owner.tete;
        case OwnerBody::Torso:
            return owner.corpsR;
        case OwnerBody::RelativeCorpsPoint:
            return owner.RelativeCorpsPoint;
    }
    // Reached only by a value outside the enumerators; ShakeOwner then pushes nothing.
    return nullptr;
}

void ShakeOwner(const PlayerDirection* owner, OwnerBody part, eng::Vec2 impulse) {
    if (!owner) return;
    if (eng::Rigidbody2D* body = OwnerPart(*owner, part)) body->AddForce(impulse, eng::ForceMode::Impulse);
}

// A timer already on the projectile wins and keeps its own ticks, so a second call does not change
// the lifetime.
void EndsByItself(eng::GameObject& projectile, int ticks) {
    if (projectile.GetComponent<DestroyInTime>()) return;
    projectile.AddComponent<DestroyInTime>()->timeToDesactive = ticks;
}

}  // namespace kit

// ---------------- FacingFlip ----------------

void FacingFlip::Record() {
    // Null entries still store a 0, so that index k means the same joint or part in both lists.
    // Recording again after a mirrored Apply would take the mirrored values for the authored ones.
    anchorX.clear();
    localX.clear();
    for (eng::HingeJoint2D* j : anchors) anchorX.push_back(j ? j->anchor().x : 0.0f);
    for (eng::Transform* t : moved) localX.push_back(t ? t->localPosition().x : 0.0f);
}

// The x values are set from the recorded ones, not negated in place, so repeated calls do not flip
// back and forth. With threshold 0.05 and a recorded x of 0.4, an aim of -0.3 gives -0.4, and a
// following aim of 0.02 leaves it there.
void FacingFlip::Apply(float aimX) {
    int to = 0;
    if (aimX > threshold) to = 1;
    if (aimX < -threshold) to = -1;
    if (to == 0) return;
    side = to;
    const float s = static_cast<float>(to);
    for (std::size_t k = 0; k < anchors.size() && k < anchorX.size(); ++k) {
        if (!anchors[k]) continue;
        eng::Vec2 a = anchors[k]->anchor();
        a.x = anchorX[k] * s;
        // An anchor already in place is left alone, so the joint is touched only when its anchor
        // really moves.
        if (a == anchors[k]->anchor()) continue;
        // The other body keeps holding the same point: the mirrored anchor comes to it.
        anchors[k]->autoConfigureConnectedAnchor = false;
        anchors[k]->SetAnchor(a);
    }
    for (std::size_t k = 0; k < moved.size() && k < localX.size(); ++k) {
        if (!moved[k]) continue;
        eng::Vec3 p = moved[k]->localPosition();
        p.x = localX[k] * s;
        moved[k]->SetLocalPosition(p);
    }
    for (eng::SpriteRenderer* sr : flipVertical)
        if (sr) sr->flipY = to < 0;
    for (eng::SpriteRenderer* sr : flipHorizontal)
        if (sr) sr->flipX = to < 0;
}

// Only the pointers are remapped; the recorded x values pair with them by index, so the order of
// the lists must not change.
void FacingFlip::RemapReferences(const eng::CloneMap& m) {
    m.All(anchors, moved, flipVertical, flipHorizontal);
}

// ---------------- RepeatingShooter ----------------

void RepeatingShooter::FixedUpdate() {
    // Counted before the shared step so that AfterFiring sees this tick: with TimeRepeatShoot at
    // 10 and the stick held, the next shot comes on the tenth tick after the last.
    TimeShoot += 1;
    WeaponController::FixedUpdate();
}

void RepeatingShooter::AfterFiring() {
    if (TimeShoot < TimeRepeatShoot || direction == eng::Vec2{} || StartGame > 0) return;
    // Asked after the other conditions, because the hook counts the shot when it agrees.
    if (!MagazineAllows()) return;
    if (ConstantShot) ConstantShot->activated(kShotRun, playDir.get(), TypeWeapon, numTeam);
    // Reset before the hook, so that a wait set in OnRepeatShot is not overwritten.
    TimeShoot = 0;
    OnRepeatShot();
}

void RepeatingShooter::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(ConstantShot);
}

// ---------------- ChargedShooter ----------------

void ChargedShooter::FixedUpdate() {
    // While the volley runs, Act raises the same counter; growing it here as well would charge it
    // twice in a tick.
    const bool volleyRuns = Shot && Shot->enabled();
    if (!volleyRuns && (!ChargesOnlyWhileAimed() || (playDir && playDir->direction != eng::Vec2{})))
        CoolDownShoot += 1;
    WeaponController::FixedUpdate();
}

// Starting the volley does not clear the counter, since Act reads the same charge to draw and to
// fire; FireShot clears it.
void ChargedShooter::AfterFiring() {
    if (Charge() < VolleyThreshold() || direction == eng::Vec2{} || StartGame > 0) return;
    if (!Shot || !weapData || !weapData->HasAbility(0, name())) return;
    Shot->activated(weapData->ActiveDuration[0], playDir.get(), TypeWeapon, numTeam);
    NumShoot += 1;
}

void ChargedShooter::StartMultishot() {
    multishot = true;
    // The smaller divisor raises the charge at once: a counter of 20 reads as 20 before and about
    // 66.7 after, past the default threshold.
    reduce = kMultishotReduce;
    knockback = kMultishotKnockback;
    PlayerDirection* owner = playDir.get();
    if (!owner) return;
    owner->ColTime = 0;
    for (eng::Rigidbody2D* body : {owner->RelativeCorpsPoint, owner->tete, owner->corpsR})
        if (body) body->SetVelocity({});
    for (std::size_t k = 0; k < 2 && k < owner->corps.size(); ++k)
        if (owner->corps[k]) owner->corps[k]->SetEnabled(false);
}

void ChargedShooter::TakeUp(eng::Rigidbody2D* holdingHand, const PlayerDirection* owner, int equipedPart) {
    gameObject()->SetActive(false);
    BrasCorrection = holdingHand;
    if (!owner) return;
    const auto at = [](const std::vector<eng::Rigidbody2D*>& list, std::size_t k) {
        return k < list.size() ? list[k] : nullptr;
    };
    // For part 0 the drawing index is 1: Bras is mainsR[1], AvantBras is BrasR[1] and AvantBras2
    // is BrasR[0]. A list that is too short gives null, which Draw skips.
    const std::size_t drawing = equipedPart == 0 ? 1 : 0;
    Bras = at(owner->mainsR, drawing);
    AvantBras = at(owner->BrasR, drawing);
    AvantBras2 = at(owner->BrasR, 1 - drawing);
}

// Needs TakeUp first, which sets the holding hand; without one nothing is joined. The weapon is
// turned before the joint is rebuilt, so that the two are joined at the new angle.
void ChargedShooter::HoldInHand(eng::Rigidbody2D& weapon, eng::FixedJoint2D& joint) {
    if (!BrasCorrection) return;
    weapon.SetRotation(BrasCorrection->rotation() + kTurnFromHand);
    joint.SetConnectedBody(BrasCorrection);
    joint.Rebuild();
    if (auto* wrist = BrasCorrection->gameObject()->GetComponent<eng::HingeJoint2D>()) {
        wrist->SetUseLimits(true);
        wrist->SetLimits({-kHandLimit, kHandLimit});
    }
}

void ChargedShooter::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(Shot, Bras, BrasCorrection, AvantBras, AvantBras2);
}

// ---------------- ChargedShot ----------------

void ChargedShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    BeginSilently(timeAb, playdirPl, numAbility, TeamAb, true);
}

void ChargedShot::Act() {
    if (!shooter) {
        missing_.Missing(*this, "no charged shooter to read the charge of");
        Finish();
        return;
    }
    const PlayerDirection* owner = playDir.get();
    const eng::Vec2 d = owner ? owner->dirPower : eng::Vec2{};
    const bool held = d != eng::Vec2{} || shooter->multishot;

    Draw(d);
    Kick(d);
    // Repeated each tick, so the components go off again if something switched them on during the
    // volley.
    SetBalance(false);
    if (held) shooter->CoolDownShoot += 1;

    const bool ends = time <= 1;
    time -= 1;
    // OnFinished has put multishot off and reduce back to 1 before the shot test below reads them,
    // so on the last tick a shot needs the stick held and a counter of at least 50.
    if (ends) Finish();

    // The shot reads the aim stick itself, not the ability aim.
    const bool aimed = (owner && owner->direction != eng::Vec2{}) || shooter->multishot;
    if (aimed && shooter->Charge() >= ChargedShooter::kShotAt) FireShot(d);
}

void ChargedShot::Draw(eng::Vec2 d) {
    const float a = shooter->Charge();
    // With reduce at 1 the window covers counters 31 to 55; at 0.3 it opens at 10, since 10 / 0.3
    // is about 33.3.
    if (!(a > kDrawFrom && a <= kDrawTo)) return;
    if (!(d.SqrLength() > WeaponController::kArmThreshold || shooter->multishot)) return;
    PlayerDirection* owner = playDir.get();
    if (owner) owner->direction.x /= 5;
    const float k = shooter->knockback;
    const eng::Vec2 up2{0, 0.2f}, up4{0, 0.4f};
    if (shooter->AvantBras) shooter->AvantBras->AddForce((up2 - d) * (100 * k));
    if (shooter->Bras) shooter->Bras->AddForce((d + up4) * (100.0f / 3 * k));
    if (shooter->AvantBras2) shooter->AvantBras2->AddForce((d + up4) * (25 * k));
}

void ChargedShot::Kick(eng::Vec2 d) {
    // Act calls this before its countdown, so the time compared here still includes the current
    // tick.
    if (time != kKickTick || !(d.y < 0)) return;
    MoveWithOwner(-d);
}

// One offset for all four bodies keeps their spacing; without an owner only the weapon moves.
void ChargedShot::MoveWithOwner(eng::Vec2 along) {
    const eng::Vec2 by = along * (shooter->dash * static_cast<float>(eng::Time::fixedDeltaTime()));
    kit::MoveBy(rb, by);
    if (const PlayerDirection* owner = playDir.get()) {
        kit::MoveBy(owner->tete, by);
        kit::MoveBy(owner->RelativeCorpsPoint, by);
        kit::MoveBy(owner->corpsR, by);
    }
}

void ChargedShot::FireShot(eng::Vec2 d) {
    // Cleared even when no projectile is idle: that shot is lost and the charge starts over.
    shooter->CoolDownShoot = 0;
    const int slot = kit::FirstIdleSlot(bullets);
    if (slot >= 0 || SoundsWithEmptyPool()) kit::PlayOnce(source.get(), shot);
    if (slot >= 0) {
        kit::LaunchProjectile(*bullets[static_cast<std::size_t>(slot)],
                              {.at = transform().position(),
                               .rotation = transform().rotation(),
                               .offset = {0, kLaunchUp},
                               .impulse = kit::ShotImpulse(d, SpeedBullet)});
    }
    if (!shooter->multishot || !(d.y < 0)) return;
    // With d at (0.5, -0.8) the bodies move by (-0.3, 0.8) times dash and the step length.
    MoveWithOwner({-0.6f * d.x, -d.y});
}

void ChargedShot::SetBalance(bool on) {
    PlayerDirection* owner = playDir.get();
    if (!owner) return;
    for (std::size_t k = 0; k < 2 && k < owner->corps.size(); ++k)
        if (owner->corps[k]) owner->corps[k]->SetEnabled(on);
}

void ChargedShot::OnFinished() {
    SetBalance(true);
    // Act also finishes a volley that has no shooter, so null is possible here.
    if (shooter) {
        shooter->multishot = false;
        shooter->reduce = 1;
        shooter->knockback = ChargedShooter::kKnockbackAfter;
    }
    OnVolleyEnd();
}

void ChargedShot::RemapReferences(const eng::CloneMap& m) {
    ProjectilePoolAbility::RemapReferences(m);
    m.All(shooter);
}

}  // namespace game

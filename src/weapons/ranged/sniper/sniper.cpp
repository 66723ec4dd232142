/*
 * Runs a two-handed rifle from aiming to impact. The controller binds both grips to the owner's
 * hands, mirrors the rifle and points the crosshair; the ability launches pooled bullets; each
 * bullet decides at its first contact whether to bounce, explode or strike a fighter. The three
 * are tied together by the cooldown: the ability hands its bullets the controller, and a hit
 * writes a shorter TimeAbilityActive back into it. Explosions live apart from their bullets, so a
 * bullet can be switched off in the same call that shows one.
 */
#include "weapons/ranged/sniper/sniper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

// ---------------- SniperCont ----------------

int SniperCont::Shortened(int cooldown, float factor) {
    // The cast drops the fraction: 100 / 1.4 is 71.4 and gives 71, and 1 / 1.4 gives 0.
    return static_cast<int>(static_cast<float>(cooldown) / factor);
}

void SniperCont::Awake() {
    if (!source) source = kit::SoundEffectSource(world());
}

void SniperCont::Start() {
    WeaponController::Start();
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
    ShowReadyColour();
}

void SniperCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                            int NumTeam, int equipedPart) {
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void SniperCont::OnBound(PlayerDirection& owner) {
    // Yields null when the owner has fewer right-hand bodies than asked for, so the joint is then
    // connected to no body instead of reading past the end.
    const auto hand = [&owner](std::size_t k) { return k < owner.mainsR.size() ? owner.mainsR[k] : nullptr; };
    if (hj) {
        hj->SetConnectedBody(hand(0));
        hj->Rebuild();
    }
    if (hj2) {
        // The second hand comes to its grip.
        hj2->autoConfigureConnectedAnchor = false;
        // A zero anchor puts the grip at the hand body's own origin. Automatic configuration is
        // turned off first, as it would otherwise derive the anchor from where the two bodies
        // happen to be.
        hj2->SetConnectedAnchor({});
        hj2->SetConnectedBody(hand(1));
        hj2->Rebuild();
    }
    flip.Record();
    // The second hand's own hinge loses its angle limits, which could otherwise hold the hand back
    // from the fore grip.
    if (eng::Rigidbody2D* second = hand(1))
        if (auto* wrist = second->gameObject()->GetComponent<eng::HingeJoint2D>()) wrist->SetUseLimits(false);
}

void SniperCont::UpdateIndicator() {
    if (TimeAbilityActive != 0) return;
    ShowReadyColour();
    kit::PlayOnce(source.get(), recharge);
}

void SniperCont::AimForce() {
    kit::PushAlongAim(RbSniper, direction, maniment);
}

void SniperCont::AfterFiring() {
    // Comes before the crosshair test, so a rifle without a crosshair still turns to the side of
    // the aim.
    flip.Apply(direction.x);
    eng::GameObject* cross = viseur.get();
    if (!cross) return;
    if (TimeAbilityActive > 0 || direction == eng::Vec2{}) {
        cross->SetActive(false);
        return;
    }
    cross->SetActive(true);
    // The beam is drawn along the crosshair's own +x, so turning the crosshair object turns beam
    // and reticle together. With no owner the last rotation stays.
    if (const PlayerDirection* owner = playDir.get())
        cross->transform().SetRotation(kit::AngleOf(owner->dirPower));
}

void SniperCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    flip.RemapReferences(m);
    m.All(hj2, Abilities, spSniper, RbSniper, viseur);
}

// ---------------- ShootSniper ----------------

void ShootSniper::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    // FirstTime is read before and after Begin. Only the call in which it turns from false to true
    // gives the bullets their rifle, so later shots skip the loop.
    const bool made = FirstTime;
    Begin(timeAb, playdirPl, numAbility, TeamAb, 1, true);
    if (!made && FirstTime) {
        for (const auto& b : bullets)
            if (b)
                if (auto* bullet = b->GetComponent<BullSn>()) bullet->sniperData = sniper;
    }
    // A negative slot means no bullet is idle; launch, kick and rifle movement are then all
    // skipped.
    const int slot = kit::FirstIdleSlot(bullets);
    if (slot >= 0) {
        eng::Rigidbody2D& bullet = *bullets[static_cast<std::size_t>(slot)];
        const eng::Transform& muzzle = Muzzle();
        kit::LaunchProjectile(bullet, {.at = muzzle.position(),
                                       .rotation = bullet.transform().rotation(),
                                       .offset = defaultpos,
                                       .impulse = kit::ShotImpulse(PowerHit, SpeedBullet)});
        kit::ShakeOwner(playDir.get(), kit::OwnerBody::AvanceCorps, PowerHit * kKick);
        if (rb) kit::MoveBy(rb, -PowerHit * (SpeedBullet * static_cast<float>(eng::Time::fixedDeltaTime())));
    }
    if (Recoil && rb) kit::Recoil(*rb, PowerHit, recoilForce);
}

void ShootSniper::RemapReferences(const eng::CloneMap& m) {
    ProjectilePoolAbility::RemapReferences(m);
    m.All(sniper);
}

// ---------------- BullSn ----------------

bool BullSn::Ricochets(eng::Vec2 contactToBullet, eng::Vec2 speed) {
    // Both lengths come from one square root, and the negated test also sends NaN to the early
    // return. With the bullet straight above the contact, a flight of (1, -0.1) gives a cosine
    // near -0.1, about 96 degrees, and bounces; a flight straight down gives 180 and explodes.
    const float lengths = std::sqrt(contactToBullet.SqrLength() * speed.SqrLength());
    if (!(lengths > 1e-15f)) return true;
    const float cosine =
        std::clamp((contactToBullet.x * speed.x + contactToBullet.y * speed.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * eng::kRad2Deg <= kRicochetAngle;
}

void BullSn::Start() {
    if (!source) source = kit::SoundEffectSource(world());
    // As a child, the explosion would vanish with the bullet, which is deactivated on impact.
    kit::Detach(Explose.get());
}

void BullSn::FixedUpdate() {
    // The collision code uses this sample for both the angle and the push, because by then the
    // contact may already have changed the body's velocity.
    if (rb) Speed = rb->velocity();
}

void BullSn::SetCooldown(int ticks) {
    if (SniperCont* rifle = sniperData.get()) rifle->TimeAbilityActive = ticks;
}

void BullSn::Explode(eng::Color colour, float push) {
    if (ls) ls->startColor = ls->startColor2 = colour;
    eng::GameObject* boom = Explose.get();
    if (!boom) return;
    // Switching off and on again restarts an explosion still running from an earlier hit. Position
    // and force are set in between, so it never starts with the old ones.
    boom->SetActive(false);
    kit::Place(*boom, transform().position(), 0);
    if (peExpl) peExpl->forceMagnitude = push;
    boom->SetActive(true);
}

void BullSn::HitFighter(eng::GameObject& part) {
    // Read before SetCooldown overwrites it; a bullet without a rifle counts as 0.
    const int left = sniperData ? sniperData->TimeAbilityActive : 0;
    float push = kBodyPush;
    if (part.CompareTag("tete")) {
        SetCooldown(kHeadshotCooldown);
        Explode(colEx, 0);
        kit::PlayOnce(source.get(), h, 1);
        push = kHeadPush;
    } else {
        SetCooldown(SniperCont::Shortened(left, kBodyFactor));
        Explode(eng::Color(colEx.r / 1.2f, colEx.g / 3, colEx.b / 1.2f, 1), 0);
        kit::PlayOnce(source.get(), c, 0.2f);
    }
    // Done before the fighter is looked up, so the bullet is spent even when no fighter is found.
    // The explosions above have force 0, which leaves the impulse below as the shove: the sampled
    // velocity times 3.5 for the head, 2.5 elsewhere.
    gameObject()->SetActive(false);
    if (eject) return;
    CharHP* fighter = kit::FighterOfPart(part);
    if (!fighter || !fighter->corps) return;
    fighter->corps->AddForce(Speed * push, eng::ForceMode::Impulse);
    CorpsDeAutreStick = fighter->corps;
    eject = true;
}

void BullSn::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    // One bullet can touch several colliders in a step. After the first hit deactivates it, this
    // test drops the rest, so the cooldown isn't divided twice.
    if (!other || !gameObject()->activeSelf()) return;
    // The weapon tag is tested before the layers, so a tagged object counts as a weapon whatever
    // its layer. A cooldown of 100 becomes 90.
    if (other->CompareTag("arme")) {
        gameObject()->SetActive(false);
        if (sniperData) SetCooldown(SniperCont::Shortened(sniperData->TimeAbilityActive, kWeaponFactor));
        Explode(eng::Color(0, 0, 0, 1), kWeaponPush);
        return;
    }
    if (layers::IsBodyLayer(other->layer())) {
        HitFighter(*other);
        return;
    }
    if (other->layer() == layers::kMap || other->CompareTag("rebond") || other->CompareTag("sol")) {
        // Without contact points the bullet's own position stands in; the way back is then zero
        // and Ricochets returns true.
        const eng::Vec2 point =
            collision.contactCount() > 0 ? collision.GetContact(0).point : eng::Vec2(transform().position());
        if (Ricochets(eng::Vec2(transform().position()) - point, Speed)) {
            // The bullet stays active here and the bounce itself is left to the physics material.
            kit::PlayOnce(source.get(), s, 1);
            return;
        }
        if (!source) source = kit::SoundEffectSource(world());
        kit::PlayOnce(source.get(), e, 0.4f);
        Explode(eng::Color(0, 0, 0, 1), kGroundPush);
        gameObject()->SetActive(false);
    }
}

void BullSn::RemapReferences(const eng::CloneMap& m) {
    m.All(Explose, sniperData, rb, CorpsDeAutreStick, ls, peExpl);
}

}  // namespace game

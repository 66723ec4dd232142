/*
 * Drives the kick dash from a single cooldown that serves as both the recharge and the dash's
 * clock. A flick sets it to 180, switches the fighter's legs off and raises GoOn; the push then
 * lasts while the count is high. The first collision during GoOn, or the cooldown running out,
 * brings the legs back.
 */
#include "legacy/boot.h"

#include <algorithm>

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"

namespace game::legacy {

void Boot::Start() {
    pied = GetComponent<eng::Rigidbody2D>();
    CommonStart();
    for (Jambe* leg : {vite, vite2})
        if (leg) leg->revSpeed = kLegSwing;
    if (KnockBack) KnockBack->forceMagnitude = kKnockBack;
    if (KnockBackTaille) KnockBackTaille->SetRadius(kKnockRadius);
}

void Boot::TrailColour(eng::Color c) {
    if (TrailYOYO) TrailYOYO->trailColor.colorKeys = {{c, 0}, {c, 1}};
}

void Boot::setAttack(bool state) {
    for (Pied* foot : PiedScriptDesactive)
        if (foot) foot->SetEnabled(state);
    // A balance goes with the leg of its index; an index one list lacks is left alone.
    const std::size_t pairs = std::min(CorpsScriptDesactive.size(), JambeScriptDesactive.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        if (CorpsScriptDesactive[i]) CorpsScriptDesactive[i]->SetEnabled(state);
        if (JambeScriptDesactive[i]) JambeScriptDesactive[i]->SetEnabled(state);
    }
}

void Boot::FixedUpdate() {
    CountUp(timeFirsAtt);
    CountDown(Cooldown);
    YoyoMoove = ReadStick(YoyoMoove).Normalized();
    // The aim is locked to the flick while the count is above 149, so the stick can bend the kick
    // only in its last nine ticks, 149 to 141.
    if (YoyoMoove != eng::Vec2{} && Cooldown <= kAimFrom) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) {
        Arm(YoyoMoove);
        if (Release(YoyoMoove)) GoOn = false;
    }
    if (directionChosen) {
        PlayPower();
        directionChosen = false;
        Cooldown = kCooldown;
        TrailColour(colours::kWhite);
        GoOn = true;
        setAttack(false);
    }
    // Covers counts 180 to 141, which is 40 ticks, and does not look at GoOn, so a touch does not
    // cut the push short.
    if (Cooldown >= kKickFrom) {
        if (pied) pied->AddForce(YoyoPower * speedYoyoPower);
        if (rb) rb->AddForce(YoyoPower * speedYoyoPower * kRecoil);
    }
    // Has to come after the flick is handled: a new kick has already raised the cooldown to 180,
    // so this does not undo it in the same tick.
    if (Cooldown <= 0) {
        TrailColour(ByLook(IsBlue, colours::kBlue, colours::kRed));
        GoOn = false;
        setAttack(true);
    }
}

void Boot::OnCollisionEnter2D(const eng::Collision2D&) {
    if (!GoOn) return;
    GoOn = false;
    // A blast still showing is not restarted, but the legs come back either way.
    if (ExplosionYoyo && !ExplosionYoyo->activeSelf()) {
        Play(PowerAbilityExplosion);
        Restart(*ExplosionYoyo, transform().position(), transform().rotation());
    }
    setAttack(true);
}

}  // namespace game::legacy

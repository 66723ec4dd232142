/*
 * Drives a dash that moves the fighter's whole body in steps keyed to exact values of Cooldown. A
 * flick stops the bodies collected in Start(), then FixedUpdate() throws them along YoyoPower,
 * brakes them twice and ends the dash. numberOfUlt counts finished dashes, so that the second has
 * its own speed and is followed by the long cooldown.
 */
#include "legacy/knife.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game::legacy {

void Knife::Start() {
    CommonStart();
    Dash = false;
    if (PlayerParent) rigid = PlayerParent->GetComponentsInChildren<eng::Rigidbody2D>();
    if (KnockBack) KnockBack->forceMagnitude = kKnockBack;
    if (KnockBackTaille) KnockBackTaille->SetRadius(kKnockRadius);
    rb = GetComponent<eng::Rigidbody2D>();
    if (ImageIsReady) ImageIsReady->color = ReadyColour(IsBlue);
}

// Every body of the fighter to YoyoPower x factor (a dash), or its own velocity x factor.
void Knife::SetVelocities(float factor, bool fromDash) {
    for (auto* body : rigid)
        if (body) body->SetVelocity(fromDash ? YoyoPower * factor : body->velocity() * factor);
}

void Knife::FixedUpdate() {
    CountUp(timeFirsAtt);
    if (corps) corps->AddForce(corps->velocity());
    // Uses the stick as read on the previous tick, since the new reading comes further down.
    if (rb) rb->AddForce(YoyoMoove * maniment);
    CountDown(Cooldown);
    YoyoMoove = ReadStick(YoyoMoove).Normalized();
    // Above kAimFrom the stick no longer changes YoyoPower, which holds the last non-zero aim.
    if (YoyoMoove != eng::Vec2{} && Cooldown <= kAimFrom) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) FlickRelease(YoyoMoove);
    if (directionChosen) {
        PlayPower();
        Dash = true;
        Cooldown = kDashCooldown;
        directionChosen = false;
        if (ImageIsReady) ImageIsReady->color = colours::kWhite;
        // A factor of 0 halts the fighter until Cooldown reaches kDashAt.
        SetVelocities(0, false);
        if (Trace) {
            // Switching it off and on restarts the trace even if it is still active from the last
            // dash.
            Trace->SetActive(false);
            Trace->SetActive(true);
        }
    }
    if (Dash) {
        if (Cooldown == kDashAt) SetVelocities(numberOfUlt == 0 ? kFirstDash : kSecondDash, true);
        if (Cooldown == kFirstBrakeAt) SetVelocities(0.5f, false);
        if (Cooldown == kEndAt) {
            // The second halving: with no other forces, a dash speed of 40 would drop to 20 at the
            // first brake and 10 here.
            SetVelocities(0.5f, false);
            numberOfUlt += 1;
            // The count goes 0, 1, then 2 and back to 0, so dashes alternate between kFirstDash
            // and kSecondDash.
            if (numberOfUlt >= 2) {
                if (ImageIsReady) ImageIsReady->color = colours::kWhite;
                Cooldown = kLongCooldown;
                numberOfUlt = 0;
            }
            Dash = false;
        }
        if (Cooldown > kPushAbove && rb) rb->AddForce(YoyoPower * maniment * kPushFactor);
    }
    if (Cooldown == 0 && ImageIsReady) ImageIsReady->color = ByLook(IsBlue, kReadyBlue, kReadyOther);
}

}  // namespace game::legacy

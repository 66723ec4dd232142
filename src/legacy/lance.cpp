/*
 * Plays a thrust as a timeline read off Cooldown: a flick sets it to 200, and each tick compares
 * it with fixed marks to lunge, lock the turn, stroke, reset and push. Stroke moves the joint's
 * anchor and flips AvantArriere at either end, so the next step follows from where the anchor
 * stands. At ready the count goes on below zero, and how far it gets decides between the short and
 * the long thrust.
 */
#include "legacy/lance.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game::legacy {

void Lance::Start() {
    AbilityMelee = true;
    CommonStart();
    if (ImageIsReady) ImageIsReady->color = ReadyColour(IsBlue);
}

void Lance::StopBody() {
    for (auto* body : {corps1, corps2})
        if (body) body->SetVelocity({});
}

void Lance::AnchorY(float y) {
    if (JointManche) JointManche->SetAnchor({JointManche->anchor().x, y});
}

void Lance::Stroke() {
    if (!JointManche) return;
    // Holds from Cooldown 200 to 194, so a long thrust halves the body's speed seven times.
    if (!AbilityMelee && Cooldown >= kBrakeUntil)
        for (auto* body : {corps1, corps2})
            if (body) body->SetVelocity(body->velocity() * 0.5f);
    const float y = JointManche->anchor().y;
    if (AvantArriere) {
        AnchorY(y - NewAnchorSpeedReturn / kReturnSlowdown);
        avant = false;
    } else {
        AnchorY(y + NewAnchorSpeed);
        if (rb) rb->AddForce(YoyoPower * kStrokeForce * speed * Step());
        if (!avant) {
            PlayPower();
            avant = true;
        }
    }
    // Read back after the move, so a stroke can overshoot by up to a step: from -0.1, the short
    // one turns at its tenth step, at 0.7.
    const float now = JointManche->anchor().y;
    if (now > (AbilityMelee ? kShortReach : kLongReach)) {
        AvantArriere = true;
        StopBody();
    }
    if (now < kBack) {
        AvantArriere = false;
        StopBody();
    }
}

void Lance::FixedUpdate() {
    YoyoMoove = CountPushRead(Cooldown, rb, YoyoMoove, speed);
    if (YoyoMoove != eng::Vec2{} && Cooldown <= kAimFrom) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) FlickRelease(YoyoMoove);

    if (directionChosen) {
        directionChosen = false;
        PlayPower();
        Cooldown = kCooldown;
        if (ImageIsReady) ImageIsReady->color = colours::kGrey;
        StopBody();
        NewAnchorSpeed = NewAnchorSpeedReturn = AbilityMelee ? kShortStep : kLongStep;
        // The sound has just been played, so Stroke must not play it again for an outward start.
        avant = true;
    }
    if (Cooldown >= kLungeUntil && rb) rb->AddForce(YoyoPower * speed * kLungeForce * Step());
    // The equality tests need Cooldown to pass through every value: a skipped 130 would leave
    // lance and arm locked.
    if (Cooldown == kHoldAt) {
        if (rb) FreezeRotation(*rb, true);
        if (bras) FreezeRotation(*bras, true);
    }
    if (Cooldown == kResetAt) {
        if (JointManche) JointManche->SetAnchor({0, kBack});
        if (rb) rb->SetConstraints(eng::FreezeNone);
        if (bras) bras->SetConstraints(eng::FreezeNone);
    }
    if (Cooldown >= kStrokesUntil) Stroke();
    if (!AbilityMelee && Cooldown >= kLastPushUntil && Cooldown <= kLastPushFrom && rb)
        rb->AddForce(YoyoPower * speed * kLastPushForce * Step());
    if (Cooldown == 0) {
        AbilityMelee = true;
        if (ImageIsReady) ImageIsReady->color = ReadyColour(IsBlue);
    }
    if (Cooldown == kLongAfter) {
        AbilityMelee = false;
        if (ImageIsReady) ImageIsReady->color = ByLook(IsBlue, colours::kDeepBlue, colours::kDeepOrange);
    }
}

}  // namespace game::legacy

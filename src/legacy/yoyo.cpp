/*
 * Runs the yoyo one physics tick at a time, with Cooldown as the clock of a throw. Each tick draws
 * the string, counts the timers down, pulls the body along, reads the stick and then either starts
 * a throw or carries on with the current phase. Blast and the colour changes hang on exact
 * Cooldown values.
 */
#include "legacy/yoyo.h"

#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace game::legacy {

void Yoyo::Start() {
    CommonStart();
}

void Yoyo::TrailColour(eng::Color c) {
    if (TrailYOYO) TrailYOYO->trailColor.colorKeys = {{c, 0}, {c, 1}};
}

void Yoyo::Blast() {
    Show(ExplosionYoyo, true);
    if (ExplosionYoyoCollider) Restart(*ExplosionYoyoCollider, transform().position(), 0);
    TrailColour(colours::kWhite);
    if (ImageIsReady) ImageIsReady->color = colours::kNearBlack;
}

void Yoyo::FixedUpdate() {
    const eng::Vec2 at = transform().position();
    if (filDuYoyo && Bras) {
        filDuYoyo->SetPosition(0, eng::Vec3(at));
        filDuYoyo->SetPosition(1, Bras->position());
    }
    CountUp(timeFirsAtt);
    CountDown(yoyoPower);
    CountDown(Cooldown);

    if (Corps) {
        // The length stays squared: at 8 units, 64 exceeds 60 and the body is pulled with 8 * 70 =
        // 560.
        const eng::Vec2 toYoyo = at - Corps->position();
        distyoyo = toYoyo.SqrLength();
        if (distyoyo > kLeashSqr) Corps->AddForce(toYoyo * kLeashPull);
    }

    YoyoMoove = ReadStick(YoyoMoove).Normalized();
    // A centred stick leaves the last aim in place, and during a throw the aim is locked.
    if (YoyoMoove != eng::Vec2{} && Cooldown <= kAimFrom) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) FlickRelease(YoyoMoove);

    bool steerBody = false;
    if (directionChosen) {
        directionChosen = false;
        yoyoPower = kThrowHold;
        Cooldown = kCooldown;
        if (rb) rb->AddForce(YoyoPower * speedUlt);
        steerBody = true;
    } else {
        // This must come before the freeze below: the hold runs out while the yoyo is still to be
        // frozen, and the later call wins.
        if (yoyoPower <= 0 && rb) rb->SetConstraints(eng::FreezeNone);
        if (Cooldown <= kSteeredFrom) {
            if (rb) rb->AddForce(YoyoMoove * speed * kSteerFactor * Step());
        } else {
            if (rb && Cooldown >= kPushedUntil) rb->AddForce(YoyoPower * speedUlt);
            if (rb && Cooldown >= kFrozenUntil && Cooldown <= kBlastAt) rb->SetConstraints(eng::FreezeAll);
            steerBody = true;
        }
    }
    if (steerBody) {
        if (Cooldown == kBlastAt) Blast();
        if (Corps)
            Corps->AddForce({YoyoMoove.x * kBodySteer * kBodySteerX, YoyoMoove.y * kBodySteer * kBodySteerY});
    }

    if (Cooldown == 0) {
        TrailColour(ReadyColour(IsBlue));
        if (ImageIsReady) ImageIsReady->color = ByLook(IsBlue, colours::kCyan, eng::Color{1, 0.705f, 0, 1});
    }
    if (stopCounter >= 1 && rb) {
        stopCounter -= 1;
        rb->SetVelocity(rb->velocity() / kBrake);
    }
}

void Yoyo::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("arme") || !rb) return;
    // Without other forces, a speed of 10 drops to about 7.7 here and to 2.8 after three braking
    // ticks.
    rb->SetVelocity(rb->velocity() / kHitBrake);
    stopCounter = kBrakeTicks;
}

}  // namespace game::legacy

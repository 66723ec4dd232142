/*
 * Runs a cycle of draw, flick, swing and cast, driven by FixedUpdate and timed calls to
 * PowerRandom. A flick arms the drawn power and starts Cooldown, whose value then times the arm
 * swing and the single call to Cast. Cast queues the next draw and, for a throw, starts the flight
 * that Fly steers until Catch and recup put the saber back in the hand. The flag active blocks new
 * flicks from the cast until the next draw.
 */
#include "legacy/lightsab.h"

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/layers.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

bool lightsab::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"PowerRandom", &lightsab::PowerRandom}, {"recup", &lightsab::recup}});
}

void lightsab::Start() {
    tele = GetComponent<teleportable>();
    mainHing = GetComponent<eng::HingeJoint2D>();
    CommonStart();
    if (autreBras)
        for (eng::GameObject* marker : {forceEclair, forcePunch})
            if (marker) {
                marker->transform().SetParent(&autreBras->transform(), false);
                marker->transform().SetLocalPosition({});
            }
    rb = GetComponent<eng::Rigidbody2D>();
    Invoke("PowerRandom", kFirstDraw);
    DetachAll(ob);
}

void lightsab::PowerRandom() {
    // The integer range leaves out its upper end, so the draw is 0, 1 or 2.
    power = eng::Random::Range(0, 3);
    if (power == kLightning) {
        Show(forceEclair, true);
        Play(PowerAbilityElectric, kDrawVolumeElectric);
    } else if (power == kPush) {
        Show(forcePunch, true);
        Play(PowerAbilityForcePunch, kDrawVolumePush);
    } else {
        Show(forcethrow, true);
    }
    powerAcitavtion = false;
    active = false;
}

void lightsab::FixedUpdate() {
    CountUp(timeFirsAtt);
    CountDown(Cooldown);
    if (trow <= 0 && rb) rb->AddForce(direction * maniment * Step());
    direction = ReadStick(direction).Normalized();
    // Keeps the last non-zero aim, because the stick reads zero once it is let go.
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0 && !active) FlickRelease(direction);
    if (powerAcitavtion) {
        // The flick sets Cooldown to 100 at the end of its tick, so the following ticks see 99 to
        // 95: five pushes, with the cast in the last. The equality test makes it fire once per
        // flick.
        if (Cooldown == kCastAt) Cast();
        if (Cooldown >= kCastAt) {
            // The swing follows Power, which the stick can still turn; the cast uses ab, fixed at
            // the flick.
            if (autreBras) autreBras->AddForce(Power * kSwing);
            if (rb) rb->AddForce(Power * -kSwing);
        }
    }
    // Once trow has run out, the last measured dist keeps the flight going until the saber is near
    // enough to catch.
    if (trow > 0 || dist >= kCatchSqr) Fly();
    if (directionChosen && !powerAcitavtion) {
        PlayPower();
        directionChosen = false;
        Cooldown = kCooldown;
        ab = Power;
        powerAcitavtion = true;
    }
}

void lightsab::Cast() {
    const eng::Vec2 from = autreBras ? autreBras->position() : eng::Vec2(transform().position());
    const float turn = kit::AngleOf(ab) - 90;
    if (power == kLightning) {
        Show(forceEclair, false);
        if (forceEclairPower) Restart(*forceEclairPower, from, turn);
        Play(PowerAbilityElectric, kCastVolumeElectric);
    } else if (power == kPush) {
        Show(forcePunch, false);
        if (forcePunchPower) Launch(*forcePunchPower->gameObject(), from, turn, ab * kPushImpulse);
        Play(PowerAbilityForcePunch, kCastVolumePush);
    } else {
        // The throw frees the saber from gravity and its hinge. Catch restores the gravity, and
        // recup the hinge and the teleport setting.
        trow = kThrowTicks;
        if (rb) rb->SetGravityScale(0);
        if (mainHing) mainHing->SetEnabled(false);
        if (tele) tele->SetEnabled(true);
    }
    active = true;
    Invoke("PowerRandom", kNextDraw);
}

void lightsab::Fly() {
    if (!rb || !autreBras) return;
    CountDown(trow);
    const float spin = kSpin * Step();
    rb->MoveRotation(rb->rotation() + (ab.x > 0 ? spin : -spin));
    const eng::Vec2 home = autreBras->position() - rb->position();
    dist = home.SqrLength();
    // Cast sets trow to 70 just before the first call in the same tick, so this sees 69 down to 20
    // on the way out, 50 ticks, and heads home below that.
    rb->SetVelocity(trow >= kOutwardUntil ? ab * kFlightSpeed : home.Normalized() * kFlightSpeed);
    if (Stab >= 1) {
        Stab -= 1;
        if (stabObject) stabObject->MovePosition(rb->position());
        FreezeRotation(*rb, true);
        if (Stab == 0) {
            rb->SetConstraints(eng::FreezeNone);
            if (stabObject) stabObject->SetVelocity(stabObject->velocity() / 10);
        }
    }
    // kCatchSqr is a squared distance, so the catch radius is about 4.5 units. Passing close to
    // the arm earlier does not count, as trow must have run out.
    if (dist < kCatchSqr && trow <= 0) Catch();
}

// Relies on Fly having checked rb and autreBras. A catch can come before the 30 stab ticks are
// over, so the stab count and the rotation freeze are cleared here too.
void lightsab::Catch() {
    Invoke("recup", kRecupDelay);
    gameObject()->SetActive(false);
    trow = 0;
    Stab = 0;
    rb->SetGravityScale(kCaughtGravity);
    kit::Place(*gameObject(), autreBras->position(), autreBras->rotation());
    kit::Turn(*gameObject(), 180);
    stabMem = false;
    rb->SetConstraints(eng::FreezeNone);
    if (bc) bc->SetEnabled(true);
    Show(forcethrow, false);
}

void lightsab::recup() {
    if (mainHing) mainHing->SetEnabled(true);
    if (tele) tele->SetEnabled(false);
    gameObject()->SetActive(true);
    if (mainHing && rb) StraightenGrip(*mainHing, *rb);
}

void lightsab::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    // stabMem stays set until Catch, which limits each throw to one stab even after Stab is back
    // at 0.
    if (!other || trow <= 0 || Stab != 0 || stabMem) return;
    if (other->layer() != layers::kBody[0] && other->layer() != layers::kBody[1]) return;
    Stab = kStabTicks;
    stabObject = collision.rigidbody;
    stabMem = true;
    if (bc) bc->SetEnabled(false);
    // Halves the outward speed from 30 to 15 for a unit aim; the way home uses its own direction
    // and keeps full speed.
    ab = ab * 0.5f;
}

}  // namespace game::legacy

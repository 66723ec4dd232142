/*
 * Throws the boomerang, pulls it home and catches it, using the grip joint's enabled state as the
 * sole record of being held. Each physics step first measures the squared distance to the arm,
 * since the pull, the catch and the extra pull all depend on it, then handles the throw, the catch
 * and the running counters. Collisions in flight go through Struck, which only sets layers and
 * counters and gives a push; FixedUpdate later undoes the layers and repeats the push.
 */
#include "legacy/boomerang.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

bool Boomerang::InHand() const {
    return BoomGrab && BoomGrab->enabled();
}

// Without an arm or a body this is zero, so the pull vanishes instead of failing.
eng::Vec2 Boomerang::ToArm() const {
    return bras && rb ? eng::Vec2(bras->position()) - rb->position() : eng::Vec2{};
}

void Boomerang::Teleportable(bool on) {
    if (auto* t = GetComponent<teleportable>()) t->SetEnabled(on);
}

void Boomerang::Start() {
    SpeedReturnFactor = 1;
    BoomStat = GetComponent<CollisionWeapon>();
    Teleportable(false);
    CommonStart();
    InitialLayer = gameObject()->layer();
    if (BoomGrab) BoomGrab->SetEnabled(true);
    rb = GetComponent<eng::Rigidbody2D>();
}

void Boomerang::FixedUpdate() {
    CountUp(timeFirsAtt);
    Distance = ToArm().SqrLength();
    // ToArm carries the distance once and Distance carries it squared, so the pull grows with the
    // cube: at 3 units the factor is 27 / 60 = 0.45, at 6 units 216 / 60 = 3.6.
    if (rb) rb->AddForce(ToArm() * SpeedReturnFactor * retrunspeed * Distance / 60);
    direction = ReadStick(direction).Normalized();
    if (direction != eng::Vec2{}) power = direction;
    if (InHand()) FlickRelease(direction);

    if (directionChosen) {
        PlayPower();
        if (InHand()) {
            directionChosen = false;
            BoomGrab->SetEnabled(false);
            if (rb) {
                rb->SetVelocity({});
                rb->AddForce(power * speed * kThrowFactor, eng::ForceMode::Impulse);
                rb->AddTorque(speed * kSpinFactor);
            }
            timeRecoverBoomerang = 0;
            if (BoomStat) {
                BoomStat->chocpowerWeapon = kThrownKnock;
                BoomStat->DAMAGE = kThrownDamage;
            }
            Teleportable(true);
            SpeedReturnFactor = 1;
        }
    }
    if (!InHand()) {
        // The tick of the throw already counts, because the joint was released just above.
        CountUp(timeToRetakeBoomerang);
        if (timeToRetakeBoomerang >= kCatchFrom && Distance < kCatchSqr) {
            // Turned to the arm's angle before the joint closes, so the grip takes hold lined up.
            if (rb && bras) rb->SetRotation(bras->rotation());
            if (BoomGrab) BoomGrab->SetEnabled(true);
            timeToRetakeBoomerang = 0;
            directionChosen = false;
            if (BoomStat) {
                BoomStat->chocpowerWeapon = kHeldKnock;
                BoomStat->DAMAGE = kHeldDamage;
            }
            Teleportable(false);
        }
        // Grows by 0.055 a tick from count 36, so at count 56 it has been added 21 times and
        // stands at about 2.16. The next throw resets it, not the catch.
        if (!InHand() && timeToRetakeBoomerang >= kPullGrowsFrom) SpeedReturnFactor += kPullGrowth;
    }
    // Makes up for the cubic pull being weak close in: at 6 units it adds 6 * (150 - 36) / 30 =
    // 22.8 before the speed factors.
    if (!InHand() && Distance < kExtraPullSqr && timeToRetakeBoomerang >= kExtraPullFrom && rb)
        rb->AddForce(ToArm() * SpeedReturnFactor * retrunspeed * (150 - Distance) / 30);
    if (rb) {
        Veloce = rb->velocity().SqrLength();
        // Not a clamp: a speed of 60 drops to 40, while 90 drops to 60 and is cut again on the
        // next tick if still above 50.
        if (Veloce > kSpeedCapSqr) rb->SetVelocity(rb->velocity() / kSpeedCut);
    }
    if (TimeRepear >= 1) {
        TimeRepear -= 1;
        if (TimeRepear <= kSolidAt) {
            gameObject()->SetLayer(InitialLayer);
            // The partner is given this boomerang's starting layer, so the pair is expected to
            // share one.
            if (AutreBoomerang) AutreBoomerang->SetLayer(InitialLayer);
        }
    }
    if (timeRecoverBoomerang >= 1) {
        timeRecoverBoomerang -= 1;
        // Fires at 2, so a count of 80 pushes after 78 ticks; while still out it is set to 40 and
        // pushes again every 38.
        if (timeRecoverBoomerang == 2) {
            if (rb) rb->AddForce(ToArm() * retrunspeed / 1.5f, eng::ForceMode::Impulse);
            if (!InHand()) timeRecoverBoomerang = kRecoverEvery;
        }
    }
}

// Relies on the caller having checked rb, which is read here when the collision has no contact
// point.
void Boomerang::Struck(const eng::Collision2D& collision, int recoverIn, float pushFactor) {
    gameObject()->SetLayer(layers::kIntangible);
    if (AutreBoomerang) AutreBoomerang->SetLayer(layers::kIntangible);
    TimeRepear = kIntangibleTicks;
    if (explosion) {
        const eng::Vec2 at = collision.contacts.empty() ? rb->position() : collision.contacts.front().point;
        Restart(*explosion, at, 0);
    }
    timeRecoverBoomerang = recoverIn;
    if (rb) rb->AddForce(ToArm() * retrunspeed * pushFactor, eng::ForceMode::Impulse);
    // Brings the catch closer without ever delaying it: a count of 5 becomes 18, three short of
    // catchable, while 30 stays 30.
    timeToRetakeBoomerang = std::max(timeToRetakeBoomerang, kHitRetake);
}

void Boomerang::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (InHand() || !collision.gameObject || !rb) return;
    const int layer = collision.gameObject->layer();
    if (layer == layers::kBody[0] || layer == layers::kBody[1])
        Struck(collision, kRecoverAfterBody, 1 / 2.5f);
    else if (collision.gameObject->CompareTag("arme"))
        Struck(collision, kRecoverAfterWeapon, 0.5f);
}

}  // namespace game::legacy

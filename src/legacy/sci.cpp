/*
 * Drives a saw through one timed use, with Cooldown as its clock. A flick grows the teeth, swaps
 * the layers and sets the blade's power radius; the kick lasts while Cooldown is at least
 * kKickFrom, and at kBackAt those changes are undone. Until then, OnCollisionEnter2D turns contact
 * with ground or walls into a ride by raising secondControl, which FixedUpdate spends tick by tick
 * through Ride.
 */
#include "legacy/sci.h"

#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

void SCi::Start() {
    CommonStart(false);
    joint = GetComponent<eng::HingeJoint2D>();
    rb = GetComponent<eng::Rigidbody2D>();
    Ready();
}

void SCi::Ready() {
    if (symboleUlt) symboleUlt->color = ReadyColour(isBlue);
    if (symboleUltLame) symboleUltLame->color = colours::kWhite;
}

void SCi::BalanceOff() {
    if (!DirPlayer2) return;
    for (auto* balance : DirPlayer2->corps)
        if (balance) balance->SetEnabled(false);
    for (auto* foot : DirPlayer2->pieds)
        if (foot) foot->haut = false;
}

// Growing multiplies and shrinking divides by the same factors, so the calls must alternate: two
// in a row with true would leave the teeth oversized. The last entry is the rim, which scales in x
// as well as y.
void SCi::Teeth(bool grown) {
    for (std::size_t i = 0; i < DentDeScie.size(); ++i) {
        eng::GameObject* tooth = DentDeScie[i];
        if (!tooth) continue;
        eng::Vec3 s = tooth->transform().localScale();
        const bool rim = i + 1 == DentDeScie.size();
        const float f = rim ? kRimGrowth : kToothGrowth;
        if (grown)
            s = rim ? eng::Vec3{s.x * f, s.y * f, s.z} : eng::Vec3{s.x, s.y * f, s.z};
        else
            s = rim ? eng::Vec3{s.x / f, s.y / f, s.z} : eng::Vec3{s.x, s.y / f, s.z};
        tooth->transform().SetLocalScale(s);
    }
}

void SCi::FixedUpdate() {
    CountUp(timeFirsAtt);
    CountDown(Cooldown);
    // Pushes with the direction of the tick before, as the stick is read just after.
    for (auto* body : {Bras, Manche, rb})
        if (body) body->AddForce(direction * maniment * Step());
    direction = ReadStick(direction).Normalized();
    if (direction != eng::Vec2{}) Power = direction;
    if (joint) {
        eng::JointMotor2D motor = joint->motor();
        motor.motorSpeed = Power.x > 0 ? kMotor : -kMotor;
        joint->SetMotor(motor);
    }
    if (Cooldown <= 0) {
        FlickRelease(direction);
        Ready();
    }
    if (unable > 0) unable -= 1;

    if (directionChosen) {
        PlayPower();
        Cooldown = kCooldown;
        directionChosen = false;
        if (symboleUlt) symboleUlt->color = ByLook(isBlue, kUsedBlue, kUsedOther);
        if (symboleUltLame) symboleUltLame->color = colours::kGrey;
        Teeth(true);
        SwapLayer(*gameObject(), ToPowerLayer);
        if (auto* blade = GetComponent<eng::CircleCollider2D>()) blade->SetRadius(kPowerRadius);
        ler = eng::math::DeltaAngle(kit::AngleOf(Power), 0);
        if (Downward(ler)) BalanceOff();
        if (auto* box = GetComponent<eng::BoxCollider2D>()) box->SetEnabled(true);
    }
    if (Cooldown >= kKickFrom) {
        if (Manche) Manche->AddForce(Power * kKick, eng::ForceMode::Impulse);
        if (Downward(ler)) BalanceOff();
    }
    // An exact match, so that the undoing happens on one tick as the clock passes; dividing the
    // scales again on a later tick would shrink the teeth below their rest size.
    if (Cooldown == kBackAt) {
        Teeth(false);
        SwapLayer(*gameObject(), FromPowerLayer);
        if (DirPlayer2)
            for (auto* balance : DirPlayer2->corps)
                if (balance) balance->SetEnabled(true);
        if (auto* blade = GetComponent<eng::CircleCollider2D>()) blade->SetRadius(kRestRadius);
    }
    if (Cooldown == kRideCutAt)
        secondControl = 0;
    else if (secondControl >= 1)
        Ride();
}

void SCi::Ride() {
    secondControl -= 1;
    const eng::Vec2 w = Power * kSawAlong + aderance * kSawToSurface;
    // From kFadesBelow up the velocities are imposed; below it the same vectors act only as
    // forces, so the ride loosens before it ends.
    const bool driven = secondControl >= kFadesBelow;
    auto drive = [driven](eng::Rigidbody2D* body, eng::Vec2 v) {
        if (!body) return;
        if (driven)
            body->SetVelocity(v);
        else
            body->AddForce(v);
    };
    drive(Corps, Power * kRideAlong);
    drive(Corps2, Power * kRideBack);
    drive(rb, w);
    drive(Manche, w);
}

void SCi::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other || Cooldown <= kBackAt) return;
    if (other->CompareTag("sol") || other->CompareTag("mur") || other->CompareTag("rebond")) {
        if (unable > 0) return;
        // Keeps a fifth of the ride still left: 20 gives kRide + 4. Repeated contacts thus prolong
        // the ride without piling up.
        secondControl = secondControl / 5 + kRide;
        BalanceOff();
        if (secondControl < kKeepsSurfaceFrom && !collision.contacts.empty())
            aderance = (collision.contacts[0].point - eng::Vec2(transform().position())).Normalized();
    } else if (other->CompareTag("arme")) {
        // Hitting a weapon ends the ride, and surfaces start no new one until unable has counted
        // down.
        secondControl = 0;
        unable = kBlocked;
    }
}

}  // namespace game::legacy

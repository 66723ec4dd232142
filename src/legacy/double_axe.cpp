/*
 * Runs a two-headed axe with three powers: a throw that comes back, a wind and a rage punch.
 * FixedUpdate counts the cooldown, reads the stick and lets a flick call Fire, which sets one of
 * the flags Throw, Wind or rage and draws the next power. The flags then drive their own blocks
 * step by step. A throw runs through the delayed ReturnAxe, the pull towards the arm, Catch and
 * the delayed ActivateAxe, and blade and handle contacts on the way out both lead to ShockWave.
 */
#include "legacy/double_axe.h"

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

eng::Color DoubleAxe::PowerColour(int power) {
    switch (power) {
        case kRage:
            return colours::kMagenta;
        case kWind:
            return colours::kGreen;
        default:
            return colours::kRed;
    }
}

// After a wind the draw is made from a range one shorter, so the odds of the next power depend on
// the one just used.
int DoubleAxe::NextPower(int used) {
    return eng::Random::Range(0, used == kWind ? 2 : 3);
}

// Catch and Fire start the first two by these names through Invoke, so the strings must match on
// both sides.
bool DoubleAxe::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"ActivateAxe", &DoubleAxe::ActivateAxe},
                          {"ReturnAxe", &DoubleAxe::ReturnAxe},
                          {"removeRage", &DoubleAxe::removeRage}});
}

// Marks handle and blade together; a missing handle or a part without the marker is skipped.
void DoubleAxe::Teleportable(bool on) {
    for (eng::GameObject* o : {Manche, gameObject()})
        if (auto* marker = o ? o->GetComponent<teleportable>() : nullptr) marker->SetEnabled(on);
}

CollisionWeapon* DoubleAxe::HandleContact() const {
    return Manche ? Manche->GetComponent<CollisionWeapon>() : nullptr;
}

void DoubleAxe::Start() {
    Teleportable(false);
    lameChar = GetComponent<CollisionWeapon>();
    PowerChoice = eng::Random::Range(0, 3);
    if (IndicColor) IndicColor->color = PowerColour(PowerChoice);
    CommonStart();
    DetachAll(ob);
}

void DoubleAxe::FixedUpdate() {
    // The count stands still while the axe is away, so the throw's cooldown starts to run only
    // after Catch clears Throw.
    if (!Throw) Cooldown -= 1;
    CountUp(timeFirsAtt);
    const eng::Vec2 aim = ReadStick(direction);
    // Powerhit keeps the strength of the last non-zero stick reading, doubled, while direction is
    // cut to length 1. Powers use the first and steering the second.
    if (PlayerOneOrTwo && aim != eng::Vec2{}) Powerhit = aim * 2;
    direction = aim.Normalized();
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (IndicColor) IndicColor->color = PowerColour(PowerChoice);
    }
    // Stick steering is off during a rage, so only the wind-up and swing forces below drive the
    // axe.
    if (!rage && rbSword) rbSword->AddForce(direction * maniment * Step());
    if (directionChosen) Fire();

    if (rage) {
        float push = 0;
        // Two phases: a push above kRageWindUpAbove, then a swing down to kPunchAt. On the tick
        // equal to kRageWindUpAbove there is no push at all.
        if (Cooldown > kRageWindUpAbove)
            push = kWindBack;
        else if (Cooldown > kPunchAt && Cooldown < kRageWindUpAbove)
            push = kSwing;
        if (push != 0)
            for (auto* body : {manche, rbSword})
                if (body) body->AddForce(Powerhit * push);
        // Tested for equality, so the punch lands on one tick and ends the rage; if removeRage
        // clears the flag earlier, no punch comes.
        if (Cooldown == kPunchAt) {
            if (axePunch) Restart(*axePunch, transform().position(), transform().rotation());
            rage = false;
            Play(PowerPunch, kPunchVolume);
        }
    }
    if (Wind) {
        // windPower counts down from 0 into negative numbers, and the field's force is that number
        // divided by kWindPerForce, so the wind builds up gradually.
        if (Cooldown < kWindBuildsBelow) windPower -= 1;
        if (windPower < kWindBlowsBelow && WindParam) WindParam->forceMagnitude = windPower / kWindPerForce;
        if (Cooldown == kWindEndsAt) {
            windPower = 0;
            if (WindParam) WindParam->forceMagnitude = 0;
            Wind = false;
        }
    }
    if (Return && rbSword) {
        returnTicks += 1;
        const eng::Vec2 d = eng::Vec2(bras ? bras->position() : transform().position()) - rbSword->position();
        // The squared distance scales the pull, up to kPullCap. At d = (2, 0) it is 4 and the
        // force is (8, 0), as long as the cap is not below 4.
        Distance = std::clamp(d.SqrLength(), 0.0f, kPullCap);
        rbSword->AddForce(d * Distance);
        // Brakes stop the axe from swinging past the arm: a speed of 30, if over the limit,
        // becomes 20. Close to the arm the second division applies as well.
        if (rbSword->velocity().SqrLength() > kFastSqr) rbSword->SetVelocity(rbSword->velocity() / 1.5f);
        if (d.SqrLength() < kNearSqr) rbSword->SetVelocity(rbSword->velocity() / 1.1f);
        // Arriving wins over the time limit, so an axe that comes close on the last tick is caught
        // normally and not moved first.
        if (d.SqrLength() < kCatchSqr)
            Catch();
        else if (returnTicks >= kForcedCatchTicks)
            ForcedCatch();
    }
    if (electricChocWave && electricChocWave->enabled() && !Throw) electricChocWave->SetEnabled(false);
}

void DoubleAxe::Fire() {
    // Remembered because PowerChoice is redrawn below, and NextPower needs the power that was just
    // fired.
    const int used = PowerChoice;
    switch (used) {
        case kThrow:
            Throw = true;
            if (jointArme) jointArme->SetEnabled(false);
            if (rbSword) rbSword->AddForce(Powerhit * kThrowImpulse, eng::ForceMode::Impulse);
            Invoke("ReturnAxe", kReturnAfter);
            Cooldown = kThrowCooldown;
            // Flying damage for blade and handle lasts until ActivateAxe sets the held values
            // again.
            if (lameChar) lameChar->DAMAGE = kThrownBlade;
            if (auto* handle = HandleContact()) handle->DAMAGE = kThrownHandle;
            Teleportable(true);
            PlayPower();
            break;
        case kWind:
            Wind = true;
            Cooldown = kWindCooldown;
            windPower = 0;
            if (WindParam) WindParam->forceMagnitude = 0;
            if (Vent) Restart(*Vent, transform().position(), kit::AngleOf(Powerhit) + 90);
            Play(PowerWind);
            break;
        default:
            Cooldown = kRageCooldown;
            rage = true;
            break;
    }
    PowerChoice = NextPower(used);
    directionChosen = false;
    if (IndicColor) IndicColor->color = colours::kWhite;
}

// Puts the axe away and back together at the arm. Limits go off before the joint is enabled, so an
// odd angle does not fight them, and the handle is set half a turn from the blade. ActivateAxe
// ends the work after a short delay.
void DoubleAxe::Catch() {
    Teleportable(false);
    Throw = Return = false;
    returnTicks = 0;
    Show(Manche, false);
    if (jointArme) jointArme->SetUseLimits(false);
    gameObject()->SetActive(false);
    if (Manche) kit::Place(*Manche, transform().position(), transform().rotation() + 180);
    if (jointArme) jointArme->SetEnabled(true);
    Invoke("ActivateAxe", kReactivateDelay);
}

// An axe held away from its arm (stuck behind something, pinned by another weapon) is brought
// back and caught as if it had arrived.
void DoubleAxe::ForcedCatch() {
    // Keeps the current rotation and changes just the position. Without an arm the axe is caught
    // where it is.
    if (bras) kit::Place(*gameObject(), bras->position(), transform().rotation());
    Catch();
}

// Second half of the catch. Both parts are active before the joint limits return, then speed and
// spin are cleared so nothing from the flight carries over, and the angles are straightened last.
void DoubleAxe::ActivateAxe() {
    if (lameChar) lameChar->DAMAGE = kHeldBlade;
    if (auto* handle = HandleContact()) handle->DAMAGE = kHeldHandle;
    Show(Manche, true);
    gameObject()->SetActive(true);
    if (jointArme) {
        jointArme->SetEnabled(true);
        jointArme->SetUseLimits(true);
    }
    for (auto* body : {rbSword, manche})
        if (body) {
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
    if (jointArme && manche) StraightenGrip(*jointArme, *manche);
    if (jointLame && rbSword) TurnBy(*rbSword, ScriptAngle(*jointLame));
}

void DoubleAxe::ReturnAxe() {
    Return = true;
    returnTicks = 0;
}

void DoubleAxe::removeRage() {
    rage = false;
}

// Answers only during the outward flight. The field stays on until FixedUpdate sees Throw cleared,
// so further contacts in the same throw are ignored while it is on or its effect still shows.
void DoubleAxe::ShockWave(eng::GameObject& part) {
    if (!Throw || Return || !electricChocWave || electricChocWave->enabled()) return;
    if (ElectricWaveEffect && ElectricWaveEffect->activeSelf()) return;
    electricChocWave->SetEnabled(true);
    if (ElectricWaveEffect) Restart(*ElectricWaveEffect, part.transform().position(), 0);
}

void DoubleAxe::OnCollisionEnter2D(const eng::Collision2D&) {
    ShockWave(*gameObject());
}

// Passes contacts of its own object to the axe, so the wave appears at that part and not at the
// blade.
void macheElec::OnCollisionEnter2D(const eng::Collision2D&) {
    if (axe) axe->ShockWave(*gameObject());
}

}  // namespace game::legacy

/*
 * Drives a held shield through draw, aim, fire and recovery, paced by a single cooldown counter.
 * FixedUpdate counts down and reads the stick, lets a flick release once the counter has run out,
 * and then calls Fire with the power Draw picked earlier. Fire refills the counter, and the blocks
 * after it act as the counter passes fixed marks. A throw ends in Catch, which hides the shield
 * and has reactive show it again a moment later.
 */
#include "legacy/bouclier.h"

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace {
eng::Rigidbody2D* BodyOf(eng::GameObject* o) {
    return o ? o->GetComponent<eng::Rigidbody2D>() : nullptr;
}

// Multiplies the current scale, so growing by 1.7 and later by 1 / 1.7 returns to the starting
// size. Each growth needs one matching shrink.
void Scale(eng::GameObject& o, float f) {
    const eng::Vec3 s = o.transform().localScale();
    o.transform().SetLocalScale({s.x * f, s.y * f, s.z * f});
}
}  // namespace

eng::Color Bouclier::PowerColour(int power) {
    switch (power) {
        case kShockWave:
            return colours::kRed;
        case kThrow:
            return colours::kGreen;
        default:
            return colours::kCyan;
    }
}

// The name must match the string Catch gives to Invoke, or the shield would stay hidden after a
// catch.
bool Bouclier::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"reactive", &Bouclier::reactive}});
}

void Bouclier::Draw() {
    Power = eng::Random::Range(0, 3);
    if (ImageIsReady) ImageIsReady->color = PowerColour(Power);
}

void Bouclier::Start() {
    CommonStart();
    Draw();
    DetachAll(ob);
}

// Switching off clears all constraints of these bodies, not just the rotation lock.
void Bouclier::HoldStraight(bool on) {
    for (eng::Rigidbody2D* body : {rb, BodyOf(Bras), BodyOf(avantBras), BodyOf(Corps)}) {
        if (!body) continue;
        if (on)
            FreezeRotation(*body, true);
        else
            body->SetConstraints(eng::FreezeNone);
    }
}

void Bouclier::FixedUpdate() {
    YoyoMoove = CountPushRead(Cooldown, rb, YoyoMoove, maniment);
    // The last non-zero reading is kept as the aim. Above 149 it is locked, so a charge holds its
    // line from tick 200 to 151.
    if (YoyoMoove != eng::Vec2{} && Cooldown <= kAimFrom) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) FlickRelease(YoyoMoove);
    if (directionChosen) Fire();

    if (Power == kCharge && rb) {
        if (Cooldown >= kChargeFrom) rb->MovePosition(rb->position() + YoyoPower * kChargeSpeed * Step());
        if (Cooldown == kChargeEndsAt) {
            rb->SetDrag(0);
            Scale(*gameObject(), 1 / kGrowth);
            HoldStraight(false);
        }
    }
    if (Throw && Cooldown <= kFreeAbove && rb) {
        const eng::Vec2 toArm =
            eng::Vec2(Bras ? Bras->transform().position() : transform().position()) - rb->position();
        // The pull grows with distance: 10 units from the arm gives a force of 200. The catch
        // radius is squared, so 15 means about 3.9 units.
        rb->AddForce(toArm * kPull);
        if (toArm.SqrLength() < kCatchSqr || Cooldown == kForcedCatchAt) Catch();
    }
    // Power has to stay unchanged until here, because the charge block still tests it at cooldown
    // 120 to undo the growth and the drag.
    if (Cooldown == 0) Draw();
}

void Bouclier::Fire() {
    switch (Power) {
        case kCharge:
            PlayPower();
            Scale(*gameObject(), kGrowth);
            if (rb) rb->SetDrag(kChargeDrag);
            HoldStraight(true);
            break;
        case kShockWave:
            if (Shockwave)
                Launch(*Shockwave, transform().position(), kit::AngleOf(YoyoPower) - 90,
                       YoyoPower * kWaveImpulse);
            Play(ShockWave);
            break;
        default:
            if (auto* hinge = GetComponent<eng::HingeJoint2D>()) hinge->SetEnabled(false);
            Play(Woos);
            if (rb) {
                // Clearing the velocity first makes the throw follow the flick alone, without the
                // swing the shield had on the arm.
                rb->SetVelocity({});
                rb->AddForce(YoyoPower * kThrowImpulse, eng::ForceMode::Impulse);
                rb->SetMass(kThrownMass);
            }
            SwapLayer(*gameObject(), ToPowerLayer);
            Throw = true;
            if (auto* marker = GetComponent<teleportable>()) marker->SetEnabled(true);
            break;
    }
    if (ImageIsReady) ImageIsReady->color = colours::kBlack;
    Cooldown = kCooldown;
    directionChosen = false;
}

// Undoes what the throw changed (hinge, layer, mass, marker) and moves the shield to the arm while
// it is inactive, so it reappears already in place.
void Bouclier::Catch() {
    gameObject()->SetActive(false);
    Throw = false;
    if (auto* hinge = GetComponent<eng::HingeJoint2D>()) hinge->SetEnabled(true);
    if (auto* marker = GetComponent<teleportable>()) marker->SetEnabled(false);
    SwapLayer(*gameObject(), FromPowerLayer);
    Invoke("reactive", kReactivateDelay);
    if (rb) rb->SetMass(kHeldMass);
    if (Bras) kit::Place(*gameObject(), Bras->transform().position(), Bras->transform().rotation());
}

void Bouclier::reactive() {
    gameObject()->SetActive(true);
}

}  // namespace game::legacy

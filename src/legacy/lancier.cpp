/*
 * Draws the next power ahead of time, lights its gem at ready and, on a flick, launches the block
 * or starts the spin. Both gems are black before ShowReady shows a new draw, which is why it can
 * light one without putting the other out. Cooldown and rot carry the spin from tick to tick.
 */
#include "legacy/lancier.h"

#include "fighter/player_direction.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game::legacy {

void Lancier::ShowReady() {
    const eng::Color ready = ReadyColour(isBlue);
    if (PowerDiff == kSpin) {
        if (symboleUlt2) symboleUlt2->color = ready;
        Show(ElectricIndic, true);
    } else if (symboleUlt) {
        symboleUlt->color = ready;
    }
}

void Lancier::Start() {
    CommonStart(false);
    PowerDiff = eng::Random::Range(0, 2);
    rb = GetComponent<eng::Rigidbody2D>();
    for (auto* gem : {symboleUlt, symboleUlt2})
        if (gem) gem->color = colours::kBlack;
    ShowReady();
    if (AutreBras)
        if (auto* shoulder = AutreBras->GetComponent<eng::HingeJoint2D>()) shoulder->SetUseLimits(false);
    DetachAll(ob);
}

void Lancier::FixedUpdate() {
    CountUp(timeFirsAtt);
    CountDown(Cooldown);
    if (!rot) {
        // Uses the direction read on the previous tick, since the stick is read further down.
        if (Bras) Bras->AddForce(direction * maniment * Step());
        if (AutreBras) AutreBras->AddForce(direction * -ReculLance * Step());
    }
    direction = ReadStick(direction).Normalized();
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        FlickRelease(direction);
        ShowReady();
    }
    if (directionChosen) {
        PlayPower();
        Cooldown = kCooldown;
        directionChosen = false;
        for (auto* gem : {symboleUlt, symboleUlt2})
            if (gem) gem->color = colours::kBlack;
        Show(ElectricIndic, false);
        if (PowerDiff == kSpin) {
            Show(ElectricPatch, true);
            // From 350 down to 251 the spin lasts 100 ticks. A block's 200 is already below that
            // limit, so it never spins.
            Cooldown = kSpinCooldown;
            rot = true;
            if (rb) {
                // Read once, before the torque is added, so that impulse and speed share one
                // sense.
                const float sense = SpinSense(rb->angularVelocity());
                rb->AddTorque(kSpinImpulse * sense, eng::ForceMode::Impulse);
                rb->SetAngularVelocity(kSpinSpeed * sense);
            }
        } else if (Montagne) {
            const eng::Vec2 at = symboleUlt ? eng::Vec2(symboleUlt->transform().position())
                                            : eng::Vec2(transform().position());
            Launch(*Montagne, at, transform().rotation(), Power * kBlockImpulse);
        }
        PowerDiff = eng::Random::Range(0, 2);
    }
    if (Cooldown <= kSpinsAbove) {
        rot = false;
    } else {
        // The sign comes from Power.x, which still follows the stick, so aiming to the other side
        // works against the spin.
        if (rb) rb->AddTorque(Power.x > 0 ? kSpinTorque : -kSpinTorque);
        if (DirPlayer2) DirPlayer2->stunBras = kArmStun;
    }
}

}  // namespace game::legacy

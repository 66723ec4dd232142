/*
 * Runs the blade's gas gauge and the hit it pays for. Propulsion is negative and fuller means
 * lower: recupstate steps it down towards -3.4 on a timer, while FixedUpdate raises it during a
 * hit, so the comparisons read backwards.
 */
#include "legacy/sword.h"

#include "fighter/jambe.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"

namespace game::legacy {

bool Sword::CallMethod(std::string_view method) {
    // The string must match the one given to InvokeRepeating, or the refill is not found.
    return eng::Dispatch(this, method, {{"recupstate", &Sword::recupstate}});
}

void Sword::Start() {
    CommonStart();
    InvokeRepeating("recupstate", kRefillFirst, kRefillEvery);
    if (Jambe1) Jambecode1 = Jambe1->GetComponent<Jambe>();
    if (Jambe2) Jambecode2 = Jambe2->GetComponent<Jambe>();
    if (SwordCharge) SwordCharge->SetPosition(0, {0, kGaugeEmpty, 0});
    GaugeEnd(SwordCharge, Propulsion);
}

void Sword::GaugeColours(eng::Color start, eng::Color end) {
    if (SwordCharge) SwordCharge->SetColors(start, end);
}

void Sword::recupstate() {
    Propulsion = RefillGauge(Propulsion, kGaugeFull, kRefillStep);
    GaugeEnd(SwordCharge, Propulsion);
}

void Sword::FixedUpdate() {
    GaugeWeaponAim(Jambecode1, Jambecode2, Powerhit, direction, RecupHit >= kHitSteers);

    if (Propulsion <= kGaugeFull && zeroAtteintGaz) {
        zeroAtteintGaz = false;
        GaugeColours(SwordColor[0], SwordColor[1]);
    } else if (zeroAtteintGaz && Propulsion > kGaugeDriveAgain) {
        Powerhit = {};
    }

    // RecupHit bounds the hit in ticks, but the gauge can end the drive sooner: without refills,
    // 2.44 of charge at 0.0505 a tick lasts 49 steps.
    if (RecupHit >= 1) {
        RecupHit -= 1;
        if (Propulsion > kGaugeEmpty) {
            Powerhit = {};
            Propulsion = kGaugeEmpty;
            Show(Gaz, false);
            zeroAtteintGaz = true;
        } else {
            Propulsion += kDrainStep;
            GaugeEnd(SwordCharge, Propulsion);
            if (rbSword) rbSword->MovePosition(rbSword->position() + Powerhit * speed2 * Step());
        }
    }

    if (directionChosen) {
        GaugeEnd(SwordCharge, Propulsion);
        // A full gauge alone is not enough: timeFirsAtt must also have passed kFirstAttackDelay.
        if (Propulsion <= kGaugeFull && timeFirsAtt > kFirstAttackDelay) {
            PlayPower();
            RecupHit = kHitTicks;
            Show(Gaz, true);
            GaugeColours(SwordColor[2], SwordColor[3]);
        }
        directionChosen = false;
    }
}

}  // namespace game::legacy

/*
 * Throws two blades one after the other, draws each back to the arm, and strikes an electric arc
 * between them on a repeating timer. A blade counts as held while its grab joint is enabled: Throw
 * disables the joint, Return enables it again, and LineCycle reads it to decide whether the arc
 * may start. FixedUpdate measures the distances first, because Return relies on them.
 */
#include "legacy/blade.h"

#include <cmath>

#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace {
void Teleportable(eng::Component* on, bool enabled) {
    if (!on) return;
    if (auto* t = on->GetComponent<teleportable>()) t->SetEnabled(enabled);
}
}  // namespace

bool blade::InHand(int which) const {
    const eng::HingeJoint2D* grab = which == 1 ? Grab1 : Grab2;
    return grab && grab->enabled();
}

// Takes a squared distance and gives the divisor that turns it roughly back into a length: 900
// gives 30, and 900 / 30 = 30. Far apart the arc falls short: 4225, a distance of 65, gives 42.25.
float blade::LengthStep(float d2) {
    if (d2 > 3000) return 100;
    if (d2 > 1000) return 65;
    if (d2 > 400) return 30;
    if (d2 > 250) return 20;
    if (d2 > 100) return 15;
    return 10;
}

void blade::Start() {
    Teleportable(this, false);
    CommonStart();
    kit::Detach(elec);
    if (Line) kit::Detach(Line->gameObject());
    kit::Detach(logo);
}

void blade::LineCycle() {
    tempo += 1;
    if (indic_1) {
        const float size = tempo / (static_cast<float>(DelayUlt) / kIndicatorFull);
        indic_1->transform().SetLocalScale({size, size, 1});
        // Squared, so the colour lags behind the size: halfway through the wait it is at a quarter
        // of full brightness.
        const float t = (tempo / static_cast<float>(DelayUlt)) * (tempo / static_cast<float>(DelayUlt));
        indic_1->color = PlayerOneOrTwo ? eng::Color{t, t, 0, 1} : eng::Color{0, t, t, 1};
    }
    auto joinBlades = [&] {
        if (Line && bl_1 && bl_2) {
            Line->SetPosition(0, eng::Vec3(bl_1->position()));
            Line->SetPosition(1, eng::Vec3(bl_2->position()));
        }
    };
    if (tempo == static_cast<float>(DelayUlt)) {
        if (InHand(1) && InHand(2)) {
            // Steps back so that the timer waits here until a blade is thrown. Once the arc has
            // started, catching both blades does not stop it.
            tempo -= 1;
        } else {
            joinBlades();
            if (Line) Line->SetEnabled(true);
            Play(elecLine);
        }
    }
    if (tempo > static_cast<float>(DelayUlt)) {
        Show(elec, true);
        joinBlades();
        if (elec && bl_1 && bl_2) {
            const eng::Vec2 a = bl_1->position(), b = bl_2->position();
            const float d2 = (b - a).SqrLength();
            kit::Place(*elec, (a + b) * 0.5f, kit::AngleOf(b - a));
            elec->transform().SetLocalScale({d2 / LengthStep(d2), kElecHeight, kElecDepth});
        }
    }
    // Must come after the block above, which would otherwise switch the arc on again in its last
    // tick.
    if (tempo == static_cast<float>(DelayUlt + DurationUlt)) {
        tempo = 0;
        if (Line) Line->SetEnabled(false);
        Show(elec, false);
    }
}

void blade::Throw(eng::Rigidbody2D& b, eng::HingeJoint2D& grab, int& count) {
    directionChosen = false;
    grab.SetEnabled(false);
    // The old velocity is cleared, so a throw does not depend on how the blade was swinging.
    b.SetVelocity({});
    b.AddForce(power * speed * kThrowFactor, eng::ForceMode::Impulse);
    b.AddTorque(speed * kSpinFactor);
    Teleportable(&b, true);
    count = 0;
    Play(lance);
}

void blade::Return(eng::Rigidbody2D* b, eng::HingeJoint2D* grab, float dist, int& count) {
    if (!b || !grab || grab->enabled() || !bras) return;
    CountUp(count);
    // The distance passed in is already squared, so the pull grows with its cube: twice as far
    // away means eight times the force.
    b->AddForce((bras->position() - b->position()) * retrunspeed * retrunspeed * dist / 60);
    // The count keeps a blade that has just left the hand, and is still close, from being caught
    // at once.
    if (dist < kCatchSqr && count > kCatchAfter) {
        b->SetRotation(bras->rotation());
        grab->SetEnabled(true);
        directionChosen = false;
        Teleportable(b, false);
        count = 0;
    }
}

void blade::FixedUpdate() {
    CountUp(timeFirsAtt);
    if (bras) {
        if (bl_1) Dist1 = (bl_1->position() - bras->position()).SqrLength();
        if (bl_2) Dist2 = (bl_2->position() - bras->position()).SqrLength();
    }
    LineCycle();
    direction = ReadStick(direction).Normalized();
    if (direction != eng::Vec2{}) power = direction;
    if (InHand(1) || InHand(2)) FlickRelease(direction);
    if (directionChosen) {
        // One flick throws one blade, the second only when the first is already out.
        if (InHand(1) && bl_1)
            Throw(*bl_1, *Grab1, Count1);
        else if (InHand(2) && bl_2)
            Throw(*bl_2, *Grab2, Count2);
    }
    Return(bl_1, Grab1, Dist1, Count1);
    Return(bl_2, Grab2, Dist2, Count2);
    for (eng::Rigidbody2D* b : {bl_1, bl_2})
        if (b && b->velocity().SqrLength() > kSpeedCapSqr) b->SetVelocity(b->velocity() / kSpeedCut);
}

}  // namespace game::legacy

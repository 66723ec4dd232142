/*
 * Ties a hammer's strike to a gauge that runs from 0 (empty) down to -3.4 (full), so draining adds
 * to it. FixedUpdate() reads the aim, runs the jet or the ordinary pull, counts the strike down,
 * and then lets Fire() start a new one. RecupHit times the jet and effectDur the shorter striking
 * window. A collision inside that window only leaves a note in frappe, corpAutre and type, which
 * Carry() acts on in the next FixedUpdate().
 */
#include "legacy/hammer.h"

#include <cmath>

#include "fighter/char_hp.h"
#include "fighter/jambe.h"
#include "fighter/player_direction.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "state/layers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace {
// Unsigned angle in degrees between two vectors, 0 when either is zero.
float AngleBetween(eng::Vec2 a, eng::Vec2 b) {
    const float norms = std::sqrt(a.SqrLength() * b.SqrLength());
    if (norms < 1e-15f) return 0;
    // Rounding can carry the quotient just past 1 or -1, where acos gives NaN; the clamp prevents
    // that.
    return std::acos(std::clamp(eng::Vec2::Dot(a, b) / norms, -1.0f, 1.0f)) * eng::kRad2Deg;
}
}  // namespace

bool Hammer::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"recupstate", &Hammer::recupstate}});
}

void Hammer::Start() {
    CommonStart();
    // The name has to match the entry in CallMethod(). A strike does not stop this timer, so
    // refills also arrive while Jet() drains.
    InvokeRepeating("recupstate", kRefillFirst, kRefillEvery);
    if (SwordCharge) {
        // Kept so that FixedUpdate() can bring the line back from the jet colour once the gauge is
        // full.
        Base = SwordCharge->startColor;
        SwordCharge->sortingLayerName = "Foreground";
    }
    if (Jambe1) Jambecode1 = Jambe1->GetComponent<Jambe>();
    if (Jambe2) Jambecode2 = Jambe2->GetComponent<Jambe>();
    GaugeEnd(SwordCharge, Propulsion);
}

eng::BoxCollider2D* Hammer::StrikingArea() const {
    return manche ? manche->GetComponent<eng::BoxCollider2D>() : nullptr;
}

void Hammer::GaugeColour(eng::Color c) {
    if (SwordCharge) SwordCharge->SetColors(c, c);
}

void Hammer::recupstate() {
    Propulsion = RefillGauge(Propulsion, kGaugeFull, kRefillStep);
    GaugeEnd(SwordCharge, Propulsion);
}

void Hammer::FixedUpdate() {
    GaugeWeaponAim(Jambecode1, Jambecode2, Powerhit, direction, RecupHit >= kHitSteers);

    // zeroAtteintGaz is a lock set when the gauge runs dry. Until a refill reaches -3.4 again,
    // Powerhit is wiped on each tick, after the aim has been read.
    if (Propulsion <= kGaugeFull && zeroAtteintGaz) {
        zeroAtteintGaz = false;
        GaugeColour(Base);
    } else if (zeroAtteintGaz) {
        Powerhit = {};
    }

    if (RecupHit >= 1) {
        RecupHit -= 1;
        if (Propulsion > kGaugeEmpty) {
            Powerhit = {};
            Propulsion = kGaugeEmpty;
            Show(Gaz, false);
            zeroAtteintGaz = true;
        } else {
            Jet();
        }
    } else if (effectDur <= 0) {
        Aim();
    }

    if (effectDur >= 0) {
        effectDur -= 1;
        // Reached once per strike: the count goes on to -1 and stops there, so the release is not
        // repeated, and a new hammer starting at 0 does not trigger it.
        if (effectDur == 0) {
            for (auto* body : {corps, corps_sec})
                if (body) body->SetConstraints(eng::FreezeNone);
            if (auto* area = StrikingArea()) area->SetSize(kHandleRest);
        }
    }
    // Fire() comes after the countdown, so a new strike keeps its full 60 ticks.
    if (directionChosen) Fire();
    Carry();
}

void Hammer::Jet() {
    // Without refills, 48 steps of 0.07 bring a full gauge to -0.04 and the 49th takes it past 0,
    // which FixedUpdate() notices on its next pass.
    Propulsion += kDrainStep;
    GaugeEnd(SwordCharge, Propulsion);
    const eng::Vec2 flight = corps ? corps->velocity() : eng::Vec2{};
    for (auto* part : {rbSword, manche})
        if (part) part->AddForce(flight);
    if (main)
        for (auto* part : {manche, bras})
            if (part) part->MoveRotation(main->rotation());
    if (playDir && playDir->DirectionHaut == 0 && corps && flight.y < 0)
        corps->AddForce({0, flight.y * kAirBrake});
    if (rbSword && Powerhit.x < 0) rbSword->AddRelativeForce({0, speed2 * Step()});
    if (rbSword && Powerhit.x > 0) rbSword->AddRelativeForce({0, -speed2 * Step()});
}

void Hammer::Aim() {
    if (!rbSword) return;
    const eng::Vec2 pointing = rbSword->position() - (manche ? manche->position() : rbSword->position());
    const float b = AngleBetween(pointing, direction);
    compense = b;
    // With the head 90 degrees off the aim and maniment 900, the factor is 90 x 20 + 900 = 2700
    // before Step(). Without a handle the angle is 0 and maniment alone pulls.
    rbSword->AddForce(direction * (b * kAngleGain + maniment) * Step());
}

void Hammer::Fire() {
    GaugeEnd(SwordCharge, Propulsion);
    if (Propulsion <= kGaugeFull && timeFirsAtt > kFirstAttackDelay) {
        effectDur = kEffectTicks;
        PlayPower();
        RecupHit = kJetTicks;
        if (corps) {
            const bool grounded = playDir && playDir->DirectionHaut == 1;
            const float vy = corps->velocity().y;
            if (grounded) {
                corps->AddForce(Powerhit * kLaunch, eng::ForceMode::Impulse);
            } else if (vy < 0) {
                // Both factors are negative, so a fall at -10 gives an upward impulse of 50 before
                // the launch. A fighter rising in the air gets neither impulse, yet the jet and
                // the wide handle still start.
                corps->AddForce({0, vy * kFallBrake}, eng::ForceMode::Impulse);
                corps->AddForce(Powerhit * kLaunch, eng::ForceMode::Impulse);
            }
        }
        Show(Gaz, true);
        GaugeColour(kJetColour);
        if (auto* area = StrikingArea()) area->SetSize(kHandleStrike);
        for (auto* body : {corps, corps_sec})
            if (body) FreezeRotation(*body, true);
    }
    // Cleared even when the gauge is too low, so a refused flick is dropped and not held until the
    // refill.
    directionChosen = false;
}

void Hammer::Carry() {
    if (!frappe) {
        // Sampled on ticks without a strike, so the velocity used below is the one from before the
        // blow changed it.
        if (rbSword) veloce = rbSword->velocity();
        return;
    }
    frappe = false;
    eng::Rigidbody2D* struck = corpAutre ? corpAutre->corps : nullptr;
    if (!struck || !corps || !rbSword || !manche) return;
    const eng::Vec2 e = struck->position();
    const eng::Vec2 n = (e - corps->position()).Normalized();
    const eng::Vec2 h = rbSword->position() - manche->position();
    const eng::Vec2 u = veloce.Normalized();
    // For a target at x = 3, the chest at 0, the head 2.3 right of the handle and moving right, a
    // body hit moves it to 3 + 1 + 2.3 + 1 = 7.3, a weapon hit to 3 + 0.5 + 1.15 + 5 = 9.65.
    struck->MovePosition(type ? e + n + h + u : e + n * 0.5f + h * 0.5f + u * 5);
}

void Hammer::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (effectDur <= 0 || !collision.gameObject) return;
    eng::GameObject& other = *collision.gameObject;
    // A part of no fighter carries nobody.
    CharHP* owner = other.GetComponentInParent<CharHP>();
    if (!owner) return;
    if (other.layer() == layers::kBody[0] || other.layer() == layers::kBody[1]) {
        frappe = true;
        // Another contact before the next tick overwrites this one, so a single fighter is carried
        // per tick.
        corpAutre = owner;
        type = true;
    } else if (other.CompareTag("arme")) {
        if (auto* thrown = other.GetComponent<teleportable>(); thrown && thrown->enabled()) return;
        frappe = true;
        corpAutre = owner;
        type = false;
    }
}

}  // namespace game::legacy

/*
 * Launches a hook on a rope, anchors it on contact and moves the arm along the rope. isGrab tells
 * whether the hook is in hand: LanceGrappin sends it out, OnCollisionEnter2D anchors it, and
 * RecuperGrappin ends the launch and resets the state. Two countdowns run beside this, timeGrab
 * limiting the flight and timeReturnGrab delaying the return; -2 parks them.
 */
#include "legacy/grappin.h"

#include <algorithm>

#include "fighter/endgame.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

bool grappin::Anchors(const eng::GameObject& other) {
    const bool tagged = other.CompareTag("mur") || other.CompareTag("rebond") || other.CompareTag("sol") ||
                        other.CompareTag("arme") || other.CompareTag("blue") || other.CompareTag("red");
    const int layer = other.layer();
    const bool onLayer = layer == layers::kBody[1] || layer == layers::kBody[0] || layer == layers::kHook;
    // Hazards win over tags and layers: ground tagged sol does not anchor if it has an endgame
    // component.
    return (tagged || onLayer) && layer != layers::kEnd && !other.GetComponent<endgame>();
}

void grappin::Visible(eng::GameObject* obj, bool on) {
    if (!obj) return;
    for (auto* c : obj->GetComponents<eng::Collider2D>()) c->SetEnabled(on);
    for (auto* s : obj->GetComponents<eng::SpriteRenderer>()) s->SetEnabled(on);
}

void grappin::RopeAtHook() {
    if (!filDuGrappin || !rb) return;
    const eng::Vec3 at{rb->position().x, rb->position().y, kRopeDepth};
    // Both ends at the hook give a rope of no length, so enabling it does not show its old span;
    // the next tick stretches it to the arm.
    filDuGrappin->SetPosition(0, at);
    filDuGrappin->SetPosition(1, at);
}

void grappin::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    Visible(GrabShoot, false);
    if (GrabShoot)
        if (auto* body = GrabShoot->GetComponent<eng::Rigidbody2D>()) body->SetConstraints(eng::FreezeAll);
    if (filDuGrappin) filDuGrappin->SetEnabled(false);
    isGrab = true;
}

void grappin::FixedUpdate() {
    CountDown(Cooldown);
    CountUp(timeFirsAtt);
    if (rb && bras) {
        if (filDuGrappin) {
            filDuGrappin->SetPosition(0, {rb->position().x, rb->position().y, kRopeDepth});
            filDuGrappin->SetPosition(1, {bras->position().x, bras->position().y, kRopeDepth});
        }
        // This is the squared distance, so kCloseSqr of 4 means 2 units, and the clamp to 3 below
        // is reached at about 1.7 units.
        Distance = (bras->position() - rb->position()).SqrLength();
    }
    direction = ReadStick(direction).Normalized();
    if (direction != eng::Vec2{}) power = direction;
    if (rb) rb->AddForce(direction * speed * Step());
    FlickRelease(direction);

    if (directionChosen) {
        if (isGrab) {
            timeGrab = kFlightTicks;
            PlayPower();
            directionChosen = false;
            LanceGrappin();
            // LanceGrappin clears the velocity and sets the mass to 0.1, so the impulse has to
            // come after it; with shoot at 1 it gives 1.2 / 0.1 = 12 units per second.
            if (rb) rb->AddForce(power * shoot * kShootFactor, eng::ForceMode::Impulse);
        }
        // A flick while the hook is out leaves directionChosen set; RecuperGrappin clears it, so
        // it does not cause a launch on return.
        isGrab = false;
    }
    if (Contact && rb && bras) {
        // away points from the hook to the arm, so a negative speed hauls the arm in and a
        // positive one pushes it off.
        const eng::Vec2 away = (bras->position() - rb->position()).Normalized();
        bras->MovePosition(bras->position() + away * speed * std::clamp(Distance, 1.0f, 3.0f) * Step());
        if (Distance < kCloseSqr) RecuperGrappin();
    }
    if (BGrabReturn && rb && bras)
        rb->MovePosition(rb->position() +
                         (bras->position() - rb->position()) * std::clamp(Distance, 1.0f, 2.0f) * Step());
    if (timeGrab >= 1) {
        timeGrab -= 1;
        if (timeGrab == 0) RecuperGrappin();
    }
    if (timeReturnGrab >= 1) {
        timeReturnGrab -= 1;
        if (timeReturnGrab == 0) BGrabReturn = true;
    }
}

void grappin::LanceGrappin() {
    timeReturnGrab = -2;
    if (rb) {
        rb->SetAngularDrag(kAngularDrag);
        rb->SetGravityScale(kFlightGravity);
        rb->SetMass(kMass);
        rb->SetDrag(kDrag);
    }
    RopeAtHook();
    Visible(GrabStatic, false);
    if (GrabShoot) {
        // In hand the body is fully frozen; now only its rotation stays locked, so it can fly
        // without spinning.
        if (auto* body = GrabShoot->GetComponent<eng::Rigidbody2D>())
            body->SetConstraints(eng::FreezeRotation);
        Visible(GrabShoot, true);
        if (GrabStatic) {
            kit::Place(*GrabShoot, GrabStatic->transform().position(), GrabStatic->transform().rotation());
        }
    }
    if (rb) rb->SetVelocity({});
    if (filDuGrappin) filDuGrappin->SetEnabled(true);
    BGrabReturn = false;
}

void grappin::RecuperGrappin() {
    timeGrab = timeReturnGrab = -2;
    Visible(GrabStatic, true);
    if (rb) {
        rb->SetMass(kMass);
        rb->SetDrag(kDrag);
    }
    if (GrabShoot) {
        if (auto* body = GrabShoot->GetComponent<eng::Rigidbody2D>()) body->SetConstraints(eng::FreezeAll);
        Visible(GrabShoot, false);
    }
    RopeAtHook();
    if (filDuGrappin) filDuGrappin->SetEnabled(false);
    directionChosen = false;
    isGrab = true;
    GrabCount = 0;
    SwapLayer(*gameObject(), ToPowerLayer);
    Contact = BGrabReturn = false;
}

void grappin::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    if (!Contact && Anchors(*other)) {
        // The flight limit ends here, or it would recall an anchored hook.
        timeGrab = -2;
        timeReturnGrab = other->CompareTag("arme") ? kReturnAfterWeapon : kReturnAfter;
        if (rb) rb->SetVelocity({});
        RopeAtHook();
        SwapLayer(*gameObject(), FromPowerLayer);
        Contact = true;
        if (rb) {
            rb->SetGravityScale(0);
            rb->SetMass(kAnchoredMass);
            rb->SetDrag(kAnchoredDrag);
        }
    }
    // Tested apart from anchoring: an untagged object on a body layer anchors the hook first and
    // recalls it in the same call.
    if (other->CompareTag("Untagged") || other->layer() == layers::kEnd) RecuperGrappin();
}

}  // namespace game::legacy

/*
 * Steers one link of a chain by setting its body's velocity and rotation each physics tick.
 * FixedUpdate works from the attach point and the previous link, while collisions hold back the
 * sideways push through timeCol.
 */
#include "weapons/kit/new_hinge_joint.h"

#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace game {

void newHingeJoint::Awake() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
}

void newHingeJoint::FixedUpdate() {
    if (!posAttach || !rb) {
        missing_.Missing(*this, "no attach point or no body of its own");
        return;
    }
    const eng::Vec2 attach = posAttach->position();
    const eng::Vec2 at = rb->position();
    const float angle = kit::AngleOf(at - attach);

    dirPrev = {};
    if (prevRb) {
        dirPrev = (-prevRb->transform().right()).Rotated(90);
        if (b) b->SetPosition(eng::Vec3(prevRb->position() + dirPrev));
    }

    const float d2 = (attach - at).SqrLength();
    // Both sides are squared lengths. Between minDist - 0.5 and minDist neither branch runs, so
    // the velocity is left as it was.
    if (d2 > minDist) {
        eng::Vec2 v = (attach - at) * (minDist * speedRat * eng::Time::fixedDeltaTime());
        if (timeCol <= 0) v += dirPrev * force;
        rb->SetVelocity(v);
    } else if (d2 < minDist - kSlack && prevRb) {
        rb->SetVelocity(prevRb->velocity());
    }

    rb->SetRotation(angle + 90);
    if (timeCol > 0) timeCol -= 1;
}

void newHingeJoint::OnCollisionEnter2D(const eng::Collision2D& /*collision*/) {
    // Contacts add up: two in the same tick hold the push back for 20 ticks.
    timeCol += kContactTicks;
}

void newHingeJoint::RemapReferences(const eng::CloneMap& m) {
    m.All(posAttach, prevRb, rb, b);
}

}  // namespace game

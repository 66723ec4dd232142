/*
 * Counts physics steps down from kStartTime and, while the count is at least 1, raises the object
 * by kClimb on each step that finds its trigger in ground. A step that finds no ground does not
 * end the test, so ground arriving later lifts it again.
 */
#include "arena/survival/propulseur_position.h"

#include "platform/physics/physics.h"

namespace game {

void PropulseurPosition::Start() {
    time = kStartTime;
    if (!trigger)
        for (auto* box : gameObject()->GetComponentsInChildren<eng::BoxCollider2D>(true))
            if (box->isTrigger()) {
                trigger = box;
                break;
            }
}

bool PropulseurPosition::InGround() const {
    if (!trigger) return false;
    // Static pieces make no contacts with each other: the overlap is asked of the physics.
    const eng::Collider2D::Bounds b = trigger->bounds();
    for (eng::Collider2D* c : eng::Physics2D::OverlapBoxAll(b.center(), b.size(), 0)) {
        eng::GameObject* o = c->gameObject();
        // The launcher's own pad is tagged "rebond"; without this skip it could count as ground
        // and keep the launcher climbing.
        if (o->transform().IsChildOf(&transform())) continue;
        if (o->CompareTag("sol") || o->CompareTag("rebond")) return true;
    }
    return false;
}

void PropulseurPosition::FixedUpdate() {
    if (time > kLowest) time -= 1;
    if (time < 1) return;
    if (!InGround()) return;
    const eng::Vec3 p = transform().position();
    transform().SetPosition({p.x, p.y + kClimb, p.z});
}

}  // namespace game

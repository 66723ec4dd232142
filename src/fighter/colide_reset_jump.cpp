/*
 * Filters what enters the trigger, disarms on the first match and remembers that object; Bigger
 * then hides the pick-up and scales every rigid body found from the object's parent, so the whole
 * figure grows and not just the part that touched.
 */
#include "fighter/colide_reset_jump.h"

#include "platform/physics/physics.h"

namespace game {

namespace {
// The layers whose objects pick it up.
constexpr int kPickLayerA = 9;
constexpr int kPickLayerB = 11;
constexpr float kGrowth = 1.3f;
}  // namespace

void ColideResetJump::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* obj = other.gameObject();
    if (!obj || !mutation) return;
    if (obj->layer() != kPickLayerA && obj->layer() != kPickLayerB) return;
    mutation = false;
    Stickman = obj;
    Bigger();
}

void ColideResetJump::Bigger() {
    // Hidden before the checks below, so the pick-up is used up even when the object has no parent
    // to scale.
    gameObject()->SetActive(false);
    if (!Stickman) return;
    eng::Transform* parent = Stickman->transform().parent();
    if (!parent) return;
    for (auto* body : parent->gameObject()->GetComponentsInChildren<eng::Rigidbody2D>(true)) {
        eng::Transform& t = body->transform();
        eng::Vec3 s = t.localScale();
        t.SetLocalScale({s.x * kGrowth, s.y * kGrowth, s.z});
    }
}

}  // namespace game

#include "arena/objects/small.h"

#include <cmath>

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {
float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}
}  // namespace

void small::OnCollisionEnter2D(const eng::Collision2D&) {
    // Contacts reach a switched-off component too: only a block in play starts shrinking, and
    // only once.
    if (touch || !sm || !sm->enabled()) return;
    const eng::Vec3 s = transform().localScale();
    touch = true;
    rap = std::fabs(s.x / s.y);
    xpos = Sign(s.x) / kShrinkTicksPerUnit;
    // A block of no width has no proportions to keep; it leaves play at the next tick.
    ypos = rap > 0 ? Sign(s.y) / rap / kShrinkTicksPerUnit : 0;
}

void small::FixedUpdate() {
    if (!touch) return;
    eng::Transform& t = transform();
    const eng::Vec3 s = t.localScale();
    const eng::Vec3 next{s.x - xpos, s.y - ypos, 0};
    if (std::fabs(next.x) < kMinWidth) {
        // Out of play before the new size is taken: the collider is never rebuilt at a size
        // that may be nothing at all.
        if (sm) sm->SetEnabled(false);
        if (bx) bx->SetEnabled(false);
        if (sp) sp->SetEnabled(false);
        touch = false;
    }
    t.SetLocalScale(next);
}

}  // namespace game

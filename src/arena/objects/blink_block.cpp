#include "arena/objects/blink_block.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void blinkBlock::FixedUpdate() {
    if (++count < kPhaseTicks) return;
    count = 0;
    // The picture and the collider swap each on its own state: a template that starts ghostly,
    // or whose parts disagree, keeps blinking from where it was.
    if (sp) sp->color.a = sp->color.a < kGhostBelow ? 1.0f : kGhostAlpha;
    if (bc) bc->SetEnabled(!bc->enabled());
}

}  // namespace game

/*
 * Releases the frozen body on a hard hit: 29 units/s squares to 841 and holds, 30 to 900 and frees
 * it.
 */
#include "arena/objects/break_block.h"

#include "platform/physics/physics.h"

namespace game {

void breakBlock::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (collision.relativeVelocity.SqrLength() <= kBreakSpeedSquared || !rb) return;
    rb->SetConstraints(eng::FreezeNone);
    rb->WakeUp();
}

}  // namespace game

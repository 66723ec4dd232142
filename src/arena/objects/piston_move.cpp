#include "arena/objects/piston_move.h"

#include "arena/objects/phase_cycle.h"
#include "platform/physics/physics.h"

namespace game {

void PistonMove::Reset() {
    ResetPhaseCycle(*this);
}

void PistonMove::Push(float speed) {
    if (rb) rb->SetVelocity(rb->transform().right() * speed);
}

void PistonMove::FixedUpdate() {
    // The velocity is left as the last phase set it during the pause: a kinematic part must be
    // stopped by that phase's own speed, not by the pause.
    StepPhaseCycle(*this, [this](float speed) { Push(speed); });
}

void PistonInit::OnEnable() {
    if (PistonMovible) PistonMovible->transform().SetLocalPosition(kRestPosition);
}

}  // namespace game

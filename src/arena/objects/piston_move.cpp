#include "arena/objects/piston_move.h"

#include "platform/physics/physics.h"

namespace game {

void PistonMove::Reset() {
    if (preset) return;
    state = 3;
    timePauseActual = timePauseMax;
    time1Actual = time1Max;
    time2Actual = time2Max;
}

void PistonMove::Push(float speed) {
    if (rb) rb->SetVelocity(rb->transform().right() * speed);
}

void PistonMove::FixedUpdate() {
    switch (state) {
        case 1:
            --time1Actual;
            Push(Moove1);
            if (time1Actual <= 0) {
                state = 2;
                time2Actual = time2Max;
            }
            break;
        case 2:
            --time2Actual;
            Push(Moove2);
            if (time2Actual <= 0) {
                state = 3;
                timePauseActual = timePauseMax;
            }
            break;
        case 3:
            // The velocity is left as the last phase set it: a kinematic part must be stopped
            // by that phase's own speed, not by the pause.
            if (timePauseActual-- <= 1) {
                state = 1;
                time1Actual = time1Max;
            }
            break;
        default:
            break;
    }
}

void PistonInit::OnEnable() {
    if (PistonMovible) PistonMovible->transform().SetLocalPosition(kRestPosition);
}

}  // namespace game

#include "arena/objects/rotating_pieces.h"

#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace game {

float DrawTurnSide(float turnSpeed, int& sens) {
    sens = eng::Random::Range(-5, 5);
    return sens > 0 ? -turnSpeed : turnSpeed;
}

void TurnPiece(eng::GameObject& piece, float degrees) {
    if (auto* rb = piece.GetComponent<eng::Rigidbody2D>(); rb && rb->enabled()) {
        // A move of the body, so that the solver turns it with an angular velocity and drags
        // along what touches it; a later move requested this step wins, as moves do.
        rb->MoveRotation(rb->rotation() + degrees);
        return;
    }
    eng::Transform& t = piece.transform();
    t.SetLocalRotation(t.localRotation() + degrees);
}

void rotationCycle::Start() {
    turnSpeed = DrawTurnSide(turnSpeed, sens);
    time = kStartTime;
}

void rotationCycle::FixedUpdate() {
    ++time;
    if (time <= kSwing) {
        TurnPiece(*gameObject(), turnSpeed);
    } else {
        time = 0;
        turnSpeed = -turnSpeed;
    }
}

void roundGo::Start() {
    turnSpeed = DrawTurnSide(turnSpeed, sens);
}

void roundGo::FixedUpdate() {
    ++time;
    if (time > kWaitTicks) TurnPiece(*gameObject(), turnSpeed);
}

}  // namespace game

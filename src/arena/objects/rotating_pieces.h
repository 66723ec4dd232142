// Rotating map pieces, turned a fixed number of degrees every physics tick about their own z
// axis, in a direction drawn when the match starts: rotationCycle swings back and forth (a first
// swing of kFirstSwing ticks, then kSwing ticks each way), roundGo waits kWaitTicks and then turns
// for good. A piece with a body turns through it, so what stands on it is carried along.
#pragma once

#include "platform/core/object.h"

namespace game {

// Draws the side: a random integer in [-5, 4]; a positive draw turns the other way.
float DrawTurnSide(float turnSpeed, int& sens);
// Turns the piece by degrees: through its body when it has one, else its transform.
void TurnPiece(eng::GameObject& piece, float degrees);

class rotationCycle : public eng::Behaviour<rotationCycle> {
  public:
    static constexpr int kSwing = 150;
    static constexpr int kStartTime = 75;

    float turnSpeed = 0;  // degrees per tick
    int time = 0;
    int sens = 0;  // the random side

  protected:
    void Start() override;
    void FixedUpdate() override;
};

class roundGo : public eng::Behaviour<roundGo> {
  public:
    static constexpr int kWaitTicks = 150;

    float turnSpeed = 0;  // degrees per tick
    int time = 0;
    int sens = 0;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

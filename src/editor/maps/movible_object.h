// The mover of the moving-platform tiles: a pause, a phase at one velocity, a phase at another,
// then the pause again, each counted in physics steps. It moves the transform; the platform's
// body follows its object.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace game {

class MovibleObject : public eng::Behaviour<MovibleObject> {
  public:
    eng::Vec2 Moove1;  // velocity of phase 1, units per second, along the object's own axes
    int time1Max = 0;
    int time1Actual = 0;
    eng::Vec2 Moove2;  // velocity of phase 2
    int time2Max = 0;
    int time2Actual = 0;
    int timePauseMax = 0;
    int timePauseActual = 0;
    int state = 0;  // 1 phase 1, 2 phase 2, 3 pause; anything else stops the mover
    // Keeps the state and counters set from outside at start and at enabling.
    bool preset = false;

  protected:
    void Start() override { Reset(); }
    void OnEnable() override { Reset(); }
    void FixedUpdate() override;

  private:
    void Reset();
    void Move(eng::Vec2 velocity);
};

}  // namespace game

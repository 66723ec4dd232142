// The piston: its moving part goes out at one speed, comes back at another and rests, each phase
// counted in physics ticks, then again. PistonInit, on the piston's root, puts the moving part
// back at its rest place whenever the piston is switched on.
#pragma once

#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class PistonMove : public eng::Behaviour<PistonMove> {
  public:
    eng::Ref<eng::Rigidbody2D> rb;
    float Moove1 = 0;  // speed out, along the body's right axis
    int time1Max = 0;
    int time1Actual = 0;
    float Moove2 = 0;  // speed back
    int time2Max = 0;
    int time2Actual = 0;
    int timePauseMax = 0;
    int timePauseActual = 0;
    int state = 0;  // 1 out, 2 back, 3 pause
    // Keeps the state and counters the template set.
    bool preset = false;

  protected:
    void Start() override { Reset(); }
    void OnEnable() override { Reset(); }
    void FixedUpdate() override;

  private:
    void Reset();
    void Push(float speed);
};

class PistonInit : public eng::Behaviour<PistonInit> {
  public:
    static constexpr eng::Vec3 kRestPosition{0.04f, 0, 0};

    eng::Ref<eng::GameObject> PistonMovible;  // the moving part

  protected:
    void OnEnable() override;
};

}  // namespace game

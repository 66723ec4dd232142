// Balance: turns its body back toward upright every physics step, in proportion to its tilt.
// A balance stun (set by weapon hits) suspends it until the stun has decayed below 1.
#pragma once

#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class Equilibre : public eng::Behaviour<Equilibre> {
  public:
    // Its own body, taken at start.
    eng::Rigidbody2D* rb2D = nullptr;
    // Turning speed in degrees per second, recomputed from the tilt every tick.
    float revSpeed = 50;
    float stun = 0;

    // The turning speed that rights a body tilted by this many degrees.
    static float RightingSpeed(float tiltDegrees);

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

// A launcher dropped into the course: during its first 200 physics steps it climbs 0.5 per step
// while its trigger still overlaps ground ("sol" or "rebond"), so it rises out of the piece it
// was placed in and stands on top.
#pragma once

#include "platform/core/object.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

class PropulseurPosition : public eng::Behaviour<PropulseurPosition> {
  public:
    static constexpr int kStartTime = 200;
    static constexpr int kLowest = -4;
    static constexpr float kClimb = 0.5f;

    int time = 0;
    // The trigger whose overlap is tested (the first trigger below the object when unset).
    eng::BoxCollider2D* trigger = nullptr;

    // Whether the trigger overlaps ground now.
    bool InGround() const;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

// The crumbling block: the first touch starts it crumbling, shrinking evenly from its full size
// (a uniform scale of kStartSize) by kShrinkPerTick each tick, and once almost gone it leaves
// play for the rest of the match (272 ticks after the touch). Its collider is built at scale 1,
// so the block is authored with the scale kStartSize.
#pragma once

#include "platform/core/object.h"

namespace game {

class chutebloc : public eng::Behaviour<chutebloc> {
  public:
    static constexpr float kStartSize = 5.48f;
    static constexpr float kShrinkPerTick = 0.02f;
    // Below this size the block deactivates: it never reaches a collider of no size.
    static constexpr float kGoneBelow = 0.05f;

    float time = 0;      // current size, 0 until touched
    bool color = false;  // not read

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void FixedUpdate() override;
};

}  // namespace game

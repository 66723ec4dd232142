// The breakable block: held in place (its body frozen on every axis) until something hits it
// hard enough, then it falls and tumbles like any loose body.
#pragma once

#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class breakBlock : public eng::Behaviour<breakBlock> {
  public:
    // Squared relative speed a hit must exceed to free the block (about 29.2 units/s).
    static constexpr float kBreakSpeedSquared = 850;

    eng::Ref<eng::Rigidbody2D> rb;  // the block's body

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace game

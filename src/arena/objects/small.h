// The shrinking block: the first touch starts it shrinking, 1/25 of a unit of width per tick
// with its proportions kept, and once narrower than one unit it leaves play (component,
// collider and picture off) for the rest of the match.
//
// The map editor's shrinking tile switches it on for a test run; on the return to editing the
// tile puts its size, collider and picture back.
#pragma once

#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace eng

namespace game {

class small : public eng::Behaviour<small> {
  public:
    // Width lost per tick is 1 / kShrinkTicksPerUnit; the block goes below kMinWidth.
    static constexpr float kShrinkTicksPerUnit = 25;
    static constexpr float kMinWidth = 1;

    eng::Ref<small> sm;  // the component that must be on for a touch to count: the tile's own
    eng::Ref<eng::BoxCollider2D> bx;
    eng::Ref<eng::SpriteRenderer> sp;
    int size = 0;        // not read
    bool touch = false;  // shrinking
    float rap = 0;       // width to height, taken at the touch
    float xpos = 0;      // shrink per tick in x and y, signed like the scale
    float ypos = 0;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void FixedUpdate() override;
};

}  // namespace game

// The blinking block: solid and opaque for a while, then ghost-like and passable for as long,
// and again. Counted in physics ticks, so a match replays the same way at any frame rate.
//
// The map editor's blinking tile switches it on for a test run and off (count back to 0) when
// editing resumes; its template leaves it off.
#pragma once

#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace eng

namespace game {

class blinkBlock : public eng::Behaviour<blinkBlock> {
  public:
    // Ticks of one phase: the picture and the collider swap every this many ticks.
    static constexpr int kPhaseTicks = 150;
    // Below this alpha the picture counts as ghost-like and the next swap makes it opaque.
    static constexpr float kGhostBelow = 0.7f;
    static constexpr float kGhostAlpha = 0.5f;

    eng::Ref<eng::SpriteRenderer> sp;
    eng::Ref<eng::BoxCollider2D> bc;
    int count = 0;  // ticks since the last swap

  protected:
    void FixedUpdate() override;
};

}  // namespace game

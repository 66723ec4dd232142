// The repelling block: whatever touches it makes it flash green, fading back over a few ticks;
// loose map pieces ("sol", "rebond") that land on it are thrown back the way they came.
#pragma once

#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class blockrepul : public eng::Behaviour<blockrepul> {
  public:
    static constexpr float kImpulse = 500;
    static constexpr float kSpeed = 10;
    static constexpr float kFadePerTick = 0.05f;
    static constexpr float kFadeBelow = 0.1f;

    eng::Ref<eng::SpriteRenderer> Bloc;
    float colorIntensity = 0;
    // Bloc is set by the template; otherwise the block's own sprite.
    bool otherSprite = false;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

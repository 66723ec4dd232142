// The older lance: its shaft slides through the hand on its joint's anchor. A flick lunges the
// lance along the flick for five ticks, then, with the lance and arm held straight, strokes the
// shaft out and back until the cooldown reaches 130, a sound at each new outward stroke. The
// short thrust strokes 0.08 a tick up to 0.65; a power left waiting 150 ticks at ready becomes
// the long thrust (0.16 a tick up to 2.0, the body braked as it starts and a last push after),
// until the next ready moment makes it short again.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class HingeJoint2D;
}

namespace game::legacy {

class Lance : public eng::Behaviour<Lance, LegacyScript> {
  public:
    static constexpr int kCooldown = 200;
    static constexpr int kAimFrom = 149;
    static constexpr int kLungeUntil = 196, kHoldAt = 195, kStrokesUntil = 131, kResetAt = 130;
    static constexpr int kBrakeUntil = 194, kLastPushFrom = 129, kLastPushUntil = 111;
    static constexpr int kLongAfter = -150;
    static constexpr float kShortStep = 0.08f, kLongStep = 0.16f;
    static constexpr float kShortReach = 0.65f, kLongReach = 2.0f, kBack = -0.1f;
    static constexpr float kReturnSlowdown = 1.5f;
    static constexpr float kLungeForce = 20, kStrokeForce = 5, kLastPushForce = 5;

    float speed = 0;
    eng::HingeJoint2D* JointManche = nullptr;
    eng::Vec2 YoyoMoove{};
    eng::Vec2 YoyoPower{};
    float NewAnchorSpeed = kShortStep;
    float NewAnchorSpeedReturn = kShortStep;
    bool AvantArriere = false;
    bool avant = false;
    eng::Rigidbody2D* corps1 = nullptr;
    eng::Rigidbody2D* corps2 = nullptr;
    // The short thrust (true) or the long one.
    bool AbilityMelee = true;
    eng::Rigidbody2D* bras = nullptr;
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    bool IsBlue = false;
    eng::SpriteRenderer* ImageIsReady = nullptr;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Stroke();
    void StopBody();
    void AnchorY(float y);
};

}  // namespace game::legacy

// The older knife: a knock-back bubble around the blade, and a power of two dashes of the whole
// body along the flick. The first (35 units/s) comes back after 20 ticks; the second, on the next
// flick however late, is stronger (60) and is followed by the long cooldown (200). The fighter's
// body is pushed along its own velocity every tick, which keeps a dash going.
#pragma once

#include <vector>

#include "legacy/script_common.h"

namespace eng {
class PointEffector2D;
class CircleCollider2D;
}  // namespace eng

namespace game::legacy {

class Knife : public eng::Behaviour<Knife, LegacyScript> {
  public:
    static constexpr int kDashCooldown = 20, kLongCooldown = 200, kAimFrom = 149;
    static constexpr int kDashAt = 19, kFirstBrakeAt = 10, kEndAt = 5, kPushAbove = 9;
    static constexpr float kFirstDash = 35, kSecondDash = 60, kPushFactor = 5;
    static constexpr float kKnockBack = 1006, kKnockRadius = 1.2f;
    static constexpr eng::Color kReadyBlue{0, 0.7f, 1, 1}, kReadyOther{1, 0.7f, 0, 1};

    eng::Rigidbody2D* rb = nullptr;
    eng::Vec2 YoyoMoove{};
    eng::Vec2 YoyoPower{};
    int Cooldown = 0;
    // Dashes done in the current pair (0 or 1).
    int numberOfUlt = 0;
    bool IsBlue = false;
    eng::SpriteRenderer* ImageIsReady = nullptr;
    eng::PointEffector2D* KnockBack = nullptr;
    eng::CircleCollider2D* KnockBackTaille = nullptr;
    float maniment = 0;
    eng::Rigidbody2D* corps = nullptr;
    eng::GameObject* PlayerParent = nullptr;
    std::vector<eng::Rigidbody2D*> rigid;
    bool Dash = false;
    eng::GameObject* Trace = nullptr;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void SetVelocities(float factor, bool fromDash);
};

}  // namespace game::legacy

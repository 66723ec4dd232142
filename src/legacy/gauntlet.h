// The older boxing gloves: the other glove's hand follows the stick while the fighter has been on
// the ground lately. A flick flies both gloves forward on their flames for 29 ticks, pauses one,
// then fires two punch jets from where they are, the gloves themselves invisible and intangible
// until cooldown 80. The power can be armed again once its cooldown is down to 1 (238 ticks after
// the flick); the release itself has no cooldown test.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class HingeJoint2D;
class PointEffector2D;
class CircleCollider2D;
}  // namespace eng

namespace game::legacy {

class Gauntlet : public eng::Behaviour<Gauntlet, LegacyScript> {
  public:
    static constexpr int kUltTicks = 150, kCooldown = 239, kReadyAt = 1, kAimFrom = 119;
    static constexpr int kFliesFrom = 121, kJetsAt = 119, kDimAt = 110, kBackAt = 80;
    static constexpr float kOtherHandSlowdown = 1.7f, kThisGloveSlowdown = 1.2f, kJetImpulse = 25;
    static constexpr float kKnockBack = 1060, kKnockRadius = 1.1f;
    static constexpr eng::Color kDim{0.5f, 0.5f, 0.5f, 1};

    eng::Vec2 direction{};
    eng::Vec2 power{};
    eng::Rigidbody2D* rb = nullptr;
    float speed = 0;
    float speedMain = 0;
    eng::HingeJoint2D* BoomGrab = nullptr;
    eng::GameObject* AutreMain = nullptr;
    eng::GameObject* AutreGloves = nullptr;
    int UltTime = 0;
    eng::SpriteRenderer* imageGant = nullptr;
    eng::SpriteRenderer* autreImageGant = nullptr;
    int Cooldown = 0;
    PlayerDirection* Directionplayer = nullptr;
    eng::GameObject* Propulse1 = nullptr;
    eng::GameObject* Propulse2 = nullptr;
    eng::GameObject* PunchJet1 = nullptr;
    eng::GameObject* PunchJet2 = nullptr;
    eng::PointEffector2D* KnockBack = nullptr;
    eng::CircleCollider2D* KnockBackTaille = nullptr;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Indicators(eng::Color c);
    void ShowGloves(bool on);
    void Fly(int u);
};

}  // namespace game::legacy

// The older boomerang: thrown spinning along the flick, pulled back to the arm ever harder, and
// caught within five units of it no sooner than 21 ticks after the throw. The pull acts even in
// the hand, against the grip. A hit on a fighter or a weapon makes it intangible for 18 ticks
// and sends it back with a return impulse, and it can be caught three ticks after it is solid
// again. No cooldown: the power is the throw, armed and released only with the boomerang in hand.
#pragma once

#include "legacy/script_common.h"

namespace game {
class CollisionWeapon;
}

namespace game::legacy {

class Boomerang : public eng::Behaviour<Boomerang, LegacyScript> {
  public:
    static constexpr float kThrowFactor = 1.3f, kSpinFactor = 5;
    static constexpr float kThrownKnock = 13, kThrownDamage = 0.13f;
    static constexpr float kHeldKnock = 11.5f, kHeldDamage = 0.07f;
    static constexpr int kCatchFrom = 21, kPullGrowsFrom = 36, kExtraPullFrom = 41;
    static constexpr float kCatchSqr = 25, kExtraPullSqr = 100, kPullGrowth = 0.055f;
    static constexpr float kSpeedCapSqr = 2500, kSpeedCut = 1.5f;
    static constexpr int kIntangibleTicks = 20, kSolidAt = 2, kHitRetake = 18;
    static constexpr int kRecoverAfterBody = 80, kRecoverAfterWeapon = 40, kRecoverEvery = 40;

    eng::Transform* bras = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 power{};
    eng::Rigidbody2D* rb = nullptr;
    float speed = 0;
    float retrunspeed = 0;
    float Distance = 0;
    eng::HingeJoint2D* BoomGrab = nullptr;
    CollisionWeapon* BoomStat = nullptr;
    int timeToRetakeBoomerang = 0;
    float Veloce = 0;
    eng::GameObject* AutreBoomerang = nullptr;
    int TimeRepear = 0;
    int InitialLayer = 0;
    eng::GameObject* explosion = nullptr;
    int timeRecoverBoomerang = 0;
    float SpeedReturnFactor = 1;

    bool InHand() const;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    eng::Vec2 ToArm() const;
    void Teleportable(bool on);
    // A hit: intangible for a while, a burst where it touched, a push home.
    void Struck(const eng::Collision2D& collision, int recoverIn, float pushFactor);
};

}  // namespace game::legacy

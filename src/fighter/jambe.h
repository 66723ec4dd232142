// A leg. Every physics step it swings its body one way or the other; the two legs of a fighter
// keep opposite swings, trade them at the end of each stride while the fighter moves sideways,
// and bend the ankle's limits toward the way the fighter goes so the feet push off the ground.
#pragma once

#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
class HingeJoint2D;
}  // namespace eng

namespace game {

class PlayerDirection;

class Jambe : public eng::Behaviour<Jambe> {
  public:
    // The other leg's object; its Jambe is taken at start.
    eng::GameObject* jambe2 = nullptr;
    Jambe* autrejambe = nullptr;
    // The leg body swung.
    eng::Rigidbody2D* rb = nullptr;
    // Own hip angle at the start of the tick (counted as the leg rules count it, see jambe.cpp).
    float anglejambe = 0;
    // Swing sign, -1 or +1.
    float direction = 1;
    // Step state, 1 or 2.
    int state = 1;
    int time = 0;
    PlayerDirection* BrasMove = nullptr;
    // Swing speed, degrees per second.
    float revSpeed = 0;
    // The object carrying the ankle hinge.
    eng::GameObject* pied = nullptr;
    // An extra drive written by some weapons; zero otherwise.
    eng::Vec2 WeaponMoove{};

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void SetFootLimits(float lower, float upper);
    float HipAngle() const;
    eng::HingeJoint2D* hip_ = nullptr;
    eng::HingeJoint2D* ankle_ = nullptr;
};

}  // namespace game

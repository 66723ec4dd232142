// A chain link that follows an attach point: when it is farther than the rest distance
// (squared, `minDist`) it is pulled towards the point, with a sideways push along the previous
// link unless it touched something in the last 10 ticks; close in, it moves with the previous
// link. It always points away from the attach point.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class Rigidbody2D;
}  // namespace eng

namespace game {

class newHingeJoint : public eng::Behaviour<newHingeJoint> {
  public:
    static constexpr int kContactTicks = 10;
    // How much closer than the rest distance (squared) the link must come to ride with the
    // previous one.
    static constexpr float kSlack = 0.5f;

    eng::Transform* posAttach = nullptr;
    eng::Rigidbody2D* prevRb = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    // Squared rest distance.
    float minDist = 0;
    float speedRat = 0;
    // A marker put where the previous link's side points.
    eng::Transform* b = nullptr;
    float force = 0;
    eng::Vec2 dirPrev{};
    // Ticks without the sideways push.
    int timeCol = 0;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    kit::MissingReport missing_;
};

}  // namespace game

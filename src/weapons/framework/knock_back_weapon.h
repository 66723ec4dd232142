// Two small companions of contact damage.
//
// KnockBackWeapon, a knockback burst: where the part strikes a fighter, an explosion object with
// a point effector goes off and throws the fighter back; where it strikes another weapon, the
// burst is only seen, and the part and its owner's body recoil away from the other weapon.
//
// AdaptCollision, the bullets-collide-with-walls rule for a projectile: with the rule on, the
// projectile flies on its team's launched-object layer instead of its weapon layer, so that it
// meets the map. Decided shortly after creation, once the projectile is on its team's layer.
#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace eng {
class CloneMap;
class Rigidbody2D;
}  // namespace eng

namespace game {

class KnockBackWeapon : public eng::Behaviour<KnockBackWeapon> {
  public:
    // The object carrying the point effector, moved to each strike.
    eng::GameObject* explosion = nullptr;
    float KnockForce = 1000;
    // The recoil's origin.
    eng::Transform* bras = nullptr;
    // The body that takes the owner's recoil.
    eng::Rigidbody2D* corps = nullptr;

    void OnCollisionEnter2D(const eng::Collision2D& coll) override;
    void RemapReferences(const eng::CloneMap& m) override;

  private:
    void GoOff(float force, eng::Vec2 point);
};

class AdaptCollision : public eng::Behaviour<AdaptCollision> {
  public:
    // Applies the rule; called by name 0.02 s after creation.
    void setLay();

    bool CallMethod(std::string_view method) override;

  protected:
    void Awake() override;
};

}  // namespace game

// The katana: a long blade held in both hands, each by a hinge, pushed along the aim and turned
// to face the side the aim points to (an aim within 0.1 of upright leaves it as it was).
//
// KatanaCont, its controller, claims both hands and follows the shared controller life. Its
// ability is the one its template binds (a thrown slash wave); at each use it also shows its
// fire, an effect bound to the wielder's team once at binding that puts itself away.
#pragma once

#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}  // namespace eng

namespace game {

class Effect;

class KatanaCont : public eng::Behaviour<KatanaCont, WeaponController> {
  public:
    // The hinge to the second hand (hj holds the first).
    eng::HingeJoint2D* hj2 = nullptr;
    float maniment = 0;
    eng::Rigidbody2D* rbKatana = nullptr;
    // Shown at each use.
    Effect* fire = nullptr;

    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    void OnBound(PlayerDirection& owner) override;
    float UsedTint() const override { return 1; }
    void AimForce() override;
};

}  // namespace game

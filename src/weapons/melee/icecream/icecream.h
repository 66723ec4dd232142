// The ice cream: a cone held on the hand by a hinge and pushed along the aim, the plainest of
// controllers. Its ability is the one its template binds: a scoop thrown along the ability aim.
#pragma once

#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}  // namespace eng

namespace game {

class IceCreamCont : public eng::Behaviour<IceCreamCont, WeaponController> {
  public:
    float maniment = 0;
    eng::Rigidbody2D* rbIceCream = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    float UsedTint() const override { return 1; }
    void AimForce() override;
};

}  // namespace game

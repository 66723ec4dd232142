// The scythe: a long handle with a curved blade at its top, held on the hand by a hinge. The aim
// pushes nothing: between uses it moves only with the hand. It mirrors itself to the side the aim
// points to: the grip's hinge, the blade and the handle take the x recorded at binding on that
// side (the handle sprite's x for both sprites), the blade turned over towards that side; an aim
// with x exactly 0 leaves it as it was.
//
// ScytheCont, its controller, follows the shared controller life otherwise. Its ability is the
// one its template binds (a thrown crescent).
#pragma once

#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}  // namespace eng

namespace game {

class ScytheCont : public eng::Behaviour<ScytheCont, WeaponController> {
  public:
    // The handle's sprite (sp is the blade's).
    eng::SpriteRenderer* spManche = nullptr;
    // Recorded at binding: the hinge anchor's x and the handle sprite's local x.
    float posXHj = 0;
    float posSp = 0;
    float posspIndic = 0;

    // Mirrors to the side of an aim's x: 1 right, -1 left, 0 unchanged.
    void Mirror(float aimX);
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void OnBound(PlayerDirection& owner) override;
};

}  // namespace game

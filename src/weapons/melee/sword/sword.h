// The sword: a blade held in one hand, with one ability, a dash along the ability aim.
//
// SwordCont, its controller, follows the shared controller life exactly and adds only its
// cooldown gauge, a bar on the blade that empties at firing and fills back as the cooldown runs.
//
// SwordDash, its ability: the blade is carried along the ability aim at a constant speed for the
// ability's duration, pulling the hand through its hinge, with a trail behind it. The blade's
// contact damage does the hurting; its knockback grows with the blade's speed.
#pragma once

#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class Transform;
class SpriteRenderer;
}  // namespace eng

namespace game {

// Draws the gauge for a fill fraction f (clamped to 0..1): its height grows with f while its
// centre moves down the blade.
void DrawSwordGauge(eng::Transform& gauge, float f);

class SwordCont : public eng::Behaviour<SwordCont, WeaponController> {
  protected:
    // The gauge follows the cooldown while it runs and takes the ready colour when it ends.
    void UpdateIndicator() override;
};

class SwordDash : public eng::Behaviour<SwordDash, WeaponAbility> {
  public:
    SwordCont* sword = nullptr;
    eng::Rigidbody2D* rbSword = nullptr;
    // The cooldown gauge, which shows the remaining share of the dash while it runs.
    eng::SpriteRenderer* sp = nullptr;
    eng::ClipPtr dashSound;
    // The trail, created on the first dash and shown only while one runs.
    eng::Ref<eng::GameObject> Flow;
    // World units per second.
    float speedDash = 0;

    static constexpr eng::Vec3 kTrailOffset{0, 1.18f, 0};
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return dashSound; }
    eng::Rigidbody2D* EffectBody() const override { return rbSword; }
    eng::Vec3 EffectOffset() const override { return kTrailOffset; }
    void OnEffectCreated(eng::GameObject& effectObject) override { Flow = &effectObject; }
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;
};

}  // namespace game

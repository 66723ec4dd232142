// The dagger: a short blade held in one hand that makes its wielder quick, with one ability, a
// dash in two stages.
//
// DaggerCont, its controller, follows the shared controller life and adds three things each
// tick: the wielder's lower torso is pushed along its own velocity (below a speed limit), the
// blade is pushed along the aim (no step factor), and the blade's picture faces the side the aim
// points to. Its indicator (the blade) shows, when the cooldown ends, the colour of the stage
// that comes next.
//
// DaggerDash, its ability: 19 ticks before the end of its run every body of the wielder
// (weapons included) is thrown along the ability aim, at speed 35 on the first stage and 60 on
// the second; the throw is halved 10 and 5 ticks before the end, when the stage moves on. The
// second stage leaves a cooldown of 200 ticks and the stages start again. A trail follows the
// blade from each dash.
#pragma once

#include <vector>

#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class SpriteRenderer;
}  // namespace eng

namespace game {

class DaggerCont : public eng::Behaviour<DaggerCont, WeaponController> {
  public:
    // The stage cycle: 0 the first (slower) dash comes next, 1 the second.
    static constexpr int kStages = 2;
    // The cooldown the second stage leaves, whatever the data's.
    static constexpr int kLongCooldown = 200;
    // The contact part's impact burst: push and reach.
    static constexpr float kImpactForce = 1006;
    static constexpr float kImpactRadius = 1.2f;
    // The push along the wielder's own velocity feeds the velocity it follows: with nothing to
    // slow the fighter (no gravity, no ground) it would grow without end. It is given only below
    // this speed (units per second), the first stage's dash speed.
    static constexpr float kCarrySpeedLimit = 35;

    eng::Rigidbody2D* rbDagger = nullptr;
    // Aim force factor (a force per unit of aim, applied as it stands each tick).
    float maniment = 0;
    // Every body of the wielder, gathered when the dagger is bound.
    std::vector<eng::Ref<eng::Rigidbody2D>> rigid;
    // The stage that comes next.
    int numberOfUlt = 0;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    void AimForce() override;
};

class DaggerDash : public eng::Behaviour<DaggerDash, WeaponAbility> {
  public:
    // Ticks before the end at which the run throws, halves, and halves again and moves on.
    static constexpr int kThrowTick = 19;
    static constexpr int kFirstBrakeTick = 10;
    static constexpr int kSecondBrakeTick = 5;
    // Throw speeds of the two stages.
    static constexpr float kStageSpeed[DaggerCont::kStages] = {35, 60};

    DaggerCont* dagger = nullptr;
    // Painted white once the second stage has run.
    eng::SpriteRenderer* sp = nullptr;
    eng::ClipPtr dash;
    // The trail, made on the first dash and switched on at every dash (it puts itself away).
    eng::Ref<eng::GameObject> Flow;
    // The push on the blade along the ability aim while the throw lasts.
    float maniment = 0;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return dash; }
    eng::Rigidbody2D* EffectBody() const override;
    void OnEffectCreated(eng::GameObject& effectObject) override { Flow = &effectObject; }
    void OnActivated() override;
    void Act() override;

  private:
    void SetEveryVelocity(eng::Vec2 v) const;
    void HalveEveryVelocity() const;
};

}  // namespace game

// The axe: a one-handed axe held on the hand by a hinge and pushed along the aim, with one
// ability, a leap and smash.
//
// AxeCont, its controller, follows the shared controller life exactly; it shows the ready colour
// from the start and pushes the axe along the aim every tick.
//
// AxeExplosion, its ability: the fighter is thrown upward for 19 ticks (steered sideways by the
// aim stick as it is now), one tick passes, then the fighter and the axe head are driven down for
// 39 ticks. While the run lasts the fighter cannot turn and the axe is on its team's ability
// layer. The explosion waits hidden at the head; AxeCol, the head's trigger, sets it off once per
// run, on the first touch of the ground, a bouncy surface or a fighter after 35 ticks of the run.
// Walls and weapons never set it off.
#pragma once

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class Collider2D;
}  // namespace eng

namespace game {

class AxeCont : public eng::Behaviour<AxeCont, WeaponController> {
  public:
    // The aim force factor.
    float maniment = 0;
    // The axe's body: the aim pushes it, the explosion hangs under it.
    eng::Rigidbody2D* rbAxe = nullptr;
    // The head: the solid blade and the trigger that sets off the explosion; it goes on the
    // axe's layer when bound.
    eng::GameObject* head = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void OnBound(PlayerDirection& owner) override;
    float UsedTint() const override { return 0.5f; }
    void AimForce() override;
};

class AxeExplosion : public eng::Behaviour<AxeExplosion, WeaponAbility> {
  public:
    // The run's ticks: the leap, then the smash, and the tick after which the head may explode.
    static constexpr int kLeapEnd = 20;
    static constexpr int kSmashEnd = 60;
    static constexpr int kArmedAfter = 35;
    // The explosion's place under the axe body until it goes off.
    static constexpr eng::Vec3 kExplosionOffset{0, 0.305f, 0};

    AxeCont* Axe = nullptr;
    // Played when the explosion goes off.
    eng::ClipPtr explosion;
    // Made on the first run, hidden at each activation, shown by an impact.
    eng::Ref<eng::GameObject> ExplosionAxe;
    // The explosion has gone off in this run.
    bool Impact = false;

    // The explosion goes off at `at` when the run allows it (see AxeCol).
    void SetOff(const eng::Transform& at);
    // More than 35 ticks of the run have passed.
    bool Armed() const;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::Rigidbody2D* EffectBody() const override;
    eng::Vec3 EffectOffset() const override { return kExplosionOffset; }
    void OnEffectCreated(eng::GameObject& effectObject) override { ExplosionAxe = &effectObject; }
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;
};

// The axe head's trigger: sets off the explosion on the ground, a bouncy surface or a fighter.
class AxeCol : public eng::Behaviour<AxeCol> {
  public:
    AxeExplosion* axeAbility = nullptr;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

}  // namespace game

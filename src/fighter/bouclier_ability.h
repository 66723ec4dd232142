// The energy shield: a round body raised at the fighter's torso that grows from its base size
// toward its largest size and blocks enemies. Once it has grown past five sixths of that size,
// every weapon hit stops its growth and takes 1 off its scale. Restarting the shield object
// (deactivate, activate) raises it afresh; ShieldLifetime puts it down again.
#pragma once

#include "fighter/securl.h"
#include "platform/core/object.h"

namespace game {

class BouclierAbility : public eng::Behaviour<BouclierAbility> {
  public:
    // Largest uniform scale (changed by PlayerAbility as shields follow each other).
    float sizeMax = 6;
    float size = 0;
    // Scale gained per tick.
    float growFactor = 0.25f;
    // The scale the shield was built with.
    float baseSize = 1;
    bool attackedShield = false;
    bool reachMaxSize = false;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void ApplyScale();
};

// The shield's lifetime counter: deactivates its object timeToDesactive ticks after it was
// switched on. The fighter's safety lift leaves the shield where it was raised.
class ShieldLifetime : public eng::Behaviour<ShieldLifetime>, public LiftExemptPart {
  public:
    int time = 0;
    int timeToDesactive = 140;

  protected:
    void OnEnable() override { time = 0; }
    void FixedUpdate() override;
};

}  // namespace game

// Growth of explosions and fields, and the switch that sets off a knockback burst.
//
// explosion: after `timeToReset` - 1 waiting ticks the object takes the uniform scale `taille`,
// which grows by 1 every tick. Neither value is reset when the object is reused, so a reused
// explosion carries on from its last size; the scale never passes kit::kMaxEffectScale.
//
// explosionHitBox: starts at `tailleFixe` whenever it starts or is switched on or off, then grows
// by `Inc` every tick (up to the same bound).
//
// expandT: growth that speeds up: every tick `expand` grows by `grow` / 2 and is added to the
// scale; switched off, the object returns to the scale it started with.
//
// explsionActiveKnockBack: switched on, it activates its knockback object.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class CircleCollider2D;
}  // namespace eng

namespace game {

class explosion : public eng::Behaviour<explosion> {
  public:
    bool STOP = false;
    // Ticks before the growth starts, plus one.
    int timeToReset = 1;
    int timeToActivate = 0;
    // Current uniform scale.
    float taille = 0;

  protected:
    void FixedUpdate() override;
};

class explosionHitBox : public eng::Behaviour<explosionHitBox> {
  public:
    eng::CircleCollider2D* explose = nullptr;
    float tailleFixe = 0;
    float taille = 0;
    // Scale gained per tick.
    float Inc = 0;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override { Reset(); }
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void FixedUpdate() override;

  private:
    void Reset();
};

class explsionActiveKnockBack : public eng::Behaviour<explsionActiveKnockBack> {
  public:
    eng::Ref<eng::GameObject> KnockBack;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;

  private:
    kit::MissingReport missing_;
};

class expandT : public eng::Behaviour<expandT> {
  public:
    eng::Vec3 startTaille{1, 1, 1};
    float grow = 0;
    float expand = 0;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    // The start scale has been read (switching off before the first start keeps the scale).
    bool started_ = false;
};

}  // namespace game

// A timed projectile that ends in a coloured burst. Its first counted contact starts a short
// fuse: it vanishes 4 ticks later (3 after touching a weapon, 1 with `InstantDestroy`) and leaves
// its burst, in `col`, where it was. With `xTimeShot` it vanishes at once, without a burst, on
// the ground, a bouncy surface or a wall. The burst is detached at creation and reused.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class ParticleSystem;
}  // namespace eng

namespace game {

class ball : public eng::Behaviour<ball> {
  public:
    // The fuse after a contact, by what was touched.
    static constexpr int kFuse = 5;
    static constexpr int kFuseOnWeapon = 4;
    static constexpr int kFuseInstant = 2;

    eng::ParticleSystem* shootExplosion = nullptr;
    // The fuse: counts down every tick; the ball goes on the tick it was 2.
    int TimeDestroy = 0;
    // A violet ball leaves no burst.
    bool IsViolet = false;
    bool InstantDestroy = false;
    eng::Color col{1, 0, 0, 1};
    bool xTimeShot = false;
    float sizeChild = 2;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void Burst();
};

}  // namespace game

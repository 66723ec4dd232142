// The flail: a spiked ball tied to the hand by a chain (a distance joint, drawn as a line every
// frame), pushed along the aim. When the ball gets too far from the fighter it drags the
// fighter's body after it; a clash with another weapon slows it sharply for a few ticks.
//
// FlailExplosion, its ability: the ball is driven along the ability aim for 5 ticks; on the fifth
// two explosions go off at it and it is frozen where it is, until the run's 50th tick releases
// it. A run too short to reach that tick releases the ball as it ends, so the ball is never left
// frozen for the rest of the match.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class BoxCollider2D;
class DistanceJoint2D;
class LineRenderer;
}  // namespace eng

namespace game {

class FlailExplosion;

class FlailCont : public eng::Behaviour<FlailCont, WeaponController> {
  public:
    // Beyond this squared distance from the fighter's body the ball drags the body after it.
    static constexpr float kLeash = 60;
    static constexpr float kLeashPull = 70;
    // The impact burst's push and reach for the ball's hits.
    static constexpr float kImpactForce = 1030;
    static constexpr float kImpactRadius = 1.26f;
    // A clash slows the ball by 1.3 at once, then by 1.4 on each of the next 3 ticks.
    static constexpr float kClashSlow = 1.3f;
    static constexpr float kSlowDown = 1.4f;
    static constexpr int kSlowTicks = 3;

    // The spikes' colliders, which go on the flail's layer when bound.
    std::array<eng::BoxCollider2D*, 2> Pic{};
    // The chain, drawn from the ball to the hand after every frame.
    eng::LineRenderer* filDuYoyo = nullptr;
    // The chain's joint, tying the ball to the limb.
    eng::DistanceJoint2D* dj = nullptr;
    FlailExplosion* exploseFlail = nullptr;
    // The ball's body.
    eng::Rigidbody2D* rb = nullptr;
    int PartEquipped = 0;
    // The squared distance from the fighter's body to the ball, refreshed each tick.
    float distyoyo = 0;
    // Ticks of clash slow-down left.
    int stopCounter = 0;
    // The aim force factor.
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    float UsedTint() const override { return 0.2f; }
    void AimForce() override;
};

class FlailExplosion : public eng::Behaviour<FlailExplosion, WeaponAbility> {
  public:
    // The push lasts this many ticks, and the ball is released this many ticks into the run.
    static constexpr int kPushTicks = 5;
    static constexpr int kReleaseTick = 50;

    FlailCont* flail = nullptr;
    // The ball: pushed, and the body the explosions are bound to.
    eng::Rigidbody2D* rb = nullptr;
    // The counter values of the explosion tick and of the release tick.
    int timeToStop = 0;
    int timeToActive = 0;
    eng::ClipPtr explose;
    // Made at the first explosion, then reused.
    eng::Ref<eng::GameObject> explose1, explose2;
    int numAb = 0;
    int TeamAbi = 0;
    // The push force factor.
    float SpeedBeforeExplose = 0;

    // Starts a run: no sound and no effect yet, both come with the explosion.
    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    // This run froze the ball and has not released it yet.
    bool holding() const { return holding_; }
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Act() override;
    void OnFinished() override;

  private:
    void Explode();
    void Release();
    bool holding_ = false;
};

}  // namespace game

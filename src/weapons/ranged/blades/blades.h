// The twin blades: one blade in each hand. Letting go of the aim stick after a push throws one
// blade, spinning, along the ability aim (blade 1 first, else blade 2; with both away nothing is
// thrown, though the cooldown starts); a thrown blade is pulled back to its hand by a spring and
// clicks back into it when within 5 units after more than 30 ticks of flight.
//
// Apart from the throws, an electric line between the two blades charges over `DelayUlt` ticks
// (a ring following the holder's head grows and brightens with it). Charged, it waits while both
// blades are in hand; once a blade is away it fires: the line shows at once and, from the next
// tick, the electric object stretched between the blades hurts and stuns the enemies it touches
// for `DurationUlt` ticks. Then the charge starts again from zero. The line goes out at once when
// the holder's health falls below zero.
//
// BladesCont, the controller (the two-hand claim, no aim force), runs the line and the springs
// every tick; BladesAbility, the throw, lasts its duration and does nothing more.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class AudioSource;
class CloneMap;
class HingeJoint2D;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class Effect;
class suiveur;
class teleportable;

class BladesCont : public eng::Behaviour<BladesCont, WeaponController> {
  public:
    static constexpr int kDelayUlt = 200;
    static constexpr int kDurationUlt = 50;
    static constexpr int kCatchAfter = 30;
    static constexpr float kCatchDistance = 25;
    static constexpr float kMaxSqrSpeed = 2500;
    // The electric object's height and depth scale.
    static constexpr float kElecHeight = 1.176f, kElecDepth = 4.337f;

    // Blade 1 to hand 1, blade 2 to hand 2; a disabled hinge is a thrown blade.
    std::array<eng::HingeJoint2D*, 2> hjBlades{};
    // Shown when the cooldown ends.
    std::array<eng::SpriteRenderer*, 2> spReady{};
    // The charge ring.
    eng::SpriteRenderer* spIndic = nullptr;
    std::array<CollisionWeapon*, 2> colBlades{};
    std::array<eng::Rigidbody2D*, 2> rbBlades{};
    std::array<teleportable*, 2> telep{};
    // Carries the charge ring after the holder's head.
    suiveur* Indic = nullptr;
    // The line's charge, +1 a tick.
    float tempo = 0;
    float Dist1 = 0, Dist2 = 0;
    int DelayUlt = kDelayUlt;
    int DurationUlt = kDurationUlt;
    eng::LineRenderer* Line = nullptr;
    // The electric object stretched between the blades while the line fires.
    eng::Transform* elec = nullptr;
    int Count1 = 0, Count2 = 0;
    float retrunspeed = 0;
    // Binds the electric object to the owner and team.
    Effect* eff = nullptr;
    // The shared one-shot source of the object "SoundEffect", and the line's sound.
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr elecLine;

    // Blade i is in its hand.
    bool InHand(int i) const;
    // The divisor of the electric object's length scale for a squared segment length.
    static float ElecDivisor(float sqrLength);
    // Fires as the shared life does, and puts the ready glow of the blades out.
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void Start() override;
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
    void AfterFiring() override;

  private:
    eng::Rigidbody2D* Hand(int i) const;
    void ChargeAndFire();
    void StretchElec();
    void PullBack(int i, float dist, int& count);
    void ShowLine(bool on);
};

class BladesAbility : public eng::Behaviour<BladesAbility, WeaponAbility> {
  public:
    BladesCont* blades = nullptr;
    eng::ClipPtr lance;
    float LaunchSpeed = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

}  // namespace game

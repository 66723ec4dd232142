// The sabers: a curved blade in each hand, each on a hinge of its own, whose ability is a
// spinning dash along the aim.
//
// SaberCont, the controller: both hands claimed, saber 1 hinged to the first hand and saber 2 to
// the second (saber 2 moved up to the fighter beside the weapon). Only saber 2 is pushed by the
// aim, every tick the aim is not zero, the cooldown and the dash included. Both blades' guards
// show the ready colour when the cooldown ends and a light grey once fired.
//
// saberRotate, the dash, counts its ticks k from 1 and runs in three phases:
// - k 1 to 24, the wind-up: the sabers are carried back to both sides of the aim (the aim turned
//   by +145 and -145 degrees) while the head is pulled along it; the blade flows light up at 19;
// - k 25 to 49, the dash: head and torso are propelled along the aim while each saber is driven
//   to its own set direction (bladePos1, bladePos2) and held there once its blade is within 10
//   degrees of it; at 39 the fighter is made opaque again and the flows go out;
// - k 50 on, the stop: every body of the fighter, the sabers too, is held still until the end.
// Throughout, the arms are stunned, the torso's balance is off and the sabers are locked straight
// in the hands. The end always gives back the hinges' play (-45 to 45 degrees), balance, the
// sabers' free turning and stills hands, arms, torso and sabers, whatever phase it ends in.
//
// Making the fighter opaque leaves its see-through parts as they are: the energy shield, a health
// bar hidden by the rules, the skill glow and the blade flows keep their own transparency.
#pragma once

#include <array>
#include <vector>

#include "platform/core/object.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class SpriteRenderer;
}  // namespace eng

namespace game {

class saberRotate;

class SaberCont : public eng::Behaviour<SaberCont, WeaponController> {
  public:
    static constexpr int kSabers = 2;
    // The guards once the dash has been fired.
    static constexpr float kUsedGrey = 0.9f;

    // The shared controller's single hinge, indicator and contact part stay unused: each saber
    // has its own. Saber 1 is the root's, saber 2 a second body.
    std::array<eng::HingeJoint2D*, kSabers> hj{};
    // The guards' gems: together the indicator.
    std::array<eng::SpriteRenderer*, kSabers> sp{};
    std::array<CollisionWeapon*, kSabers> colWeap{};
    // Aim force on saber 2 (no step length: a force as it stands).
    float speedMain = 0;
    std::array<eng::Rigidbody2D*, kSabers> rbgloves{};
    // The blade flows, one per saber, shown during the dash.
    std::array<eng::Ref<eng::GameObject>, kSabers> Flux{};

    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

    // Both gems take the colour and are shown.
    void PaintGems(eng::Color c);

  protected:
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
    float UsedTint() const override { return kUsedGrey; }
    void AimForce() override;
};

class saberRotate : public eng::Behaviour<saberRotate, WeaponAbility> {
  public:
    // Where the phases start, counted in ticks since activation.
    static constexpr int kFlowsOn = 19, kDashFrom = 25, kOpaqueAt = 39, kStillFrom = 50;
    // The sabers are carried back at this angle to either side of the aim.
    static constexpr float kWindUpAngle = 145;
    // A saber whose blade is this close to its set direction stops turning.
    static constexpr float kHoldWithin = 10;
    // The arm stun held while the dash runs.
    static constexpr float kStun = 20;
    // The hinges' play after a dash.
    static constexpr float kPlay = 45;

    SaberCont* saberC = nullptr;
    // The aim turned by +145 and -145 degrees, recomputed every tick from the current aim.
    eng::Vec2 powerRotate1{}, powerRotate2{};
    // The set directions of the sabers' blades during the dash, in the world's axes.
    eng::Vec2 bladePos1{}, bladePos2{};
    // Pull of the body along the aim during the dash, pull of the head throughout, drive of the
    // sabers to their set directions, and the speed of the wind-up.
    float propulsForce = 0, dashForce = 0, brasForce = 0, reculForce = 0;
    // Every sprite of the fighter, collected on the first dash.
    std::vector<eng::Ref<eng::SpriteRenderer>> sp;

    // The ticks since activation of the tick being run (1 on the first).
    int Tick() const { return static_cast<int>(TotalTime) - (time - 1); }
    // The direction a saber's blade points in: its right axis turned by -90 degrees.
    static eng::Vec2 BladeDirection(const eng::Rigidbody2D& saber);
    // Whether the opaque pass leaves this sprite of the fighter alone.
    bool SeeThrough(const eng::SpriteRenderer& s) const;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;

  private:
    void WindUp();
    void Dash();
    void MakeOpaque();
    void HoldStill();
    void ShowFlows(bool on);
};

}  // namespace game

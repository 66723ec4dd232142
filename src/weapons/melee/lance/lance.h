// The lance: a long lance tied to both hands by distance joints. The aim works it like a lever:
// the first hand is pushed along the aim and the second against it; the lance's own body gets no
// aim force.
//
// LanceCont, its controller, claims both hands and frees the second hand's turn at the wrist. It
// has two abilities; one of them, picked at random when the lance starts and again whenever the
// cooldown ends, is the one the next release fires, shown by two indicators: both black while
// cooling, the picked one cyan when ready, with an extra sign while the orb is picked. Ability 0
// is the one its template binds (a thrown spark); ability 1 is the electric orb.
//
// LanceRotOrb, the electric orb: an electric orb shows at the lance's tip (it puts itself away),
// the lance is kicked into a spin on the side it was already turning (clockwise for none), then
// driven round towards the side of the ability aim while the fighter's arms stay slack; the lever
// force pauses for the run.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class DistanceJoint2D;
}  // namespace eng

namespace game {

class LanceCont : public eng::Behaviour<LanceCont, WeaponController> {
  public:
    static constexpr eng::Color kReady{0, 1, 1, 1};
    static constexpr eng::Color kDark{0, 0, 0, 1};

    // The ties to the first and the second hand.
    eng::DistanceJoint2D* hj1 = nullptr;
    eng::DistanceJoint2D* hj2 = nullptr;
    std::array<ABILITY_CLASS*, 2> Abilities{};
    // Indicator 0 and indicator 1.
    std::array<eng::SpriteRenderer*, 2> indicators{};
    // Declared for the template's use: the lance's body and the part given at binding.
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    float maniment = 0;
    // The sign shown while the orb is picked.
    eng::GameObject* ElectricIndic = nullptr;

    // Picks the next ability at random and shows it.
    void PickAbility();
    // The orb is running.
    bool OrbRunning() const;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    void AimForce() override;

  private:
    void ShowPicked();
};

class LanceRotOrb : public eng::Behaviour<LanceRotOrb, WeaponAbility> {
  public:
    // Where the orb shows on the lance: its tip.
    static constexpr eng::Vec3 kTip{-6.08f, 0, 0};
    static constexpr float kKick = 20;
    static constexpr float kSpin = 30;
    static constexpr float kTorque = 150;
    static constexpr float kArmsSlack = 100;

    // The orb's parent, and the lance's body, which spins.
    eng::GameObject* arme = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::ClipPtr electricOrb;
    eng::Ref<eng::GameObject> orb;
    int numAb = 0;
    int TeamAbi = 0;
    // Set at activation.
    bool rot = false;

    // The spin the kick leaves for a prior angular velocity w: +30 above 0, -30 otherwise.
    static float SpinAfterKick(float w) { return w > 0 ? kSpin : -kSpin; }

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return electricOrb; }
    eng::Rigidbody2D* EffectBody() const override { return rb; }
    eng::Vec3 EffectOffset() const override { return kTip; }
    void OnEffectCreated(eng::GameObject& effectObject) override;
    void OnActivated() override;
    void Act() override;
};

}  // namespace game

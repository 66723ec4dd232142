// The magnet: a horseshoe magnet held in the hand with three powers. The next power is drawn at
// random after every cooldown (and at set-up; the same one may come again) and shown by the colour
// of the magnet's gem; the horseshoe itself wears the holder's team colour.
//
// magnetCont, the controller: the two-hand claim (both hands count as taken, the magnet hangs from
// the limb it is given), the aim force while the magnet is in the hand, and the facing: the
// magnet's pictures are flipped while the aim points left and left as they are at a centred aim.
//
// magnetGrab (power 0): a grab field appears at the poles and glides, a fifth of its remaining way
// each tick, to a point in front of them, dragging the enemies it holds along with the magnet.
// While the aim stick is left alone, hand, arm and magnet are turned to the aim the power was
// fired with. The field ends by itself.
//
// polariseMagnet (power 1): a field in front of the poles pulls enemies in; 0.2 s after the magnet
// first touches something it turns to pushing them away, once per use. The magnet and the arm
// holding it point along the live ability aim, and a falling holder loses half its vertical speed
// every tick (a rising one is left alone).
//
// LaunchMagnet (power 2): the magnet flies off along the aim, its hinge open, on the ability layer
// and movable by portals. Where it first hits it stops dead, frozen, and switches on its own
// field, which ends by itself. It snaps back into the hand once the power's time is over and that
// field is gone; a head that never hits comes back as soon as the time is over. Back in the hand,
// portals no longer move it (the holder would be dragged after it by its hinge).
#pragma once

#include <array>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class AreaEffector2D;
class CloneMap;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class teleportable;

class magnetCont : public eng::Behaviour<magnetCont, WeaponController> {
  public:
    static constexpr int kPowers = 3;

    // The three powers, in the order of the weapon data's colours.
    std::array<ABILITY_CLASS*, kPowers> Abilities{};
    // The base's `sp` shows the power drawn; this one the holder's team.
    eng::SpriteRenderer* spWeap = nullptr;
    // The magnet's body.
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    // Aim force factor.
    float maniment = 0;
    // The horseshoe's colour by team 0 to 3.
    std::array<eng::Color, 4> colTeam{};

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    // The hand the magnet hangs from is the owner's first one.
    bool InFirstHand() const;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    // The hand holds the back of the bend: the grip goes into the hand.
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    float UsedTint() const override { return 0.5f; }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    void AimForce() override;
    // The facing, from the aim of this tick.
    void AfterFiring() override;

  private:
    void DrawPower();
};

class magnetGrab : public eng::Behaviour<magnetGrab, WeaponAbility> {
  public:
    static constexpr float kFieldVolume = 0.2f;

    magnetCont* magn = nullptr;
    eng::Rigidbody2D* rbMagn = nullptr;
    eng::ClipPtr champ;
    // The grab field, made on the first use at the top of the scene.
    eng::Ref<eng::GameObject> Grab;
    eng::Ref<eng::GameObject> PlayerParent;
    // The holding arm and hand.
    eng::Ref<eng::Rigidbody2D> bras, main;
    // Cleared at each use (read by nothing).
    bool grab = false;
    // The point the field glides to.
    eng::Transform* PosGrab = nullptr;
    // The field covers 1/ratio of its remaining way each tick.
    float ratio = 1;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::Rigidbody2D* EffectBody() const override { return rbMagn; }
    bool EffectInWorld() const override { return true; }
    void Act() override;
};

class polariseMagnet : public eng::Behaviour<polariseMagnet, WeaponAbility> {
  public:
    static constexpr float kVolume = 0.4f;
    static constexpr float kFlipDelay = 0.2f;
    static constexpr eng::Vec3 kFieldAt{0, -0.22f, 0};

    magnetCont* magn = nullptr;
    eng::Rigidbody2D* rbMagn = nullptr;
    eng::ClipPtr magnAttire, magnEloigne;
    // The field, made on the first use under the magnet.
    eng::Ref<eng::GameObject> Flow;
    float powerMagn = 0;
    // Added to the aim angle when turning the magnet and the arm.
    float rotCor = 0;
    eng::Ref<eng::AreaEffector2D> aef;
    eng::Ref<eng::SpriteRenderer> spChamp;
    // 0 attract, 1 repel.
    std::array<eng::Color, 2> colCh{};
    // The polarity has been flipped for this use.
    bool contact = false;
    // The attract and repel looks (the field's children 1 and 2).
    eng::Ref<eng::GameObject> attract, reject;

    void inversePol();
    void chPolEff();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::Rigidbody2D* EffectBody() const override { return rbMagn; }
    eng::Vec3 EffectOffset() const override { return kFieldAt; }
    void OnEffectCreated(eng::GameObject& effectObject) override;
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;
};

class LaunchMagnet : public eng::Behaviour<LaunchMagnet, WeaponAbility> {
  public:
    static constexpr float kStuckDrag = 50;

    magnetCont* magn = nullptr;
    eng::Rigidbody2D* rbMagn = nullptr;
    teleportable* telep = nullptr;
    eng::ClipPtr launch;
    // The head's field, made on the first use under the magnet.
    eng::Ref<eng::GameObject> Flow;
    // Launch impulse factor.
    float LaunchSpeed = 0;
    // The head has stuck.
    bool Contact = false;
    // Squared distance from the limb to the magnet, refreshed each tick.
    float dist = 0;

    // Puts the head back into the hand.
    void regrab();
    // The head is out of the hand.
    bool Flying() const;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return launch; }
    eng::Rigidbody2D* EffectBody() const override { return rbMagn; }
    void OnEffectCreated(eng::GameObject& effectObject) override { Flow = &effectObject; }
    void OnActivated() override;
    // The head comes back once the time is over and its field is gone, not when the time runs out.
    void Countdown() override;
};

}  // namespace game

// The hammer: a head on a handle, the handle held on the hand by a hinge. The aim swings it by
// its head, harder the further the head points from the aim. A gauge on the head fills as the
// cooldown runs out.
//
// HammerCont, its controller, binds both pieces: the handle (which carries the grip hinge) is
// moved onto the fighter, so that it no longer follows the head's object; both pieces hurt
// through their contact parts, and the head's contact knocks enemies well away.
//
// HammerRotation, its ability, a spin: the fighter cannot turn, is launched along the ability
// aim when on the ground (or stopped falling first when in the air), and has its arm locked in
// line with the hand while the head is driven round by a force in its own axes, towards the side
// of the ability aim. Every fighter the head strikes during the spin, on its body or through its
// weapon, is dragged along with the hammer on the controller's next tick.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class Transform;
}  // namespace eng

namespace game {

class HammerRotation;

// Draws the gauge for a fill fraction f (clamped to 0..1): it grows from nothing at the top of
// its frame to its full height at the frame's centre.
void DrawHammerGauge(eng::Transform& gauge, float f);

class HammerCont : public eng::Behaviour<HammerCont, WeaponController> {
  public:
    HammerRotation* RotationAttack = nullptr;
    // The head's and the handle's bodies, and the handle's contact part.
    eng::Rigidbody2D* Rb = nullptr;
    eng::Rigidbody2D* rbManche = nullptr;
    CollisionWeapon* colManche = nullptr;
    // The last swing angle, in degrees.
    float compense = 0;
    // The slot part given at binding: 0 and 1 are the hands, whose arm the spin locks.
    int PartEquipped = 0;
    // A drag is pending: the fighter struck, and whether through its body or its weapon.
    bool frappe = false;
    eng::Ref<CharHP> corpAutre;
    bool type = false;
    // The head's velocity on the last tick without a drag.
    eng::Vec2 veloce{};
    // The base aim force factor.
    float maniement = 0;

    // The impact burst's push and reach for the head's hits.
    static constexpr float kImpactForce = 1035;
    static constexpr float kImpactRadius = 1.1f;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    // The swing angle: between the handle-to-head direction and the aim (0 for a zero vector).
    static float SwingAngle(eng::Vec2 handleToHead, eng::Vec2 aim);
    // Where a drag carries the struck fighter's torso at p.
    static eng::Vec2 DragTarget(eng::Vec2 p, eng::Vec2 fromOwner, eng::Vec2 handleToHead,
                                eng::Vec2 headVelocity, bool bodyContact);

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
    float UsedTint() const override { return 0.2f; }
    void AimForce() override;

  private:
    bool Spinning() const;
    void Drag();
};

class HammerRotation : public eng::Behaviour<HammerRotation, WeaponAbility> {
  public:
    static constexpr eng::Vec3 kSpinOffset{0, 0.51f, 0};

    HammerCont* hammer = nullptr;
    eng::Rigidbody2D* rbhammer = nullptr;
    eng::Rigidbody2D* rbmanche = nullptr;
    eng::ClipPtr rotSound;
    // The spin effect, made on the first use and shown while a spin runs.
    eng::Ref<eng::GameObject> Flow;
    // The spin force.
    float RotationSpeed = 0;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return rotSound; }
    eng::Rigidbody2D* EffectBody() const override { return rbhammer; }
    eng::Vec3 EffectOffset() const override { return kSpinOffset; }
    void OnEffectCreated(eng::GameObject& effectObject) override { Flow = &effectObject; }
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;
};

}  // namespace game

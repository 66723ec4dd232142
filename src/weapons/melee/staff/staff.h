// The staff: a long staff held in both hands by two hinges. The aim pushes the staff and drives
// the two hands in opposite senses, which turns it.
//
// StaffCont, its controller, claims both hands and follows the shared controller life.
//
// StaffAbility, its ability: the staff cannot turn and grows along its length for 69 ticks,
// its contact damage and knock-back rising with it; the growth pauses while it touches a
// fighter or a weapon (for at least 0.15 s a touch) and while it rests on ground, a wall or a
// bouncy surface, which moves the wielder off the surface (a pole-vault; at most one contact
// sound every 0.2 s). It then shrinks back for 10 ticks, and 80 ticks after the start, whatever
// the duration given, everything is restored: the staff at its authored length (x scale 1), the
// first hand's grip at the staff's origin, the contact values as they were.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}  // namespace eng

namespace game {

class StaffAbility;

class StaffCont : public eng::Behaviour<StaffCont, WeaponController> {
  public:
    // The hinge to the second hand (hj, the one to the first hand, is hj1).
    eng::HingeJoint2D* hj2 = nullptr;
    // The hand force factor and the staff force factor.
    float maniement = 0;
    float speed = 0;
    eng::Rigidbody2D* main1 = nullptr;
    eng::Rigidbody2D* main2 = nullptr;
    // The staff's body.
    eng::Rigidbody2D* rb = nullptr;

    eng::HingeJoint2D* hj1() const { return hj; }
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    void OnBound(PlayerDirection& owner) override;
    void AimForce() override;
};

class StaffAbility : public eng::Behaviour<StaffAbility, WeaponAbility> {
  public:
    // The growth of one tick, and the ticks it lasts, the shrink and the end.
    static constexpr float kGrowth = 0.01996008f;
    static constexpr int kGrowTicks = 69;
    static constexpr int kShrinkFrom = 70;
    static constexpr int kEndAt = 80;
    // What one tick of growth adds to the contact part's values.
    static constexpr float kDamageGrowth = 0.0003f;
    static constexpr float kKnockGrowth = 0.3f;
    static constexpr float kHeadKnockGrowth = 0.5f;

    StaffCont* staff = nullptr;
    eng::Rigidbody2D* rbStaff = nullptr;
    eng::ClipPtr PowerAbility;
    // Played, one at random, when the staff rests on a surface.
    std::vector<eng::ClipPtr> Contact;
    // The growth run is going on.
    bool abilityElarg = false;
    // The accumulated shift of the first hand's grip.
    float elarge = 0;
    // The staff's x scale at activation.
    float defautSize = 1;
    eng::HingeJoint2D* jointMain1 = nullptr;
    // How far a surface moves the wielder per second (negative: away from the surface).
    float pushForce = 0;
    // Touching a fighter's part or a weapon; touched a surface since the last tick.
    bool impact = false;
    bool impactsol = false;
    // The contact part's damage and knock-back factors as authored: DAMAGE, chocpowerMember,
    // chocpowerSmallMember, chocpowerTete, chocpowerWeapon.
    std::array<float, 5> weap{};
    // Growth of the grip shift per tick.
    float expens = 0.1f;
    // A release of `impact` is scheduled; a contact sound may play.
    bool setIMpact = false;
    bool soundReady = true;

    void setEl();
    void soundEmit();

    void OnCollisionStay2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    eng::ClipPtr ActivationSound() const override { return PowerAbility; }
    void OnActivated() override;
    // The run's own countdown: it ends 80 ticks after the start, not when the duration runs out.
    void Countdown() override;

  private:
    void Grow();
    void Restore();
};

}  // namespace game

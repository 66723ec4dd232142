// Two two-handed weapons with one piece on each hand, each piece on a hinge of its own: the
// boxing gloves and the claws. Neither is pushed along the aim; instead, while the fighter is on
// the ground, its second hand is carried along the aim.
//
// HandPiecesCont holds what both controllers share: both hands claimed, the first piece's hinge
// on the first hand and the second's on the second, the second piece moved up to the fighter
// beside the weapon, and the second hand's move along the aim.
//
// BoxingCont, the gloves' controller: ability 0 (the dash) is ready when the cooldown ends; if the
// fighter waits 150 ticks more without firing, ability 1 (the flurry) replaces it; each shows by
// the gloves' colour. Firing the flurry paints the gloves dark blue; firing the dash leaves them as
// they are.
//
// BoxingDash, ability 0: both gloves are carried along the ability aim while more than 120 ticks
// of the run are left; a punch flies from the second glove with 119 left and from the first 10
// ticks into the run. A run of 119 ticks or less never sends the second glove's punch.
//
// clawMuliAttack, ability 1: the gloves punch in turn, one out on its own while the other is held
// back on its hand, swapping every few ticks, the body advancing along the aim; the fighter's own
// movement stays stopped. Each start of a glove's contact (multiHitCol) sets the struck body's
// velocity to 30 times the aim and asks for one knock-back of the wielder, applied once in the
// next tick however many contacts asked. At the end both gloves are back on their hinges.
//
// clawCont, the claws' controller: one ability, clawAbility, which keeps the fighter's own
// movement stopped for its run; the claws' contact does the hurting.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
struct Collision2D;
}  // namespace eng

namespace game {

// What the gloves and the claws share. The shared controller's single hinge, indicator and
// contact part stay unused: each piece has its own.
class HandPiecesCont : public WeaponController {
  public:
    static constexpr int kPieces = 2;

    // The pieces' hinges (the first to the first hand, the second to the second), their pictures
    // (together the indicator), their contact parts and their bodies.
    std::array<eng::HingeJoint2D*, kPieces> hj{};
    std::array<eng::SpriteRenderer*, kPieces> sp{};
    std::array<CollisionWeapon*, kPieces> colWeap{};
    // Speed of the second hand's move along the aim.
    float speedMain = 0;
    std::array<eng::Rigidbody2D*, kPieces> rbgloves{};

    // Both pieces take the colour and are shown.
    void PaintPieces(eng::Color c);
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    // The second piece, moved up to the fighter when bound.
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    // No aim force: the second hand is carried along the aim while the ground timer runs.
    void AimForce() override;
    // The push of the pieces' impact bursts, when the family sets one.
    virtual float ImpactForce() const { return 0; }
};

class BoxingCont : public eng::Behaviour<BoxingCont, HandPiecesCont> {
  public:
    // Ticks past the end of the cooldown after which the flurry replaces the dash, and the
    // counter below which nothing changes any more.
    static constexpr int kFlurryWait = 150;
    static constexpr int kLastChange = -200;
    static constexpr float kImpactForce = 1010;
    // The gloves' colour once the flurry has been fired.
    static constexpr eng::Color kUsed{0.2f, 0.2f, 0.5f, 1};

    // Indexed by ability number: the dash, the flurry.
    std::array<ABILITY_CLASS*, 2> DashAttack{};
    // One per glove, shown by the flurry.
    std::array<eng::Ref<eng::GameObject>, kPieces> Flux{};

    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    float ImpactForce() const override { return kImpactForce; }
};

class clawCont : public eng::Behaviour<clawCont, HandPiecesCont> {
  public:
    static constexpr eng::Color kUsed{0.9f, 0.9f, 0.9f, 1};

    void activePower(int numAbility, int NumTeam) override;

  protected:
    void UpdateIndicator() override;
};

class BoxingDash : public eng::Behaviour<BoxingDash, WeaponAbility> {
  public:
    // The gloves are carried while more ticks than this are left; the second glove's punch flies
    // with kSecondPunch left, the first's kFirstPunchAfter ticks into the run.
    static constexpr int kCarryAbove = 120;
    static constexpr int kSecondPunch = 119;
    static constexpr int kFirstPunchAfter = 10;
    static constexpr float kPunchImpulse = 25;
    // The first glove is carried this much slower than the second.
    static constexpr float kFirstGloveSlower = 1.2f;
    // Where a new punch waits in the scene before its first use.
    static constexpr eng::Vec3 kPunchHome{0, 0.51f, 0};

    BoxingCont* BoxGlove = nullptr;
    eng::ClipPtr dash;
    std::array<eng::Ref<eng::GameObject>, HandPiecesCont::kPieces> PropulsePunch{};
    std::array<eng::Rigidbody2D*, HandPiecesCont::kPieces> RbPropulsePunch{};
    // The gloves' speed during the dash.
    float speedDash = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return dash; }
    eng::Vec3 EffectOffset() const override { return kPunchHome; }
    bool EffectInWorld() const override { return true; }
    void OnActivated() override;
    void Act() override;

  private:
    void Carry(std::size_t glove, float speed) const;
    void Punch(std::size_t glove);
};

class clawMuliAttack : public eng::Behaviour<clawMuliAttack, WeaponAbility> {
  public:
    // The arm stun held while the run lasts: the fighter's own movement stays stopped.
    static constexpr float kStun = 20;
    // The struck body's speed along the aim, and a glove's gain when it strikes a weapon.
    static constexpr float kStrike = 30;
    static constexpr eng::Color kPunching{1, 0, 0, 1};

    BoxingCont* clawC = nullptr;
    eng::ClipPtr punch1, punch2;
    // The glove and hand forces at the start, and the ticks between swaps.
    float DefaultSpeedDash = 0;
    float DefaultSpeedBras = 0;
    int DefaulttimeReverse = 0;
    // The current signed forces: positive while the first glove is out.
    float speedDash = 0;
    float speedBras = 0;
    int timeReverse = 0;
    // Ticks since the last swap.
    int timeProg = 0;
    // The body's advance force, the knock-back of the wielder, and whether one is asked for.
    float speedAdv = 0;
    float autoKnockBack = 0;
    bool autoKnock = false;
    // The upward force on each hand.
    float upF = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    // Asks for one knock-back of the wielder in the next tick.
    void punchKnockBack() { autoKnock = true; }
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;

  private:
    void Swap();
    void End();
};

// On each glove: strikes while the flurry runs.
class multiHitCol : public eng::Behaviour<multiHitCol> {
  public:
    clawMuliAttack* clawAttack = nullptr;

    void OnCollisionEnter2D(const eng::Collision2D& coll) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

class clawAbility : public eng::Behaviour<clawAbility, WeaponAbility> {
  public:
    clawCont* clawC = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnActivated() override { FirstTime = true; }
    void Act() override;
};

}  // namespace game

// The spear: a spear of two bodies, the spear (head end) and its shaft, held in one hand by a
// hinge on the shaft and pushed along the aim. Its one ability is a thrust made by sliding the
// hinge's anchor along the shaft: the hand holds a point further and further back, so the spear
// shoots out, then comes back, again and again for 69 ticks while the wielder stands still.
//
// SpearCont, its controller, follows the shared controller life with these differences: the weak
// thrust is ready when the cooldown ends; 150 ticks later, if it was not used, the strong thrust
// replaces it, and the indicator (the spearhead) shows which is ready. Binding moves the shaft,
// which carries the hinge, from the weapon up to the fighter beside it.
//
// SpearAttack, its ability: the weak thrust strokes out 0.4 units of anchor per tick up to 3.8,
// the strong one 0.8 per tick up to 9.89; each return runs at two thirds of that speed down to
// -0.32. The first step of a thrust is the one the previous thrust left (0.08 before any). From
// the 5th tick the spear and the arm holding it cannot turn; at the 70th the anchor and both
// constraints are put back (also when a shorter run ends first).
#pragma once

#include <vector>

#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}

namespace game {

class SpearAttack;

class SpearCont : public eng::Behaviour<SpearCont, WeaponController> {
  public:
    // Ticks past the end of the cooldown after which the strong thrust replaces the weak one.
    static constexpr int kStrongWait = 150;
    static constexpr float kUsedGrey = 0.6f;

    SpearAttack* SpearAtt = nullptr;
    // The spear's body (the head end) and the shaft's, which carries the hinge.
    eng::Rigidbody2D* Rb = nullptr;
    eng::Rigidbody2D* rbManche = nullptr;
    // The shaft's contact part (colWeap is the head's).
    CollisionWeapon* colWeapManche = nullptr;
    int PartEquipped = 0;
    // Aim force factor, times the step.
    float maniement = 0;
    // The weak thrust is the one ready.
    bool weakAttack = true;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    // The shaft, moved up to the fighter when bound.
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
    float UsedTint() const override { return kUsedGrey; }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    // 1 for the weak thrust, 0 for the strong one.
    int AbilityNumberPassed(int /*numAbility*/) const override { return weakAttack ? 1 : 0; }
    void AimForce() override;
};

class SpearAttack : public eng::Behaviour<SpearAttack, WeaponAbility> {
  public:
    // Ticks of the run during which the spear strokes; the restore comes on the next one.
    static constexpr int kStrokeTicks = 69;
    static constexpr int kRestoreTick = kStrokeTicks + 1;
    // The first ticks push the spear hard along the aim; then it is held from turning.
    static constexpr int kAimTicks = 5;
    // Weak thrusts brake the wielder once, this many ticks into the run.
    static constexpr int kBrakeTick = 7;
    static constexpr float kWeakStep = 0.4f, kStrongStep = 0.8f;
    static constexpr float kWeakReach = 3.8f, kStrongReach = 9.89f;
    static constexpr float kBackReach = -0.32f;
    static constexpr float kReturnSlowdown = 1.5f;
    static constexpr float kFirstStep = 0.08f;

    SpearCont* spear = nullptr;
    eng::Rigidbody2D* rbSpear = nullptr;
    eng::ClipPtr attack;
    // Thrust force factor.
    float speedDash = 0;
    // The sound of the current outward stroke has played.
    bool avant = false;
    // The strong thrust is running.
    bool AbilityMelee = false;
    // The spear is on its way back.
    bool AvantArriere = false;
    // Anchor step outward per tick, and the base of the step back.
    float NewAnchorSpeed = kFirstStep;
    float NewAnchorSpeedReturn = kFirstStep;
    // The anchor when the thrust began.
    eng::Vec2 DefaultHinge{};
    // The arm on the spear's side, found on the first thrust.
    eng::Rigidbody2D* bras = nullptr;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return attack; }
    void Act() override;
    void OnFinished() override;

  private:
    eng::Vec2 Anchor() const;
    void SetAnchorY(float y);
    void Push(float factor) const;
    void StopWielder() const;
    void HoldFromTurning(bool hold) const;
    void Restore();
};

}  // namespace game

// The bow: held in one hand and drawn with the other. While the aim stick is held it shoots an
// arrow every 50 ticks (the charged shot of kit/shooting.h): the arms draw the string back as the
// charge grows, and the first push after a wait shoots at once. Letting go of the stick after a
// push starts the multishot: the archer goes limp (feet, legs and balance off), an arrow leaves
// every 16 ticks with no stick, and aiming down lifts the archer with every arrow.
//
// BowCont, the controller, is a charged shooter that claims both hands: a fixed joint holds the
// bow to the hand it was given, whose own hinge is then held within a degree; the other hand
// draws (the second hand when the bow is given to the first). Its counter charges every tick
// no volley runs. Names: the base's `sp` is the ready indicator (`spIndic`).
//
// BowShot, its one ability, serves both the volleys and the multishot. It sounds once per arrow
// that leaves (an empty quiver sounds nothing) and gives the archer back its feet and legs when
// a run ends. While it runs it draws the string back to the drawing hand from a charge of 36;
// otherwise the controller keeps the string straight.
//
// arrow, on every arrow: it turns along its flight until it touches something. A body part pins
// it (a hinge to the part, the part and the arrow slowed; a weak point slowed hard) for 9 ticks;
// a weapon removes it 4 ticks later with `DestroyOnHit`, 11 without; the ground 2 ticks later.
// Where it goes it leaves a puff. Taken away, it lets go and the part's drag is 0.05.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/kit/shooting.h"

namespace eng {
class CloneMap;
class Collider2D;
class FixedJoint2D;
class HingeJoint2D;
class LineRenderer;
class Rigidbody2D;
class Transform;
}  // namespace eng

namespace game {

class BowShot;

class BowCont : public eng::Behaviour<BowCont, ChargedShooter> {
  public:
    static constexpr float kUsedGrey = 0.2f;

    // Holds the bow to the holding hand.
    eng::FixedJoint2D* fj = nullptr;
    // The shot ability (a BowShot).
    ABILITY_CLASS* FastShots = nullptr;
    // The bow's body, pushed along the aim.
    eng::Rigidbody2D* Rb = nullptr;
    // The string, of three points.
    eng::LineRenderer* ArcFil = nullptr;
    // The indicator's local x, kept at set-up.
    float posspIndic = 0;
    int PartEquipped = 0;
    // The string's ends on the bow.
    eng::Transform* AttachFil1 = nullptr;
    eng::Transform* AttachFil2 = nullptr;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    // The archer's feet, legs and balance on or off.
    void setAttack(bool state);
    // The string straight from one end to the other (the run off), or drawn to the hand.
    void DrawString(bool toHand);
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    void OnBound(PlayerDirection& owner) override;
    float UsedTint() const override { return kUsedGrey; }
    ABILITY_CLASS* AbilityFor(int /*numAbility*/) override { return FastShots; }
    void AimForce() override;
    void AfterFiring() override;
    void LateUpdate() override;
};

class BowShot : public eng::Behaviour<BowShot, ChargedShot> {
  public:
    // From this charge on the string is drawn back to the hand.
    static constexpr float kDrawnFrom = 35;

    BowCont* bow = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnVolleyEnd() override;
    void LateUpdate() override;
};

class arrow : public eng::Behaviour<arrow> {
  public:
    // Countdowns set by what the arrow touches first; it goes one tick before they run out.
    static constexpr int kOnBody = 10;
    static constexpr int kOnWeapon = 5, kOnWeaponSlow = 12;
    static constexpr int kOnGround = 3;
    static constexpr float kPinnedDrag = 0.1f, kWeakPointDrag = 1, kDragAfter = 0.05f;

    eng::Rigidbody2D* rb = nullptr;
    eng::Collider2D* cl = nullptr;
    // Degrees taken from the flight's angle when the arrow turns along it.
    float angleRot = 0;
    // It touched something and turns no more.
    bool HasTouch = false;
    // Removal countdown; 0 or less: none runs.
    int TimeDestroy = 0;
    // Shorter countdowns on weapons and on the ground.
    bool DestroyOnHit = false;
    // Shown where the arrow goes; detached from the arrow at creation.
    eng::Ref<eng::GameObject> shootExplosion;
    // The arrow's local scale, put back each time it is switched on.
    eng::Vec3 scale{1, 1, 1};
    // Pins the arrow to the part it hit.
    eng::HingeJoint2D* joint = nullptr;
    eng::Ref<eng::Rigidbody2D> collR;
    bool TouchBody = false;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    void Pin(eng::Rigidbody2D& part, bool weakPoint);
    void Remove();
};

}  // namespace game

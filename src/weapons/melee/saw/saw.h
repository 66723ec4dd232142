// The circular saw: a toothed disc on a handle held on the hand by a hinge. The disc turns on a
// motorised hinge of its own, forwards for an aim to the right and backwards for one to the left
// (its picture flipped to match); the aim pushes the hand, the handle and the disc alike.
//
// CircularSawCont, its controller: a white disc and a cyan handle when ready; once fired a cyan
// disc and a dark blue handle, and a dark grey disc from the ability's end until it is ready.
//
// CircularSawGrow, its ability: the disc and its teeth grow by 1.2 and the disc's collider to
// radius 1; the handle and the hand are turned after the ability aim as it is now. Whenever the
// disc touches ground, a wall or a bouncy surface, the fighter rides it along that surface
// towards the side of the ability aim, limbs pressed against it, for 40 ticks plus a fifth of
// the ride left (24 ticks driven by velocities, the last 16 by forces); touching a weapon stops
// the ride. An aim within 45 degrees of straight down also lets the fighter's balance go. The
// end divides the sizes back by 1.2 and gives the balance back.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class BoxCollider2D;
class CircleCollider2D;
}  // namespace eng

namespace game {

class CircularSawGrow;

class CircularSawCont : public eng::Behaviour<CircularSawCont, WeaponController> {
  public:
    static constexpr float kMotorSpeed = 1000;
    // The handle's colour when ready and once fired.
    static constexpr eng::Color kHandleReady{0, 1, 1, 1};
    static constexpr eng::Color kHandleUsed{0.031f, 0.211f, 0.443f, 1};

    // The disc's motorised hinge to the handle.
    eng::HingeJoint2D* hjRot = nullptr;
    // The handle's sprite (sp is the disc's).
    eng::SpriteRenderer* spManche = nullptr;
    // The handle's contact part (colWeap is the disc's).
    CollisionWeapon* colManche = nullptr;
    // The disc's and the handle's bodies.
    eng::Rigidbody2D* Rb = nullptr;
    eng::Rigidbody2D* rbManche = nullptr;
    // The teeth.
    std::vector<eng::BoxCollider2D*> scie;
    float maniment = 0;
    // Ticks of surface ride left.
    int secondControl = 0;

    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
    eng::Color UsedColour() const override { return {0, 1, 1, 1}; }
    void AimForce() override;
    // The disc's motor and picture follow the side of the aim.
    void AfterFiring() override;

  private:
    void ShowReady();
};

class CircularSawGrow : public eng::Behaviour<CircularSawGrow, WeaponAbility> {
  public:
    static constexpr float kGrowth = 1.2f;
    static constexpr float kGrownRadius = 1;
    static constexpr float kRestRadius = 0.63f;
    // A ride's ticks beyond a fifth of the ticks left, and the last ones driven by forces.
    static constexpr int kRideTicks = 40;
    static constexpr int kForceTicks = 15;
    // Ticks left from which the handle gets a push along the ride.
    static constexpr int kPushFrom = 130;

    CircularSawCont* saw = nullptr;
    eng::ClipPtr grow;
    // The signed angle from the ability aim to the right, in degrees.
    float ler = 0;
    // The disc's collider.
    eng::CircleCollider2D* cc = nullptr;
    // The last surface's normal, the ride along it (length 0.8) and the push into it.
    eng::Vec2 solNorm{};
    eng::Vec2 dirParal{};
    eng::Vec2 dirPerp{};

    // The ride along a surface of normal n for an aim: n turned a quarter turn counter-clockwise,
    // reversed when that is 90 degrees or more away from the aim (never for a zero aim).
    static eng::Vec2 RideDirection(eng::Vec2 n, eng::Vec2 aim);
    // The ability aim points within 45 degrees of straight down.
    bool AimsDown() const { return ler > 45 && ler < 135; }

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    eng::ClipPtr ActivationSound() const override { return grow; }
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;

  private:
    void Scale(float factor);
    void LetBalanceGo(bool go);
};

}  // namespace game

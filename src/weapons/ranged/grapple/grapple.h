// The grapple: a launcher held fast in one hand, with a hook on a rope. Letting go of the aim
// stick after a push shoots the hook along the ability aim; where it catches, it stops and the
// holder's hand is drawn towards it; a while later the hook flies home, and as soon as it is
// home the weapon is ready again, whatever cooldown its data gave.
//
// GrappinCont, the controller, follows the shared controller life with no aim force and no
// indicator colours; a fixed joint (not a hinge) holds the launcher to the hand.
//
// GrappinShot, the ability, sits on the flying hook, a body of its own under the launcher with its
// collider, its sprite and the rope line as its first child. Once first fired it stays on for the
// rest of the match (the duration it is given is kept, never counted), and runs the hook:
//   home      the home hook on the launcher shows; the flying hook is hidden and frozen;
//   flying    60 ticks at most, falling with gravity scale 2; a miss comes home at the end;
//   caught    the hook stops (on a surface, a fighter's body or a weapon), the hand is drawn to
//             it; after 30 ticks (10 on a weapon) it starts home;
//   returning the hook drifts towards the hand while the hand is still drawn to it, passing
//             through the arena (it must not catch on terrain on the way back);
// and home again once the rope's anchor is within 2 units of it. An untagged object or a hazard
// layer brings it home from any state. A hazard (endgame) is never caught. Every return home
// zeroes the controller's cooldown.
#pragma once

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class Collider2D;
class FixedJoint2D;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class GrappinCont : public eng::Behaviour<GrappinCont, WeaponController> {
  public:
    // Joins the launcher to the holder's limb.
    eng::FixedJoint2D* fj = nullptr;
    // The hook ability (a GrappinShot).
    ABILITY_CLASS* LaunchGrappin = nullptr;
    // The launcher's own body.
    eng::Rigidbody2D* Rb = nullptr;
    // The second contact part, the home hook (the launcher's is the base's colWeap).
    CollisionWeapon* colHook = nullptr;
    int PartEquipped = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override {}
    ABILITY_CLASS* AbilityFor(int /*numAbility*/) override { return LaunchGrappin; }
};

class GrappinShot : public eng::Behaviour<GrappinShot, WeaponAbility> {
  public:
    static constexpr int kFlightTicks = 60;
    static constexpr int kHoldTicks = 30;
    static constexpr int kHoldOnWeaponTicks = 10;
    static constexpr int kStopped = -2;
    // Squared distance from the rope's anchor at which the hook is home.
    static constexpr float kHomeDistance = 4;
    static constexpr float kLaunchFactor = 1.2f;

    GrappinCont* grappin = nullptr;
    // The launcher's body, which the hook is bound to; the home hook is drawn on it.
    eng::Rigidbody2D* rbStaticGrappin = nullptr;
    // The flying hook: the body this component sits on.
    eng::Rigidbody2D* rbShotGrappin = nullptr;
    // The rope's anchor on the launcher.
    eng::Transform* BaseGrappin = nullptr;
    int numAb = 0;
    int TeamAbi = 0;
    eng::LineRenderer* filDuGrappin = nullptr;
    // Pull rate of the holder's limb along hook-to-limb: negative draws it in.
    float speed = 0;
    float shootForce = 0;
    // Squared distance from the rope's anchor to the hook, refreshed each tick.
    float Distance = 0;
    eng::Collider2D* colGrabStatic = nullptr;
    eng::SpriteRenderer* spGrabStatic = nullptr;
    eng::Collider2D* colGrabShoot = nullptr;
    eng::SpriteRenderer* spGrabShoot = nullptr;
    // The hook is home and may be launched (the template starts it true).
    bool isGrab = false;
    int timeGrab = kStopped;
    int timeReturnGrab = kStopped;
    eng::ClipPtr LaunchGrab, ImpactGrab;
    bool Contact = false;
    bool BGrabReturn = false;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void LanceGrappin();
    void RecuperGrappin();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Act() override;
    // The hook never switches itself off.
    void Countdown() override {}
    void LateUpdate() override;

  private:
    // Home, and the controller's cooldown over.
    void ComeHome();
    void RopeAtHook();
    eng::Rigidbody2D* Limb() const;
};

}  // namespace game

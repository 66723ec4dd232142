// The shared life of a weapon controller. A family derives from this (through eng::Behaviour)
// and overrides only the hooks where it differs; left alone, every hook does what the sword
// does.
//
// Per tick: the start counter and the cooldown counter go down (neither stops at 0); the
// indicator shows the cooldown; the aim is copied from the owner. A push of the aim stick past
// the threshold (squared length 0.2) arms the weapon, unless it is still starting or cooling;
// the weapon then fires when the stick is back exactly at the centre with no finger on it. A
// stick held partly pushed neither arms nor fires. Firing starts the cooldown and the ability
// at the same moment.
//
// A weapon given a limb its owner already holds a weapon on (the claim is refused) still binds
// and shows itself for the rest of the frame, then goes whole: nothing of it stays on the
// fighter or in the scene.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "weapons/framework/limb_claim.h"
#include "weapons/framework/weapon_bases.h"

namespace eng {
class CloneMap;
class HingeJoint2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class CharHP;
class CollisionWeapon;
struct WeaponData;

class WeaponController : public WEAPON_CLASS {
  public:
    static constexpr int kStartTicks = 100;
    static constexpr float kArmThreshold = 0.2f;

    int TypeWeapon = 0;
    int numTeam = 0;
    // Holds the weapon to the limb.
    eng::HingeJoint2D* hj = nullptr;
    eng::Ref<eng::Rigidbody2D> rbAttached;
    // The aim, copied from the owner each tick.
    eng::Vec2 direction{};
    eng::Ref<PlayerDirection> playDir;
    eng::Ref<CharHP> charData;
    const WeaponData* weapData = nullptr;
    ABILITY_CLASS* DashAttack = nullptr;
    // Armed: fires at the next release.
    bool AbilityEnabled = false;
    // Cooldown counter and its full length, in ticks.
    int TimeAbilityActive = 0;
    int TimeAbilityActiveMax = 0;
    // The indicator.
    eng::SpriteRenderer* sp = nullptr;
    // The ability fired last.
    int AbilityActive = 0;
    CollisionWeapon* colWeap = nullptr;
    int StartGame = 0;
    // The weapon number this controller was armed as (0 when made outside the arena set-up).
    int weaponNumber = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

    // ---- Where a family may differ ----
    // The limb claim InitWeapon makes.
    virtual LimbClaim ClaimForm() const { return LimbClaim::SingleLimb; }
    // The contact parts InitWeapon binds to the owner and team (colWeap alone by default).
    virtual std::vector<CollisionWeapon*> ContactParts() const;
    // Steps of the family's own after the shared binding (joints to other limbs, ...).
    virtual void OnBound(PlayerDirection& /*owner*/) {}
    // The weapon's own objects that do not hang under its root once bound: joint objects or
    // second pieces re-parented to the fighter, followers detached to the top of the scene. A
    // weapon whose claim was refused destroys them with its root (none by default).
    virtual std::vector<eng::GameObject*> PartsOutsideRoot() const { return {}; }
    // The indicator, after the counters went down: by default the ready colour on the tick the
    // cooldown ends.
    virtual void UpdateIndicator();
    // The ability number a release fires.
    virtual int AbilityToFire() { return 0; }
    // The grey level of the indicator once fired.
    virtual float UsedTint() const { return 0.8f; }
    // The indicator's colour once fired: the opaque grey of UsedTint unless a family shows
    // something else (a hidden indicator is a colour with alpha 0).
    virtual eng::Color UsedColour() const;
    // The ability that ability number n starts, and the number it is given.
    virtual ABILITY_CLASS* AbilityFor(int /*numAbility*/) { return DashAttack; }
    virtual int AbilityNumberPassed(int /*numAbility*/) const { return TypeWeapon; }
    // A force along the aim, applied every tick (none by default).
    virtual void AimForce() {}
    // The family's own step after arming, firing and the aim force, every tick (a repeating shot
    // while the stick is held, a charged volley); nothing by default.
    virtual void AfterFiring() {}

    // Paints the indicator with the ready colour of the ability fired last.
    void ShowReadyColour();
    // How far the cooldown has run: 0 as the weapon fires, 1 when it is over (and for a cooldown of
    // 0 ticks, which is over as soon as it starts).
    float CooldownFill() const;

  private:
    // A refused weapon goes at the end of the frame, whole: its root, the parts it moved out from
    // under it and the private impact bursts its binding made.
    void DestroyWhole();
};

}  // namespace game

// The battle axe: a heavy one-handed axe of two bodies, a head and a handle, welded together and
// held on the hand by a hinge on the handle. It hangs head down from the hand and is pushed along
// the aim. Three abilities, one of which is ready at a time, the indicator (the blade) showing
// which: a hit, a throw that comes back, and a wind.
//
// BattleAxedCont, its controller, follows the shared controller life with these differences. The
// first ready ability is drawn when it starts; the next one on the tick the cooldown ends, by the
// rule of DrawNext (the wind never twice in a row). The blade turns white when fired. Every tick
// the axe's pictures and grip mirror to the side the aim points to (an aim straight up or down
// leaves them as they are). Binding moves the handle, which carries the hinge, up to the fighter
// beside the weapon.
//
// The abilities are numbered: 0 the hit, 1 the throw, 2 the wind. Each is given ability number 0
// (the weapon's variance) and makes its effect object from entry 0 of its own effect list, on
// its first use, on its own in the scene.
//
// BatteAxeHit: a back-swing on the first tick, the head and handle driven along the ability aim
// on ticks 3 to 21, and a shock at the head on tick 22, shown until the run ends.
//
// BattleAxeLaunch: the axe leaves the hand along the ability aim, its contact damage raised; its
// first contact on the way out sets off an electric shock wave (BattleAxeCol). From 0.5 s it is
// pulled back to the hand and caught once within squared distance 20; 0.02 s after the catch it
// is held as before, with its normal damage. While it is out after the run's duration the
// cooldown stays at 50. An axe still out kCatchBound ticks after the run's duration (wedged, or
// carried off by a portal) is caught at once: put back in the hand, as a thrown shield is at the
// end of its run, so the fighter never loses its axe for the rest of the match.
//
// BattleAxeWind: a wind turned to the ability aim, which blows away from the head and ends by
// itself.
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

class teleportable;
struct ColorSheme;

class BattleAxedCont : public eng::Behaviour<BattleAxedCont, WeaponController> {
  public:
    static constexpr int kAbilityCount = 3;
    // Where the head hangs once bound: this far below the hand.
    static constexpr float kHangDrop = 2.5f;
    // The head's impact burst: push and reach.
    static constexpr float kImpactForce = 1035;
    static constexpr float kImpactRadius = 1.1f;
    // The handle's frame is turned half round from the hand's while held.
    static constexpr float kHandleTurn = 180;

    // The indicator colour of each ability number.
    const ColorSheme* colSch = nullptr;
    // Indexed by ability number: the hit, the throw, the wind.
    std::array<ABILITY_CLASS*, kAbilityCount> Abilities{};
    // The blade (sp, also the indicator), the spike on the other side of the head, the handle.
    eng::SpriteRenderer* spSkin = nullptr;
    eng::SpriteRenderer* spManche = nullptr;
    // The handle's contact part (colWeap is the head's).
    CollisionWeapon* colWeapManche = nullptr;
    // The head's body and the handle's, which carries the hinge.
    eng::Rigidbody2D* Rb = nullptr;
    eng::Rigidbody2D* rbManche = nullptr;
    int PartEquipped = 0;
    // Aim force factor, times the step.
    float maniement = 0;
    // Portals may move the head and the handle only while the axe is thrown.
    std::array<teleportable*, 2> tele{};
    // The offsets the mirroring flips, as bound: the grip's x, the blade's and spike's y, the
    // handle picture's y.
    float posXHj = 0, posSp = 0, posspIndic = 0, mancheSpPos = 0;

    // The ability ready after `used` was fired: after the throw (1) a first draw of 0, 1 or 2
    // stands in for it; after the wind (2) the hit or the throw, each half the time; otherwise
    // any of the three. So the wind never comes twice in a row, and comes after the throw with
    // probability 2/9, after the hit with 1/3.
    static int DrawNext(int used);

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    // The handle, moved up to the fighter when bound.
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    eng::Color UsedColour() const override { return eng::Color::White(); }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    void AimForce() override;
    void AfterFiring() override { Mirror(); }

  private:
    void ShowAbilityColour();
    void Mirror();
};

// What the three abilities share: the controller, the body their effect is bound to, the effect
// made on first use on its own in the scene, and a speed.
class BattleAxeAbility : public WeaponAbility {
  public:
    // Where a new effect object waits in the scene before its first use.
    static constexpr eng::Vec3 kEffectHome{0, 0.51f, 0};

    BattleAxedCont* Axe = nullptr;
    eng::Rigidbody2D* rbAxe = nullptr;
    eng::Ref<eng::GameObject> Flow;
    float speedDash = 0;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::Rigidbody2D* EffectBody() const override { return rbAxe; }
    eng::Vec3 EffectOffset() const override { return kEffectHome; }
    bool EffectInWorld() const override { return true; }
    void OnEffectCreated(eng::GameObject& effectObject) override { Flow = &effectObject; }
    // Shows the effect at the ability's own object (the head), turned by degrees.
    void ShowFlowHere(float rotation = 0);
};

class BatteAxeHit : public eng::Behaviour<BatteAxeHit, BattleAxeAbility> {
  public:
    // The tick of the run that sets off the shock; the swing drives the axe on the ticks between
    // the back-swing (the first) and it, tick 2 excepted.
    static constexpr int kShockTick = 22;
    static constexpr float kSwingFactor = 2.5f;

    // The duration given.
    int maxTime = 0;
    eng::ClipPtr PowerPunch;

  protected:
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;

  private:
    void PushAxe(eng::Vec2 force) const;
};

class BattleAxeLaunch : public eng::Behaviour<BattleAxeLaunch, BattleAxeAbility> {
  public:
    // Seconds from the throw to the pull back, and from the catch to the axe held again.
    static constexpr float kReturnDelay = 0.5f;
    static constexpr float kActivateDelay = 0.02f;
    // The cooldown held while the axe is out past the run's duration.
    static constexpr int kHeldCooldown = 50;
    // Squared distance from the hand that catches the axe; the pull factor's bound.
    static constexpr float kCatchDistance = 20;
    static constexpr float kMaxPull = 3;
    // Ticks past the run's duration after which an axe still out is caught at once.
    static constexpr int kCatchBound = 100;
    // Contact damage of the head and the handle in flight, and held.
    static constexpr float kThrownHeadDamage = 0.155f, kThrownHandleDamage = 0.085f;
    static constexpr float kHeldHeadDamage = 0.04f, kHeldHandleDamage = 0.0075f;

    eng::ClipPtr throwWeap;
    // The axe is out; it is being pulled back; the pull factor and the squared distance to the
    // hand; the shock wave of this throw has gone off.
    bool Throw = false;
    bool Return = false;
    float Distance = 0;
    float distanceReal = 0;
    bool electricChocWave = false;

    void ReturnAxe();
    void ActivateAxe();
    // The shock wave goes off here, once per throw, on the way out (see BattleAxeCol).
    void SetOffWave(const eng::Transform& at);

    bool CallMethod(std::string_view method) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return throwWeap; }
    void OnActivated() override;
    void Act() override;
    void Countdown() override;

  private:
    void Pull();
    void Catch();
    void SetDamage(float head, float handle) const;
    void SetPortable(bool on) const;
};

class BattleAxeWind : public eng::Behaviour<BattleAxeWind, BattleAxeAbility> {
  public:
    eng::ClipPtr wind;
    // Degrees added to the aim's angle to turn the wind.
    float rotCor = 0;

  protected:
    eng::ClipPtr ActivationSound() const override { return wind; }
    void OnActivated() override;
};

// On the head: the start of any contact of the thrown axe may set off the shock wave.
class BattleAxeCol : public eng::Behaviour<BattleAxeCol> {
  public:
    BattleAxeLaunch* LaunchAbility = nullptr;

    void OnCollisionEnter2D(const eng::Collision2D& coll) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

}  // namespace game

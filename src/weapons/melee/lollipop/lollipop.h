// The lollipop: a giant lollipop held in one hand by a hinge and pushed along the aim. Its one
// ability is a lunge that throws the whole fighter along the aim and drives the lollipop ahead
// for 5 ticks, head and body turned to trail it; what the lollipop meets during the lunge decides
// what follows.
//
// LollipopCont, its controller, follows the shared controller life; the candy shows the ready
// colour and the swirl turns white when the cooldown ends; both grey when fired.
//
// LollipopGrab, its ability:
// - a lunge that meets nothing ends on its 40th tick with every body of the wielder slowed to a
//   fifth;
// - a lunge that meets a fighter's body grabs that fighter: for 90 ticks the lollipop spins (the
//   wielder lifted back during the first 10), carrying the grabbed fighter for 60 of them, while
//   its contact damage is lowered to 0.022 and the wielder takes 0.85 of its damage; both come
//   back when the spin ends. A body with no fighter's health up its parents is not grabbed;
// - a lunge that meets a weapon makes the wielder recoil for 40 ticks, then fires a blast along
//   the aim.
// A run that ends while its lunge, spin or recoil still goes on puts back what that phase
// changed (contact damage, damage factor, the lollipop's constraints, feet and balance, its
// effects), so that a short run leaves nothing lowered for the rest of the match.
//
// LollipopHit, the lollipop's trigger hitbox: it throws the weapons it touches along the
// lollipop's velocity (a heavy one less far) and pushes the wielder back from the bodies of teams
// 0 and 1 (not from those of teams 2 and 3). Its hold, which would carry a body it names for 14
// ticks, runs only when a template switches it on with the body set; the lollipop's does not.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
struct Collision2D;
class Collider2D;
}  // namespace eng

namespace game {

class CharHP;
class LollipopGrab;

class LollipopCont : public eng::Behaviour<LollipopCont, WeaponController> {
  public:
    static constexpr eng::Color kUsedCandy{0.5f, 0.5f, 0.5f, 1};
    static constexpr eng::Color kUsedSwirl{0.2f, 0.2f, 0.2f, 1};

    // The candy (the ready colour) and the swirl (white when ready); the shared single indicator
    // stays unused.
    std::array<eng::SpriteRenderer*, 2> sp{};
    int equipPartWeap = 0;
    // Aim force factor, times the step.
    float maniment = 0;
    eng::Rigidbody2D* rbLollip = nullptr;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    void AimForce() override;
};

class LollipopGrab : public eng::Behaviour<LollipopGrab, WeaponAbility> {
  public:
    // The lunge's force on the lollipop, and on the owner's bodies at activation.
    static constexpr float kLungeForce = 500;
    static constexpr float kLungeStart = 2;
    // The grab spin: its length, the ticks of the lift at its start, the tick it stops carrying.
    static constexpr int kSpinTicks = 90;
    static constexpr int kLiftAbove = 80;
    static constexpr int kCarryDownTo = 30;
    static constexpr float kSpinForce = 50;
    static constexpr float kGrabDamage = 0.022f;
    static constexpr float kGrabDamageFactor = 0.85f;
    // A damage factor at or below this is left alone by the grab.
    static constexpr float kFactorFloor = 0.1f;
    // The recoil: its length, the wielder's backward speed at its start and its push.
    static constexpr int kRecoilTicks = 40;
    static constexpr float kRecoilSpeed = 50;
    static constexpr float kRecoilPush = 10;
    static constexpr float kBlastImpulse = 250;
    static constexpr float kStun = 1000;

    LollipopCont* Lollip = nullptr;
    eng::Rigidbody2D* rbLollip = nullptr;
    eng::ClipPtr dashAbility, prepShot, Shot;
    // Ticks of the lunge so far.
    int PowerAb = 0;
    // The arm and the hand on the lollipop's side, found on the first use.
    eng::Rigidbody2D* bras = nullptr;
    eng::Rigidbody2D* main = nullptr;
    // The lunge, the grab spin; ticks of lunge force; the tick the lunge ends.
    bool Dash = false;
    bool Attack = false;
    int TimeDash = 5;
    int TimeEndDash = 40;
    // Countdown of the grab spin or of the recoil.
    int RotateTime = 0;
    // A fighter is held.
    bool grab = false;
    eng::Ref<CharHP> CharData;
    // The owner's chest and lower body.
    std::array<eng::Rigidbody2D*, 2> parts{};
    // The recoil runs; its countdown.
    bool recul = false;
    float DashReculBras = 0;
    // Shown during the lunge, during the recoil; the blast's body.
    eng::Ref<eng::GameObject> effectPunch, effectShot;
    eng::Ref<eng::Rigidbody2D> blast;
    // The lollipop's contact part, and its damage as it was at activation.
    CollisionWeapon* weapData = nullptr;
    float baseDam = 0;
    eng::Ref<CharHP> grabStick;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void OnCollisionEnter2D(const eng::Collision2D& coll) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;
    void OnFinished() override;

  private:
    void CreateEffects(PlayerDirection& owner, int team);
    void Lunge();
    void Spin();
    void Recoil();
    void TurnToTrail() const;
    void FeetAndBalanceOn() const;
    void RestoreGrab();
};

class LollipopHit : public eng::Behaviour<LollipopHit> {
  public:
    // The hold's length in ticks: the held body follows for this many, then is slowed.
    static constexpr int kHoldTicks = 14;
    // The wielder's push back from a body: the lollipop's velocity times this.
    static constexpr float kPushBack = -3;

    eng::Rigidbody2D* rb = nullptr;
    // The wielder's body pushed back from fighters.
    eng::Ref<eng::Rigidbody2D> corps;
    float powerArme = 5;
    // The hold: whom it slows at its end, the body it carries, the other hitbox it switches off.
    eng::Ref<CharHP> corpAutre;
    eng::Ref<eng::Rigidbody2D> contactRb;
    LollipopHit* suc = nullptr;
    int time = 0;

    // The velocity a touched weapon's body of mass m takes from the lollipop's velocity v.
    static eng::Vec2 ThrownVelocity(eng::Vec2 v, float m, float powerArme);

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace game

// The sniper rifle: held in both hands, with a crosshair along the aim while it is ready. There
// is no repeating shot: each release of the aim stick after a push fires one bullet with a
// strong kick on the fighter. The bullet itself cuts the reload when it hits: a body hit divides
// the cooldown left by 1.4, a weapon by 1.1, and a headshot leaves 5 ticks, whatever was left.
// A bullet that meets the ground at a grazing angle (up to 100 degrees between its flight and
// the way back from the contact to the bullet) ricochets; a steeper one explodes with a push.
//
// SniperCont, the controller: the shared life, claiming both hands, each holding its grip by a
// hinge; the rifle's sprite shows the ready colour and turns black while it reloads, and the
// ready sound plays when the reload ends. It mirrors itself to the side of the aim outside a dead
// band of 0.05 (both hinge anchors, the rifle, its scope and the crosshair move in x, the rifle
// and the scope flip vertically).
//
// ShootSniper, its ability: sounds, then fires the first idle bullet from the muzzle against the
// ability aim, pushes the fighter back and moves the rifle; with `Recoil` the rifle recoils
// instead (of two moves asked in one step the later counts). With every bullet in flight only
// the sound (and the recoil) happen.
//
// BullSn, on every bullet: what it meets decides, as above; its explosion is detached from it at
// its start and shown where it hits. The arithmetic of the cooldown is single precision: 110
// divided by 1.1 leaves 100.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"

namespace eng {
class AudioSource;
class CloneMap;
class HingeJoint2D;
class ParticleSystem;
class PointEffector2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class ShootSniper;

class SniperCont : public eng::Behaviour<SniperCont, WeaponController> {
  public:
    // hj (the base's) is hj1, the first hand's grip; hj2 holds the second hand.
    eng::HingeJoint2D* hj2 = nullptr;
    // The shot (a ShootSniper).
    ABILITY_CLASS* Abilities = nullptr;
    // A second sprite mirrored with the rifle's (`sp`).
    eng::SpriteRenderer* spSniper = nullptr;
    eng::Rigidbody2D* RbSniper = nullptr;
    // The crosshair.
    eng::Ref<eng::GameObject> viseur;
    // Aim-force factor.
    float maniment = 0;
    // The facing flip (dead band kFlipBand) and the values it keeps.
    static constexpr float kFlipBand = 0.05f;
    FacingFlip flip;
    eng::Ref<eng::AudioSource> source;
    // The ready sound.
    eng::ClipPtr recharge;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void RemapReferences(const eng::CloneMap& m) override;

    // A cooldown divided by a hit's factor, truncated toward zero, in single precision.
    static int Shortened(int cooldown, float factor);

  protected:
    void Awake() override;
    void Start() override;
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    eng::Color UsedColour() const override { return eng::Color(0, 0, 0, 1); }
    ABILITY_CLASS* AbilityFor(int /*numAbility*/) override { return Abilities; }
    void AimForce() override;
    void AfterFiring() override;
};

class ShootSniper : public eng::Behaviour<ShootSniper, ProjectilePoolAbility> {
  public:
    // The fighter's push back, along the ability aim times this.
    static constexpr float kKick = -70;

    SniperCont* sniper = nullptr;
    float recoilForce = 0;
    bool Recoil = false;
    // Muzzle offset in the bullet's own frame.
    eng::Vec2 defaultpos{};

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

class BullSn : public eng::Behaviour<BullSn> {
  public:
    // Cooldown factors of a weapon and a body hit, the headshot's cooldown.
    static constexpr float kWeaponFactor = 1.1f, kBodyFactor = 1.4f;
    static constexpr int kHeadshotCooldown = 5;
    // Degrees between the flight and the way back from the contact up to which it ricochets.
    static constexpr float kRicochetAngle = 100;
    static constexpr float kWeaponPush = 10, kGroundPush = 190;
    static constexpr float kHeadPush = 3.5f, kBodyPush = 2.5f;

    // The explosion, detached from the bullet at its start.
    eng::Ref<eng::GameObject> Explose;
    eng::Ref<eng::AudioSource> source;
    // Clips: ricochet, headshot, body hit, explosion on the ground.
    eng::ClipPtr s, h, c, e;
    // The rifle whose cooldown the bullet rewrites (set by the shot).
    eng::Ref<SniperCont> sniperData;
    eng::Rigidbody2D* rb = nullptr;
    // The bullet's velocity as of the last physics step.
    eng::Vec2 Speed{};
    eng::Ref<eng::Rigidbody2D> CorpsDeAutreStick;
    bool eject = false;
    eng::ParticleSystem* ls = nullptr;
    // The explosion's colour on a fighter.
    eng::Color colEx{1, 0.3f, 0.2f, 1};
    eng::PointEffector2D* peExpl = nullptr;

    // Whether a bullet meeting the ground ricochets: the angle between the way back from the
    // contact point to the bullet and its flight is at most kRicochetAngle (0 when either is 0).
    static bool Ricochets(eng::Vec2 contactToBullet, eng::Vec2 speed);

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void OnEnable() override { eject = false; }
    void OnDisable() override { eject = false; }
    void FixedUpdate() override;

  private:
    void Explode(eng::Color colour, float push);
    void HitFighter(eng::GameObject& part);
    void SetCooldown(int ticks);
};

}  // namespace game

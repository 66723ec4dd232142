// The bazooka: a tube held in one hand. While the aim stick is held it fires a rocket every
// `TimeRepeatShoot` ticks (the repeating shot of kit/shooting.h), also while its special ability
// cools down. Letting go after a push fires a banana from the muzzle, with a burst of smoke and a
// push on the fighter: aimed steeply down (the ability aim's y below -0.7) the push becomes a
// rocket jump that lifts the fighter until it rises at 15. A banana lies where it lands until a
// fighter touches it: every touch spins that fighter (a spin stun) and starts the banana's count
// again; 50 ticks after the last touch it is gone. The bananas are fired in turn, so a new one
// takes back the oldest wherever it lies.
//
// BazookaCont, the controller: a repeating shooter on the shared life, mirrored to the side of
// the aim (the hinge anchor, the tube and the indicator move in x and flip vertically); its
// indicator vanishes while the special cools down. Names: the base's `sp` is the indicator
// (`spIndic`), `spBazooka` the tube (`sp`).
//
// BazookaBanana, the special: see above; the push-back lasts the first 4 ticks of its run, the
// rocket jump the first 9, and the tube, kept from turning by the shot, turns again at once.
//
// banana, on every banana: off until the first touch, so that it waits where it lies.
#pragma once

#include "fighter/securl.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"

namespace eng {
class AudioSource;
class CloneMap;
class SpriteRenderer;
}  // namespace eng

namespace game {

class CharHP;

class BazookaCont : public eng::Behaviour<BazookaCont, RepeatingShooter> {
  public:
    // The banana shot (a BazookaBanana).
    ABILITY_CLASS* BananaShot = nullptr;
    eng::SpriteRenderer* spBazooka = nullptr;
    eng::Rigidbody2D* RbBazzoka = nullptr;
    FacingFlip flip;
    int PartEquipped = 0;
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void UpdateIndicator() override;
    // Grey with alpha 0: the indicator is gone while the special cools down.
    eng::Color UsedColour() const override { return eng::Color(0.2f, 0.2f, 0.2f, 0); }
    ABILITY_CLASS* AbilityFor(int /*numAbility*/) override { return BananaShot; }
    void AimForce() override;
};

class BazookaBanana : public eng::Behaviour<BazookaBanana, ProjectilePoolAbility> {
  public:
    // Below this ability aim y the push becomes a rocket jump.
    static constexpr float kJumpAim = -0.7f;
    static constexpr int kRocketJump = 35, kPushBack = 20;
    // Ticks of the run the push-back and the rocket jump last.
    static constexpr int kPushTicks = 5, kJumpTicks = 10;
    // The rocket jump pushes while the fighter rises slower than this, by (kJumpRise - v) x
    // kJumpGain.
    static constexpr float kJumpRise = 15, kJumpGain = 8;
    // Where the smoke shows, in the weapon's frame.
    static constexpr eng::Vec3 kFlowAt{0.05f, -1.75f, 0};

    int maxTime = 0;
    eng::Ref<eng::GameObject> Flow;
    // Muzzle offset in the banana's own frame.
    eng::Vec2 defaultpos{};
    int PowerRecul = kPushBack;
    // Weapon recoil factor.
    float Recoil = 0;
    // The banana fired next.
    kit::RoundRobin bananeNum;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Act() override;
    // The countdown is the first step of Act.
    void Countdown() override {}
};

class banana : public eng::Behaviour<banana>, public LiftExemptPart {
  public:
    static constexpr int kLingerTicks = 50;
    static constexpr float kWeaponPush = -300;

    bool Etat = false;
    eng::Ref<eng::AudioSource> source;
    // The fighter stunned last.
    eng::Ref<CharHP> unit;
    eng::Rigidbody2D* rb = nullptr;
    // Seconds of the spin stun.
    float timeStun = 0;
    // Ticks since the last touch.
    float timeDisapear = 0;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game

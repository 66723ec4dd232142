// Two sister weapons of three powers each, served by one ability component that keeps one effect
// object per slot. The next power is drawn when the cooldown ends and shown by the indicator's
// colour; letting go of the aim stick after a push fires it.
//
// The iron hand (IronHandCont, IronHandAbilities): 0 a flamethrower (a flame on the hand that
// fires a fireball every 10 ticks while it burns; the hand is held along the ability aim for 15
// ticks), 1 a jet on the hand that thrusts its holder against the vertical aim (aiming down lifts
// it), 2 a laser shot. Its next power is drawn freely and may repeat. The hand turns to the side
// of the aim: a stick released (aim zero) faces it to the negative side.
//
// The lantern (LampCont, LampAbilities): 0 a fire shot, 1 a flame wisp that burns round the
// lantern, 2 a laser shot. Its next power is never the last one.
//
// Both controllers push the weapon along the aim; the effects end by themselves (their lifetimes
// are in their templates): the abilities only place and start them.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class SpriteRenderer;
}  // namespace eng

namespace game {

struct ColorSheme;

// What the two controllers share: the drawn power and its colour, the aim force.
class PowerHandCont : public WeaponController {
  public:
    static constexpr int kPowers = 3;

    // Indicator colours of powers 0 to 2.
    const ColorSheme* colSch = nullptr;
    // Element 0 is the ability component.
    std::array<ABILITY_CLASS*, 1> Abilities{};
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    // The power travels as the ability number.
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    void AimForce() override;
    // The power after `last`.
    virtual int DrawNext(int last) const = 0;
    // The indicator's colour once fired.
    virtual eng::Color FiredColour() const = 0;

  private:
    void ShowPower();
};

class IronHandCont : public eng::Behaviour<IronHandCont, PowerHandCont> {
  public:
    // Above this aim x the hand faces the positive side; at or below it, the negative one.
    static constexpr float kFacing = 0.05f;

    // The hand's picture.
    eng::SpriteRenderer* spSkin = nullptr;
    // The hinge anchor's and the indicator's heights as bound.
    float posYHj = 0;
    float posIndicY = 0;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnBound(PlayerDirection& owner) override;
    void AfterFiring() override;
    int DrawNext(int last) const override;
    eng::Color FiredColour() const override { return {0, 0, 0, 0}; }
};

class LampCont : public eng::Behaviour<LampCont, PowerHandCont> {
  protected:
    int DrawNext(int last) const override;
    eng::Color FiredColour() const override { return {0, 0, 0, 1}; }
};

// What the two abilities share: the effect slots made on the first use, the placing of an effect
// at the weapon.
class PowerHandAbilities : public WeaponAbility {
  public:
    // The parent of the effects that stay on the weapon.
    eng::GameObject* arme = nullptr;
    // The owner body the effects are bound to (the weapon's).
    eng::Rigidbody2D* rb = nullptr;
    int numAb = 0;
    int TeamAbi = 0;
    // Effects on the weapon, and free projectiles.
    std::array<eng::Ref<eng::GameObject>, 2> obj{};
    std::array<eng::Ref<eng::Rigidbody2D>, 2> bullets{};
    float laserSpeed = 0;
    float fireSpeed = 0;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    // The shared first steps: owner, duration, aim, switched on, the numbers; the slots on the
    // first use.
    void Begin(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb);
    // The effect slots as (template index, weapon-borne) in the order they are kept.
    struct Slot {
        int templateIndex;
        bool onWeapon;
        int index;
    };
    virtual std::array<Slot, 4> Slots() const = 0;
    // At the ability's object, switched on; turned -90 degrees about its own axis when asked.
    void StartEffect(eng::GameObject& effect, bool turned);
    // A projectile started at the ability's object and pushed by impulse.
    void Shoot(eng::Rigidbody2D& projectile, bool turned, eng::Vec2 impulse);

  private:
    void MakeSlots();
};

class IronHandAbilities : public eng::Behaviour<IronHandAbilities, PowerHandAbilities> {
  public:
    static constexpr int kSteadyTicks = 15;
    static constexpr int kFireEvery = 10;
    static constexpr float kJetThrust = 1.5f * 270;

    eng::ClipPtr fire, laser;
    // Ticks during which the weapon is held along the ability aim.
    int timeSteady = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  protected:
    std::array<Slot, 4> Slots() const override;
    void Act() override;
    // The countdown comes first in the tick: the flame fires on the counter after it.
    void Countdown() override {}
};

class LampAbilities : public eng::Behaviour<LampAbilities, PowerHandAbilities> {
  public:
    static constexpr float kVolume = 0.8f;

    // One clip per power.
    std::array<eng::ClipPtr, 3> abilities{};

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  protected:
    std::array<Slot, 4> Slots() const override;
};

}  // namespace game

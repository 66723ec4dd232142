// The shield: a round shield held in one hand and pushed along the aim, with three abilities, one
// of which is ready at a time; the shield's face shows which in the ability's colour.
//
// ShieldCont, its controller, follows the shared controller life with these differences. The
// ready ability is drawn (0, 1 or 2, each a third of the time) when it starts, with the log line
// "colorAbility = <n>", and again, silently, on the tick the cooldown ends; the face then takes
// that ability's colour from `colSch`. Firing turns the face white and starts the drawn ability,
// giving it the weapon's variant number. The aim pushes the shield every tick, cooling or not.
//
// ShieldGrow, the charge: the shield grows by `ExpandRatio`, becomes nearly immovable (drag
// 10000), and the shield, the holding hand, the holding arm and the body's driving part stop
// turning. For the first 49 ticks of the run the shield is moved along the ability aim at
// `speedDash`, dragging its locked fighter with it. When the run ends the shield shrinks back by
// the same ratio, its drag goes back to 0 and all four bodies may turn again.
//
// ShieldLaunch, the throw: the shield leaves the hand along the ability aim, at `newMass`, on the
// ability layer (it meets what a running ability meets), movable by portals. It flies free for 49
// ticks; from the 50th it is pulled to the hand by a force 20 x the way to the hand and caught as
// soon as it is within about 3.87 units (squared distance below 15). Whatever happened, it is
// caught when the run's duration is over. Caught, it is back on the hand's hinge at the hand's
// angle and position, on the weapon layer, at mass 0.1.
//
// The third ability is the template's: a wave of force thrown from the shield's face.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}  // namespace eng

namespace game {

class teleportable;
struct ColorSheme;

class ShieldCont : public eng::Behaviour<ShieldCont, WeaponController> {
  public:
    static constexpr int kAbilityCount = 3;

    // The ability colours, by ability number.
    const ColorSheme* colSch = nullptr;
    // The abilities by number.
    std::array<ABILITY_CLASS*, kAbilityCount> Abilities{};
    // The shield's body, pushed by the aim.
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    // Aim-force factor, times the step.
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    eng::Color UsedColour() const override { return eng::Color::White(); }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    void AimForce() override;

  private:
    void Pick();
};

class ShieldGrow : public eng::Behaviour<ShieldGrow, WeaponAbility> {
  public:
    // The grown shield's drag: it hardly moves but by its own charge.
    static constexpr float kGrownDrag = 10000;
    // The charge runs while more than TotalTime - kChargeEnd ticks are left: the first 49 ticks.
    static constexpr float kChargeEnd = 50;

    ShieldCont* shield = nullptr;
    eng::Rigidbody2D* rbshield = nullptr;
    // The holding arm, chosen at activation by the holding hand.
    eng::Rigidbody2D* Bras = nullptr;
    eng::ClipPtr grow;
    // Charge speed, units per second.
    float speedDash = 0;
    // The growth factor.
    float ExpandRatio = 1;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return grow; }
    void OnActivated() override;
    // The countdown, then the charge (also on the run's last tick).
    void Countdown() override;
    void OnFinished() override;

  private:
    // The shield, the holding hand, the holding arm and the body's driving part.
    std::array<eng::Rigidbody2D*, 4> Locked() const;
};

class ShieldLaunch : public eng::Behaviour<ShieldLaunch, WeaponAbility> {
  public:
    // The pull starts once this many ticks of the run are gone (the 50th tick).
    static constexpr float kPullAfter = 50;
    static constexpr float kPullFactor = 20;
    // Caught below this squared distance from the hand.
    static constexpr float kCatchDistance = 15;
    // The shield's mass on the hand.
    static constexpr float kHeldMass = 0.1f;

    ShieldCont* shield = nullptr;
    eng::Rigidbody2D* rbshield = nullptr;
    eng::ClipPtr Launch;
    // Throw impulse factor.
    float speedLaunch = 0;
    // The shield's mass in flight.
    float newMass = kHeldMass;
    // Squared distance from the hand, refreshed while pulling.
    float distance = 0;
    teleportable* telep = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return Launch; }
    void OnActivated() override;
    // The countdown holds the pull and ends with the catch.
    void Countdown() override;

  private:
    void Catch();
};

}  // namespace game

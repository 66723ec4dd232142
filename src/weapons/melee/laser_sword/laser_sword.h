// The laser sword: a blade of light held in one hand, pushed along the aim, with three abilities,
// one of which is ready at a time. An indicator on the hilt shows which: 0 a force shot and 1 an
// electric shot, both sent from the tip along the ability aim, and 2 a throw of the sword itself.
//
// LaserswordCont, its controller, follows the shared controller life with these differences. The
// ready ability is drawn (0, 1 or 2, each a third of the time) when it starts, every indicator
// hidden first, and again on the tick the cooldown ends, its indicator then shown. Firing hides
// every indicator, turns the blade's core white and gives the ability its own number. While the
// cooldown runs the sword gets no aim force: it hangs from the hand. Every tick it measures the
// squared distance from the hand to the sword (`Distance`), which the throw reads.
//
// LaserswordAbilities, the shots: on the first use one shot of each kind is made (slot j from
// effect entry j), on its own in the scene and put away. Each use sends the shot of its number
// from the tip, turned along the aim, pushed along the ability aim. A shot still flying is not
// stopped: it is brought back to the tip and pushed again on top of its speed.
//
// LaserswordLaunch, the throw: the sword leaves the hand along the ability aim, without gravity,
// movable by portals, spinning while it is more than about 4.5 units from the hand. It is pulled
// back every tick by a force that grows by 0.01 per tick, its speed is capped, and from the 21st
// tick it is caught as soon as it is within 5 units of the hand: back on the hinge at the hand,
// hanging under gravity scale 1.5. The first fighter's body part it strikes pulls it onto that
// part; every strike adds 5 to a score that, past 50, yanks it back by impulses; a weapon it
// strikes knocks it towards the hand. A sword not caught kCatchBound ticks after the throw
// (wedged in the map, carried off by a portal) is caught then wherever it is, so the fighter never
// loses its sword for the rest of the match.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
struct Collision2D;
class Transform;
}  // namespace eng

namespace game {

class teleportable;

class LaserswordCont : public eng::Behaviour<LaserswordCont, WeaponController> {
  public:
    static constexpr int kAbilityCount = 3;
    // The blade's impact burst: push and reach.
    static constexpr float kImpactForce = 1035;
    static constexpr float kImpactRadius = 1.07f;

    // One indicator per ability number.
    std::array<eng::GameObject*, kAbilityCount> Indic{};
    // Indexed by ability number: the force shot, the electric shot, the throw.
    std::array<ABILITY_CLASS*, kAbilityCount> Abilities{};
    // The sword's body: pushed by the aim, thrown and pulled back.
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    // Aim-force factor, times the step.
    float maniement = 0;
    // Squared distance from the hand to the sword, refreshed every tick.
    float Distance = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

    // The indicator of the ready ability alone is shown; none while the cooldown runs.
    int ShownIndicators() const;

  protected:
    void Start() override;
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    eng::Color UsedColour() const override { return eng::Color::White(); }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    int AbilityNumberPassed(int numAbility) const override { return numAbility; }
    void AimForce() override;

  private:
    void Pick();
    void HideIndicators();
};

class LaserswordAbilities : public eng::Behaviour<LaserswordAbilities, WeaponAbility> {
  public:
    static constexpr int kForce = 0, kElectric = 1;

    // The sword's body: the owner the shots are bound to.
    eng::Rigidbody2D* rb = nullptr;
    // Where the shots leave: the tip.
    eng::Transform* SpawnPoint = nullptr;
    eng::ClipPtr electric, force;
    int numAb = 0;
    int TeamAbi = 0;
    // One shot per ability number, made on the first use.
    std::vector<eng::Ref<eng::Rigidbody2D>> bullets;
    // Launch impulse, and degrees added to the aim's angle to turn a shot along it.
    float speedLaunch = 0;
    float defaultRot = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    bool EffectInWorld() const override { return true; }
};

class LaserswordLaunch : public eng::Behaviour<LaserswordLaunch, WeaponAbility> {
  public:
    // The throw impulse is PowerHit x LaunchSpeed x this.
    static constexpr float kThrowBoost = 1.3f;
    // The pull factor grows by this every tick.
    static constexpr float kPullGrowth = 0.01f;
    // The catch: after this many ticks, within this squared distance of the hand.
    static constexpr float kCatchAfter = 20;
    static constexpr float kCatchDistance = 25;
    // The sword spins while farther than this squared distance.
    static constexpr float kSpinDistance = 20;
    // Squared speed above which the velocity is divided by kSpeedDivide.
    static constexpr float kSpeedCap = 2500;
    static constexpr float kSpeedDivide = 1.5f;
    // Strikes on fighters: the score each adds, the score past which the sword is yanked back and
    // the yank's factor; a strike on a weapon knocks it back by this factor.
    static constexpr int kStrikeScore = 5;
    static constexpr int kYankScore = 50;
    static constexpr float kYankFactor = 5;
    static constexpr float kWeaponKnock = 0.5f;
    // The gravity scale of the sword once caught.
    static constexpr float kHeldGravity = 1.5f;
    // Ticks after the throw at which a sword not yet caught is caught wherever it is.
    static constexpr float kCatchBound = 250;

    LaserswordCont* lasersword = nullptr;
    eng::Rigidbody2D* rbLasersword = nullptr;
    teleportable* telep = nullptr;
    eng::ClipPtr launch;
    float LaunchSpeed = 0;
    // Squared speed of the flying sword.
    float Veloce = 0;
    // The pull factor, 0 at the throw.
    float returnSpeed = 0;
    // Ticks since the throw.
    float TimeLaunched = 0;
    // Spin, degrees per second.
    float RotSpeed = 0;
    // The sword has struck a fighter during this throw.
    bool Contact = false;
    // Strike score for the yank back.
    int numCont = 0;

    void OnCollisionEnter2D(const eng::Collision2D& coll) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return launch; }
    void OnActivated() override;
    void Act() override;
    // The throw ends with the catch, not with its duration.
    void Countdown() override {}

  private:
    eng::Vec2 ToHand() const;
    void Catch();
};

}  // namespace game

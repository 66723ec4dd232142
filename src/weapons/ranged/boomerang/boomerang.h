// The boomerang: it hangs from the holder's hand on a hinge and a spring pulls it back to the
// hand at all times. Letting go of the aim stick after a push releases the hinge and throws it
// spinning along the ability aim, with more damage; hits kick it back towards the hand, the
// spring grows stronger the longer the flight lasts, and when it comes within 5 units of the
// hand after more than 20 ticks it is caught: the hinge closes, the damage drops back and the
// cooldown ends at once.
//
// BoomerangCont, the controller, sits on the boomerang itself. In the hand the hinge follows the
// aim's side (the grip goes to the arm tip on that side). The hinge has no angle limits: held at a
// fixed angle to the hand, the boomerang was wrenched against walls it hung by and sent the
// physics out of bounds, so it swings free on its grip. In hand and in flight the spring pulls the
// boomerang to the limb by SpeedReturnFactor x retrunspeed x d^2 x (limb - boomerang) / 60, d
// being the distance. No aim force, no indicator colours.
//
// BoomerangLaunch, the throw, on the same object: it stays on for the whole flight (its `time`
// runs down without ending it) and ends only at the catch. While it flies:
//   - after 35 ticks the spring grows by 0.055 a tick, and after 40 ticks a close-range pull adds
//     itself within 10 units;
//   - a speed above 50 units a second is cut by a third each tick;
//   - a hit on any team's fighter body sends it through fighters (layer 20) for 18 ticks, sets
//     off the hit burst at the contact, kicks it back to the hand, and plans another kick 78
//     ticks later, then one every 38 until the catch; a weapon hit does the same with a harder
//     kick and the next kick after 38 ticks. A hit early in a flight brings the catch forward to
//     3 ticks after it.
// Portals may move it while it flies.
#pragma once

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}  // namespace eng

namespace game {

class teleportable;

class BoomerangCont : public eng::Behaviour<BoomerangCont, WeaponController> {
  public:
    // The hinge's grip on the aim's positive side (mirrored on the other).
    static constexpr eng::Vec2 kGripRight{0.804f, -0.32f};
    static constexpr float kSideDeadBand = 0.1f;

    // The throw (a BoomerangLaunch).
    ABILITY_CLASS* LaunchGrappin = nullptr;
    // The boomerang's body.
    eng::Rigidbody2D* Rb = nullptr;
    // Spring and kick strength towards the hand.
    float retrunspeed = 0;
    // Squared distance from the limb to the boomerang, refreshed each tick.
    float Distance = 0;
    // Multiplies the spring: 1 at start and at each throw, growing in long flights.
    float SpeedReturnFactor = 1;
    // The owner's weapon layer, recorded at binding.
    int InitialLayer = 0;
    int PartEquipped = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    // The limb's position minus the boomerang's.
    eng::Vec2 ToLimb() const;
    // The spring's force for the current distance and factor.
    eng::Vec2 SpringForce() const;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override {}
    ABILITY_CLASS* AbilityFor(int /*numAbility*/) override { return LaunchGrappin; }
    // Each tick: the distance, the hinge following the aim while in hand, the spring.
    void AimForce() override;

  private:
    void FollowAim();
};

class BoomerangLaunch : public eng::Behaviour<BoomerangLaunch, WeaponAbility> {
  public:
    static constexpr int kCatchAfter = 20;
    static constexpr float kCatchDistance = 25;
    static constexpr int kStrongerAfter = 35;
    static constexpr float kStronger = 0.055f;
    static constexpr int kCloseAfter = 40;
    static constexpr float kCloseDistance = 100;
    static constexpr float kMaxSqrSpeed = 2500;
    static constexpr int kIntangibleTicks = 20;
    static constexpr int kHitFlight = 18;
    static constexpr int kKickAfterBody = 80;
    static constexpr int kKickEvery = 40;
    // Damage and knockback against a weapon, in flight and in the hand.
    static constexpr float kFlightDamage = 0.13f, kFlightKnock = 13;
    static constexpr float kHandDamage = 0.07f, kHandKnock = 11.5f;

    BoomerangCont* boomerang = nullptr;
    // The owner body the hit burst is bound to.
    eng::Rigidbody2D* rbBoomer = nullptr;
    teleportable* telep = nullptr;
    eng::ClipPtr launchBoomerang;
    // The hit burst, made on the first throw, at the top of the scene.
    eng::Ref<eng::GameObject> MiniExplose;
    float LaunchSpeed = 0;
    // Ticks of flight.
    int timeToRetakeBoomerang = 0;
    // Squared speed, refreshed each tick.
    float Veloce = 0;
    // After a hit: ticks until the boomerang is back on its weapon layer.
    int TimeRepear = 0;
    // Ticks to the next kick towards the hand.
    int timeRecoverBoomerang = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    // In flight: the hinge is off.
    bool Flying() const;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Act() override;
    // The flight ends at the catch, not when `time` runs out.
    void Countdown() override { time -= 1; }

  private:
    void Catch();
    void Hit(const eng::Collision2D& collision, int recoverTicks, float kick);
};

}  // namespace game

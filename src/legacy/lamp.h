// The older magic lamp and iron hand: three powers drawn at random and shown by the indicator
// (red fire, green flight, magenta laser; dimmed while ready, faded white once used).
// The lamp throws a fireball along the flick (and kicks back), lets a lifting cloud out or shoots
// a laser bolt, and never draws again the power whose object is still out.
// The iron hand breathes a flame (its turn locked for 15 ticks) that puffs fireballs every 15
// ticks down to cooldown 45, flies on a jet that lifts the fighter against the flick's vertical
// (point the stick down to rise) until cooldown 20, or fires a heavy laser; its next power is
// drawn freely.
#pragma once

#include "legacy/script_common.h"

namespace game::legacy {

// What both share.
class PowerTrio : public LegacyScript {
  public:
    enum PowerKind : int { kFire = 0, kFlight = 1, kLaser = 2 };
    static constexpr int kCooldown = 140, kFlightCooldown = 100;
    static constexpr float kReadyAlpha = 0.9f;
    static constexpr eng::Color kUsed{1, 1, 1, 0.5f};

    int StatePower = kFire;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    PlayerDirection* DirIronHand = nullptr;
    eng::ClipPtr PowerAbilityFly, PowerAbilityFire, PowerAbilityLaser;
    eng::GameObject* Camera = nullptr;
    eng::SpriteRenderer* Indic = nullptr;
    bool flametrow = false;
    bool Flight = false;
    eng::Vec2 FlightDir{};

    static eng::Color PowerColour(int power, float alpha);
    // The flight's direction: against the hub's aim, or none when no hub is set.
    static eng::Vec2 AgainstAim(const PlayerDirection* hub);

  protected:
    void Start() override;
    void FixedUpdate() override;
    virtual void Fire() = 0;
    virtual void Running() {}
    // Puts a power object at the weapon, with its rotation, turned by `turn` degrees.
    void AtWeapon(eng::GameObject& obj, float turn);
};

class Lamp : public eng::Behaviour<Lamp, PowerTrio> {
  public:
    static constexpr float kKick = 30, kLaserDivisor = 1.2f;

    eng::Rigidbody2D* red = nullptr;
    eng::GameObject* green = nullptr;
    eng::Rigidbody2D* violet = nullptr;
    float speed1 = 0, speed2 = 0;
    float vol = 1;
    eng::Rigidbody2D* Corps = nullptr;

  protected:
    void Fire() override;

  private:
    // A child shot put back on the lamp, with its rotation.
    void Rearm(eng::Rigidbody2D& shot, float turn);
};

class IronHand : public eng::Behaviour<IronHand, PowerTrio> {
  public:
    static constexpr int kPuffEvery = 15, kLastPuff = 30, kUnlockAt = 125, kFlightEndsAt = 20;
    static constexpr float kPuffImpulse = 40, kLaserImpulse = 140, kLift = 270, kLiftFactor = -1.5f;

    eng::GameObject* Flamme = nullptr;
    eng::Rigidbody2D* FlammeEffect = nullptr;
    eng::GameObject* Propulsion = nullptr;
    eng::Rigidbody2D* Laser = nullptr;
    float speed = 0;
    eng::Rigidbody2D* Corps = nullptr;

  protected:
    void Fire() override;
    void Running() override;
};

}  // namespace game::legacy

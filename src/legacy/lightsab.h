// The older laser sword: its power is one of three force powers cast from the fighter's other
// arm, drawn at random and announced by a marker (and a sound) before use: lightning, a force
// push, or throwing the saber. A flick swings the other arm forward for five ticks and then casts
// the drawn power; 4.5 s later a new one is drawn, and only then can the power be armed again.
// The thrown saber spins out for 50 ticks, homes back to the other arm, and may stab one body on
// the way, carrying it for 30 ticks. Until the first draw (2 s after start) the power is the
// lightning, with no marker shown.
#pragma once

#include <string_view>

#include "legacy/script_common.h"

namespace eng {
class HingeJoint2D;
class BoxCollider2D;
}  // namespace eng

namespace game {
class teleportable;
}

namespace game::legacy {

class lightsab : public eng::Behaviour<lightsab, LegacyScript> {
  public:
    enum PowerKind : int { kLightning = 0, kPush = 1, kThrow = 2 };
    static constexpr int kCooldown = 100, kCastAt = 95;
    static constexpr float kFirstDraw = 2, kNextDraw = 4.5f;
    static constexpr float kSwing = 150, kPushImpulse = 30;
    static constexpr int kThrowTicks = 70, kOutwardUntil = 20, kStabTicks = 30;
    static constexpr float kFlightSpeed = 30, kSpin = 700, kCatchSqr = 20, kCaughtGravity = 1.5f;
    static constexpr float kRecupDelay = 0.1f;
    static constexpr float kDrawVolumeElectric = 0.2f, kDrawVolumePush = 0.6f;
    static constexpr float kCastVolumeElectric = 0.7f, kCastVolumePush = 0.8f;

    eng::Vec2 direction{};
    eng::Vec2 Power{};
    eng::Vec2 ab{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::ClipPtr PowerAbilityElectric, PowerAbilityForcePunch;
    eng::HingeJoint2D* mainHing = nullptr;
    eng::GameObject* forceEclair = nullptr;
    eng::GameObject* forceEclairPower = nullptr;
    eng::GameObject* forcePunch = nullptr;
    eng::Rigidbody2D* forcePunchPower = nullptr;
    eng::GameObject* forcethrow = nullptr;
    int power = kLightning;
    bool powerAcitavtion = false;
    bool active = false;
    eng::Rigidbody2D* autreBras = nullptr;
    int trow = 0;
    float dist = 0;
    int Stab = 0;
    eng::Rigidbody2D* stabObject = nullptr;
    bool stabMem = false;
    eng::BoxCollider2D* bc = nullptr;
    teleportable* tele = nullptr;

    void PowerRandom();
    void recup();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Cast();
    void Fly();
    void Catch();
};

}  // namespace game::legacy

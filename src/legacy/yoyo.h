// The older yoyo: a free yoyo on a string from the arm, steered by the stick. Pulled too far, it
// drags its fighter after it. A flick throws it for five ticks, holds it frozen in the air while
// a blast goes off around it (the stick then steers the fighter's body instead), and hands it
// back to the stick 50 ticks later. A touch of a weapon brakes it at once and for three ticks.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class LineRenderer;
class ParticleSystem;
}  // namespace eng

namespace game::legacy {

class Yoyo : public eng::Behaviour<Yoyo, LegacyScript> {
  public:
    static constexpr int kCooldown = 200;
    static constexpr int kThrowHold = 30;
    // Cooldown values of the throw: pushed down to kPushedUntil, the blast at kBlastAt, frozen
    // down to kFrozenUntil, steered again from kSteeredFrom; the direction follows the stick
    // again from kAimFrom.
    static constexpr int kPushedUntil = 196, kBlastAt = 195, kFrozenUntil = 151, kSteeredFrom = 150;
    static constexpr int kAimFrom = 149;
    // Squared string length beyond which the yoyo drags the fighter, and the drag's factor.
    static constexpr float kLeashSqr = 60, kLeashPull = 70;
    static constexpr float kSteerFactor = 1.2f;
    // The stick's push on the body while the power runs (x and y factors of 300).
    static constexpr float kBodySteer = 300, kBodySteerX = 0.25f, kBodySteerY = 0.53f;
    static constexpr float kHitBrake = 1.3f, kBrake = 1.4f;
    static constexpr int kBrakeTicks = 3;

    eng::Transform* Bras = nullptr;
    float speed = 0;
    float speedUlt = 0;
    eng::Vec2 YoyoMoove{};
    eng::Vec2 YoyoPower{};
    int yoyoPower = 0;
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    eng::GameObject* YOYO = nullptr;
    eng::ParticleSystem* TrailYOYO = nullptr;
    eng::GameObject* ExplosionYoyo = nullptr;
    eng::GameObject* ExplosionYoyoCollider = nullptr;
    eng::LineRenderer* filDuYoyo = nullptr;
    int stopCounter = 0;
    eng::Rigidbody2D* Corps = nullptr;
    float distyoyo = 0;
    bool IsBlue = false;
    eng::SpriteRenderer* ImageIsReady = nullptr;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void TrailColour(eng::Color c);
    void Blast();
};

}  // namespace game::legacy

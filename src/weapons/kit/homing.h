// Projectiles that steer.
//
// Follow: a damage area that flies back to the weapon that spawned it. It pulls itself towards
// the weapon harder every tick, is slowed when too fast, starts hurting (and pushing with its
// area effector) from its 32nd tick, and goes away once it is back within 3 units of the weapon
// (not before its 12th tick), its area and effector then off.
//
// JoystickFollow: a projectile pushed along its owner's ability aim, faster every tick and held
// back by a drag that grows with its speed; it fades out after 130 ticks, pushes the fighters of
// the first two teams it hits, and breaks on the second weapon it meets.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class Rigidbody2D;
class AreaEffector2D;
class CircleCollider2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Effect;
class ColisionAera;
class PlayerDirection;

class Follow : public eng::Behaviour<Follow> {
  public:
    static constexpr int kHarmlessTicks = 30;
    static constexpr int kMinFlightTicks = 10;
    static constexpr float kHomeSqrDistance = 9;
    static constexpr float kMaxSqrSpeed = 1000;
    static constexpr float kBrake = 1.05f;
    static constexpr float kPullGrowth = 0.3f;
    static constexpr float kDamage = 0.065f;
    static constexpr float kEffectorForce = 650;

    eng::Transform* Cible = nullptr;
    float xpos = 0, ypos = 0;
    eng::Vec2 dist{};
    float angleRot = 0;
    eng::Rigidbody2D* rb = nullptr;
    Effect* eff = nullptr;
    ColisionAera* ca = nullptr;
    // The weapon to return to has been looked up.
    bool firstTime = false;
    eng::AreaEffector2D* ae = nullptr;
    float speedReturn = 1;
    eng::CircleCollider2D* cc = nullptr;
    // Ticks since switched on.
    int time = 0;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void SetHarm(float damage, float force);
    // The object behind Cible: a weapon destroyed meanwhile leaves nothing to return to.
    eng::Ref<eng::GameObject> cibleObject_;
    kit::MissingReport missing_;
};

class JoystickFollow : public eng::Behaviour<JoystickFollow> {
  public:
    static constexpr float kStartSpeed = 10;
    static constexpr float kSpeedGrowth = 0.5f;
    static constexpr int kFadeAfter = 130;
    static constexpr float kFadePerTick = 0.02f;
    static constexpr float kFlipDeadZone = 0.05f;
    static constexpr int kLives = 2;

    eng::Ref<PlayerDirection> dirPlayer;
    eng::Rigidbody2D* rb = nullptr;
    float speed = kStartSpeed;
    // Degrees taken off the velocity's angle.
    float angleRot = 0;
    float count = 0;
    eng::SpriteRenderer* sprite = nullptr;
    float Transparency = 1;
    int hp = 1;
    Effect* effData = nullptr;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    kit::MissingReport missing_;
};

}  // namespace game

// The older whip: a free tip on a line from the arm, pulled toward a point held out along the
// stick (up to 40 units away for a full push; a bot's aim, not normalised, reaches a quarter as
// far). The pull grows with the cube of the distance to that point, so the tip cracks out fast
// and settles near it. It has no power: a flick does nothing. A touch of a weapon brakes the tip
// at once and on each of the next three ticks; its knock-back bubble throws back what it meets.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class LineRenderer;
class ParticleSystem;
class PointEffector2D;
class CircleCollider2D;
}  // namespace eng

namespace game::legacy {

class fouet : public eng::Behaviour<fouet, LegacyScript> {
  public:
    // How far the held-out point lies along the aim.
    static constexpr float kReach = 40;
    static constexpr float kKnockBack = 1030, kKnockBackRadius = 1.26f;
    static constexpr float kHitBrake = 1.3f, kBrake = 1.4f;
    static constexpr int kBrakeTicks = 3;

    eng::Transform* Bras = nullptr;
    float speed = 0;
    eng::Rigidbody2D* rb = nullptr;
    // The aim, kept at its length (not normalised).
    eng::Vec2 YoyoMoove{};
    int yoyoPower = 0;
    int Cooldown = 0;
    eng::GameObject* YOYO = nullptr;
    eng::ParticleSystem* TrailYOYO = nullptr;
    bool IsBlue = false;
    eng::LineRenderer* filDuYoyo = nullptr;
    eng::SpriteRenderer* ImageIsReady = nullptr;
    eng::PointEffector2D* KnockBack = nullptr;
    eng::CircleCollider2D* KnockBackTaille = nullptr;
    int stopCounter = 0;
    int nbFilCoin = 0;
    eng::Vec3 PositionCible{};

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    // The line is drawn once per frame, after everything else has moved.
    void LateUpdate() override;
};

}  // namespace game::legacy

// One sensor point on an older bot's radar arm. At rest its trigger collider is on and it waits;
// when it meets the ground or a wall, a hazard, or a fighter of another team, it tells its
// radar (with its weight, the rank of its distance from the torso), lights up in the colour of
// what it saw and goes blind for a few ticks (its collider off), then rests again.
#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace eng {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class radarDetect;

class DetectAITest : public eng::Behaviour<DetectAITest> {
  public:
    // Blind ticks after seeing ground, and after a hazard or an enemy.
    static constexpr int kGroundTicks = 2, kAlertTicks = 5;
    static constexpr eng::Color kRestColour{1, 1, 1, 0.5f};
    static constexpr eng::Color kGroundColour{0, 0, 0, 0.5f};
    static constexpr eng::Color kHazardColour{1, 0, 0, 0.5f};
    static constexpr eng::Color kEnemyColour{0, 1, 0, 0.5f};

    int Weight = 0;
    eng::Ref<radarDetect> sourceRadar;
    eng::Ref<eng::CircleCollider2D> cc;
    // Kept for templates; not read.
    bool SolDetect = false;
    eng::Ref<eng::SpriteRenderer> sp;
    int Time = 0;
    // The fighter's team: bodies of the other teams are enemies.
    int Team = 0;

    void Detect(int TimeActive, eng::Color colour);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // The log line of a sensor of that team meeting a body on that layer.
    static std::string EnemyLine(int team, int layer);

  protected:
    void FixedUpdate() override;
};

}  // namespace game

// Wind: an area that pushes whatever fighter stands in it against its effector's direction, with a
// force that grows every tick while it blows (from nothing when switched on). GustCycle, on the
// fan that carries a wind, turns it on for a gust and off for a lull, so that the growing force
// never runs away, and draws the gust: spinning blades and streaks flying along the wind.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace eng {
class AreaEffector2D;
}

namespace game {

class windEffect : public eng::Behaviour<windEffect> {
  public:
    // The force magnitude is -windPower / kPowerPerForce.
    static constexpr float kPowerPerForce = 7;

    float windPower = 0;
    eng::Ref<eng::AreaEffector2D> ae;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

class GustCycle : public eng::Behaviour<GustCycle> {
  public:
    eng::Ref<eng::GameObject> wind;    // the object with the windEffect
    eng::Ref<eng::GameObject> blades;  // turns while the wind blows
    // Pictures under the wind, sent along it and wrapped over its length.
    std::vector<eng::Ref<eng::GameObject>> streaks;
    float length = 10;  // of the wind area, along its axis
    int gustTicks = 150;
    int lullTicks = 250;
    int count = 0;  // ticks into the current gust or lull

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

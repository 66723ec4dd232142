// Spin stun: the fighter's two torso bodies are dragged almost to a stop and spun one way with
// their balance off, so the fighter tumbles helplessly until the stun is removed. Starts off;
// CharHP.StunTurnante switches it on.
#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class Equilibre;

class TournateState : public eng::Behaviour<TournateState> {
  public:
    bool Active = false;
    eng::Rigidbody2D* Corps1 = nullptr;
    eng::Rigidbody2D* Corps2 = nullptr;
    Equilibre* Equil1 = nullptr;
    Equilibre* Equil2 = nullptr;
    // Torque per second, +500 or -500.
    float rotSide = 0;

    // Seconds; a second stun while one runs is ignored.
    void ActivStun(float time);
    void RemoveStun();

    bool CallMethod(std::string_view method) override;

  protected:
    void FixedUpdate() override;
};

}  // namespace game

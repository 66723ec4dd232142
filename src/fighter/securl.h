// Frees a fighter stuck lying on the ground: the body part carrying it scores its contacts with
// the ground, and once the score is high enough the whole fighter is lifted above that part
// with its colliders off for one tick, so it cannot stay wedged in the map.
#pragma once

#include "platform/core/object.h"

namespace game {

class PlayerDirection;

// Implemented by the timed effect component (DestroyInTime) whose objects a weapon may parent to
// a fighter: the lift neither moves them nor switches their colliders.
class LiftExemptPart {
  public:
    virtual ~LiftExemptPart() = default;
};

class securl : public eng::Behaviour<securl> {
  public:
    // Ground-contact score: +2 per touching tick, -1 per tick.
    int num = 0;
    // The fighter's root.
    eng::GameObject* player = nullptr;
    // A lift happened in the previous tick (colliders are off).
    bool correct = false;
    // Ticks since start.
    int beg = 0;
    PlayerDirection* playdir = nullptr;

    // Whether the lift leaves this object of the fighter alone.
    static bool Exempt(const eng::GameObject& obj);

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

  protected:
    void FixedUpdate() override;

  private:
    void Score(const eng::Collision2D& collision);
    void SetCollidersEnabled(bool on);
    void Lift();
};

}  // namespace game

// A foot. While it touches the ground it lifts a body of the fighter (the lower torso) at a set
// speed, which keeps the ragdoll up on its legs; it also tells the control hub that the fighter
// touched ground, which holds back the fighter's own gravity push.
#pragma once

#include "platform/core/object.h"

namespace eng {
class CloneMap;
class Rigidbody2D;
}  // namespace eng

namespace game {

class PlayerDirection;

class Pied : public eng::Behaviour<Pied> {
  public:
    // The body lifted while standing.
    eng::Rigidbody2D* rg = nullptr;
    // The foot's own body, taken at start.
    eng::Rigidbody2D* rgPied = nullptr;
    // Lift velocity; its y is set on ground contact (x stays 0).
    eng::Vec2 jump{};
    bool haut = false;
    float puissanceJump = 0;
    PlayerDirection* DirectionJoueur = nullptr;
    // Ticks since the lift started; the lift ends at 101.
    int TimeControll = 0;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionExit2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

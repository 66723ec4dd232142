// The older paint brush: a flick shoots its ink blob along the flick (cooldown 225). The
// direction of the next shot stays the flick's for the 75 ticks after a shot, whatever the stick
// does meanwhile.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class ParticleSystem;
}

namespace game::legacy {

class Pinceau : public eng::Behaviour<Pinceau, LegacyScript> {
  public:
    static constexpr int kCooldown = 225, kAimFrom = 149, kHold = 30;
    static constexpr float kInkImpulse = 140, kVolume = 0.5f;

    float speed = 0;
    eng::Vec2 YoyoMoove{};
    eng::Vec2 YoyoPower{};
    int yoyoPower = 0;
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    eng::GameObject* PinceauObj = nullptr;
    eng::GameObject* Camera = nullptr;
    float speedYoyoPower = 0, NewAnchorSpeed = 0;
    bool AvantArriere = false;
    bool IsBlue = false;
    eng::SpriteRenderer* ImageIsReady = nullptr;
    eng::ParticleSystem* TrailBaguette = nullptr;
    eng::GameObject* Encre = nullptr;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Tint(eng::Color c);
};

}  // namespace game::legacy

// The older katana: a flick looses a dragon along the flick and sets the blade burning for 148
// ticks, during which it swings nine times as hard. The power comes back 375 ticks after it
// fired, so a second dragon never starts during a burn.
#pragma once

#include "legacy/script_common.h"

namespace game::legacy {

class katana : public eng::Behaviour<katana, LegacyScript> {
  public:
    static constexpr int kCooldown = 375;
    static constexpr int kBurnTicks = 150;
    // The burn ends on the tick its countdown becomes this.
    static constexpr int kBurnEndsAt = 2;
    static constexpr float kBurnSwing = 9;

    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::GameObject* fire = nullptr;
    eng::SpriteRenderer* symboleUlt = nullptr;
    int FireCooldown = 0;
    eng::GameObject* Dragon = nullptr;
    bool isBlue = false;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game::legacy

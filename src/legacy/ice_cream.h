// The older ice cream: a flick throws an ice block along the flick that freezes the first fighter
// it touches. Each throw takes the same block back, so an earlier one vanishes when a new one is
// thrown. Its cooldown is 180.
#pragma once

#include "legacy/script_common.h"

namespace game::legacy {

class IceCream : public eng::Behaviour<IceCream, LegacyScript> {
  public:
    static constexpr int kCooldown = 180;
    static constexpr float kThrow = 30;

    eng::GameObject* Montagne = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::SpriteRenderer* symboleUlt = nullptr;
    bool isBlue = false;

    // Cyan for the blue look, red for the other.
    eng::Color Ready() const { return ByLook(isBlue, colours::kCyan, colours::kRed); }

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game::legacy

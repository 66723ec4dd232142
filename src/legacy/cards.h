// The older cards: each flick throws the first card of the pack that is not already flying,
// spinning along the flick (cooldown 50). The indicator's colour is redrawn after each throw but
// every throw is the same.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class ParticleSystem;
}

namespace game::legacy {

class Cards : public eng::Behaviour<Cards, LegacyScript> {
  public:
    static constexpr int kCooldown = 50;
    static constexpr float kSpin = 10, kVolume = 0.6f, kRedrawAfter = 0.1f;

    std::vector<eng::Ref<eng::GameObject>> Cardstr;
    eng::GameObject* CardOne = nullptr;
    int StatePower = 0;
    float speed = 0;
    eng::GameObject* Baguet = nullptr;
    eng::ParticleSystem* TrailBaguette = nullptr;
    eng::ClipPtr shoot;
    eng::SpriteRenderer* image = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;

    void newPower();
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game::legacy

// The older sword: a gas-propelled hit gated by a charge gauge along the blade. The gauge refills
// by itself (a step every 0.4 s, the first 0.7 s after start); a flick with the gauge full fires
// the hit: for 100 ticks the gas drives the blade along the flick while the gauge drains, and the
// legs are pushed the same way. An emptied gauge keeps the stick from driving the legs until it
// has refilled past -3.1. There is no cooldown: the gauge is the only gate, and a flick with the
// gauge not full is spent without a hit.
#pragma once

#include <array>
#include <string_view>

#include "legacy/script_common.h"

namespace eng {
class LineRenderer;
}

namespace game {
class Jambe;
}

namespace game::legacy {

class Sword : public eng::Behaviour<Sword, LegacyScript> {
  public:
    // The gauge's ends: point 1 runs from kGaugeEmpty (empty) to kGaugeFull (full).
    static constexpr float kGaugeEmpty = -0.96f;
    static constexpr float kGaugeFull = -3.4f;
    static constexpr float kGaugeDriveAgain = -3.1f;
    static constexpr float kRefillStep = 0.2512f;
    static constexpr float kDrainStep = 0.0505f;
    static constexpr int kHitTicks = 100;
    // While RecupHit is at least this, the aim follows the hit, not the stick.
    static constexpr int kHitSteers = 30;
    static constexpr float kRefillFirst = 0.7f, kRefillEvery = 0.4f;

    eng::Vec2 direction{};
    // Twice the last non-zero raw aim: the hit's direction and the legs' push.
    eng::Vec2 Powerhit{};
    // Ticks left of the hit.
    int RecupHit = 0;
    eng::Rigidbody2D* rbSword = nullptr;
    float speed2 = 0;
    float Propulsion = kGaugeFull;
    bool zeroAtteintGaz = false;
    eng::GameObject* Gaz = nullptr;
    eng::LineRenderer* SwordCharge = nullptr;
    eng::GameObject* Jambe1 = nullptr;
    eng::GameObject* Jambe2 = nullptr;
    Jambe* Jambecode1 = nullptr;
    Jambe* Jambecode2 = nullptr;
    // 0 and 1: the gauge's start and end once refilled; 2 and 3: while the hit runs.
    std::array<eng::Color, 4> SwordColor{};

    // One refill step; repeated by name.
    void recupstate();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void GaugeColours(eng::Color start, eng::Color end);
};

}  // namespace game::legacy

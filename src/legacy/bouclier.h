// The older shield: one of three powers, drawn at random when the cooldown runs out and shown by
// its gem (cyan grow and charge, red shock wave, green throw). Grow and charge: the shield swells
// 1.7 times and drives along the flick for 50 ticks, arm, forearm and body held straight until
// cooldown 120. Shock wave: a wave flies off along the flick. Throw: the shield flies free for 50
// ticks, is pulled back to the arm and caught close to it, or by force at cooldown 60.
#pragma once

#include <string_view>

#include "legacy/script_common.h"

namespace game::legacy {

class Bouclier : public eng::Behaviour<Bouclier, LegacyScript> {
  public:
    enum PowerKind : int { kCharge = 0, kShockWave = 1, kThrow = 2 };
    static constexpr int kCooldown = 200, kAimFrom = 149, kChargeFrom = 151, kChargeEndsAt = 120;
    static constexpr int kFreeAbove = 150, kForcedCatchAt = 60;
    static constexpr float kGrowth = 1.7f, kChargeDrag = 10000, kChargeSpeed = 40;
    static constexpr float kWaveImpulse = 60, kThrowImpulse = 3, kThrownMass = 4.5f, kHeldMass = 0.1f;
    static constexpr float kPull = 20, kCatchSqr = 15, kReactivateDelay = 0.05f;

    eng::GameObject* Bras = nullptr;
    eng::GameObject* avantBras = nullptr;
    eng::GameObject* Corps = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::Vec2 YoyoMoove{};
    eng::Vec2 YoyoPower{};
    int Cooldown = 0;
    bool IsBlue = false;
    eng::SpriteRenderer* ImageIsReady = nullptr;
    eng::ClipPtr ShockWave, Woos;
    int Power = kCharge;
    eng::GameObject* Shockwave = nullptr;
    float maniment = 0;
    bool Throw = false;

    static eng::Color PowerColour(int power);

    void reactive();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Draw();
    void Fire();
    void HoldStraight(bool on);
    void Catch();
};

}  // namespace game::legacy

// The older axe: a flick leaps the fighter up for 20 ticks and smashes it down for 39, the stick
// steering both sideways, its body kept upright and the axe on its power layer until cooldown 150.
// Where the axe next lands while the cooldown is 144 to 1 (the ground, a bouncy surface or a
// fighter's body), a rock spike bursts up, once per power.
#pragma once

#include "legacy/script_common.h"

namespace game::legacy {

class Hache : public eng::Behaviour<Hache, LegacyScript> {
  public:
    static constexpr int kCooldown = 270;
    // The leap above this cooldown, the smash strictly between the two values below.
    static constexpr int kLeapAbove = 250, kSmashAbove = 210;
    static constexpr int kLayerBackAt = 150;
    static constexpr int kSpikeFrom = 144, kSpikeUntil = 1;
    static constexpr float kSteer = 150, kLeap = 1000, kSmashBody = -300, kSmashAxe = -500;

    eng::GameObject* Montagne = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::Rigidbody2D* Bras = nullptr;
    eng::SpriteRenderer* symboleUlt = nullptr;
    bool isBlue = false;
    eng::Rigidbody2D* Corps = nullptr;
    bool Impact = false;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    eng::Color Ready() const;
};

}  // namespace game::legacy

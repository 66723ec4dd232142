// The older scythe: flame spirits gather beside it, one every 4 s (the first after 3 s), and wait
// where they were left. A flick sends a shock circle out from the scythe, 15 units wide and
// shrinking back onto it for 100 ticks while it pulls enemies in, and turns every waiting spirit
// into a homing damage area. Once its radius is no longer positive the circle stops touching
// anything. A ghost mode (not bound to anything) turns the owner see-through and intangible for
// 0.6 s.
#pragma once

#include <string_view>
#include <vector>

#include "legacy/script_common.h"

namespace eng {
class CircleCollider2D;
}

namespace game::legacy {

class Faux : public eng::Behaviour<Faux, LegacyScript> {
  public:
    static constexpr int kCooldown = 270, kShrinksFrom = 171;
    static constexpr float kCircleRadius = 15, kShrinkStep = 0.16f;
    static constexpr float kSpiritDamage = 0.13f, kSpiritPush = 1550;
    static constexpr float kFirstFlame = 3, kFlameEvery = 4;
    static constexpr float kGhostSeconds = 0.6f, kGhostAlpha = 0.35f;

    eng::GameObject* ObjectEnvoi = nullptr;
    eng::Vec2 direction{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::SpriteRenderer* symboleUlt = nullptr;
    bool isBlue = false;
    eng::GameObject* PlayerParent = nullptr;
    std::vector<eng::GameObject*> Fire;
    bool gle = false;

    // Lets the next waiting spirit out beside the scythe; repeated by name.
    void ReleaseFlame();
    // The ghost mode, and its end 0.6 s later.
    void rt();
    void qw();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    eng::CircleCollider2D* Circle() const;
    void SetCircle(float radius);
    // The owner's sprites the ghost mode changes, with the layers they had.
    std::vector<std::pair<eng::SpriteRenderer*, int>> ghosted_;
};

}  // namespace game::legacy

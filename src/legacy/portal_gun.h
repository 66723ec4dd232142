// The older portal gun: it turns toward the stick and each flick shoots one of its two portal
// bullets in turn (the second first), against the flick (cooldown 80).
#pragma once

#include "legacy/script_common.h"

namespace game::legacy {

class PortalGun : public eng::Behaviour<PortalGun, LegacyScript> {
  public:
    static constexpr int kCooldown = 80;
    static constexpr float kLever = 5, kShotFactor = -1.5f;

    eng::Rigidbody2D* SuperBullet1 = nullptr;
    eng::Rigidbody2D* SuperBullet2 = nullptr;
    eng::Vec2 BulletSpeed{};
    float Speed = 0;
    int CoolDownShoot = 0, ShootNumber = 0, ReloadTime = 0;
    float speed = 0;
    eng::SpriteRenderer* gunsprite = nullptr;
    float maniment = 0;
    eng::ClipPtr PowerAbility1, PowerAbility2;
    eng::GameObject* Camera = nullptr;
    int TimePortal = 0;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game::legacy

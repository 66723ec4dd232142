// The older shuriken: three flicks throw three stars from a pool of copies (45 ticks apart at the
// earliest); the fourth is a fire dash in which the fighter turns invisible and intangible and
// rushes along the flick, its stick force multiplied, until the dash ends and everything comes
// back. Every thrown star carries ColPerfect: it knocks a struck fighter away along its flight and
// breaks, bounces off weapons for a few hits, and breaks on the ground.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class PointEffector2D;
class CircleCollider2D;
}  // namespace eng

namespace game {
class CollisionWeapon;
class UnitLife;
}  // namespace game

namespace game::legacy {

class Shuriken : public eng::Behaviour<Shuriken, LegacyScript> {
  public:
    static constexpr int kThrowsBeforeDash = 3, kCooldown = 45, kPowerLevel = 2;
    static constexpr float kThrowImpulse = 28, kDashImpulse = 50, kManimentAfterDash = 400;
    static constexpr int kDashEndsAt = 2;

    eng::GameObject* Shurik = nullptr;
    std::vector<eng::Rigidbody2D*> Shuriks;
    int NumberShuriken = 0;
    float speed = 0;
    eng::Rigidbody2D* corps1 = nullptr;
    eng::GameObject* fire = nullptr;
    eng::SpriteRenderer* symboleUlt = nullptr;
    eng::SpriteRenderer* PowerIndic = nullptr;
    bool isBlue = false;
    int FireCooldown = 0;
    eng::GameObject* FireCooldownIndic = nullptr;
    eng::PointEffector2D* KnockBack = nullptr;
    eng::CircleCollider2D* KnockBackTaille = nullptr;
    eng::ClipPtr PowerAbilityUltime;
    eng::GameObject* Camera = nullptr;
    eng::GameObject* PlayerParent = nullptr;
    int powerLevel = kPowerLevel;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Throw();
    void Dash();
    // Every sprite under PlayerParent: its alpha, and its object's layer (each put back where it
    // was when the dash ends).
    void Vanish(bool gone);
    void OwnCollider(bool on);
    std::vector<std::pair<eng::GameObject*, int>> layersBeforeDash_;
};

class ColPerfect : public eng::Behaviour<ColPerfect> {
  public:
    static constexpr float kStruckSpeed = 2.3f;

    eng::Vec2 vel{};
    eng::Rigidbody2D* rb = nullptr;
    bool contact = false;
    eng::Rigidbody2D* collBody = nullptr;
    float knockBack = 0;
    UnitLife* target = nullptr;
    Shuriken* shuriken = nullptr;
    int Type = 0;
    int Health = 0;
    CollisionWeapon* colData = nullptr;

    // The figures a star takes from its weapon's power level.
    static float KnockBackFor(int powerLevel) { return static_cast<float>(powerLevel) * 4; }
    static float DamageFor(float knockBack) { return knockBack * 0.03f + 0.04f; }
    static int HealthFor(int powerLevel) { return powerLevel + 4; }
    static float StruckSpeed(float knockBack) { return knockBack * knockBack * kStruckSpeed; }
    static float BounceFactor(float knockBack) { return knockBack * 4 + 5; }

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game::legacy

// The older firearms. All three read the stick first and push the weapon with that fresh aim, show
// their readiness on the weapon's sprite, and fire a big shot (a projectile of the scene moved to
// the muzzle) on the flick.
// - Bazouka: rockets along the stick every 60 ticks while it is held (also while cooling); the
//   big shot kicks the fighter back against it, or, aimed steeply down, rocket-jumps it up.
// - Gun: bullets against the stick every 40 ticks in magazines of four with a 110-tick reload
//   (and a puff of smoke); the big shot is a fan of three bullets.
// - Sniper: one heavy shot against the pulled stick with a kick, a crosshair shown only while
//   ready and aimed, and a reload click one tick before it is ready again.
#pragma once

#include "legacy/script_common.h"

namespace game {
class Pied;
}

namespace game::legacy {

class Firearm : public LegacyScript {
  public:
    std::vector<eng::Ref<eng::GameObject>> arrow;
    eng::Rigidbody2D* SuperBullet = nullptr;
    eng::Vec2 BulletSpeed{};
    int CoolDownShoot = 0;
    float speed = 0;
    eng::SpriteRenderer* gunsprite = nullptr;
    int ShootNumber = 0, ReloadTime = 0;
    eng::ClipPtr PowerAbilityBigShot;
    eng::GameObject* Camera = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;

  protected:
    void Start() override;
    void FixedUpdate() override;
    virtual eng::Color ReadyColour() const = 0;
    virtual eng::Color CoolingColour() const = 0;
    // Right after the counters (the gun frees its body).
    virtual void AfterCounters() {}
    // Before the readiness look (the sniper's reload click).
    virtual void BeforeReady() {}
    virtual void BigShot() = 0;
    virtual void AfterShot() = 0;
    bool Aimed() const { return direction != eng::Vec2{}; }
    // Puts a projectile at the weapon with its rotation, off and on again.
    void AtMuzzle(eng::GameObject& shot);
    // The first idle small projectile, put at the muzzle; the counter restarts in any case.
    eng::GameObject* NextSmallShot();
};

class Bazouka : public eng::Behaviour<Bazouka, Firearm> {
  public:
    static constexpr int kCooldown = 220, kRecoil = 20, kRocketJump = 35, kRecoilAbove = 215,
                         kJumpAbove = 210;
    static constexpr int kUnfreezeAt = 170, kRocketEvery = 60, kMagazine = 4, kReload = 130;
    static constexpr float kSteepDown = -0.7f, kJumpSpeed = 15, kJumpGain = 8, kRecoilImpulse = -20;
    static constexpr float kRocketDamage = 0.15f, kKick = 10, kRocketScale = 1.3f;

    float SpeedBull = 0;
    eng::HingeJoint2D* mainHing = nullptr;
    float limitBras = 0;
    eng::GameObject* SuperShootParticle = nullptr;
    int PowerRecul = 0;
    eng::Rigidbody2D* Corps = nullptr;
    Pied* pieds = nullptr;

  protected:
    void Start() override;
    eng::Color ReadyColour() const override { return colours::kYellow; }
    eng::Color CoolingColour() const override { return {0, 0, 0, 0}; }
    void BigShot() override;
    void AfterShot() override;
};

class Gun : public eng::Behaviour<Gun, Firearm> {
  public:
    static constexpr int kCooldown = 190, kShotEvery = 40, kMagazine = 4, kReload = 110;
    static constexpr float kFanImpulse = -1.7f, kFanTurn = 17, kShotKick = 0.5f;

    eng::Rigidbody2D* SuperBullet1 = nullptr;
    eng::Rigidbody2D* SuperBullet2 = nullptr;
    float Speed = 0;
    eng::GameObject* Fumer = nullptr;

  protected:
    void AfterCounters() override;
    eng::Color ReadyColour() const override { return PlayerOneOrTwo ? colours::kYellow : colours::kCyan; }
    eng::Color CoolingColour() const override { return {0.3f, 0.3f, 0.3f, 1}; }
    void BigShot() override;
    void AfterShot() override;
};

class Sniper : public eng::Behaviour<Sniper, Firearm> {
  public:
    static constexpr int kCooldown = 110;
    static constexpr float kShotDivisor = -1.8f, kKick = -70;

    float Speed = 0, SpeedUltime = 0;
    eng::ClipPtr rel;
    eng::Rigidbody2D* c = nullptr;
    eng::HingeJoint2D* main = nullptr;
    eng::Transform* viseur = nullptr;
    float angleRot = 0;

  protected:
    void Start() override;
    eng::Color ReadyColour() const override { return PlayerOneOrTwo ? colours::kYellow : colours::kCyan; }
    eng::Color CoolingColour() const override { return colours::kBlack; }
    void BeforeReady() override;
    void BigShot() override;
    void AfterShot() override;
};

}  // namespace game::legacy

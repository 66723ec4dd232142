// The older arm cannon: plasma bolts against the stick every 70 ticks while it is held, and three
// powers drawn at random and shown on the cannon (green a plasma grenade, red a charged laser,
// yellow a rising shot). The red laser charges for 40 ticks while the fighter is slowed and
// pushed back, then fires along the flick's line, whatever the stick does meanwhile; until
// cooldown 100 it blocks the bolts and the aim. The rising shot is turned along the last laser's
// line (straight up before any laser).
#pragma once

#include "legacy/script_common.h"

namespace game {
class Pied;
class Equilibre;
class Jambe;
}  // namespace game

namespace game::legacy {

class ArmCannon : public eng::Behaviour<ArmCannon, LegacyScript> {
  public:
    enum PowerKind : int { kGrenade = 1, kRedLaser = 2, kRising = 3 };
    static constexpr int kCooldown = 190, kAimBelow = 150, kChargeFrom = 150, kFreezeAt = 185, kLaserAt = 151;
    static constexpr int kRedEndsAt = 100, kGrenadeEndsAt = 2, kShotEvery = 70;
    static constexpr float kShotFactor = -1.5f * 0.5f, kLaserFactor = -1.5f * 25, kPushBack = -4,
                           kSlow = 1.5f;

    std::vector<eng::Ref<eng::GameObject>> arrow;
    eng::GameObject* SuperBullet = nullptr;
    eng::GameObject* SuperBullet1 = nullptr;
    eng::GameObject* SuperBullet2 = nullptr;
    eng::Vec2 BulletSpeed{};
    float Speed = 0;
    int CoolDownShoot = 0;
    float speed = 0;
    eng::SpriteRenderer* gunsprite = nullptr;
    int Ability = kGrenade;
    eng::GameObject* PlasmaLaunch = nullptr;
    eng::GameObject* PlasmaRedLaunch = nullptr;
    eng::GameObject* PlasmaRedLaunchExpl = nullptr;
    eng::ClipPtr PowerShotsS, PowerLaserS, PowerLaserPrepS, PowerMonteS, PowerPlasmaGrenad;
    eng::GameObject* Camera = nullptr;
    std::vector<Pied*> PiedScriptDesactive;
    std::vector<Equilibre*> CorpsScriptDesactive;
    std::vector<Jambe*> JambeScriptDesactive;
    eng::Rigidbody2D* corps = nullptr;
    eng::Rigidbody2D* corps2 = nullptr;
    eng::Rigidbody2D* tete = nullptr;
    bool RedAbility = false;
    eng::Vec2 PowerRed{};
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;

    static eng::Color AbilityColour(int ability);
    // Switches the owner's feet, balance and legs index by index, over the indexes every list has.
    void setAttack(bool state);

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Fire();
    void Phases();
    // Moves a shot to the cannon turned along `line` (plus 90 degrees), on, pushed.
    void ShootAlong(eng::GameObject& shot, eng::Vec2 line, eng::Vec2 impulse);
};

}  // namespace game::legacy

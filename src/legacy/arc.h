// The older bow. While the stick is held off centre the string is drawn (the hand pulled back,
// the arm forward) and every 50 ticks of drawing an arrow leaves against the aim: pull the stick
// back to shoot forward. The flick fires the multishot: for 70 ticks the balance is off, the
// body hangs still for the first ten, an arrow leaves every 15 ticks aimed or not, and a
// multishot aimed down lifts the fighter (at its tick 210 and a little at each downward arrow).
// Afterwards the draw pulls harder (1.5 instead of 1).
#pragma once

#include "legacy/script_common.h"

namespace eng {
class LineRenderer;
}

namespace game::legacy {

class Arc : public eng::Behaviour<Arc, LegacyScript> {
  public:
    static constexpr int kCooldown = 220, kHeldFrom = 211, kLiftAt = 210, kBalanceOffFrom = 151,
                         kBackAt = 150;
    static constexpr float kShotAt = 50, kDrawFrom = 30, kDrawTo = 55, kStraightUpTo = 35;
    static constexpr float kMultishotReduce = 0.3f, kMultishotPull = 5, kAfterPull = 1.5f;
    static constexpr float kRopeDepth = -2;

    PlayerDirection* dir = nullptr;
    std::vector<eng::Ref<eng::GameObject>> SuperBullet;
    eng::Vec2 BulletSpeed{};
    float Speed = 0;
    int CoolDownShoot = 0;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int CooldownUlt = 0;
    eng::Rigidbody2D* rb = nullptr;
    eng::SpriteRenderer* gunsprite = nullptr;
    float maniment = 0;
    eng::Rigidbody2D* AvantBras = nullptr;
    eng::Rigidbody2D* AvantBras2 = nullptr;
    eng::Rigidbody2D* Bras = nullptr;
    eng::HingeJoint2D* BrasCorrection = nullptr;
    eng::Transform* AttachFil1 = nullptr;
    eng::Transform* AttachFil2 = nullptr;
    eng::LineRenderer* ArcFil = nullptr;
    float dash = 0;
    float reduce = 1;
    float knockback = 1;
    bool multishot = false;

    void init();
    // Switches the owner's feet, and its balance and legs index by index, on or off.
    void setAttack(bool state);
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    void Balance(bool on);
    // Moves the bow and the owner's body parts by an offset.
    void Lift(eng::Vec2 offset);
    void Shoot();
};

// What both shooters' pools share: entry 0 is the template; the others are filled with copies.
void FillPool(eng::World& world, std::vector<eng::Ref<eng::GameObject>>& pool);
// The first inactive object of a pool, or null.
eng::GameObject* FirstIdle(const std::vector<eng::Ref<eng::GameObject>>& pool);
// Puts a pooled shot at the weapon, with its rotation, half a unit along its own y, switched on.
void PlaceShot(eng::GameObject& shot, const eng::Transform& weapon);

}  // namespace game::legacy

// The older lollipop: a flick dashes the whole fighter head first along the flick for 40 ticks,
// its feet and balance off. A dash that meets a fighter grabs it and swings it round for 90 ticks,
// the owner taking less damage meanwhile and the candy hurting less; a dash that meets a weapon
// recoils for 40 ticks and then fires a candy blast. A dash meets at most one thing; the
// cooldown of 100 runs from the flick.
#pragma once

#include <vector>

#include "legacy/script_common.h"

namespace game {
class Pied;
class Equilibre;
class CharHP;
class CollisionWeapon;
}  // namespace game

namespace game::legacy {

class Lollipop : public eng::Behaviour<Lollipop, LegacyScript> {
  public:
    static constexpr float kDamage = 0.058f, kHoldingDamage = 0.02f;
    static constexpr float kHoldingDamRedu = 0.85f, kDamReduFloor = 0.1f;
    static constexpr float kDashSpeed = 10, kDashForce = 500, kDashEndSlowdown = 5;
    static constexpr int kSwingTicks = 90, kLiftFrom = 81, kHoldsFrom = 30, kRecoilTicks = 40;
    static constexpr float kSwingForce = 50, kLift = 15, kPullBack = 5, kFastSqr = 400, kSwingGain = 1.5f;
    static constexpr float kRecoilPush = 10, kRecoilKick = 50, kBlast = 150, kArmStun = 1000;
    static constexpr float kLayerDelay = 0.1f;
    static constexpr eng::Color kCandyOwn{0.6f, 0, 0, 1}, kCandyOther{0, 0, 0.6f, 1};
    static constexpr eng::Color kCandyUsed{0.4f, 0.4f, 0.4f, 1}, kHighlightUsed{0.2f, 0.2f, 0.2f, 1};

    eng::Vec2 direction{};
    eng::Vec2 Power{};
    eng::Vec2 ab{};
    int CooldownUlt = 0;
    eng::Rigidbody2D* rb = nullptr;
    std::vector<eng::SpriteRenderer*> gunsprite;
    float maniment = 0;
    eng::GameObject* PlayerParent = nullptr;
    eng::Rigidbody2D* Corps = nullptr;
    eng::ClipPtr dashAbility, prepShot, Shot;
    std::vector<eng::Ref<eng::GameObject>> remove;
    int PowerAb = 0;
    int COOLDOWN = 100;
    eng::Rigidbody2D* bras = nullptr;
    eng::Rigidbody2D* main = nullptr;
    eng::GameObject* effectPunch = nullptr;
    eng::GameObject* effectShot = nullptr;
    bool Dash = false;
    bool Attack = false;
    PlayerDirection* Playdir = nullptr;
    eng::Rigidbody2D* Tete = nullptr;
    int TimeDash = 5;
    int TimeEndDash = 40;
    float DashReculBras = 0;
    int RotateTime = 0;
    std::vector<Pied*> pied;
    std::vector<eng::Rigidbody2D*> parts;
    std::vector<Equilibre*> equi;
    std::vector<eng::Rigidbody2D*> rigid;
    // The held fighter (not kept alive by this).
    CharHP* grabStick = nullptr;
    bool grab = false;
    bool recul = false;
    eng::Rigidbody2D* blast = nullptr;
    int layer = 0;
    CollisionWeapon* weapData = nullptr;
    CharHP* CharData = nullptr;

    // Reads the fighter's own body layer, 0.1 s after start.
    void init();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Legs(bool on);
    void HeadFirst();
    void Swing();
    void EndSwing();
    void Recoil();
    void StartColours();
};

}  // namespace game::legacy

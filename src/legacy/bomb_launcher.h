// The older bomb launcher and potion, both throwing fused bombs from a pool. A pooled bomb is free
// once it lies in the pool with its sprite off and no blast showing.
// - bomb: each flick throws a free bomb spinning along the flick (cooldown 100); each time the
//   power is ready again there is one chance in six, when the mega bomb is free, that the next
//   throw is the mega bomb (its sign shows).
// - Potion: the liquid's colour tells the next drink: green throws a bomb potion, magenta makes
//   the fighter a giant for five seconds, during which the flick is a punch dash (a wind-up, then
//   a rush that blasts the first fighter or weapon it meets).
#pragma once

#include "legacy/script_common.h"

namespace game {
class CharHP;
class Pied;
class Equilibre;
}  // namespace game

namespace game::legacy {

// Whether a pooled bomb may be thrown: its sprite off and its blast over.
bool BombFree(const eng::GameObject& bomb);
// The first free bomb of a pool, or null.
eng::GameObject* FirstFreeBomb(const std::vector<eng::Ref<eng::GameObject>>& pool);
// Throws a bomb from `from`: off, freed, put there, on, pushed and spun.
void ThrowBomb(eng::GameObject& bomb, const eng::Transform& from, eng::Vec2 impulse, float torque);

class bomb : public eng::Behaviour<bomb, LegacyScript> {
  public:
    static constexpr int kCooldown = 100, kMegaDraw = 2, kDie = 6;

    std::vector<eng::Ref<eng::GameObject>> SuperBullet;
    eng::GameObject* MegaBomb = nullptr;
    bool MegaBombReady = false;
    int MegaBombChance = 0;
    eng::Vec2 BulletSpeed{};
    float Speed = 0;
    int CoolDownShoot = 0, ShootNumber = 0, ReloadTime = 0;
    float speed = 0;
    eng::SpriteRenderer* gunsprite = nullptr;
    eng::GameObject* MegaBombsprite = nullptr;
    eng::GameObject* Camera = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

class Potion : public eng::Behaviour<Potion, LegacyScript> {
  public:
    enum Drink : int { kBombPotion = 0, kGiant = 1 };
    static constexpr int kCooldown = 90, kGiantCooldown = 30, kPunchCooldown = 150;
    static constexpr int kWindUp = 5, kPunchEnds = 15, kHitEnds = 14;
    static constexpr float kGiantSeconds = 5, kPunchHits = 1, kRemoveAfter = 0.5f;
    static constexpr float kWindUpSpeed = -100, kRushSpeed = 50, kRushMass = 10, kMass = 0.3f;

    eng::Rigidbody2D* Tete = nullptr;
    eng::GameObject* blurp = nullptr;
    std::vector<eng::Ref<eng::GameObject>> SuperBullet;
    bool MegaBombReady = false;
    int MegaBombChance = 0;
    eng::Vec2 BulletSpeed{};
    float Speed = 0;
    float speed = 0;
    eng::SpriteRenderer* potionSpr = nullptr;
    eng::SpriteRenderer* liquideSp = nullptr;
    int ability = kBombPotion;
    eng::ClipPtr Small, Grow, lance;
    eng::GameObject* Camera = nullptr;
    CharHP* CharData = nullptr;
    bool punch = false;
    int punchTime = 0;
    bool BIG = false;
    std::vector<Pied*> pied;
    std::vector<Equilibre*> equi;
    eng::GameObject* explose = nullptr;
    bool punchDir = false;
    eng::Vec2 PunchDir{};
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;

    static eng::Color LiquidColour(int ability);
    void punchDur();
    void small();
    void remove();
    bool CallMethod(std::string_view method) override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Bottle(bool on);
    // The first two feet and balance components on or off.
    void Legs(bool on);
    void Drink();
    void Punch();
};

}  // namespace game::legacy

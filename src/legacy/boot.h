// The older boot: a knock-back bubble around it, and a kick dash. A flick drives the boot along
// the flick for 40 ticks with a recoil on the body, the fighter's feet, balance and legs switched
// off so that the kick flies; the first thing the boot then touches sets off a blast and brings
// them back. A kick that touches nothing leaves them off until the cooldown (180) runs out; at
// ready they are switched on every tick.
#pragma once

#include <vector>

#include "legacy/script_common.h"

namespace eng {
class ParticleSystem;
class PointEffector2D;
class CircleCollider2D;
}  // namespace eng

namespace game {
class Pied;
class Equilibre;
}  // namespace game

namespace game::legacy {

class Boot : public eng::Behaviour<Boot, LegacyScript> {
  public:
    static constexpr int kCooldown = 180, kKickFrom = 141, kAimFrom = 149;
    static constexpr float kRecoil = -0.5f, kLegSwing = 2000;
    static constexpr float kKnockBack = 1045, kKnockRadius = 1.61f;

    eng::Rigidbody2D* rb = nullptr;
    eng::Vec2 YoyoMoove{};
    eng::Vec2 YoyoPower{};
    Jambe* vite = nullptr;
    Jambe* vite2 = nullptr;
    int Cooldown = 0;
    eng::GameObject* YOYO = nullptr;
    eng::ParticleSystem* TrailYOYO = nullptr;
    eng::GameObject* ExplosionYoyo = nullptr;
    bool IsBlue = false;
    bool GoOn = false;
    float speedYoyoPower = 0;
    eng::ClipPtr PowerAbilityExplosion;
    eng::PointEffector2D* KnockBack = nullptr;
    eng::CircleCollider2D* KnockBackTaille = nullptr;
    std::vector<Pied*> PiedScriptDesactive;
    std::vector<Equilibre*> CorpsScriptDesactive;
    std::vector<Jambe*> JambeScriptDesactive;
    eng::Rigidbody2D* pied = nullptr;

    // Switches the fighter's feet, and each balance with the leg of the same index, on or off.
    void setAttack(bool state);

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void TrailColour(eng::Color c);
};

}  // namespace game::legacy

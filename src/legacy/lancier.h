// The older spear: one of two powers, drawn at random and shown by which of its two gems lights
// (and the electric sparks for the spin). Block: a block is launched from the spear along the
// flick (cooldown 200). Electric spin: the spear, electrified, spins on in the sense it already
// turned (a spear at rest turns clockwise) for 100 ticks while the fighter's arm is held stunned
// (cooldown 350). Both arms follow the stick otherwise, the other one pulled back against it.
#pragma once

#include "legacy/script_common.h"

namespace game::legacy {

class Lancier : public eng::Behaviour<Lancier, LegacyScript> {
  public:
    enum PowerKind : int { kBlock = 0, kSpin = 1 };
    static constexpr int kCooldown = 200, kSpinCooldown = 350, kSpinsAbove = 250;
    static constexpr float kBlockImpulse = 25, kSpinImpulse = 20, kSpinSpeed = 30, kSpinTorque = 150;
    static constexpr float kArmStun = 100;

    eng::GameObject* Montagne = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::Rigidbody2D* Bras = nullptr;
    eng::Rigidbody2D* AutreBras = nullptr;
    eng::SpriteRenderer* symboleUlt = nullptr;
    eng::SpriteRenderer* symboleUlt2 = nullptr;
    bool isBlue = false;
    float ReculLance = 0;
    eng::GameObject* ElectricPatch = nullptr;
    int PowerDiff = kBlock;
    eng::GameObject* ElectricIndic = nullptr;
    bool rot = false;
    PlayerDirection* DirPlayer2 = nullptr;

    // The sense of the spin's first impulse: the way the spear already turns, clockwise at rest.
    static float SpinSense(float angularVelocity) { return angularVelocity > 0 ? 1.0f : -1.0f; }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void ShowReady();
};

}  // namespace game::legacy

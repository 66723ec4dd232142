// The older pickaxe: one of three prepared objects, drawn at random and announced by its logo
// over the pickaxe while the power is ready: a lit TNT thrown along the flick, a rock set down
// beside the pickaxe, or a piston placed there facing the other way. The power fired is always the
// one the logo showed; a new one is drawn the tick the cooldown (170) runs out.
#pragma once

#include "legacy/script_common.h"

namespace game::legacy {

class Pioche : public eng::Behaviour<Pioche, LegacyScript> {
  public:
    enum PowerKind : int { kTnt = 0, kRock = 1, kPiston = 2 };
    static constexpr int kCooldown = 170;
    static constexpr float kThrow = 15;
    // Where the rock and the piston are set: this far along the pickaxe's own x axis.
    static constexpr float kBeside = -2;
    static constexpr eng::Vec3 kPistonRest{0.04f, 0, 0};

    eng::GameObject* Tnt = nullptr;
    eng::GameObject* Rock = nullptr;
    eng::GameObject* Piston = nullptr;
    eng::GameObject* PistonMovible = nullptr;
    int StatePower = kTnt;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::SpriteRenderer* symboleUlt = nullptr;
    eng::GameObject* Logo = nullptr;
    eng::GameObject* TntLogo = nullptr;
    eng::GameObject* RockLogo = nullptr;
    eng::GameObject* PistonLogo = nullptr;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Announce();
    void Fire();
    eng::GameObject* LogoOf(int power) const;
};

}  // namespace game::legacy

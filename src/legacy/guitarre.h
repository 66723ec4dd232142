// The older guitar: three powers drawn at random and shown by the indicator (red the laser, green
// the up-blow, magenta the note). The laser and the up-blow follow the guitar for the 89 ticks
// after a power; the laser also locks the guitar's turn until the 78th tick after it fired. A
// note is never followed by a note, nor an up-blow by an up-blow.
#pragma once

#include "legacy/script_common.h"

namespace game::legacy {

class Guitarre : public eng::Behaviour<Guitarre, LegacyScript> {
  public:
    enum PowerKind : int { kLaser = 0, kUpBlow = 1, kNote = 2 };
    static constexpr int kCooldown = 150, kFollowFrom = 61, kLaserLock = 80;

    eng::GameObject* Laser = nullptr;
    eng::GameObject* UpSouffle = nullptr;
    eng::GameObject* RandomAttackNote = nullptr;
    int StatePower = kLaser;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::SpriteRenderer* symboleUlt = nullptr;
    eng::ClipPtr PowerAbilityMONTE, PowerAbilitySTAGNE, PowerAbilityATTACK;
    int CountLaserBlock = 0;

    // The next power drawn after one has fired.
    static int NextPower(int fired);

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Follow();
};

}  // namespace game::legacy

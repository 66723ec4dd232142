// On every body part. Fighters that keep bumping into each other become passable: every contact
// with another fighter's body adds to a counter, and once it is high enough the part turns
// intangible (it then rests only on the map) until the counter has run down. A weapon hit
// suspends the fighter's balance, longer for a faster hit.
//
// The component is off while it only counts; contacts reach it anyway.
#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace game {

class Equilibre;
class GameManager;

class TraverseCol : public eng::Behaviour<TraverseCol> {
  public:
    // Each contact with another fighter's body adds this; the part goes through from kThreshold.
    static constexpr int kBodyHit = 20;
    static constexpr int kThreshold = 70;
    // Balance stun of a weapon hit: relative speed squared / 29 + 136, at most 340.
    static float WeaponStun(float relativeSpeedSquared);

    // The part's own layer, read 0.04 s after start (after the arena set-up placed the team).
    int layer = 0;
    int invincib = 0;
    Equilibre* equil1 = nullptr;
    Equilibre* equil2 = nullptr;
    // The part stays intangible after the countdown.
    bool AiPart = false;
    eng::Ref<GameManager> gManag;

    void InitLayer();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

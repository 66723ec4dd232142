// One fighter's health and the single entry point through which weapons, effects and hazards
// hurt it (ApplyDamage). It puts the fighter on its team's layers at the arena set-up, runs the
// death sequence (controls off, the referee told, the body faded out in two delayed steps) and
// offers the timed states weapons apply: stun, paralysis, freeze, spin stun and the giant state.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class GameManager;
class PlayerDirection;
class ContactDamagePart;
class barre;
class TournateState;
class congelation;

// The survival run (the course generator implements it): a survival fighter's death ends it.
class SurvivalRun {
  public:
    virtual ~SurvivalRun() = default;
    virtual void endGame() = 0;
};

class CharHP : public eng::Behaviour<CharHP> {
  public:
    // Health above this kills whatever damRedu is (the map hazard deals 20).
    static constexpr float kKillThreshold = 15;
    // Seconds from a death to the colliders switching off, and to the body being hidden.
    static constexpr float kDeathStep1Delay = 3;
    static constexpr float kDeathStep2Delay = 6;

    int TeamP = 0;
    // 1 full, 0 or less dead.
    float Hp = 1;
    // The torso; hazards and weapons push it.
    eng::Rigidbody2D* corps = nullptr;
    // Damage factor: 0 when health bars are off outside survival, 0.8 in the giant state,
    // other values set by weapons (0.85 while grabbed).
    float damRedu = 1;
    // Control and balance components switched off by death and stun.
    std::vector<eng::Component*> scriptRemove;
    std::vector<eng::Rigidbody2D*> allRb;
    // The body's own contact-damage part (a weapon-framework component).
    ContactDamagePart* colWeap = nullptr;
    // The body part that sits on the weapon layer of its side.
    eng::Ref<eng::GameObject> bout;
    barre* barreHp = nullptr;
    PlayerDirection* playerData = nullptr;
    TournateState* stunTurn = nullptr;
    congelation* congel = nullptr;
    bool death = false;
    bool stun = false;
    eng::Ref<GameManager> gManag;
    // A survival enemy: no health bar, no death sequence (the survival run polls its health).
    bool bot = false;
    // Survival run: a death ends the run instead.
    bool Survival = false;
    // Editor test run: a fatal hit refills the fighter.
    bool mapEditor = false;

    // Called by the arena set-up for every slot.
    void InitPlayer(int Team, int Type);
    // damage is a fraction of full health, already multiplied by the attacker's factors.
    void ApplyDamage(float damage);

    // Seconds.
    void stunAct(float time);
    void RemoveStun();
    // Freezes every body's rotation for times seconds; a non-zero stopVel also stops them.
    void ParalyseReverseTimer(float times, float stopVel);
    void ParalyseReverse();
    void Bigger();
    void BiggerReverseTimer(float time);
    void BiggerReverse();
    // Seconds; forwards to TournateState.ActivStun.
    void StunTurnante(float time);
    // Ticks; forwards to congelation.ActivCongel.
    void congelat(int time);

    // The delayed death steps, scheduled by name.
    void DeathStep1();
    void DeathStep2();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
};

}  // namespace game

// A survival enemy's life: when its health runs out it scores for the run, fades for two
// seconds and comes back a little stronger, with new colours and a new size; between the two
// it waits switched off until the scene brings it back (Revive).
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace game {

class CharHP;
class PlayerDirection;
class Pied;
class Jambe;
class Equilibre;
class GameManager;
class SurvivorMapGeneration;

class UnitLife : public eng::Behaviour<UnitLife> {
  public:
    static constexpr float kReviveDelay = 2;
    static constexpr float kFadedAlpha = 0.3f;
    static constexpr int kIntangibleLayer = 20;
    static constexpr int kBodyLayer = 11, kWeaponLayer = 12;
    static constexpr int kGrowthDeaths = 100;
    static constexpr float kGrowMin = 0.95f, kGrowMax = 1.2f;

    CharHP* Life = nullptr;
    PlayerDirection* AiDir = nullptr;
    std::vector<Pied*> pieds;
    std::vector<Jambe*> jambes;
    std::vector<Equilibre*> corps;
    // Health after a revive.
    float MaxHp = 0.6f;
    float HpProgression = 0.005f;
    eng::Ref<SurvivorMapGeneration> Joueur1Data;
    // Points per knock-out.
    int Point = 1;
    int NumDeath = 1;
    eng::Ref<GameManager> gManag;
    eng::Ref<eng::GameObject> Manager;
    // Faded out by OnRevive and waiting to be brought back.
    bool waiting = false;

    void KnockOut();
    void OnRevive();
    // Activates the enemy again.
    void Revive();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void SwitchParts(bool on);
};

}  // namespace game

// Turns the four player slots of the game state into fighters when the arena starts: each
// present slot's fighter goes to its team's layers, takes its weapon (or one drawn from the
// player's random-weapon pool) in its first hand, shows its victory points above it in battles
// and is driven by its human controller or by its bot at the chosen level; fighters of empty
// slots are removed. With no human, the sticks are hidden.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "weapons/weapon_registry.h"

namespace eng {
class TextMesh;
}

namespace game {

class GameManager;
class PlayerDirection;
class CharHP;
class humCont;
class BotAi;

class weaponChoose : public eng::Behaviour<weaponChoose> {
  public:
    // Where a victory-point label sits from its fighter's head (slot 2's sits below).
    static constexpr eng::Vec3 kScoreOffset{0, 2, 0};
    static constexpr eng::Vec3 kScoreOffsetSlot2{-2, -5, 0};

    eng::Ref<GameManager> SkinChoose;
    // Entry n-1 is the template of weapon number n; empty for a weapon not in the game yet.
    std::vector<std::string> weapon;
    std::array<eng::Ref<eng::GameObject>, 4> player;
    std::array<PlayerDirection*, 4> playDir{};
    std::array<CharHP*, 4> PlayersChar{};
    // Victory-point labels and their outline copies.
    std::array<eng::Ref<eng::TextMesh>, 4> score, scoreOutline;
    std::array<humCont*, 4> humanCont{};
    std::array<BotAi*, 4> BotCont{};
    int numPlayer = 0;
    eng::Ref<eng::GameObject> JoystickCanvas;
    // By weapon number - 1: unlocked ("weapon"), in the random pool ("randWeap").
    std::vector<bool> weaponLocks, weapRandom;
    // The pool a random weapon is drawn from: template indexes.
    std::vector<int> weaponAvailable;
    // Highest flag index unlocked by default: the shop's own (weapon_registry.h).
    int unlockedWeapon = kUnlockedWeapon;

    // Builds the weapon pool from the stored unlocks.
    void InitWeapon();
    // The template index of weapon number SelectWeap; for 0 a random entry of the pool, -1 when
    // the pool is empty. chose is the slot asking.
    int weapSel(int chose, int SelectWeap);
    // Removes this component from its object.
    void Destrox();

    // Finds the slot's fighter parts under player[s] (its hub, health, controllers).
    void BindSlot(int s);

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;

  private:
    void Arm(int s, int index);
    void ShowScore(int s, int team, int victories);
};

// The colour of a victory-point label for a team; false for a team outside 0..3.
bool ScoreColor(int team, eng::Color& color);

}  // namespace game

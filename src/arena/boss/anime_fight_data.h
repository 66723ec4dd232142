// The boss fight: when the arena scene is built in the boss mode, one boss record is drawn and
// decoded; the boss's slot (slot 2, "Stickman 3") settings go into the game state for the arena
// set-up, the map building and the colouring to read as for any slot, and the boss fighter gets
// its health and size directly. The player's own settings that the boss overwrites are kept
// aside and put back when the fight ends or the scene is left, so that a later save of the
// settings stores the player's choices, not the boss's.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "arena/boss/level_data.h"
#include "platform/core/object.h"

namespace game {

class GameManager;
class PlayerDirection;
class StickmanManag;

class animeFightData : public eng::Behaviour<animeFightData> {
  public:
    static constexpr int kBossMode = 6;
    static constexpr int kBossSlot = 2;
    // The built-in map table: numbers above it are refused (weapons: above the menu's weapons).
    static constexpr int kLastMap = 41;
    static constexpr int kRandomMap = 21;
    static constexpr int kDefaultLevel = 2;

    int Map = 0;
    const LevelData* lvlData = nullptr;
    eng::Ref<GameManager> Gmanag;
    std::string Data;
    std::string color3;
    int weapon31 = 0, weapon32 = 0, weapon33 = 0;
    int skin3 = 0;
    float hp3 = 0;
    float size3 = 0;
    int level3 = 0;
    eng::Ref<PlayerDirection> charact3;
    // Where the boss starts, from its slot's place.
    eng::Vec3 depPl3{};

    // '1'..'9' count 1..9; any other character (also '0') counts 0.
    static int Digit(char c);
    // 10 x the first digit + the second; 0 past the end of the text.
    static int TwoDigits(std::string_view text, std::size_t at);
    // 'l' 0.5, 'g' 0.75, 'n' 1, 'o' 1.25, 'h' 1.5, 'H' 2, 'm' 2.5, 'M' 3; any other 0.
    static float LetterCode(char c);

    // Adds the decoded values of a 24-character record to the fields (the colour characters
    // are inserted at their own positions into color3). A shorter record decodes nothing.
    void Decode(std::string_view record);
    // Refuses what the game cannot play, with a log line each: numbers past the weapon or map
    // tables, a health or size of 0, a bot level outside 1 to 3.
    void CheckDecoded();
    // The boss's team: its slot's, unless another fighter of the fight is on it (the boss would
    // be that fighter's teammate); then the first team nobody else is on.
    static int BossTeam(const GameManager& gm);

    // The creation steps: finds the game state; in the boss mode draws a record, decodes and
    // checks it and writes the boss's slot settings, keeping the player's aside. False outside
    // the boss mode.
    bool SetUp();
    // Health, start offset and size of the boss fighter (once the fighters exist).
    void ApplyToBoss();
    // Puts back the player's settings the boss fight overwrote (once; later calls do nothing).
    void RestorePlayerSettings();
    bool keepsPlayerSettings() const { return keeping_; }

    // A weapon number the game can hand out: n itself when its weapon is in the game, 0 stays 0,
    // and a number of the weapon table whose weapon has not arrived yet gives one that has.
    static int PlayableWeapon(int n);

    // Arms the boss's second-hand and first-foot weapons (after the arena set-up gave it its
    // main weapon).
    void ArmExtraWeapons();

    bool CallMethod(std::string_view method) override;

    // Leaving the scene destroys the object without its OnDestroy: the settings come back here.
    ~animeFightData() override;

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    // The player's values of what the boss fight writes.
    struct PlayerSettings {
        int type = -1, team = 2, outline = 0, map = 0, weapon = 0, accessory = 0;
        std::string color;
        float damageMult = 1;
        bool damage = false;
    };
    PlayerSettings kept_;
    eng::Ref<StickmanManag> referee_;
    bool keeping_ = false;
    bool applied_ = false;
};

// Creates the boss fight's object in the scene being built and runs its creation steps, before
// the fighters are made (the boss's slot must be present when they are). Outside the boss mode
// it does nothing and returns null.
animeFightData* CreateBossFight(eng::World& world);

}  // namespace game

// The arena's referee: the list of living fighters, which bots, cameras and the human
// controllers read, told of every death outside survival. Fighters add themselves when they are
// switched on and remove themselves when they die, before the referee is told.
//
// When a death leaves one team, the match ends: the winner camera, a victory point for each slot
// of the winning team, the coins and experience earned, the level check, the rewards panel and a
// rate or replay button. The end is decided once every hit of the physics step has landed, so
// that two last fighters knocked out in the same step make a draw; it runs once per match.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GameManager;
class PlayerDirection;

// The player level of an experience total: the integer part of 0.3 x its square root, in single
// precision (level 1 from 12, 2 from 45, 3 from 100, 5 from 278, 10 from 1112).
int PlayerLevel(int exp);
// Where the level bar of `level` starts: the integer part of (level / 0.3) squared, in single
// precision (0, 11, 44, 100, 177, 277, 400 for levels 0 to 6). Level + 1 gives where it ends.
int LevelBarStart(int level);

// What the referee needs of the match camera (the camera implements it).
class MatchCameraPart {
  public:
    virtual ~MatchCameraPart() = default;
    // A fighter left the fight: plan the view again.
    virtual void CamChange() = 0;
    // The match is over: follow the winner's body (null for a draw).
    virtual void endGamer(eng::Rigidbody2D* winner) = 0;
};

// What the referee needs of the rewards panel (the panel implements it).
class RewardsPanelPart {
  public:
    virtual ~RewardsPanelPart() = default;
    virtual void Show() = 0;
    virtual void GoldF(int value) = 0;
    virtual void addGoldF(int value) = 0;
    virtual void addExpF(int value) = 0;
    virtual void ExpF(int value) = 0;
    virtual void changeLevel() = 0;
    virtual void LevelUp(int newLevel) = 0;
    virtual void levelCalc(int level, int exp) = 0;
};

class StickmanManag : public eng::Behaviour<StickmanManag> {
  public:
    // A match must last this long to pay anything.
    static constexpr float kMinTime = 2.5f;
    static constexpr float kLevelBarDelay = 1;
    // Knock-outs counted before the rate button is offered instead of the replay button.
    static constexpr int kRateAfterParties = 9;

    // The living fighters, in the order they joined.
    std::vector<PlayerDirection*> targets;
    eng::Ref<GameManager> Gmanag;
    eng::Ref<eng::GameObject> RateButton, ReplayButton;
    // The sprite of the scene's "EndMessage" marker, switched on when the match is over.
    eng::Ref<eng::SpriteRenderer> EndMessage;
    // The two sticks, hidden at the end.
    std::array<eng::Ref<eng::GameObject>, 2> Joystick;
    // The match camera (a MatchCameraPart), found at start when not set.
    eng::Ref<eng::Component> cam;
    bool VictoryCalc = false;
    // Team of the first living fighter at the last count; -1 after a draw.
    int WinningTeam = -1;
    eng::AudioSource* source = nullptr;
    eng::ClipPtr KO;
    // The rewards panel (a RewardsPanelPart), found at start when not set.
    eng::Ref<eng::Component> agu;
    // The player's level when the match began, and after the rewards.
    int level = 0;
    int newLevel = 0;
    int expToWin = 0, goldToWin = 0;
    // The match has lasted kMinTime.
    bool minTime = false;
    // The end has run (it pays once, whatever dies afterwards), and whether it was a draw.
    bool matchEnded = false;
    bool draw = false;

    // Called after every death outside survival (the fighter has already left targets).
    void StickmanRemoved();
    // Adds this death's gains to expToWin and goldToWin, winTeam being the team ahead.
    void CalcGain(int winTeam);
    void EndGameCalculation();
    void nextgame();
    void pointVictoryCalc();
    void LevelCalc();
    void MinTimeFunc();
    // Loads the arena again (the replay button).
    void Automate();
    // The end of the match, once the step of the last death is over.
    void MatchEnd();

    // Adds a fighter once; removes every entry of it.
    void AddTarget(PlayerDirection* fighter);
    void RemoveTarget(PlayerDirection* fighter);

    MatchCameraPart* Camera() const;
    RewardsPanelPart* Panel() const;

    bool CallMethod(std::string_view method) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    bool endPending_ = false;
};

}  // namespace game

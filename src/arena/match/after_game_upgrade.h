// The rewards panel of the arena. The referee primes it when the match starts (the coin total,
// the level and its bar) and, when the match ends, shows it and hands it the gains: one second
// later the new coin total with the coin gain, the new level and the bar; the coin sound at
// 1.1 s, the experience gain at 1.7 s and, after a rise in level, the level-up banner with its
// sound at 2.5 s. It only shows: the referee adds the gains to the game state and stores them.
#pragma once

#include <array>
#include <string_view>

#include "fighter/stickman_manag.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace game {

class GameManager;

class AfterGameUpgrade : public eng::Behaviour<AfterGameUpgrade>, public RewardsPanelPart {
  public:
    static constexpr float kShowTime = 1, kExpTime = 1.7f, kCoinSoundTime = 1.1f, kLevelUpTime = 2.5f;
    static constexpr float kLevelTextTime = 1;
    static constexpr float kSoundVolume = 0.7f;
    static constexpr float kOpenSeconds = 0.62f;

    // Each pair: [0] the text, [1] its shadow copy, which always takes [0]'s text.
    std::array<eng::Ref<eng::Text>, 2> addGold, Golds, addExp, Exp;
    eng::AudioSource* source = nullptr;
    eng::ClipPtr coin, levelUpSound;
    eng::Ref<GameManager> Gmanag;
    // [0] the banner (its object is shown), [1] its shadow, [2] the new level, [3] its shadow.
    std::array<eng::Ref<eng::Text>, 4> levelUp;
    // Progress towards the next level.
    eng::Ref<eng::Image> LevelBar;
    int expNextLevelTot = 0, expLastLevelTot = 0;
    int levelNext = 0;

    void Show() override;
    void GoldF(int value) override;
    void addGoldF(int value) override;
    void addExpF(int value) override;
    void ExpF(int value) override;
    void changeLevel() override;
    void LevelUp(int newLevel) override;
    void levelCalc(int level, int exp) override;

    void timeAff();
    void timeAffExp();
    void soundCoin();
    void activateLevelUp();

    bool CallMethod(std::string_view method) override;

  protected:
    void Awake() override;
};

}  // namespace game

// The arena scene's menu layer: it sets the match's time base, starts the music that suits the
// mode and serves the in-match buttons: pause, continue, home, replay and rate. Pausing stops
// game time and silences every sound source of the scene; continuing brings both back. Replay
// and rate show the transition and reload the arena a fixed number of frames later, so that the
// transition is on screen before the scene goes.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "state/game_links.h"

namespace eng {
class AudioSource;
}

namespace game {

class GameManager;

// The game's own store page, where a player rates the game (the built-in address of the links
// table, which the data folder may override).
inline constexpr std::string_view kStorePage = GameLinks::Default(GameLinks::kStore);

class inGameManag : public eng::Behaviour<inGameManag> {
  public:
    // The countdown a reload starts from; the scene loads when it passes from 3 to 2, so
    // kResetFrames - 2 frames later.
    static constexpr int kResetFrames = 50;
    static constexpr int kReloadAt = 3;
    // The loop starts this much before the intro ends, so that no gap is heard between them.
    static constexpr float kIntroOverlap = 0.08f;
    static constexpr int kHomeScene = 0;
    // The preferences key that records the player has rated the game.
    static constexpr std::string_view kHasRated = "hasRated";

    eng::Ref<eng::GameObject> Pause;
    // The panel of pause buttons (it opens and closes with the menus' scale tweens) and the
    // dimmed backdrop behind it.
    eng::Ref<eng::GameObject> PausePanel, PausePane2;
    // Effect sources (at the effect volume) and the music source (its own clip is the loop).
    eng::Ref<eng::AudioSource> source1, source2, source3;
    eng::Ref<GameManager> gManag;
    // Played once before the loop in the one-against-one and two-human battles.
    eng::ClipPtr Intro;
    eng::Ref<eng::GameObject> transition;
    eng::Ref<eng::GameObject> ReplayButton, RateButton;
    // Frames left before a reload; 1 while idle.
    int timeToReset = 1;
    // The music of the three- and four-fighter battles, and of survival.
    eng::ClipPtr PlayerMusic2;
    eng::ClipPtr PlayerMusicSurvival;
    eng::Ref<eng::GameObject> StatCanvas;

    void PauseG();
    void Continue();
    void HomeG();
    void Replay();
    // Records that the player has answered the rating offer, opens the store page when accept is
    // non-zero, and reloads the arena like Replay. Buttons reach it as "Rate1" and "Rate0".
    void Rate(int accept);
    void Play();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void StartMusic(int mode);
    void MuteAll(bool on);
    void ScheduleReload();
    void BindRateOffer();
};

}  // namespace game

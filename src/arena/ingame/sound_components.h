// Small sound components of the scenes:
//  - Sound fades its source in from silence to the music volume of the game state;
//  - SoundMusic keeps the music volume read when it starts;
//  - soundProj plays its clip every time its object (a pooled projectile or effect) is switched
//    on;
//  - ReadyGo plays the start-of-match announcement.
// One-shot sounds go through the shared source of the scene object "SoundEffect".
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
}

namespace game {

class GameManager;

// The shared one-shot source of the scene (on the object "SoundEffect"), or null.
eng::AudioSource* SharedSoundSource(const eng::World& world);

class Sound : public eng::Behaviour<Sound> {
  public:
    // Fade progress per second of game time: full volume about 1.1 s after the start.
    static constexpr float kFadeRate = 0.9f;

    eng::Ref<eng::AudioSource> source;
    eng::Ref<GameManager> gManag;
    eng::Ref<eng::GameObject> Manager;
    // Fade progress, 0 to 1.
    float t = 0;
    // This source fades in (scene value).
    bool Music = false;
    float volume = 0;
    float MaxVol = 0;

  protected:
    void Start() override;
    void Update() override;
};

class SoundMusic : public eng::Behaviour<SoundMusic> {
  public:
    eng::Ref<GameManager> gManag;
    eng::Ref<eng::GameObject> Manager;
    float VolumexD = 0;

  protected:
    void Start() override;
};

class soundProj : public eng::Behaviour<soundProj> {
  public:
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr explose;
    float vol = 1;

  protected:
    void Awake() override;
    void OnEnable() override;
};

class ReadyGo : public eng::Behaviour<ReadyGo> {
  public:
    static constexpr float kVolume = 0.7f;

    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr ReadyGo1;

  protected:
    void Start() override;
};

}  // namespace game

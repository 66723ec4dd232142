// Audio sources: a clip played on an object, with volume, loop and mute, and one-shots that
// overlap on the same source. Playing goes through the world's AudioSystem; without one a
// source keeps its state but is silent. Sounds stop when the source is switched off or
// destroyed (the system notices within the frame).
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {

class AudioSystem;

class AudioSource : public Behaviour<AudioSource> {
  public:
    ClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    // Muting silences the main clip and the one-shots in flight; unmuting brings them back.
    void SetMute(bool on);

    void Play();
    // Starts the clip after seconds of real time.
    void PlayDelayed(float seconds);
    // Plays a clip once over whatever plays, at volume x volumeScale.
    void PlayOneShot(const ClipPtr& oneShot, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;

    // The volume the mixer gets for a voice of this source.
    float EffectiveVolume(float scale = 1) const { return mute_ ? 0.0f : volume_ * scale; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    AudioSystem* System() const;
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = -1;
    double delayedUntil_ = -1;  // real time of a delayed start, -1 when none
    struct Shot {
        int voice;
        float scale;
    };
    std::vector<Shot> shots_;
};

}  // namespace eng

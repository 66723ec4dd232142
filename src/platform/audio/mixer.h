// The mixer: plays clips on voices. The SDL mixer in the window; the null mixer in batch
// runs and tests, which plays nothing but keeps time, so that "is it playing" and clip ends
// behave the same. The null mixer never reads a clip's samples, so that a batch run synthesises
// no sound. Owned by the AudioSystem; main thread only.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/audio/audio_clip.h"

namespace eng {

class Mixer {
  public:
    virtual ~Mixer() = default;
    // A voice id, or -1 when no voice is free.
    virtual int Play(const ClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Called once per frame with the real time that passed.
    virtual void Advance(float /*seconds*/) {}
};

class NullMixer : public Mixer {
  public:
    int Play(const ClipPtr& clip, float volume, bool loop) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override { return voices_.count(voice) > 0; }
    void Advance(float seconds) override;
    // For tests: the volume a voice plays at, or -1 when it does not play.
    float VolumeOf(int voice) const;
    int playingCount() const { return static_cast<int>(voices_.size()); }

  private:
    struct Voice {
        ClipPtr clip;
        float volume;
        bool loop;
        float left;
    };
    std::unordered_map<int, Voice> voices_;
    int next_ = 1;
};

// The SDL mixer, or null (and a log line) when no audio device opens.
std::unique_ptr<Mixer> CreateSdlMixer();

}  // namespace eng

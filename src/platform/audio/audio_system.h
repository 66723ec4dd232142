// The audio system: owns the mixer, starts delayed clips, follows volume and mute changes and
// stops the voices of sources that were destroyed. Add it to the World before the
// RenderSystem. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/world.h"

namespace eng {

class AudioSource;

class AudioSystem : public WorldSystem {
  public:
    explicit AudioSystem(std::unique_ptr<Mixer> mixer);
    Mixer& mixer() { return *mixer_; }
    void LateFrame(World& world) override;

    // For AudioSource.
    int Start(AudioSource& source, const ClipPtr& clip, float volume, bool loop);
    double realTime() const { return realTime_; }

  private:
    struct Owned {
        int voice;
        Ref<AudioSource> source;
    };
    std::unique_ptr<Mixer> mixer_;
    std::vector<Owned> voices_;
    double realTime_ = 0;
};

}  // namespace eng

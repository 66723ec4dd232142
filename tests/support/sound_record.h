// The names of the clips a world plays, for tests that check what sounded: the world gets an
// audio system whose mixer plays nothing and notes every clip it is given.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "support/recording_mixer.h"

namespace test_support {

class SoundRecord {
  public:
    explicit SoundRecord(eng::World& world) {
        auto mixer = std::make_unique<RecordingMixer>();
        played_ = mixer->played;
        world.AddSystem<eng::AudioSystem>(std::move(mixer));
    }
    // How many times the clip of that name played since the last Clear.
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count(played_->begin(), played_->end(), clip));
    }
    void Clear() { played_->clear(); }

  private:
    std::shared_ptr<std::vector<std::string>> played_;
};

}  // namespace test_support

// A silent mixer that remembers the name of every clip it was given to play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace test_support {

class RecordingMixer : public eng::NullMixer {
  public:
    int Play(const eng::ClipPtr& clip, float volume, bool loop) override {
        if (clip) played->push_back(clip->name());
        return NullMixer::Play(clip, volume, loop);
    }
    std::shared_ptr<std::vector<std::string>> played = std::make_shared<std::vector<std::string>>();
};

}  // namespace test_support

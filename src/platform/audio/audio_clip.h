// Sound clips: mono samples at 44.1 kHz, synthesised by the game (no sound files ship with it).
// A clip knows its length from the start but may make its samples only when first asked for
// them: a run whose mixer plays nothing (batch runs, tests) never synthesises them. Shared by
// shared_ptr between sources and the bank; its sound never changes after creation. Main thread
// only (the samples are made on the thread that first reads them).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;

    // Writes the samples into a buffer of the clip's length, all zero when it is called.
    using Synthesis = std::function<void(std::vector<float>&)>;

    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)), count_(samples.size()), samples_(std::move(samples)) {
        ++madeCount_;
    }
    // A clip of sampleCount samples that `make` writes when they are first read.
    AudioClip(std::string name, std::size_t sampleCount, Synthesis make)
        : name_(std::move(name)), count_(sampleCount), make_(std::move(make)) {}

    const std::string& name() const { return name_; }
    // Length in seconds.
    float length() const { return static_cast<float>(count_) / static_cast<float>(kFrequency); }
    int sampleCount() const { return static_cast<int>(count_); }
    // The samples, synthesised now if they were not yet.
    const std::vector<float>& samples() const {
        if (make_) {
            samples_.assign(count_, 0.0f);
            Synthesis make = std::move(make_);
            make_ = nullptr;
            make(samples_);
            samples_.resize(count_);
            ++madeCount_;
        }
        return samples_;
    }
    // Whether the samples have been made (they are on first reading).
    bool synthesised() const { return !make_; }
    // How many clips of this run have had their samples made: those given their samples at
    // creation, and the others when first read. A run that plays no sound adds none.
    static std::size_t madeCount() { return madeCount_; }

  private:
    std::string name_;
    std::size_t count_;
    mutable Synthesis make_;
    mutable std::vector<float> samples_;
    static inline std::size_t madeCount_ = 0;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// The loudest sample of every synthesised clip: -1 dB of full scale. At volume 1 a clip then plays
// as loud as it can without clipping, and a source's volume is the loudness the sliders say.
inline constexpr float kClipPeak = 0.8912509f;

// Scales samples so that the loudest one is kClipPeak (silence stays silent).
inline void NormalizePeak(std::vector<float>& samples) {
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : samples) v *= kClipPeak / peak;
}

// The game's sounds, synthesised when a mixer first plays them and kept for the whole run:
// "hit", "clash", "whoosh", "explosion", "jump", "dash", "attack", "click", "bip", "coin", "wrong",
// "success", the map editor's "button", "button_option", "button_place1", "button_place2",
// "button_zoom", "button_test1", "button_select", "buttonerror", "button_null", and the music loops
// "music_menu", "music_arena", "music_editor", "music_survival".
class SoundBank {
  public:
    // Null (and a log line) for an unknown name.
    static ClipPtr Get(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace eng

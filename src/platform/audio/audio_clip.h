// Sound clips: mono samples at 44.1 kHz, synthesised when the game starts (no sound files
// ship with the game). Shared by shared_ptr between sources and the bank; immutable after
// creation.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    // Length in seconds.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(kFrequency); }
    int sampleCount() const { return static_cast<int>(samples_.size()); }
    const std::vector<float>& samples() const { return samples_; }

  private:
    std::string name_;
    std::vector<float> samples_;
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

// The game's sounds, synthesised once on first use and kept for the whole run:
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

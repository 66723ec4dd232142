/*
 * Builds a clip from a sample-filling callback that holds its own copies of the pitches, length
 * and voice.
 */
#include "weapons/kit/glide_clip.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace game::kit {

eng::ClipPtr GlideClip(const char* name, float fromHz, float toHz, float seconds, GlideVoice voice) {
    constexpr float kRate = static_cast<float>(eng::AudioClip::kFrequency);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    return std::make_shared<eng::AudioClip>(
        name, count, [fromHz, toHz, seconds, voice = std::move(voice)](std::vector<float>& s) {
            float phase = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const float t = static_cast<float>(i) / kRate, u = t / seconds;
                // Adding up per-sample steps keeps the phase continuous while the pitch moves; 200
                // to 800 Hz passes 400 Hz at u = 0.5. Both pitches must be above zero for the
                // ratio to work.
                phase += 2 * eng::kPi * fromHz * std::pow(toHz / fromHz, u) / kRate;
                s[i] = std::sin(eng::kPi * u) * voice(phase, t);
            }
        });
}

}  // namespace game::kit

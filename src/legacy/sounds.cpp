/*
 * Synthesises short sound effects from formulas and hands them out by name. Sound looks in its
 * cache, then among the makers, and falls back to the shared bank. A maker returns a Recipe, whose
 * length is fixed at once while its samples are computed only when the clip calls the stored
 * function. Recipe::Make then runs the voice sample by sample, so voices may carry filter or phase
 * state from one call to the next.
 */
#include "legacy/sounds.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace game::legacy {

namespace {
constexpr float kRate = static_cast<float>(eng::AudioClip::kFrequency);
constexpr float kTau = 2 * eng::kPi;

// A noise source with its own seed, so every run sounds the same.
struct Noise {
    std::uint32_t state;
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, which this generator relies on.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 up to just under 2, so the result lies from -1
        // to just under 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

// A clip's recipe: `seconds` of samples made by voice(t, noise), faded in and out and scaled to
// `peak`.
struct Recipe {
    float seconds, peak;
    std::uint32_t seed;
    std::function<float(float, Noise&)> voice;

    std::size_t Count() const { return static_cast<std::size_t>(seconds * kRate); }
    // Writes the clip into s, of Count() samples.
    void Make(std::vector<float>& s) const {
        Noise n{seed};
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = voice(static_cast<float>(i) / kRate, n);
        // The ramp lasts 5 ms at each end, capped at half the clip so that the two never overlap.
        // It brings the first and last samples to zero, which avoids clicks.
        const std::size_t fade = std::min(s.size() / 2, static_cast<std::size_t>(0.005f * kRate));
        for (std::size_t i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            s[i] *= g;
            s[s.size() - 1 - i] *= g;
        }
        // Measured after the fades, so the loudest remaining sample lands on peak. A silent or
        // empty buffer leaves m at 0 and skips the division.
        float m = 0;
        for (float v : s) m = std::max(m, std::fabs(v));
        if (m > 0)
            for (float& v : s) v *= peak / m;
    }
};

Recipe Zap() {
    float lp = 0;
    return {0.35f, 0.6f, 5, [lp](float t, Noise& n) mutable {
                // A one-pole low-pass: lp moves half of the way to each new noise value. Smaller
                // factors, as in Roar, give a duller sound.
                lp += 0.5f * (n.Next() - lp);
                const float buzz = std::tanh(4 * std::sin(kTau * (90 + 40 * std::sin(kTau * 13 * t)) * t));
                // About 7.5% of samples pass the threshold, and those draw a second value for
                // their level.
                const float crackle = n.Next() > 0.85f ? n.Next() : 0;
                return (0.5f * buzz + 0.4f * lp + 0.7f * crackle) * std::exp(-t * 6);
            }};
}

Recipe Roar() {
    float lp = 0;
    return {0.8f, 0.8f, 9, [lp](float t, Noise& n) mutable {
                lp += 0.06f * (n.Next() - lp);
                // Because the falling factor multiplies t inside the sine, the pitch heard is 70 -
                // 50t: from 70 Hz down to 30 Hz at 0.8 s.
                const float body =
                    std::sin(kTau * (70 - 25 * t) * t) * (0.5f + 0.5f * std::sin(kTau * 9 * t));
                return (3 * lp + 0.5f * body) * std::min(1.0f, t * 20) * std::exp(-t * 3);
            }};
}

Recipe Jet() {
    float lp = 0, lp2 = 0;
    return {0.7f, 0.6f, 13, [lp, lp2](float t, Noise& n) mutable {
                lp += 0.3f * (n.Next() - lp);
                // lp2 trails lp slowly, so subtracting half of it thins out the low end.
                lp2 += 0.05f * (lp - lp2);
                return (lp - lp2 * 0.5f) * std::min(1.0f, t * 30) * std::exp(-t * 2.5f);
            }};
}

Recipe Whirr() {
    return {0.6f, 0.5f, 17, [](float t, Noise& n) {
                const float f = 420 + 260 * std::min(1.0f, t * 4);
                const float saw = 2 * std::fmod(f * t, 1.0f) - 1;
                return (0.7f * saw + 0.15f * n.Next()) * std::min(1.0f, t * 25) * std::exp(-t * 3);
            }};
}

Recipe Chime() {
    return {0.9f, 0.5f, 21, [](float t, Noise&) {
                // Higher partials die faster, at rates 4, 6 and 8. Their sum may exceed 1, since
                // Make rescales it.
                const float partials[] = {1568, 2093, 3136};
                float v = 0;
                for (int k = 0; k < 3; ++k)
                    v += std::sin(kTau * partials[k] * t) *
                         std::exp(-t * (4.0f + 2.0f * static_cast<float>(k)));
                return v;
            }};
}

Recipe Crunch() {
    float lp = 0;
    return {0.3f, 0.7f, 27, [lp](float t, Noise& n) mutable {
                lp += 0.35f * (n.Next() - lp);
                // Sixty grains a second, each loud for the first 30% of its cycle and at 0.4 for
                // the rest.
                const float grains = std::fmod(t * 60, 1.0f) < 0.3f ? 1.0f : 0.4f;
                return lp * grains * std::exp(-t * 12);
            }};
}

Recipe Boing() {
    float phase = 0;
    return {0.35f, 0.5f, 31, [phase](float t, Noise&) mutable {
                // The phase is summed step by step so that the wobbling frequency bends the pitch
                // smoothly; this counts on one call per sample, in order.
                phase += kTau * (180 + 120 * std::sin(kTau * 7 * t) * std::exp(-t * 5)) / kRate;
                return std::sin(phase) * std::exp(-t * 7);
            }};
}

const std::map<std::string, Recipe (*)()>& Makers() {
    static const std::map<std::string, Recipe (*)()> makers{
        {"zap", Zap},     {"roar", Roar},     {"jet", Jet},     {"whirr", Whirr},
        {"chime", Chime}, {"crunch", Crunch}, {"boing", Boing},
    };
    return makers;
}
}  // namespace

eng::ClipPtr Sound(const std::string& name) {
    static std::map<std::string, eng::ClipPtr> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const auto& makers = Makers();
    auto maker = makers.find(name);
    if (maker == makers.end()) return eng::SoundBank::Get(name);
    // Bank clips return above without entering the cache; the recipes alone are kept in made.
    Recipe recipe = maker->second();
    // Taken before the call below because the recipe is moved into the lambda there, and the order
    // in which arguments are evaluated is not fixed.
    const std::size_t count = recipe.Count();
    auto clip = std::make_shared<const eng::AudioClip>(
        name, count, [recipe = std::move(recipe)](std::vector<float>& s) { recipe.Make(s); });
    made[name] = clip;
    return clip;
}

}  // namespace game::legacy

// The game's sounds, made from sines, noise and envelopes. Every clip starts and ends at
// silence (short fades), so nothing clicks, and loops are built to join end to start.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace eng {

namespace {
constexpr float kRate = static_cast<float>(AudioClip::kFrequency);
constexpr float kTau = 2.0f * kPi;

// A noise source with its own seed: the same sounds on every run.
struct Noise {
    std::uint32_t state;
    // Unsigned arithmetic wraps at 2^32, so the sequence depends on the seed alone. The top 24
    // bits, which a float holds exactly, are scaled to [-1, 1): a state of 2^31 gives 2^23 / 2^23
    // - 1 = 0.
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}
float T(std::size_t i) {
    return static_cast<float>(i) / kRate;
}

// Fades both ends over a few milliseconds and brings the peak to the clips' common level.
void Finish(std::vector<float>& s, float fadeSeconds = 0.004f) {
    // Capped at half the length, so the two fades never overlap. The gain at i = 0 is 0, which
    // silences the first and last samples; the peak is set afterwards, because a fade may have
    // lowered it.
    std::size_t fade = std::min(s.size() / 2, static_cast<std::size_t>(fadeSeconds * kRate));
    for (std::size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    NormalizePeak(s);
}

constexpr float kHitSeconds = 0.22f;
void Hit(std::vector<float>& s) {
    Noise n{7};
    float phase = 0, lp = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // The pitch falls from 205 Hz towards 55 Hz, so the phase is summed sample by sample to
        // follow it. The softened noise decays much faster than the sine and colours just the
        // onset.
        phase += kTau * (150.0f * std::exp(-t * 18) + 55.0f) / kRate;
        lp += 0.25f * (n.Next() - lp);
        s[i] = std::sin(phase) * std::exp(-t * 16) + 0.6f * lp * std::exp(-t * 60);
    }
    Finish(s);
}

constexpr float kClashSeconds = 0.45f;
void Clash(std::vector<float>& s) {
    Noise n{11};
    const float partials[] = {1180, 1870, 2650, 3420, 4410};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i), v = 0;
        // Higher partials start quieter and die sooner: the first has level 1 and decay 7, the
        // fifth 1 / 2.6 and decay 19. The bound must follow the size of partials.
        for (int k = 0; k < 5; ++k)
            v += std::sin(kTau * partials[k] * t) * std::exp(-t * (7.0f + 3.0f * static_cast<float>(k))) /
                 (1.0f + 0.4f * static_cast<float>(k));
        s[i] = v + 0.5f * n.Next() * std::exp(-t * 90);
    }
    Finish(s);
}

// Noise through a band (the difference of two low passes) whose cutoff and level follow curves
// of the clip's progress t in [0, 1].
template <class Cutoff, class Level>
void Swept(std::vector<float>& s, float seconds, std::uint32_t seed, Cutoff cutoff, Level level) {
    Noise n{seed};
    float lp = 0, lp2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i) / seconds;
        float c = cutoff(t);
        lp += c * (n.Next() - lp);
        lp2 += c * (lp - lp2);
        s[i] = (lp - lp2) * level(t);
    }
    Finish(s);
}

constexpr float kWhooshSeconds = 0.32f;
void Whoosh(std::vector<float>& s) {
    Swept(
        s, kWhooshSeconds, 19, [](float t) { return 0.02f + 0.25f * std::sin(kPi * t); },
        [](float t) { return std::sin(kPi * t) * std::sin(kPi * t); });
}

constexpr float kExplosionSeconds = 1.1f;
void Explosion(std::vector<float>& s) {
    Noise n{23};
    float lp = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        float cutoff = 0.02f + 0.3f * std::exp(-t * 6);
        lp += cutoff * (n.Next() - lp);
        float body = std::sin(kTau * (48.0f + 30.0f * std::exp(-t * 8)) * t) * std::exp(-t * 4);
        s[i] = (lp * 2.2f + body) * std::exp(-t * 3.2f) * std::min(1.0f, t * 400);
    }
    Finish(s, 0.01f);
}

// A short bright swish: the band sweeps upwards as it fades.
constexpr float kDashSeconds = 0.2f;
void Dash(std::vector<float>& s) {
    // The square root moves the sine's peak to a quarter of the clip (sqrt(0.25) = 0.5), so the
    // swish rises fast and has a long tail.
    Swept(
        s, kDashSeconds, 29, [](float t) { return 0.05f + 0.45f * t; },
        [](float t) { return std::sin(kPi * std::sqrt(t)) * (1 - t); });
}

// The rush of a thrust: a falling low tone over noise, cut short.
constexpr float kAttackSeconds = 0.16f;
void Attack(std::vector<float>& s) {
    Noise n{41};
    float lp = 0, phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        lp += 0.18f * (n.Next() - lp);
        phase += kTau * (210.0f * std::exp(-t * 14) + 70.0f) / kRate;
        s[i] = (0.7f * std::sin(phase) + 0.8f * lp) * std::min(1.0f, t * 300) * std::exp(-t * 22);
    }
    Finish(s);
}

constexpr float kJumpSeconds = 0.2f;
void Jump(std::vector<float>& s) {
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // Rises from 320 Hz to 800 Hz over the 0.2 s. tanh then flattens the sine towards a square
        // wave while keeping it within -1 and 1.
        phase += kTau * (320.0f + 2400.0f * t) / kRate;
        float sq = std::tanh(3.0f * std::sin(phase));
        s[i] = sq * std::exp(-t * 9);
    }
    Finish(s);
}

// The extra 0.15 s lets the last note ring: two notes of 0.08 s make 0.31 s.
float ToneSeconds(std::size_t notes, float noteSeconds) {
    return noteSeconds * static_cast<float>(notes) + 0.15f;
}

// Each pair is a frequency in Hz and a level. Notes are added into s, so it has to arrive filled
// with zeros, and each rings on under the later ones until the clip ends.
void Tone(std::vector<float>& s, const std::vector<std::pair<float, float>>& notes, float noteSeconds,
          float decay) {
    for (std::size_t k = 0; k < notes.size(); ++k) {
        auto start = static_cast<std::size_t>(static_cast<float>(k) * noteSeconds * kRate);
        for (std::size_t i = start; i < s.size(); ++i) {
            float t = T(i - start);
            float f = notes[k].first;
            s[i] += notes[k].second * (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t)) *
                    std::exp(-t * decay);
        }
    }
    Finish(s);
}

// A knock of wood: a falling sine under a short burst of softened noise.
constexpr float kKnockSeconds = 0.12f;
void Knock(std::vector<float>& s, float freq) {
    // Seeded from the pitch, so knocks of 210 and 320 Hz get different noise, the same on each
    // run.
    Noise n{static_cast<std::uint32_t>(freq)};
    float lp = 0, phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        lp += 0.2f * (n.Next() - lp);
        phase += kTau * freq * (1 + 0.6f * std::exp(-t * 60)) / kRate;
        s[i] = std::sin(phase) * std::exp(-t * 35) + 0.5f * lp * std::exp(-t * 120);
    }
    Finish(s);
}

// Note 69 is 440 Hz and 12 steps double or halve it: 57 gives 220 Hz.
float Midi(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// A loop of four bars: soft kick, bass on the root, an arpeggio of the chord. Every note dies
// out before the loop ends, so the end joins the start without a step.
float MusicSeconds(float bpm) {
    // Sixteen beats in all: 104 bpm gives 9.23 s. Music works out beat and bar the same way, and
    // the two must agree or the loop is cut short or ends in a gap.
    float beat = 60.0f / bpm;
    float bar = 4 * beat;
    return 4 * bar;
}

// chords holds one offset in semitones from root per bar, and minor picks the triad for all four.
// With root 57 and offset 8 the chord sits on note 65: bass at 41, minor arpeggio 65, 68, 72, 77.
// Like Tone, it adds into s, which has to start as zeros.
void Music(std::vector<float>& s, float bpm, int root, const int (&chords)[4], bool minor,
           std::uint32_t seed) {
    float beat = 60.0f / bpm;
    float bar = 4 * beat;
    Noise n{seed};
    const int major[] = {0, 4, 7, 12}, minorTriad[] = {0, 3, 7, 12};
    const int* triad = minor ? minorTriad : major;
    auto add = [&](float start, float len, float freq, float amp, float decay, bool square) {
        auto a = static_cast<std::size_t>(start * kRate);
        auto b = std::min(s.size(), static_cast<std::size_t>((start + len) * kRate));
        for (std::size_t i = a; i < b; ++i) {
            float t = T(i - a);
            // Decay, a rise over the first 3.3 ms and a fall to zero over the last 12.5 ms, so
            // that a note neither starts nor stops with a step.
            float env = std::exp(-t * decay) * std::min(1.0f, t * 300) * std::min(1.0f, (len - t) * 80);
            float w = square ? std::tanh(2.5f * std::sin(kTau * freq * t)) : std::sin(kTau * freq * t);
            s[i] += amp * w * env;
        }
    };
    for (int b = 0; b < 4; ++b) {
        float t0 = static_cast<float>(b) * bar;
        int chordRoot = root + chords[b];
        for (int q = 0; q < 4; ++q) {
            float tq = t0 + static_cast<float>(q) * beat;
            // Kick: a falling sine.
            auto a = static_cast<std::size_t>(tq * kRate);
            for (std::size_t i = a; i < std::min(s.size(), a + static_cast<std::size_t>(0.18f * kRate));
                 ++i) {
                float t = T(i - a);
                s[i] += 0.5f * std::sin(kTau * (45 + 90 * std::exp(-t * 30)) * t) * std::exp(-t * 14) *
                        std::min(1.0f, (0.18f - t) * 100);
            }
            // Hat on the off-beat.
            auto h = static_cast<std::size_t>((tq + beat / 2) * kRate);
            for (std::size_t i = h; i < std::min(s.size(), h + static_cast<std::size_t>(0.04f * kRate)); ++i)
                s[i] += 0.06f * n.Next() * std::exp(-T(i - h) * 90);
            add(tq, beat * 0.9f, Midi(chordRoot - 24), 0.35f, 3, true);
            // (q * 2 + e) % 4 walks the triad 0, 1, 2, 3 twice a bar. Each note lasts 0.95 of half
            // a beat, so the last one ends 0.025 beat before the loop does.
            for (int e = 0; e < 2; ++e)
                add(tq + static_cast<float>(e) * beat / 2, beat / 2 * 0.95f,
                    Midi(chordRoot + triad[(q * 2 + e) % 4]), 0.16f, 6, false);
        }
    }
    Finish(s, 0.003f);
}

// A sound: its length and how to make it.
struct Maker {
    float seconds;
    AudioClip::Synthesis make;
};

Maker Simple(float seconds, void (*make)(std::vector<float>&)) {
    return {seconds, make};
}
Maker ToneOf(std::vector<std::pair<float, float>> notes, float noteSeconds, float decay) {
    const float seconds = ToneSeconds(notes.size(), noteSeconds);
    return {seconds, [notes = std::move(notes), noteSeconds, decay](std::vector<float>& s) {
                Tone(s, notes, noteSeconds, decay);
            }};
}
Maker KnockOf(float freq) {
    return {kKnockSeconds, [freq](std::vector<float>& s) { Knock(s, freq); }};
}
Maker MusicOf(float bpm, int root, const int (&chords)[4], bool minor, std::uint32_t seed) {
    // The closure needs its own four offsets: the braced list at the call is gone long before
    // Music runs.
    const int c[4] = {chords[0], chords[1], chords[2], chords[3]};
    return {MusicSeconds(bpm), [=](std::vector<float>& s) { Music(s, bpm, root, c, minor, seed); }};
}

// Built on the first call. The map's order makes Names alphabetical.
const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> m = {
        {"hit", Simple(kHitSeconds, Hit)},
        {"clash", Simple(kClashSeconds, Clash)},
        {"whoosh", Simple(kWhooshSeconds, Whoosh)},
        {"explosion", Simple(kExplosionSeconds, Explosion)},
        {"jump", Simple(kJumpSeconds, Jump)},
        {"dash", Simple(kDashSeconds, Dash)},
        {"attack", Simple(kAttackSeconds, Attack)},
        {"click", ToneOf({{1800, 1}}, 0.02f, 160)},
        {"bip", ToneOf({{880, 1}}, 0.1f, 25)},
        {"coin", ToneOf({{988, 1}, {1319, 1}}, 0.08f, 14)},
        {"wrong", ToneOf({{220, 1}, {185, 1}}, 0.14f, 9)},
        {"success", ToneOf({{523, 1}, {659, 1}, {784, 1}, {1047, 1}}, 0.09f, 8)},
        // The map editor's buttons and tools.
        {"button", ToneOf({{1500, 1}}, 0.02f, 70)},
        {"button_option", ToneOf({{880, 1}, {1320, 1}}, 0.05f, 30)},
        {"button_place1", KnockOf(210)},
        {"button_place2", KnockOf(320)},
        {"button_zoom", ToneOf({{660, 1}, {990, 0.7f}}, 0.04f, 40)},
        {"button_test1", ToneOf({{523, 1}, {659, 1}, {784, 1}, {1047, 1}}, 0.07f, 12)},
        {"button_select", ToneOf({{1760, 1}, {2637, 0.6f}}, 0.03f, 45)},
        {"buttonerror", ToneOf({{196, 1}, {165, 1}}, 0.12f, 9)},
        {"button_null", ToneOf({{330, 1}}, 0.1f, 35)},
        {"music_menu", MusicOf(104, 60, {0, 9, 5, 7}, false, 31)},
        {"music_arena", MusicOf(138, 57, {0, 8, 3, 10}, true, 37)},
        {"music_editor", MusicOf(92, 62, {0, 5, 9, 7}, false, 41)},
        {"music_survival", MusicOf(150, 55, {0, 3, 8, 7}, true, 43)},
    };
    return m;
}
}  // namespace

// A name yields the same clip on each call, which SdlMixer relies on to convert it once, as it
// finds chunks by clip pointer. An unknown name is not cached: each request warns again and
// returns null, for which both mixers' Play returns -1.
ClipPtr SoundBank::Get(const std::string& name) {
    static std::map<std::string, ClipPtr> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto m = Makers().find(name);
    if (m == Makers().end()) {
        Log::Warning("No sound named \"" + name + "\"");
        return nullptr;
    }
    // Made when a mixer first needs the samples: a batch run never synthesises them.
    auto clip = std::make_shared<const AudioClip>(name, Samples(m->second.seconds), m->second.make);
    cache[name] = clip;
    return clip;
}

std::vector<std::string> SoundBank::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Makers()) out.push_back(k);
    return out;
}

}  // namespace eng

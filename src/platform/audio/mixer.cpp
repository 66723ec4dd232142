/*
 * Follows each voice from Play to its end in two ways. NullMixer keeps a countdown per voice,
 * which Advance runs down until it erases the voice, while SdlMixer converts each clip once to
 * 16-bit stereo and hands it to an SDL channel. An SdlMixer voice id packs the channel with a
 * generation number, so a voice whose channel was reused counts as ended. CreateSdlMixer opens the
 * device before it builds the object, because the destructor closes it.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace eng {

// ---------------- Null mixer ----------------

int NullMixer::Play(const ClipPtr& clip, float volume, bool loop) {
    if (!clip) return -1;
    int id = next_++;
    voices_[id] = {clip, volume, loop, clip->length()};
    return id;
}

void NullMixer::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float NullMixer::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

// A looping clip of zero length is not skipped: it goes through the countdown and is dropped at
// the first call.
void NullMixer::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        auto& v = it->second;
        // A loop (the music) plays until it is stopped: nothing of it to follow.
        if (v.loop && v.clip->length() > 0) {
            ++it;
            continue;
        }
        v.left -= seconds;
        if (v.left <= 0)
            it = voices_.erase(it);
        else
            ++it;
    }
}

// ---------------- SDL mixer ----------------

namespace {
constexpr int kChannels = 32;

class SdlMixer : public Mixer {
  public:
    // Channels halt before the chunks go, since SDL plays straight from pcm. Mix_FreeChunk leaves
    // that memory to its vector.
    ~SdlMixer() override {
        Mix_HaltChannel(-1);
        for (auto& c : chunks_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const ClipPtr& clip, float volume, bool loop) override {
        if (!clip) return -1;
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return -1;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0 || ch >= kChannels) return -1;
        // A channel keeps the volume of its previous voice, so each start has to set it.
        Mix_Volume(ch, ToMix(volume));
        // The low 8 bits hold the channel, the rest its generation. The first play on channel 3
        // gives 259, the next 515, and from then on Valid(259) is false.
        int gen = ++generation_[static_cast<std::size_t>(ch)];
        return (gen << 8) | ch;
    }
    void Stop(int voice) override {
        if (Valid(voice)) Mix_HaltChannel(voice & 0xff);
    }
    void SetVolume(int voice, float volume) override {
        if (Valid(voice)) Mix_Volume(voice & 0xff, ToMix(volume));
    }
    bool IsPlaying(int voice) const override { return Valid(voice) && Mix_Playing(voice & 0xff); }

  private:
    struct Chunk {
        ClipPtr clip;
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk;
    };
    static int ToMix(float v) { return static_cast<int>(std::lround(math::Clamp01(v) * MIX_MAX_VOLUME)); }
    bool Valid(int voice) const {
        int ch = voice & 0xff;
        return voice >= 0 && ch < kChannels && generation_[static_cast<std::size_t>(ch)] == (voice >> 8);
    }
    Mix_Chunk* ChunkOf(const ClipPtr& clip) {
        for (auto& c : chunks_)
            if (c.clip == clip) return c.chunk;
        Chunk c{clip, {}, nullptr};
        c.pcm.reserve(clip->samples().size() * 2);
        for (float s : clip->samples()) {
            auto v = static_cast<std::int16_t>(std::lround(math::Clamp(s, -1, 1) * 32767.0f));
            c.pcm.push_back(v);
            c.pcm.push_back(v);
        }
        // SDL keeps the pointer and copies nothing. Moving c into chunks_, or growing chunks_,
        // moves the vector object but not its heap buffer, so the pointer holds.
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                    static_cast<Uint32>(c.pcm.size() * sizeof(std::int16_t)));
        if (!c.chunk) return nullptr;
        chunks_.push_back(std::move(c));
        return chunks_.back().chunk;
    }

    std::vector<Chunk> chunks_;  // each chunk points into its pcm, which never moves once built
    int generation_[kChannels] = {};
};
}  // namespace

std::unique_ptr<Mixer> CreateSdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlMixer>();
}

}  // namespace eng

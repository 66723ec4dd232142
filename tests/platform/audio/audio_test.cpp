// Sound: sources with the null mixer (mute and restore, one-shots, delayed start, loops),
// and the synthesised clips themselves.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace {

using namespace eng;

// Plays sounds through a mixer that only keeps count of voices, their volumes and their time, so
// the tests can check playback without a sound device. A source starts voices on the mixer, and
// running world frames moves them on. The mixer belongs to the audio system; the fixture keeps a
// plain pointer to look at it.
class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        auto m = std::make_unique<NullMixer>();
        // Taken before the move, which leaves m empty.
        mixer_ = m.get();
        world_.AddSystem<AudioSystem>(std::move(m));
        source_ = world_.CreateObject("SoundEffect")->AddComponent<AudioSource>();
        world_.RunFixedFrames(1);
    }
    World world_;
    NullMixer* mixer_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(Sound, MuteSilencesAndRestoresEveryVoice) {
    source_->clip = SoundBank::Get("music_menu");
    source_->loop = true;
    source_->SetVolume(0.2f);
    source_->Play();
    source_->PlayOneShot(SoundBank::Get("explosion"), 0.5f);
    ASSERT_EQ(mixer_->playingCount(), 2);
    source_->SetMute(true);
    // Voices are numbered from 1 in the order they start: the music is 1, the explosion 2, and the
    // later hit 3.
    for (int v = 1; v <= 2; ++v) EXPECT_FLOAT_EQ(mixer_->VolumeOf(v), 0);
    source_->SetMute(false);
    EXPECT_FLOAT_EQ(mixer_->VolumeOf(1), 0.2f);
    // A one-shot's own scale multiplies the source volume: 0.5 * 0.2 = 0.1.
    EXPECT_FLOAT_EQ(mixer_->VolumeOf(2), 0.1f);
    // A one-shot played while muted comes back at its own volume.
    source_->SetMute(true);
    source_->PlayOneShot(SoundBank::Get("hit"), 1);
    EXPECT_FLOAT_EQ(mixer_->VolumeOf(3), 0);
    source_->SetMute(false);
    EXPECT_FLOAT_EQ(mixer_->VolumeOf(3), 0.2f);
}

TEST_F(Sound, ClipsEndLoopsGoOnAndSwitchingOffStops) {
    auto hit = SoundBank::Get("hit");
    source_->clip = hit;
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    // Rounded up to whole frames, plus one: a clip of 0.15 s is 7.5 frames, so 9 are run.
    world_.RunFixedFrames(static_cast<int>(std::ceil(hit->length() / 0.02f)) + 1);
    EXPECT_FALSE(source_->isPlaying());
    source_->loop = true;
    source_->Play();
    world_.RunFixedFrames(50);
    EXPECT_TRUE(source_->isPlaying());
    source_->gameObject()->SetActive(false);
    // No frame runs in between: switching the object off stops even a looping voice at once.
    EXPECT_EQ(mixer_->playingCount(), 0);
}

TEST_F(Sound, TheNullMixerKeepsTimeWithoutMakingTheSound) {
    // A batch run plays its music and effects on the null mixer: their samples are never made.
    int made = 0;
    // The length is given up front and the samples are left to the callback, so the mixer can time
    // a clip that has not been made. Each synthesis raises the counter.
    auto lazy = [&made](const char* name, float seconds) {
        return std::make_shared<const AudioClip>(
            name, static_cast<std::size_t>(seconds * AudioClip::kFrequency), [&made](std::vector<float>& s) {
                ++made;
                s.assign(s.size(), 0.5f);
            });
    };
    auto music = lazy("loop", 0.5f), effect = lazy("blip", 0.1f);
    source_->clip = music;
    source_->loop = true;
    source_->Play();
    source_->PlayOneShot(effect, 1);
    EXPECT_EQ(mixer_->playingCount(), 2);
    // 10 frames are 0.2 s, past the effect's 0.1 s but within the loop's 0.5 s.
    world_.RunFixedFrames(10);
    EXPECT_EQ(mixer_->playingCount(), 1) << "the one-shot ended after its 0.1 s";
    world_.RunFixedFrames(100);
    EXPECT_TRUE(source_->isPlaying()) << "the loop goes on past its length";
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(music->synthesised());
    // Read, a clip is made once, at its length.
    EXPECT_EQ(effect->samples().size(), 4410u);
    EXPECT_EQ(effect->samples().size(), 4410u);
    // Two reads, one synthesis; the music was never read and adds nothing.
    EXPECT_EQ(made, 1);
}

TEST_F(Sound, DelayedStartAndDestroyedSources) {
    source_->clip = SoundBank::Get("music_arena");
    source_->PlayDelayed(0.1f);
    EXPECT_EQ(mixer_->playingCount(), 0);
    // The delay is 5 frames. Checking after 4 and again after 6 leaves the exact starting frame
    // open.
    world_.RunFixedFrames(4);
    EXPECT_EQ(mixer_->playingCount(), 0);
    world_.RunFixedFrames(2);
    EXPECT_EQ(mixer_->playingCount(), 1);
    world_.Destroy(source_->gameObject());
    // Destruction waits for the end of a frame, so the voice is checked only after frames have
    // run.
    world_.RunFixedFrames(2);
    EXPECT_EQ(mixer_->playingCount(), 0);
}

TEST(SoundBankClips, AreAudibleAndClickFree) {
    ASSERT_FALSE(SoundBank::Names().empty());
    for (const auto& name : SoundBank::Names()) {
        auto clip = SoundBank::Get(name);
        ASSERT_TRUE(clip) << name;
        const auto& s = clip->samples();
        // Also guards the checks below: front() and back() need a sample, and the two 16-sample
        // windows must fit without overlapping.
        ASSERT_GT(s.size(), 100u) << name;
        double energy = 0;
        float peak = 0;
        for (float v : s) {
            energy += static_cast<double>(v) * v;
            peak = std::max(peak, std::fabs(v));
        }
        // The root mean square measures loudness over the whole clip, so one lone spike in a long
        // silence does not pass as sound.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.01) << name << " is silent";
        EXPECT_LE(peak, 1.0f) << name << " clips";
        // Both ends at silence, reached by a fade, not a step a speaker would click on.
        EXPECT_LT(std::fabs(s.front()), 1e-3f) << name;
        EXPECT_LT(std::fabs(s.back()), 1e-3f) << name;
        for (std::size_t i = 0; i < 16; ++i) {
            // The limit scales with the clip's own peak: at a peak of 0.8, the first and last 16
            // samples must stay below 0.08.
            EXPECT_LT(std::fabs(s[i]), 0.1f * peak) << name << " start, sample " << i;
            EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.1f * peak) << name << " end, sample " << i;
        }
    }
    EXPECT_EQ(SoundBank::Get("no such sound"), nullptr);
}

}  // namespace

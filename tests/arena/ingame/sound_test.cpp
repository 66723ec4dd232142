// The sound components: the music fade-in, projectile sounds on every switch-on, and the start
// announcement on the shared source, and the level of every synthesised clip.
#include <cmath>
#include <vector>

#include "arena/ingame/in_game_manag.h"
#include "arena/ingame/in_game_scene.h"
#include "arena/ingame/sound_components.h"
#include "ingame_fixture.h"
#include "platform/audio/audio_source.h"

namespace ingame_test {
namespace {

class SoundComponents : public InGameTest {
  protected:
    eng::AudioSource* Shared(float volume) {
        auto* s = world->CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
        s->SetVolume(volume);
        return s;
    }
};

TEST_F(SoundComponents, MusicFadesInAndEndsExactlyOnTheMusicVolume) {
    struct Case {
        float musicVolume;
        double frame;  // seconds of game time per frame
    };
    const Case cases[] = {{0.1f, 0.02}, {0.1f, 1.0 / 60}, {0.35f, 0.05}, {1.0f, 0.3}, {0.7f, 1.0 / 144}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicVolume);
        SCOPED_TRACE(c.frame);
        TearDown();
        SetUp();
        gm->VolumeMusic = c.musicVolume;
        auto* obj = world->CreateObject("Music");
        auto* source = obj->AddComponent<eng::AudioSource>();
        source->clip = eng::SoundBank::Get("music_arena");
        source->loop = true;
        auto* fade = obj->AddComponent<game::Sound>();
        fade->Music = true;
        world->Frame(c.frame);
        source->Play();
        // The first frame applies silence; the computed volume reaches the source a frame later.
        EXPECT_EQ(source->volume(), 0);
        float last = 0;
        int frames = 1;
        while (fade->t < 1 && frames < 2000) {
            world->Frame(c.frame);
            ++frames;
            EXPECT_GE(source->volume(), last);
            EXPECT_LE(source->volume(), c.musicVolume);
            last = source->volume();
        }
        EXPECT_EQ(source->volume(), c.musicVolume);
        EXPECT_EQ(fade->MaxVol, c.musicVolume);
        const int expected = static_cast<int>(std::ceil(1.0 / (game::Sound::kFadeRate * c.frame)));
        EXPECT_NEAR(frames, expected, 1);
        // Later frames leave the volume alone (the menu may change it).
        source->SetVolume(0.05f);
        world->Frame(c.frame);
        EXPECT_EQ(source->volume(), 0.05f);
        world->Frame(c.frame);
        EXPECT_FLOAT_EQ(mixer->VolumeOf(1), 0.05f);
    }
}

TEST_F(SoundComponents, WithoutTheMusicFlagTheSourceKeepsItsVolume) {
    gm->VolumeMusic = 0.3f;
    auto* obj = world->CreateObject("Ambience");
    auto* source = obj->AddComponent<eng::AudioSource>();
    source->SetVolume(0.8f);
    obj->AddComponent<game::Sound>();
    Step(100);
    EXPECT_EQ(source->volume(), 0.8f);
}

TEST_F(SoundComponents, APooledProjectilePlaysItsSoundEachTimeItIsSwitchedOn) {
    eng::AudioSource* shared = Shared(0.5f);
    auto* bullet = world->CreateObject("Bullet");
    auto* sound = bullet->AddComponent<game::soundProj>();
    sound->explose = eng::SoundBank::Get("music_editor");  // long enough to overlap
    sound->vol = 0.8f;
    Step();
    ASSERT_EQ(sound->source.get(), shared);
    EXPECT_EQ(mixer->playingCount(), 1);
    for (int shot = 2; shot <= 4; ++shot) {
        bullet->SetActive(false);
        Step();
        bullet->SetActive(true);
        Step();
        EXPECT_EQ(mixer->playingCount(), shot);
    }
    for (int v = 1; v <= 4; ++v) EXPECT_FLOAT_EQ(mixer->VolumeOf(v), 0.4f);
}

TEST_F(SoundComponents, TheStartAnnouncementPlaysOnceOnTheSharedSource) {
    eng::AudioSource* shared = Shared(0.5f);
    auto* announce = world->CreateObject("ReadyGo")->AddComponent<game::ReadyGo>();
    announce->ReadyGo1 = eng::SoundBank::Get("music_editor");
    Step(20);
    EXPECT_EQ(announce->source.get(), shared);
    EXPECT_EQ(mixer->playingCount(), 1);
    EXPECT_FLOAT_EQ(mixer->VolumeOf(1), 0.5f * game::ReadyGo::kVolume);
}

// Every clip the game makes, the bank's and the match jingles, peaks at -1 dB of full scale: at
// volume 1 as loud as it can be without clipping.
TEST_F(SoundComponents, EverySynthesisedClipPeaksAtMinusOneDecibelOfFullScale) {
    const game::InGameObjects arena = game::SetUpInGame(*world);
    std::vector<eng::ClipPtr> clips = {arena.menu->Intro, world->FindObjectOfType<game::ReadyGo>()->ReadyGo1};
    for (const auto& name : eng::SoundBank::Names()) clips.push_back(eng::SoundBank::Get(name));
    for (const eng::ClipPtr& clip : clips) {
        ASSERT_NE(clip, nullptr);
        float peak = 0;
        for (float v : clip->samples()) peak = std::max(peak, std::fabs(v));
        EXPECT_NEAR(20 * std::log10(peak), -1.0f, 0.05f) << clip->name();
    }
}

}  // namespace
}  // namespace ingame_test

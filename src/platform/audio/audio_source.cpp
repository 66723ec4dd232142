/*
 * Lets scene components play clips through a mixer shared by the whole world. A source asks the
 * system to start a voice and keeps the returned number to change or stop that voice later. The
 * system lists each voice with its source, and once a frame it advances the mixer, drops finished
 * voices and starts delayed ones that have come due.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace eng {

AudioSystem* AudioSource::System() const {
    return gameObject() ? world().GetSystem<AudioSystem>() : nullptr;
}

// The new volume also reaches voices already playing; each one-shot keeps its own scale.
void AudioSource::SetVolume(float v) {
    volume_ = math::Clamp01(v);
    if (auto* sys = System()) {
        if (voice_ >= 0) sys->mixer().SetVolume(voice_, EffectiveVolume());
        for (auto& s : shots_) sys->mixer().SetVolume(s.voice, EffectiveVolume(s.scale));
    }
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    // Setting the same volume again makes the running voices pick up the mute change.
    SetVolume(volume_);
}

// Cancels a pending delayed start and replaces the source's main voice; one-shots play on.
void AudioSource::Play() {
    delayedUntil_ = -1;
    auto* sys = System();
    if (!sys || !clip) return;
    if (voice_ >= 0) sys->mixer().Stop(voice_);
    voice_ = sys->Start(*this, clip, EffectiveVolume(), loop);
}

void AudioSource::PlayDelayed(float seconds) {
    auto* sys = System();
    if (!sys) return;
    if (seconds <= 0) return Play();
    if (voice_ >= 0) sys->mixer().Stop(voice_);
    voice_ = -1;
    delayedUntil_ = sys->realTime() + seconds;
    sys->Start(*this, nullptr, 0, false);  // registers the source so the system starts it later
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
    auto* sys = System();
    if (!sys || !oneShot) return;
    int v = sys->Start(*this, oneShot, EffectiveVolume(volumeScale), false);
    if (v >= 0) shots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
    delayedUntil_ = -1;
    if (auto* sys = System()) {
        if (voice_ >= 0) sys->mixer().Stop(voice_);
    }
    voice_ = -1;
}

// A source waiting for its delayed start counts as playing, but one-shots do not.
bool AudioSource::isPlaying() const {
    if (delayedUntil_ >= 0) return true;
    auto* sys = System();
    return sys && voice_ >= 0 && sys->mixer().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Stop leaves one-shots running, so they are ended here.
    if (auto* sys = System())
        for (auto& s : shots_) sys->mixer().Stop(s.voice);
    shots_.clear();
}

// ---------------- The system ----------------

AudioSystem::AudioSystem(std::unique_ptr<Mixer> mixer)
    : mixer_(mixer ? std::move(mixer) : std::make_unique<NullMixer>()) {}

// A null clip adds an entry with voice -1, which LateFrame reads as a start still to come.
int AudioSystem::Start(AudioSource& source, const ClipPtr& clip, float volume, bool loop) {
    int v = clip ? mixer_->Play(clip, volume, loop) : -1;
    voices_.push_back({v, Ref<AudioSource>(&source)});
    return v;
}

void AudioSystem::LateFrame(World& world) {
    float dt = static_cast<float>(world.clock.unscaledDeltaTime);
    realTime_ += dt;
    // Advancing first lets voices that end in this step be dropped in the same frame.
    mixer_->Advance(dt);
    std::vector<Ref<AudioSource>> due;
    std::erase_if(voices_, [&](Owned& o) {
        AudioSource* s = o.source.get();
        if (!s) {
            if (o.voice >= 0) mixer_->Stop(o.voice);
            return true;
        }
        if (o.voice < 0) {
            // A delayed start: keep waiting, or start now.
            if (s->delayedUntil_ < 0) return true;
            // A delay of 0.5 requested at real time 2 comes due at 2.5; the small margin absorbs
            // rounding in the summed frame times.
            if (s->delayedUntil_ <= realTime_ + 1e-9) {
                due.push_back(o.source);
                return true;
            }
            return false;
        }
        if (!mixer_->IsPlaying(o.voice)) {
            // The source must forget the voice too, or SetVolume would go on addressing a finished
            // one.
            std::erase_if(s->shots_, [&](const AudioSource::Shot& sh) { return sh.voice == o.voice; });
            return true;
        }
        return false;
    });
    // Play appends to voices_ through Start, which must not happen while erase_if is walking it.
    for (auto& r : due)
        if (r) r->Play();
}

}  // namespace eng

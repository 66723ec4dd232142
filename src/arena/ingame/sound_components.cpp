#include "arena/ingame/sound_components.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "state/game_manager.h"

namespace game {

namespace {
// The game state: the object "GameManager" of the scene, else the surviving one.
void FindGameState(const eng::World& world, eng::Ref<eng::GameObject>& manager,
                   eng::Ref<GameManager>& state) {
    manager = world.Find("GameManager");
    if (manager) state = manager->GetComponent<GameManager>();
    if (!state) state = GameManager::instance;
}
}  // namespace

eng::AudioSource* SharedSoundSource(const eng::World& world) {
    eng::GameObject* obj = world.Find("SoundEffect");
    return obj ? obj->GetComponent<eng::AudioSource>() : nullptr;
}

void Sound::Start() {
    FindGameState(world(), Manager, gManag);
    if (!source) source = GetComponent<eng::AudioSource>();
    MaxVol = gManag ? gManag->VolumeMusic : 0.0f;
}

void Sound::Update() {
    if (!Music || t >= 1) return;
    // The source hears each volume one frame after it is computed.
    if (source) source->SetVolume(volume);
    t += kFadeRate * eng::Time::deltaTime();
    if (t >= 1) {
        // The fade ends exactly on the music volume, not on the overshoot of the last frame.
        t = 1;
        volume = MaxVol;
        if (source) source->SetVolume(volume);
        return;
    }
    volume = MaxVol * t;
}

void SoundMusic::Start() {
    FindGameState(world(), Manager, gManag);
    VolumexD = gManag ? gManag->VolumeMusic : 0.0f;
}

void soundProj::Awake() {
    source = SharedSoundSource(world());
}

void soundProj::OnEnable() {
    if (source && explose) source->PlayOneShot(explose, vol);
}

void ReadyGo::Start() {
    if (!source) source = SharedSoundSource(world());
    if (source && ReadyGo1) source->PlayOneShot(ReadyGo1, kVolume);
}

}  // namespace game

/*
 * Reacts to objects being switched on and off, by restoring a pose or by showing a linked object
 * in their place. The two replacing components switch the linked object off, place it, then switch
 * it on, so it is already in position when it appears.
 */
#include "weapons/kit/switches.h"

#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"

namespace game {

void InstantI::OnEnable() {
    // Only the first enabling records the pose; later ones keep it. The position is local but the
    // rotation is world.
    if (!FirstApp) {
        InitPose = transform().localPosition();
        InitRot = transform().rotation();
        FirstApp = true;
    }
    gameObject()->SetLayer(weapon ? kWeaponLayer : kOtherLayer);
}

void InstantI::OnDisable() {
    if (!FirstApp) return;
    transform().SetLocalPosition(InitPose);
    transform().SetRotation(InitRot);
}

void activeWhenDesactivate::Awake() {
    kit::Detach(ObjectActivable.get());
}

void activeWhenDesactivate::Start() {
    if (!source) source = kit::SoundEffectSource(world());
    started_ = true;
}

void activeWhenDesactivate::OnDisable() {
    if (!started_) return;
    if (sound) kit::PlayOnce(source.get(), SoundEnd, kEndVolume);
    eng::GameObject* next = ObjectActivable.get();
    if (!next) {
        missing_.Missing(*this, "no follow-up object to show");
        return;
    }
    next->SetActive(false);
    float rotation = next->transform().rotation();
    if (RotAdapt) rotation = transform().rotation();
    // Applied last, so `rot_0` wins over `RotAdapt`. With both false the follow-up keeps its own
    // rotation.
    if (rot_0) rotation = 0;
    kit::Place(*next, transform().position(), rotation);
    next->SetActive(true);
}

void appTimeOrCol::FixedUpdate() {
    time += 1;
    if (time >= kLifeTicks) Replace();
}

void appTimeOrCol::OnCollisionEnter2D(const eng::Collision2D& /*collision*/) {
    time = 0;
    Replace();
}

void appTimeOrCol::OnDisable() {
    time = 0;
}

void appTimeOrCol::Replace() {
    // Read before switching off, because an `OnDisable` on the same object, such as that of
    // `InstantI`, may move it.
    const eng::Vec2 at = transform().position();
    gameObject()->SetActive(false);
    eng::GameObject* next = ObjectApparaitre.get();
    if (!next) {
        missing_.Missing(*this, "no object to appear in its place");
        return;
    }
    next->SetActive(false);
    kit::Place(*next, at, next->transform().rotation());
    next->SetActive(true);
}

void activeWhenDesactivate::RemapReferences(const eng::CloneMap& m) {
    m.All(ObjectActivable);
}

void appTimeOrCol::RemapReferences(const eng::CloneMap& m) {
    m.All(ObjectApparaitre);
}

}  // namespace game

/*
 * Runs a timed weapon ability from activation to finish. Activation stores the run's state, plays
 * a sound and makes the effect object if there is none yet; FixedUpdate then alternates the
 * family's action with the countdown until Finish. Families plug in through the virtual hooks.
 */
#include "weapons/framework/weapon_ability.h"

#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "weapons/framework/weapon_assets.h"

namespace game {

void WeaponAbility::Awake() {
    // Without such an object the source stays unset and activation skips the sound.
    if (auto* obj = world().Find("SoundEffect")) source = obj->GetComponent<eng::AudioSource>();
}

void WeaponAbility::KeepActivation(int timeAb, PlayerDirection* playdirPl) {
    playDir = playdirPl;
    time = timeAb;
    PowerHit = playdirPl ? playdirPl->dirPower : eng::Vec2{};
    SetEnabled(true);
    TotalTime = static_cast<float>(time);
}

void WeaponAbility::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    KeepActivation(timeAb, playdirPl);
    if (auto clip = ActivationSound(); clip && source) source->PlayOneShot(clip);

    if (!FirstTime) {
        if (eng::GameObject* obj = MakeEffect(numAbility, EffectBody(), playdirPl, TeamAb)) {
            effect = obj->GetComponent<EFFECT_CLASS>();
            OnEffectCreated(*obj);
            // Set only after an effect was made, so a failed attempt is repeated at the next
            // activation.
            FirstTime = true;
        }
    }
    OnActivated();
}

eng::GameObject* WeaponAbility::MakeEffect(int numAbility, eng::Rigidbody2D* body, PlayerDirection* owner,
                                           int team) {
    // This check also guards the index used below, which is otherwise unchecked.
    if (!ListPrefabEffect || !ListPrefabEffect->HasAbility(numAbility, name())) return nullptr;
    eng::GameObject* parent = EffectInWorld() ? nullptr : body ? body->gameObject() : gameObject();
    const auto& templateName = ListPrefabEffect->PartEclat[static_cast<std::size_t>(numAbility)];
    eng::GameObject* obj = world().Instantiate(templateName, parent);
    if (!obj) return nullptr;
    // Placed before Init, so binding sees the effect at its final offset.
    obj->transform().SetLocalPosition(EffectOffset());
    if (auto* e = obj->GetComponent<EFFECT_CLASS>()) e->Init(body, owner, team);
    return obj;
}

void WeaponAbility::FixedUpdate() {
    // Acting before counting makes a duration of 2 act twice, and a duration of 0 still act once.
    Act();
    Countdown();
}

void WeaponAbility::Countdown() {
    time -= 1;
    if (time <= 0) Finish();
}

void WeaponAbility::Finish() {
    SetEnabled(false);
    OnFinished();
}

void WeaponAbility::RemapReferences(const eng::CloneMap& m) {
    m.All(effect);
}

}  // namespace game

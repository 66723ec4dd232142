// The shared life of a weapon ability. A family derives from this (through eng::Behaviour) and
// says only what its ability does each tick and how its effect object is placed and shown.
//
// activated() keeps the owner, the duration and the ability aim of the moment of firing,
// switches the component on and plays the family's sound. On the first activation it creates
// the ability's effect object from the effect list and binds it to the weapon body, owner and
// team; later activations reuse it. Each tick while on, the family's action runs and the
// counter goes down; when it has run out the ability switches itself off and undoes what it
// set up. An ability started with duration n acts for n ticks, and at least one.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "weapons/framework/weapon_bases.h"

namespace eng {
class CloneMap;
class AudioSource;
}  // namespace eng

namespace game {

struct ParticleConteneur;

class WeaponAbility : public ABILITY_CLASS {
  public:
    // The ability aim, kept for the whole run.
    eng::Vec2 PowerHit{};
    eng::Ref<PlayerDirection> playDir;
    // Ticks left.
    int time = 0;
    // The effect object has been created. (Kept beside the counter: a flag alone before a pointer
    // would leave bytes of padding that the clone checks read as stale addresses.)
    bool FirstTime = false;
    // The duration given.
    float TotalTime = 0;
    // The shared one-shot source of the object "SoundEffect".
    eng::Ref<eng::AudioSource> source;
    const ParticleConteneur* ListPrefabEffect = nullptr;
    eng::Ref<EFFECT_CLASS> effect;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void FixedUpdate() override;

    // ---- Where a family may differ ----
    // The clip played once at activation (none by default).
    virtual eng::ClipPtr ActivationSound() const { return nullptr; }
    // The body the effect object is parented to and bound with, and its local position there.
    virtual eng::Rigidbody2D* EffectBody() const { return nullptr; }
    virtual eng::Vec3 EffectOffset() const { return {}; }
    // The effect object lives on its own at the top of the scene (at EffectOffset in the world)
    // instead of under the effect body; it is still bound to that body.
    virtual bool EffectInWorld() const { return false; }
    // Keeps the effect object just created (the family's own field).
    virtual void OnEffectCreated(eng::GameObject& /*effectObject*/) {}
    // After the shared activation steps: show or hide the effect, swap layers, ...
    virtual void OnActivated() {}
    // The family's action of one tick, before the counter goes down.
    virtual void Act() {}
    // Undoes what the run set up, when it ends.
    virtual void OnFinished() {}
    // After Act, each tick while on: the run's countdown (time down by 1, Finish once it ran
    // out). An ability that outlives its duration (a hook or a thrown blade that ends when it is
    // back) replaces it and calls Finish itself.
    virtual void Countdown();

    // Switches the ability off and undoes its set-up.
    void Finish();
    // The first steps of every activation: the owner, the duration (also as TotalTime), the
    // ability aim of the moment and the component switched on.
    void KeepActivation(int timeAb, PlayerDirection* playdirPl);
    // One effect object made from the effect list's entry numAbility, placed as EffectInWorld and
    // EffectOffset say and bound to body, owner and team; null when the list has no such entry.
    // activated() makes the ability's first one; a family that needs more makes them with this.
    eng::GameObject* MakeEffect(int numAbility, eng::Rigidbody2D* body, PlayerDirection* owner, int team);
};

}  // namespace game

/*
 * Runs a damage area as a cycle of ready and waiting. A contact that passes the layer checks goes
 * to Strike, which plays the sound, deals the damage, sets the countdown and enables the
 * behaviour. FixedUpdate then counts down and ends in enabscript, which disables the behaviour and
 * turns the collider back on. The contact handlers test the countdown, not the enabled state.
 */
#include "weapons/framework/colision_aera.h"

#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"

namespace game {

namespace {
constexpr float kHitVolume = 0.3f;
}

bool ColisionAera::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"enabscript", &ColisionAera::enabscript}});
}

void ColisionAera::Awake() {
    collidObj = GetComponent<eng::Collider2D>();
}

// In a two-player survival run the humans share team 0 and 1: an area aimed at team 0 is aimed
// at team 1 instead.
void ColisionAera::SurvivalSwap() {
    // Clearing ContactBlue makes a second call do nothing, which matters because both OnEnable and
    // Start call this.
    if (GameManag && GameManag->Survival && GameManag->TwoPlayerSurvival && ContactBlue) {
        ContactBlue = false;
        ContactRed = true;
    }
}

void ColisionAera::FindSource() {
    if (!Sound || source) return;
    if (auto* obj = world().Find("SoundEffect")) source = obj->GetComponent<eng::AudioSource>();
}

void ColisionAera::OnEnable() {
    if (!getData) {
        if (auto* obj = world().Find("GameManager")) GameManag = obj->GetComponent<GameManager>();
        getData = true;
        SurvivalSwap();
    }
    // Runs on each enabling, so a source that was not found earlier is looked up again.
    FindSource();
}

void ColisionAera::Start() {
    GameManag = world().FindObjectOfType<GameManager>();
    getData = true;
    SurvivalSwap();
    FindSource();
}

void ColisionAera::FixedUpdate() {
    // With time at 30, thirty ticks bring it to 0 and the next one calls enabscript.
    if (time <= 0)
        enabscript();
    else
        time -= 1;
}

void ColisionAera::enabscript() {
    SetEnabled(false);
    if (collidObj) collidObj->SetEnabled(true);
}

bool ColisionAera::FlaggedBody(int layer) const {
    using layers::kBody;
    return (layer == kBody[0] && ContactBlue) || (layer == kBody[1] && ContactRed) ||
           (layer == kBody[2] && ContactGreen) || (layer == kBody[3] && ContactPurple);
}

void ColisionAera::PlayHitSound() {
    if (!Sound) return;
    const eng::ClipPtr clips[3] = {ColSound1, ColSound2, ColSound3};
    // One of the three slots is drawn even if some are empty; an empty one makes this hit silent.
    const eng::ClipPtr& clip = clips[eng::Random::Range(0, 3)];
    if (source && clip) source->PlayOneShot(clip, kHitVolume);
}

bool ColisionAera::Strike(eng::GameObject& part, bool needsParent) {
    PlayHitSound();
    if (!getData) {
        if (auto* obj = world().Find("GameManager")) GameManag = obj->GetComponent<GameManager>();
        getData = true;
    }
    CharHP* hp = needsParent ? ParentCharHP(part) : FindCharHP(part);
    // A trigger brushing something that is no fighter's part (a wall, a tile) stays ready.
    if (needsParent && !hp) return false;
    const float factor = TagDamageFactor(part.tag());
    // A fighter's part with an unknown tag has factor 0: it takes no damage but still starts the
    // wait below.
    if (hp && factor > 0) Hurt(*hp, DAMAGE * factor * DamageMultiplier(GameManag.get()));
    time = DefaultTime;
    SetEnabled(true);
    return true;
}

void ColisionAera::OnTriggerEnter2D(eng::Collider2D& c) {
    if (time > 0) return;
    eng::GameObject& part = *c.gameObject();
    // With no team flag set each layer passes, and Strike's parent check alone sorts out what is
    // no fighter's part. The intangible exception matters only when a flag is set.
    if (AnyFlag() && !FlaggedBody(part.layer()) && !(part.layer() == layers::kIntangible && perceInvicible))
        return;
    // Only a part whose parent is a fighter is struck; the sound plays either way.
    if (Strike(part, true) && !RemoveCollider && collidObj) collidObj->SetEnabled(false);
}

void ColisionAera::OnCollisionEnter2D(const eng::Collision2D& coll) {
    if (time > 0 || !coll.gameObject) return;
    eng::GameObject& part = *coll.gameObject;
    const int layer = part.layer();
    // Without flags a solid area accepts the body layers only. Strike does not ask for a parent
    // with health here, so an accepted contact starts the wait even when no health is found.
    if (AnyFlag() ? !FlaggedBody(layer) : !layers::IsBodyLayer(layer)) return;
    Strike(part, false);
}

void ColisionAera::RemapReferences(const eng::CloneMap& m) {
    m.All(collidObj);
}

}  // namespace game

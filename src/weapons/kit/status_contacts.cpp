/*
 * Turns physics contacts into statuses on a fighter. Each trigger handler first filters by layer,
 * then finds the `CharHP` behind the touched part and calls it to freeze or paralyse. `disemblr`
 * and `elecBlade` then lock themselves with a flag and ask `Invoke` to clear it later by method
 * name, so the string given to `Invoke` and the one in `CallMethod` must stay the same.
 */
#include "weapons/kit/status_contacts.h"

#include "fighter/char_hp.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"

namespace game {

void GlaciatEffect::OnTriggerEnter2D(eng::Collider2D& c) {
    eng::GameObject& part = *c.gameObject();
    if (!layers::IsBodyLayer(part.layer())) return;
    if (CharHP* hp = kit::FighterOfPart(part))
        hp->congelat(TimeCongel);
    else
        missing_.Missing(*this, "touched a body part of no fighter");
    // Reached whether or not a fighter was found, so the first body-layer touch uses the object
    // up.
    gameObject()->SetActive(false);
}

bool disemblr::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"ElectricChange", &disemblr::ElectricChange}});
}

void disemblr::OnEnable() {
    if (!source) source = kit::SoundEffectSource(world());
}

void disemblr::Start() {
    if (!source) source = kit::SoundEffectSource(world());
}

void disemblr::ElectricChange() {
    Eletric = false;
}

void disemblr::OnTriggerEnter2D(eng::Collider2D& c) {
    eng::GameObject& part = *c.gameObject();
    // The cooling flag belongs to this object, not to a fighter: after one touch, a second fighter
    // is ignored too until the 0.5 s have passed.
    if (Eletric || !layers::IsBodyLayer(part.layer())) return;
    auto* parent = part.transform().parent();
    ParentStick = parent ? parent->gameObject() : nullptr;
    // `effetLier` is the switch and `EffetLier` the object to show; they differ only in the case
    // of the first letter.
    if (effetLier) {
        if (EffetLier)
            EffetLier->SetActive(true);
        else
            missing_.Missing(*this, "no linked effect to show");
    }
    if (CharHP* hp = FindCharHP(part))
        hp->ParalyseReverseTimer(TimeParalyse, 1);
    else
        missing_.Missing(*this, "touched a body part of no fighter");
    // Cooling starts even when no fighter was found, unlike in `elecBlade`, which returns before
    // setting its flag.
    Eletric = true;
    Invoke("ElectricChange", kCooling);
    kit::PlayOnce(source.get(), PowerAbility);
}

bool elecBlade::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"re", &elecBlade::re}});
}

void elecBlade::Start() {
    GameManag = world().FindObjectOfType<GameManager>();
    if (Sound && !source) source = kit::SoundEffectSource(world());
    if (elec) kit::Detach(elec->gameObject());
}

void elecBlade::OnEnable() {
    if (getData) return;
    if (auto* obj = world().Find("GameManager")) GameManag = obj->GetComponent<GameManager>();
    getData = true;
}

void elecBlade::re() {
    active = false;
}

void elecBlade::Spark(eng::Collider2D& c) {
    if (!elec) return;
    eng::GameObject& spark = *elec->gameObject();
    // A spark that is still showing stays where it is, so a new hit does not move or resize it.
    if (spark.activeSelf()) return;
    // The spark is sized to the touched part: a collider 0.8 units tall gives a scale of (0.8,
    // 0.8, 1).
    const float h = c.bounds().size().y;
    spark.transform().SetPosition(c.transform().position());
    spark.transform().SetLocalScale({h, h, 1});
    spark.SetActive(true);
}

void elecBlade::OnTriggerEnter2D(eng::Collider2D& c) {
    // One flag covers bodies and weapons, so repelling a weapon also blocks a body hit for 0.1 s,
    // and a body hit blocks repelling for 0.5 s.
    if (active) return;
    eng::GameObject& other = *c.gameObject();
    if (!layers::IsBodyLayer(other.layer())) {
        if (other.CompareTag("arme")) RepelWeapon(other);
        return;
    }
    CharHP* hp = FindCharHP(other);
    if (!hp) {
        missing_.Missing(*this, "touched a body part of no fighter");
        return;
    }
    const float factor = TagDamageFactor(other.tag());
    // With `DAMAGE` 10, a tag factor of 0.5 and a multiplier of 2, the hit costs 10. A factor of 0
    // skips only the damage; paralysis, cooling and spark still follow.
    if (factor > 0) Hurt(*hp, DAMAGE * factor * DamageMultiplier(GameManag.get()));
    hp->ParalyseReverseTimer(kParalyse, 0);
    active = true;
    Invoke("re", kBodyCooling);
    Spark(c);
    kit::PlayOnce(source.get(), ColSound1, kSoundVolume);
}

void elecBlade::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (active || !collision.gameObject || !collision.gameObject->CompareTag("arme")) return;
    RepelWeapon(*collision.gameObject);
}

void elecBlade::RepelWeapon(eng::GameObject& other) {
    auto* rb = other.GetComponentInParent<eng::Rigidbody2D>();
    // A velocity of (3, -1) becomes (-3, 1). The cooling set below keeps a second contact within
    // 0.1 s from turning the weapon round again.
    if (rb) rb->SetVelocity(-rb->velocity());
    active = true;
    Invoke("re", kWeaponCooling);
}

void disemblr::RemapReferences(const eng::CloneMap& m) {
    m.All(ParentStick, EffetLier);
}

void elecBlade::RemapReferences(const eng::CloneMap& m) {
    m.All(elec);
}

}  // namespace game

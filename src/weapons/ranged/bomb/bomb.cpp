/*
 * Chooses and throws the held bomb, then runs each thrown bomb from fuse to blast. The controller
 * rolls for the next bomb when its cooldown count is zero and keeps the roll, so the later throw
 * matches the bomb on show. A thrown bomb counts its fuse each physics step, contacts push that
 * count forward, and the blast replaces it at the end. The bomb stays active until its blast is
 * off, then switches itself off. Switching it on again resets all of this, so one object can serve
 * many throws.
 */
#include "weapons/ranged/bomb/bomb.h"

#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/fuse.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/power_draw.h"

namespace game {

// ---------------- BombCont ----------------

void BombCont::Start() {
    WeaponController::Start();
    // The first throw is an ordinary bomb.
    Hold(0, false);
}

// Shows one held bomb and hides the other; -1 hides both, as after a throw. The index is checked
// before it is used for the colour, so -1 never reaches the array there.
void BombCont::Hold(int which, bool coloured) {
    for (int k = 0; k < 2; ++k) {
        eng::SpriteRenderer* s = spBomb[static_cast<std::size_t>(k)];
        if (s) s->gameObject()->SetActive(k == which);
    }
    eng::SpriteRenderer* held = which >= 0 ? spBomb[static_cast<std::size_t>(which)] : nullptr;
    if (coloured && held && weapData && weapData->HasAbility(AbilityActive, name()))
        held->color = weapData->col[static_cast<std::size_t>(AbilityActive)];
}

void BombCont::FixedUpdate() {
    // The held bombs face the side of the aim copied in the previous tick.
    const bool right = direction.x > kFacing;
    // The two sprites flip opposite ways for the same side. At x 0.05 the aim counts as left:
    // sprite 0 is flipped and sprite 1 is not.
    if (spBomb[0]) spBomb[0]->flipY = !right;
    if (spBomb[1]) spBomb[1]->flipY = right;
    WeaponController::FixedUpdate();
}

void BombCont::UpdateIndicator() {
    if (TimeAbilityActive != 0) return;
    MegaBombChance = kit::RollDie(kDieFaces);
    Hold(MegaBombChance == kMegaFace ? 1 : 0, true);
}

// Without a matching ability nothing changes. Otherwise the cooldown starts and the hand empties
// before the throw, even if the chosen ability is null. The stored roll starts at 0, not the mega
// face, which keeps the first throw ordinary.
void BombCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    Hold(-1, false);
    ABILITY_CLASS* thrown = MegaBombChance == kMegaFace ? megaBomb : bomb;
    if (thrown) thrown->activated(weapData->ActiveDuration[n], playDir.get(), TypeWeapon, numTeam);
}

void BombCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(bomb, megaBomb, spBomb);
}

// ---------------- BombExplosion ----------------

void BombExplosion::Awake() {
    if (!sp) sp = GetComponent<eng::SpriteRenderer>();
    if (!cc) cc = GetComponent<eng::CircleCollider2D>();
}

void BombExplosion::OnEnable() {
    explose = false;
    time = 0;
    if (sp) sp->SetEnabled(true);
    if (cc) cc->SetEnabled(true);
    if (!source) source = kit::SoundEffectSource(world());
    if (Fumer) Fumer->SetActive(true);
    // A bomb thrown again while its last blast still showed starts without it.
    if (Explosion) Explosion->SetActive(false);
}

void BombExplosion::FixedUpdate() {
    if (explose) {
        // The blast is a child, so switching the bomb off earlier would cut it short. With no
        // blast object the bomb goes away on the next step.
        if (!Explosion || !Explosion->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    time += 1;
    // At or past the fuse's length: a hit may have made the count jump over it.
    if (kit::FuseBurnt(time, timeToDesactive)) BlowUp();
}

void BombExplosion::BlowUp() {
    time = 0;
    explose = true;
    kit::PlayOnce(source.get(), PowerAbilityEXPLOSE);
    if (sp) sp->SetEnabled(false);
    if (cc) cc->SetEnabled(false);
    if (Explosion) {
        // Moved onto the bomb before it is switched on, so the blast starts at the bomb's present
        // place.
        Explosion->transform().SetLocalPosition({});
        Explosion->SetActive(true);
    }
    if (Fumer) Fumer->SetActive(false);
}

void BombExplosion::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    // Only the count changes here; the next FixedUpdate decides whether to blow up. For example,
    // 30 burnt ticks doubled become 60, while a count of 0 stays 0.
    time = kit::FuseAfterContact(time, *other, MegaBomb, InstaExplose,
                                 {kHitFactor, kInstaHitFactor, kInstaGroundFactor});
}

void BombExplosion::RemapReferences(const eng::CloneMap& m) {
    m.All(Explosion, Fumer, sp, cc);
}

// ---------------- BombEffector ----------------

void BombEffector::OnEnable() {
    if (Effet) Effet->SetActive(true);
}

void BombEffector::RemapReferences(const eng::CloneMap& m) {
    m.All(Effet);
}

}  // namespace game

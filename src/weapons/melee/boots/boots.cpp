/*
 * Runs a pair of boots and the kick they share. BootsCont::activePower checks the ability, loads
 * the cooldown, hands the run to BootsDash::activated and then switches the fighter's own feet,
 * balance and legs off. From there BootsDash::FixedUpdate counts the run down and drives the
 * boots, while BootsCol relays contacts to BootTouched. The flags GoOn1 and GoOn2 tie these
 * together: a contact clears its boot's flag and calls setAttack(true), and the end of the run
 * makes that call only if both flags are still set.
 */
#include "weapons/melee/boots/boots.h"

#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

// ---- BootsCont ----

void BootsCont::OnBound(PlayerDirection& owner) {
    BindToFeet(owner, kImpactForce, kImpactRadius);
    for (Jambe* leg : owner.jambes)
        if (leg) leg->revSpeed = kLegSwing;
}

// The same colour at both ends makes the trail one flat colour. Only the colour keys are replaced,
// so the trail's alpha fade stays as it was built.
void BootsCont::PaintTrails(eng::Color c) {
    for (eng::ParticleSystem* trail : sp)
        if (trail) trail->trailColor.colorKeys = {{c, 0}, {c, 1}};
}

void BootsCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    // This test must come before the lists below are indexed with the ability number.
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    AbilityActive = numAbility;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    PaintTrails(eng::Color::White());
    if (DashAttack) DashAttack->activated(weapData->ActiveDuration[n], playDir.get(), TypeWeapon, numTeam);
    setAttack(false);
}

void BootsCont::setAttack(bool state) {
    PlayerDirection* owner = playDir.get();
    if (!owner) return;
    // A knocked-out fighter lies where it fell: a boot landing after the knock-out never stands it up.
    if (state && owner->CharData && owner->CharData->death) return;
    for (Pied* p : owner->pieds)
        if (p) p->SetEnabled(state);
    // Legs share the index of the body parts in corps, and the bound check lets the leg list be
    // the shorter one.
    for (std::size_t i = 0; i < owner->corps.size(); ++i) {
        if (owner->corps[i]) owner->corps[i]->SetEnabled(state);
        if (i < owner->jambes.size() && owner->jambes[i]) owner->jambes[i]->SetEnabled(state);
    }
}

// ---- BootsDash ----

eng::GameObject* BootsDash::MakeAt(int numAbility, eng::GameObject* parent, eng::Rigidbody2D* body,
                                   int team) {
    // Gives null when the list has no entry for this number or nothing was made, so callers must
    // test the result. With a null parent the effect stands in the scene and gets no offset.
    if (!ListPrefabEffect || !ListPrefabEffect->HasAbility(numAbility, name())) return nullptr;
    eng::GameObject* obj =
        world().Instantiate(ListPrefabEffect->PartEclat[static_cast<std::size_t>(numAbility)], parent);
    if (!obj) return nullptr;
    if (parent) obj->transform().SetLocalPosition(kThrustOffset);
    if (auto* e = obj->GetComponent<EFFECT_CLASS>()) e->Init(body, playDir.get(), team);
    return obj;
}

void BootsDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    KeepActivation(timeAb, playdirPl);
    GoOn1 = GoOn2 = true;
    kit::PlayOnce(source.get(), dash);
    // FirstTime turns true once the effects exist: later kicks reuse the same objects.
    if (!FirstTime && Boots) {
        for (std::size_t i = 0; i < BootsCont::kBoots; ++i) {
            eng::Rigidbody2D* boot = Boots->rbBoots[i];
            PropulsePunch[i] = boot ? MakeAt(numAbility, boot->gameObject(), boot, TeamAb) : nullptr;
        }
        // The explosion is the entry after the thrust: for ability 0 the thrust is entry 0 and the
        // explosion entry 1.
        ExplosionBoots = MakeAt(numAbility + 1, nullptr, Boots->rbBoots[1], TeamAb);
        FirstTime = true;
    }
    for (std::size_t i = 0; i < BootsCont::kBoots; ++i) {
        RbPropulsePunch[i] = nullptr;
        if (!PropulsePunch[i]) continue;
        // A thrust still active from the last kick would ignore SetActive(true) alone, so it is
        // switched off first to start afresh.
        PropulsePunch[i]->SetActive(false);
        PropulsePunch[i]->SetActive(true);
        RbPropulsePunch[i] = PropulsePunch[i]->GetComponent<eng::Rigidbody2D>();
    }
    // BootTouched fires only an inactive explosion, so one left over from the last kick is hidden
    // here.
    if (ExplosionBoots) ExplosionBoots->SetActive(false);
}

void BootsDash::FixedUpdate() {
    time -= 1;
    if (time > kDriveAbove && Boots && playDir) {
        const eng::Vec2 drive = PowerHit * speedDash;
        for (std::size_t i = 0; i < BootsCont::kBoots; ++i) {
            Pied* foot = Boots->bootPied[i];
            eng::Rigidbody2D* boot = foot && foot->rgPied ? foot->rgPied : Boots->rbBoots[i];
            if (boot) boot->AddForce(drive);
            // This runs once per boot, so with two boots the head gets 2 x -0.5 = -1 drive against
            // the boots' +2.
            if (playDir->tete) playDir->tete->AddForce(drive * kHeadPull);
        }
    }
    if (time > 0) return;
    // Neither boot touched anything in this run: the fighter gets its balance back now.
    const bool untouched = GoOn1 && GoOn2;
    // Clearing both flags makes any contact after the run do nothing in BootTouched.
    GoOn1 = GoOn2 = false;
    Finish();
    if (untouched && Boots) Boots->setAttack(true);
}

void BootsDash::BootTouched(bool boot1, const eng::Transform& boot) {
    bool& goOn = boot1 ? GoOn1 : GoOn2;
    if (!goOn) return;
    goOn = false;
    if (ExplosionBoots && !ExplosionBoots->activeSelf()) {
        // The explosion is moved to the boot before it is switched on, so it starts in the right
        // place.
        kit::Place(*ExplosionBoots, eng::Vec2(boot.position()), boot.rotation());
        ExplosionBoots->SetActive(true);
        kit::PlayOnce(source.get(), explose);
    }
    if (Boots) Boots->setAttack(true);
}

void BootsDash::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(Boots, PropulsePunch, ExplosionBoots, RbPropulsePunch);
}

// ---- BootsCol ----

void BootsCol::OnCollisionEnter2D(const eng::Collision2D& /*coll*/) {
    if (bootsAttack) bootsAttack->BootTouched(Boots1, transform());
}

void BootsCol::RemapReferences(const eng::CloneMap& m) {
    m.All(bootsAttack);
}

}  // namespace game

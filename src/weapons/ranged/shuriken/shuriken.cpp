/*
 * Runs the shuriken's cycle of throws and dash, and the dash itself. ShurikenCont keeps the place
 * in the cycle in AbilityActive: activePower starts the ability for that place and moves it on,
 * and UpdateIndicator shows what comes next when the cooldown counter reaches 0. FireDash records
 * the look and layers of the fighter in activated, pushes the weapon in Act and restores
 * everything in OnFinished. The two share the controller's maniment, which the dash rewrites at
 * both its ends and AimForce reads.
 */
#include "weapons/ranged/shuriken/shuriken.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

namespace {
// Tells the weapon's own objects, and the stars it has thrown, from the rest of the fighter, so
// that the dash leaves them visible and on their layers.
bool WeaponPart(const eng::GameObject& o) {
    return o.CompareTag(tags::kWeapon);
}
}  // namespace

// ---------------- ShurikenCont ----------------

void ShurikenCont::Start() {
    WeaponController::Start();
    // A NumAbility outside 0 and 1 shows no indicator at the start.
    if (NumAbility >= 0 && NumAbility < 2 && indic[static_cast<std::size_t>(NumAbility)])
        indic[static_cast<std::size_t>(NumAbility)]->SetActive(true);
}

void ShurikenCont::OnBound(PlayerDirection& owner) {
    // The shuriken is held in the first hand, whatever limb it was given.
    if (hj && !owner.mainsR.empty() && owner.mainsR[0] && owner.mainsR[0] != rbAttached.get()) {
        hj->SetConnectedBody(owner.mainsR[0]);
        // The joint is rebuilt because its connected body has just changed.
        hj->Rebuild();
    }
}

void ShurikenCont::ShowNext() {
    // AbilityActive has already moved on when this runs, so it names the next use: after the third
    // throw it is 3 and the dash sign appears.
    const bool dashNext = AbilityActive == kThrowsPerCycle;
    if (indic[0]) indic[0]->SetActive(!dashNext);
    if (indic[1]) indic[1]->SetActive(dashNext);
    ShowBase(!dashNext);
}

void ShurikenCont::ShowBase(bool on) {
    // The held star is drawn in several pieces under spBase: they go together.
    if (spBase) spBase->gameObject()->SetActive(on);
}

void ShurikenCont::UpdateIndicator() {
    if (TimeAbilityActive < 0) return;
    eng::Log::Info(std::to_string(TimeAbilityActive));
    if (TimeAbilityActive == 0) ShowNext();
}

void ShurikenCont::AimForce() {
    // The force is scaled by the tick length: at a maniment of 2000 and a tick of 0.02 s it is 40
    // times the direction.
    if (rbShuriken && playDir)
        rbShuriken->AddForce(playDir->direction *
                             (maniment * static_cast<float>(eng::Time::fixedDeltaTime())));
}

void ShurikenCont::activePower(int /*numAbility: the cycle decides*/, int /*NumTeam*/) {
    for (eng::GameObject* o : indic)
        if (o) o->SetActive(false);
    // Over one cycle AbilityActive goes 0, 1, 2, 3: the first three uses take entry 0 of the
    // weapon data, and the fourth takes entry 1 and sets the place back to 0.
    const bool dash = AbilityActive == kThrowsPerCycle;
    const int n = dash ? 1 : 0;
    if (!weapData || !weapData->HasAbility(n, name())) return;
    const auto k = static_cast<std::size_t>(n);
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[k];
    ABILITY_CLASS* ability = dash ? static_cast<ABILITY_CLASS*>(fireDash) : Launch;
    if (ability) ability->activated(weapData->ActiveDuration[k], playDir.get(), TypeWeapon, numTeam);
    if (dash) {
        AbilityActive = 0;
        return;
    }
    AbilityActive += 1;
    // The third throw takes the star out of the hand at once. ShowBase turns it on again through
    // ShowNext, when the cooldown after the dash runs out.
    if (AbilityActive == kThrowsPerCycle) ShowBase(false);
}

void ShurikenCont::RemapReferences(const eng::CloneMap& m) {
    // A copied weapon must point at its own parts, not at the template's, so a new pointer member
    // has to be added to this list too.
    WeaponController::RemapReferences(m);
    m.All(spBase, indic, Launch, fireDash, rbShuriken);
}

// ---------------- FireDash ----------------

void FireDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    KeepActivation(timeAb, playdirPl);
    numAb = numAbility;
    TeamAbi = TeamAb;
    kit::PlayOnce(source.get(), fire);
    // Despite its name, FirstTime is false until this setup has run and true from then on. Without
    // an effect for numAb, bullets stays null and the dash goes on without fire.
    if (!FirstTime) {
        if (ListPrefabEffect && ListPrefabEffect->HasAbility(numAb, name())) {
            if (eng::GameObject* obj =
                    world().Instantiate(ListPrefabEffect->PartEclat[static_cast<std::size_t>(numAb)],
                                        arme ? arme : gameObject())) {
                bullets = obj;
                effect = obj->GetComponent<EFFECT_CLASS>();
                if (effect) effect->Init(rb, playDir.get(), TeamAbi);
                obj->SetActive(false);
            }
        }
        // The search starts from the weapon's parent, so the weapon must already hang under the
        // fighter. The lists are not refreshed on later dashes.
        eng::Transform* parent = transform().parent();
        PlayerParent = parent ? parent->gameObject() : gameObject();
        sp.clear();
        rbStick.clear();
        for (auto* s : PlayerParent->GetComponentsInChildren<eng::SpriteRenderer>(true)) sp.emplace_back(s);
        for (auto* b : PlayerParent->GetComponentsInChildren<eng::Rigidbody2D>(true)) rbStick.emplace_back(b);
        FirstTime = true;
    }
    if (cc) cc->SetEnabled(false);
    if (bullets) {
        bullets->SetActive(false);
        // Moved while inactive, so that the fire comes up at the spawn point and not where the
        // last dash left it.
        if (SpawnPoint) bullets->transform().SetPosition(SpawnPoint->position());
        bullets->SetActive(true);
    }
    if (shuriken) shuriken->maniment = ShurikenCont::kDashManiment;
    // What the dash changes is recorded first, so that its end puts back exactly that.
    alphaBefore_.assign(sp.size(), 1);
    // -1 marks a body whose layer was not changed. Null and weapon entries keep their slots, so
    // index i means the same object here and in OnFinished. A dash must end before another begins,
    // or the alpha of 0 would be recorded as the original.
    layerBefore_.assign(rbStick.size(), -1);
    for (std::size_t i = 0; i < sp.size(); ++i) {
        eng::SpriteRenderer* s = sp[i].get();
        if (!s || WeaponPart(*s->gameObject())) continue;
        alphaBefore_[i] = s->color.a;
        s->color.a = 0;
    }
    for (std::size_t i = 0; i < rbStick.size(); ++i) {
        eng::Rigidbody2D* b = rbStick[i].get();
        if (!b || WeaponPart(*b->gameObject())) continue;
        layerBefore_[i] = b->gameObject()->layer();
        b->gameObject()->SetLayer(layers::kIntangible);
    }
}

void FireDash::Act() {
    // An impulse changes the velocity at once by impulse / mass, so pushes on successive ticks add
    // up. On a body of mass 0.4, an impulse of 1 adds 2.5.
    if (rb && playDir) rb->AddForce(playDir->dirPower * speedDash, eng::ForceMode::Impulse);
}

void FireDash::OnFinished() {
    if (shuriken) shuriken->maniment = ShurikenCont::kAfterDashManiment;
    for (std::size_t i = 0; i < sp.size() && i < alphaBefore_.size(); ++i) {
        eng::SpriteRenderer* s = sp[i].get();
        if (s && !WeaponPart(*s->gameObject())) s->color.a = alphaBefore_[i];
    }
    for (std::size_t i = 0; i < rbStick.size() && i < layerBefore_.size(); ++i) {
        eng::Rigidbody2D* b = rbStick[i].get();
        // The -1 entries are skipped here, so no tag test is needed as it is for the sprites,
        // whose default alpha of 1 is also a real value.
        if (b && layerBefore_[i] >= 0) b->gameObject()->SetLayer(layerBefore_[i]);
    }
    if (cc) cc->SetEnabled(true);
    if (bullets) bullets->SetActive(false);
}

void FireDash::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(shuriken, arme, rb, SpawnPoint, bullets, PlayerParent, sp, rbStick, cc);
}

}  // namespace game

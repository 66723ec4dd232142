/*
 * Runs a weapon of two welded bodies whose ready ability is drawn at random. The drawn number sits
 * in AbilityActive and selects the sign to show and the ability to fire; a cooldown that reaches 0
 * leads back to the draw. The strike and quake reach the bodies through their pickaxe pointer and
 * switch one effect object, Flow, on for a use.
 */
#include "weapons/melee/pickaxe/pickaxe.h"

#include <array>
#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/suiveur.h"

namespace game {

// ---- PickaxeCont ----

void PickaxeCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                             int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void PickaxeCont::Start() {
    WeaponController::Start();
    Pick();
}

void PickaxeCont::Pick() {
    // The upper bound is exclusive: the result is 0, 1 or 2 and indexes indic below without a
    // further check.
    AbilityActive = eng::Random::Range(0, kAbilityCount);
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
    if (sp[0]) sp[0]->color = eng::Color::White();
    if (sp[1]) sp[1]->gameObject()->SetActive(true);
    // AbilityActive is already overwritten, so the previous sign is no longer known; clearing the
    // whole row leaves one sign at most.
    for (eng::GameObject* i : indic)
        if (i) i->SetActive(false);
    if (eng::GameObject* i = indic[static_cast<std::size_t>(AbilityActive)]) i->SetActive(true);
}

int PickaxeCont::ShownSigns() const {
    int n = 0;
    for (const eng::GameObject* i : indic) n += i && i->activeSelf() ? 1 : 0;
    return n;
}

std::vector<CollisionWeapon*> PickaxeCont::ContactParts() const {
    return kit::PresentParts(std::array{colWeap, colWeapManche});
}

void PickaxeCont::OnBound(PlayerDirection& owner) {
    // The pick hangs from the hand: the handle's grip on the hand, the head below it.
    kit::HangFromHand(*this, Rb, rbManche, {kImpactForce, kImpactRadius, kHangDrop, kHandleTurn});
    if (suiv) {
        suiv->Joueur = owner.tete ? owner.tete->gameObject() : nullptr;
        kit::Detach(suiv->gameObject());
    }
}

std::vector<eng::GameObject*> PickaxeCont::PartsOutsideRoot() const {
    std::vector<eng::GameObject*> parts;
    // The hinge sits on the handle, so hj stands for the handle here.
    if (hj) parts.push_back(hj->gameObject());
    if (suiv) parts.push_back(suiv->gameObject());
    return parts;
}

void PickaxeCont::UpdateIndicator() {
    // The test is for exactly 0: a counter that rested at 0 would draw a new ability on each call.
    if (TimeAbilityActive == 0) Pick();
}

ABILITY_CLASS* PickaxeCont::AbilityFor(int numAbility) {
    if (numAbility < 0 || numAbility >= kAbilityCount) return nullptr;
    return Abilities[static_cast<std::size_t>(numAbility)];
}

void PickaxeCont::activePower(int numAbility, int NumTeam) {
    eng::Log::Info("numAbility " + std::to_string(numAbility));
    // The head takes the first ready colour whatever was fired; the ready sign goes.
    WeaponController::activePower(numAbility, NumTeam);
    if (sp[0] && weapData && weapData->HasAbility(0, name())) sp[0]->color = weapData->col[0];
    if (sp[1]) sp[1]->gameObject()->SetActive(false);
}

void PickaxeCont::AimForce() {
    // The force goes to the head's body; the handle follows through the weld.
    kit::PushAlongAim(Rb, direction, maniement);
}

void PickaxeCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(indic, Abilities, sp, colWeapManche, Rb, rbManche, suiv);
}

// ---- PickaxeStrike ----

eng::Rigidbody2D* PickaxeStrike::EffectBody() const {
    return pickaxe ? pickaxe->Rb : nullptr;
}

void PickaxeStrike::OnActivated() {
    if (Flow) Flow->SetActive(true);
}

void PickaxeStrike::Act() {
    if (!pickaxe) return;
    // Both bodies get the same force. With speedDash 60 and a PowerHit of length 1 that is 120 in
    // total on a joint mass of 0.35 + 0.15 = 0.5.
    for (eng::Rigidbody2D* rb : {pickaxe->rbManche, pickaxe->Rb})
        if (rb) rb->AddForce(PowerHit * speedDash);
}

void PickaxeStrike::OnFinished() {
    if (Flow) Flow->SetActive(false);
}

void PickaxeStrike::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(pickaxe, Flow);
}

// ---- PickaxeQuake ----

eng::Rigidbody2D* PickaxeQuake::EffectBody() const {
    return pickaxe ? pickaxe->Rb : nullptr;
}

// Switching Flow off first makes the burst start afresh even if it is still active. There is no
// OnFinished to hide it: the ability runs 10 ticks and the burst 25, so hiding it there would cut
// it short.
void PickaxeQuake::OnActivated() {
    if (!Flow) return;
    Flow->SetActive(false);
    Flow->transform().SetLocalPosition({});
    Flow->SetActive(true);
}

void PickaxeQuake::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(pickaxe, Flow);
}

}  // namespace game

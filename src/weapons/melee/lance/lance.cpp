/*
 * Draws which of the lance's two abilities fires next, fires it, and works the lance through the
 * two hands it is tied to. The drawn number is kept in AbilityActive: PickAbility sets it and
 * lights its indicator, activePower darkens the indicators, starts the cooldown and activates the
 * ability AbilityFor finds, and UpdateIndicator draws again at zero. The orb ability acts on the
 * lance's body instead, and while it is enabled AimForce leaves the hands alone.
 */
#include "weapons/melee/lance/lance.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_assets.h"

namespace game {

// ---- LanceCont ----

void LanceCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                           int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void LanceCont::OnBound(PlayerDirection& owner) {
    eng::Rigidbody2D* hand1 = owner.mainsR.size() > 0 ? owner.mainsR[0] : nullptr;
    eng::Rigidbody2D* hand2 = owner.mainsR.size() > 1 ? owner.mainsR[1] : nullptr;
    for (auto [joint, hand] : {std::pair{hj1, hand1}, std::pair{hj2, hand2}}) {
        if (!joint) continue;
        joint->SetConnectedBody(hand);
        joint->Rebuild();
    }
    // The hinge that holds the second hand to its arm turns freely.
    if (hand2)
        if (auto* wrist = hand2->GetComponent<eng::HingeJoint2D>()) wrist->SetUseLimits(false);
}

void LanceCont::Start() {
    WeaponController::Start();
    PickAbility();
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
}

void LanceCont::PickAbility() {
    // The upper bound is exclusive, so this gives 0 or 1, both valid indexes into Abilities and
    // indicators.
    AbilityActive = eng::Random::Range(0, 2);
    ShowPicked();
}

void LanceCont::ShowPicked() {
    // Darkening both first keeps an earlier pick from staying lit. The sign is not cleared here:
    // activePower hides it.
    for (auto* indicator : indicators)
        if (indicator) indicator->color = kDark;
    if (AbilityActive == 1) {
        if (indicators[1]) indicators[1]->color = kReady;
        if (ElectricIndic) ElectricIndic->SetActive(true);
    } else if (indicators[0]) {
        indicators[0]->color = kReady;
    }
}

void LanceCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) PickAbility();
}

ABILITY_CLASS* LanceCont::AbilityFor(int numAbility) {
    return numAbility >= 0 && numAbility < 2 ? Abilities[static_cast<std::size_t>(numAbility)] : nullptr;
}

bool LanceCont::OrbRunning() const {
    const auto* orb = dynamic_cast<const eng::Component*>(Abilities[1]);
    return orb && orb->enabled();
}

void LanceCont::AimForce() {
    if (OrbRunning() || !playDir || playDir->mainsR.size() < 2) return;
    // Equal and opposite forces add up to nothing, so they turn the lance without carrying it
    // along. With maniment 1500 and a step of 0.02 s each hand gets 30 per unit of direction.
    const eng::Vec2 f = direction * (maniment * eng::Time::fixedDeltaTime());
    if (playDir->mainsR[0]) playDir->mainsR[0]->AddForce(f);
    if (playDir->mainsR[1]) playDir->mainsR[1]->AddForce(-f);
}

void LanceCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    // Checked first because Cooldown and ActiveDuration are indexed by this number below.
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    AbilityActive = numAbility;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    for (auto* indicator : indicators)
        if (indicator) indicator->color = kDark;
    if (ElectricIndic) ElectricIndic->SetActive(false);
    eng::Log::Info("numAbility " + std::to_string(numAbility));
    if (ABILITY_CLASS* ability = AbilityFor(numAbility))
        ability->activated(weapData->ActiveDuration[n], playDir.get(), TypeWeapon, numTeam);
}

void LanceCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(hj1, hj2, Abilities, indicators, Rb, ElectricIndic);
}

// ---- LanceRotOrb ----

void LanceRotOrb::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    numAb = numAbility;
    TeamAbi = TeamAb;
    WeaponAbility::activated(timeAb, playdirPl, numAbility, TeamAb);
}

void LanceRotOrb::OnEffectCreated(eng::GameObject& effectObject) {
    orb = &effectObject;
    effectObject.SetActive(false);
}

void LanceRotOrb::OnActivated() {
    if (orb) orb->SetActive(true);
    rot = true;
    if (!rb) return;
    // Read before the kick, so that both the kick and the speed set follow the earlier turn: 12
    // gives 20 and then 30, while 0 or -5 gives -20 and then -30.
    const float w = rb->angularVelocity();
    rb->AddTorque(w > 0 ? kKick : -kKick, eng::ForceMode::Impulse);
    rb->SetAngularVelocity(SpinAfterKick(w));
}

void LanceRotOrb::Act() {
    if (playDir) playDir->stunBras = kArmsSlack;
    // The side comes from the aim, not the kick, so the two can oppose each other; an aim with x
    // at 0 counts as negative.
    if (rb) rb->AddTorque(PowerHit.x > 0 ? kTorque : -kTorque);
}

void LanceRotOrb::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(arme, rb, orb);
}

}  // namespace game

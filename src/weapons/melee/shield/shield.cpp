/*
 * Runs the shield's controller and the two abilities that act on its body. ShieldCont draws an
 * ability number, and AbilityFor turns that number into the ability to start. ShieldGrow and
 * ShieldLaunch find the holding hand through the controller's rbAttached, which may be null. Each
 * changes the shield's state when it starts and sets it back itself, in OnFinished for the charge
 * and in Catch for the throw, so a change added to a start needs its counterpart there.
 */
#include "weapons/melee/shield/shield.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"

namespace game {

// ---- ShieldCont ----

void ShieldCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                            int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void ShieldCont::OnBound(PlayerDirection& /*owner*/) {
    // The hand holds the grip at its centre, wherever the shield was when the hinge came back on.
    if (!hj) return;
    // Automatic configuration goes off first, since it would otherwise work the connected anchor
    // out from where the bodies happen to be.
    hj->autoConfigureConnectedAnchor = false;
    hj->SetConnectedAnchor({});
    hj->Rebuild();
}

void ShieldCont::Start() {
    WeaponController::Start();
    Pick();
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
}

void ShieldCont::Pick() {
    AbilityActive = eng::Random::Range(0, kAbilityCount);
    if (!sp || !colSch) return;
    if (const eng::Color* c = colSch->At(AbilityActive, name())) sp->color = *c;
}

void ShieldCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) Pick();
}

ABILITY_CLASS* ShieldCont::AbilityFor(int numAbility) {
    if (numAbility < 0 || numAbility >= kAbilityCount) return nullptr;
    return Abilities[static_cast<std::size_t>(numAbility)];
}

void ShieldCont::AimForce() {
    kit::PushAlongAim(Rb, direction, maniement);
}

void ShieldCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(Abilities, Rb);
}

// ---- ShieldGrow ----

std::array<eng::Rigidbody2D*, 4> ShieldGrow::Locked() const {
    eng::Rigidbody2D* hand = shield ? shield->rbAttached.get() : nullptr;
    const PlayerDirection* owner = playDir.get();
    return {rbshield, hand, Bras, owner ? owner->AvanceCorps : nullptr};
}

void ShieldGrow::OnActivated() {
    FirstTime = true;
    if (rbshield) {
        auto& t = rbshield->transform();
        // The scale is read from the ability's own transform and written to the body's, so both
        // must be on one object; otherwise the division in OnFinished wouldn't restore the size.
        t.SetLocalScale(transform().localScale() * ExpandRatio);
        rbshield->SetDrag(kGrownDrag);
    }
    // The arm on the side of the holding hand.
    Bras = nullptr;
    if (const PlayerDirection* owner = playDir.get()) {
        const eng::Rigidbody2D* hand = shield ? shield->rbAttached.get() : nullptr;
        // Hand 0 goes with arm 0; any other hand, or none, gives arm 1, and Bras stays null if
        // that arm doesn't exist.
        const bool first = !owner->mainsR.empty() && hand == owner->mainsR[0];
        const std::size_t arm = first ? 0 : 1;
        if (arm < owner->BrasR.size()) Bras = owner->BrasR[arm];
    }
    for (eng::Rigidbody2D* rb : Locked())
        if (rb) rb->SetConstraints(rb->constraints() | eng::FreezeRotation);
}

void ShieldGrow::Countdown() {
    WeaponAbility::Countdown();
    // For a 70-tick run this holds while time goes from 69 to 21, which is 49 ticks; for the last
    // 21 the shield stays grown but isn't moved here.
    if (rbshield && static_cast<float>(time) > TotalTime - kChargeEnd)
        kit::MoveBy(rbshield, PowerHit * (speedDash * eng::Time::fixedDeltaTime()));
}

void ShieldGrow::OnFinished() {
    if (rbshield) {
        rbshield->SetDrag(0);
        const eng::Vec3 s = transform().localScale();
        rbshield->transform().SetLocalScale({s.x / ExpandRatio, s.y / ExpandRatio, s.z / ExpandRatio});
    }
    for (eng::Rigidbody2D* rb : Locked())
        if (rb) rb->SetConstraints(eng::FreezeNone);
}

void ShieldGrow::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(shield, rbshield, Bras);
}

// ---- ShieldLaunch ----

void ShieldLaunch::OnActivated() {
    FirstTime = true;
    if (rbshield) {
        kit::OutOfHand(*rbshield, shield ? shield->hj : nullptr, kit::ThrowImpulse(PowerHit, speedLaunch));
        rbshield->SetMass(newMass);
    } else if (shield && shield->hj) {
        shield->hj->SetEnabled(false);
    }
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
    if (telep) telep->SetEnabled(true);
}

void ShieldLaunch::Countdown() {
    // Counts by itself instead of calling the base, so that the run's end goes through Catch,
    // which restores the hinge, layer and mass.
    time -= 1;
    const eng::Rigidbody2D* hand = shield ? shield->rbAttached.get() : nullptr;
    // For a 120-tick run the pull starts at time 70, the 50th tick. At 5 units the squared
    // distance is 25 and the shield is pulled on; at 3 it is 9, below 15, and it is caught.
    if (hand && static_cast<float>(time) <= TotalTime - kPullAfter) {
        const eng::Vec2 toHand = hand->position() - eng::Vec2(transform().position());
        distance = toHand.SqrLength();
        if (rbshield) rbshield->AddForce(toHand * kPullFactor);
        if (distance < kCatchDistance) Catch();
    }
    // Outside the hand test, so a shield with no hand to return to still ends its run.
    if (enabled() && time <= 0) Catch();
}

void ShieldLaunch::Catch() {
    Finish();
    eng::HingeJoint2D* grip = shield ? shield->hj : nullptr;
    if (grip) grip->SetEnabled(true);
    if (telep) telep->SetEnabled(false);
    gameObject()->SetLayer(ToWeaponLayer(gameObject()->layer()));
    if (!rbshield) return;
    rbshield->SetMass(kHeldMass);
    if (const eng::Rigidbody2D* hand = shield ? shield->rbAttached.get() : nullptr)
        kit::BackOnHand(*rbshield, grip, *hand);
}

void ShieldLaunch::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(shield, rbshield, telep);
}

}  // namespace game

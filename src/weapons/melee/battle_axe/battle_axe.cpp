/*
 * Runs an axe of two welded bodies whose next ability is drawn at random, together with its three
 * abilities. The controller keeps the drawn number, which picks both the indicator's colour and
 * the ability to fire. The abilities reach the head, the handle, the hinge and the cooldown
 * through their pointer to the controller. The throw changes the hinge, the contact damage and the
 * portal parts when it starts, so its catch and the delayed step after it must put all three back.
 */
#include "weapons/melee/battle_axe/battle_axe.h"

#include <algorithm>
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
#include "weapons/kit/timers.h"

namespace game {

namespace {
float Step() {
    return eng::Time::fixedDeltaTime();
}
}  // namespace

// ---- BattleAxedCont ----

int BattleAxedCont::DrawNext(int used) {
    int a = used;
    // Range leaves out its upper bound. After the throw, the wind needs a first draw other than 2
    // (2 in 3) and then a 2 (1 in 3), which gives 2/9.
    if (a == 1) a = eng::Random::Range(0, kAbilityCount);
    return eng::Random::Range(0, a == 2 ? 2 : kAbilityCount);
}

void BattleAxedCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                                int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void BattleAxedCont::Start() {
    WeaponController::Start();
    AbilityActive = eng::Random::Range(0, kAbilityCount);
    ShowAbilityColour();
}

void BattleAxedCont::ShowAbilityColour() {
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
    if (!sp || !colSch) return;
    if (const eng::Color* c = colSch->At(AbilityActive, name())) sp->color = *c;
}

std::vector<CollisionWeapon*> BattleAxedCont::ContactParts() const {
    return kit::PresentParts(std::array{colWeap, colWeapManche});
}

void BattleAxedCont::OnBound(PlayerDirection& /*owner*/) {
    // The axe hangs from the hand: the handle's grip on the hand, the head below it.
    kit::HangFromHand(*this, Rb, rbManche, {kImpactForce, kImpactRadius, kHangDrop, kHandleTurn});
    for (teleportable* t : tele)
        if (t) t->SetEnabled(false);
    // These are the values for an aim to the right. Mirror multiplies them by 1 or -1 instead of
    // negating the current ones, so repeated calls do not flip back and forth.
    if (hj) posXHj = hj->anchor().x;
    if (sp) posSp = sp->transform().localPosition().y;
    if (spSkin) posspIndic = spSkin->transform().localPosition().y;
    if (spManche) mancheSpPos = spManche->transform().localPosition().x;
}

std::vector<eng::GameObject*> BattleAxedCont::PartsOutsideRoot() const {
    if (!hj) return {};
    return {hj->gameObject()};
}

void BattleAxedCont::UpdateIndicator() {
    // A counter that stayed at 0 over several calls would draw anew on each, so this counts on 0
    // being seen once per cooldown.
    if (TimeAbilityActive != 0) return;
    AbilityActive = DrawNext(AbilityActive);
    ShowAbilityColour();
}

ABILITY_CLASS* BattleAxedCont::AbilityFor(int numAbility) {
    if (numAbility < 0 || numAbility >= kAbilityCount) return nullptr;
    return Abilities[static_cast<std::size_t>(numAbility)];
}

void BattleAxedCont::activePower(int numAbility, int NumTeam) {
    eng::Log::Info("numAbility " + std::to_string(numAbility));
    WeaponController::activePower(numAbility, NumTeam);
}

void BattleAxedCont::AimForce() {
    // Only the head is pushed; the handle follows through the weld.
    if (Rb) Rb->AddForce(direction * (maniement * Step()));
}

void BattleAxedCont::Mirror() {
    const float x = playDir ? playDir->direction.x : 0;
    if (x == 0) return;
    const float side = x > 0 ? 1.0f : -1.0f;
    // The hinge is touched only when the side changes: an anchor at 0.05 goes to -0.05 and stays
    // until the aim crosses over.
    if (hj && hj->anchor().x != side * posXHj) hj->SetAnchor({side * posXHj, hj->anchor().y});
    const auto placeY = [](eng::SpriteRenderer* s, float y) {
        if (!s) return;
        eng::Vec3 p = s->transform().localPosition();
        p.y = y;
        s->transform().SetLocalPosition(p);
    };
    placeY(sp, side * posSp);
    placeY(spSkin, side * posspIndic);
    if (sp) sp->flipY = side < 0;
    // The spike is drawn on the same side as the blade, so it is flipped exactly when the blade is
    // not.
    if (spSkin) spSkin->flipY = side > 0;
    if (spManche && sp) {
        const eng::Vec3 at = sp->transform().localPosition();
        spManche->transform().SetLocalPosition({at.x, side * mancheSpPos, at.z});
        spManche->flipX = side < 0;
    }
}

void BattleAxedCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    // A cloned axe must point at its own parts, not the template's, so a new pointer to a part
    // belongs in this list. colSch is absent because copies share one scheme.
    m.All(Abilities, spSkin, spManche, colWeapManche, Rb, rbManche, tele);
}

// ---- The abilities' shared part ----

void BattleAxeAbility::ShowFlowHere(float rotation) {
    if (!Flow) return;
    const eng::Vec3 here = transform().position();
    Flow->transform().SetPosition({here.x, here.y, Flow->transform().position().z});
    Flow->transform().SetRotation(rotation);
    Flow->SetActive(true);
}

void BattleAxeAbility::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(Axe, rbAxe, Flow);
}

// ---- BatteAxeHit ----

void BatteAxeHit::OnActivated() {
    maxTime = time;
    if (Flow) {
        const eng::Vec3 here = transform().position();
        Flow->transform().SetPosition({here.x, here.y, Flow->transform().position().z});
        Flow->SetActive(false);
    }
}

void BatteAxeHit::PushAxe(eng::Vec2 force) const {
    if (!Axe) return;
    // Each body gets the full force, so the welded axe receives twice the amount passed in.
    for (eng::Rigidbody2D* rb : {Axe->rbManche, Axe->Rb})
        if (rb) rb->AddForce(force);
}

void BatteAxeHit::Act() {
    // Ticks are counted by what is left after this one.
    const int t = time - 1, M = maxTime;
    // For a run of 36, t is 35 on the first tick (back-swing at 17), 33 down to 15 on ticks 3 to
    // 21 (forward at 17 * 2.5 = 42.5) and 14 on tick 22. A run shorter than 22 ticks would never
    // reach the shock.
    if (t > M - 2) PushAxe(-PowerHit * speedDash);
    if (t > M - kShockTick && t < M - 2) PushAxe(PowerHit * (speedDash * kSwingFactor));
    if (t == M - kShockTick) {
        ShowFlowHere();
        kit::PlayOnce(source.get(), PowerPunch, 0.6f);
    }
}

void BatteAxeHit::OnFinished() {
    if (Flow) Flow->SetActive(false);
}

// ---- BattleAxeLaunch ----

bool BattleAxeLaunch::CallMethod(std::string_view method) {
    return eng::Dispatch(
        this, method,
        {{"ReturnAxe", &BattleAxeLaunch::ReturnAxe}, {"ActivateAxe", &BattleAxeLaunch::ActivateAxe}});
}

void BattleAxeLaunch::SetDamage(float head, float handle) const {
    if (!Axe) return;
    if (Axe->colWeap) Axe->colWeap->DAMAGE = head;
    if (Axe->colWeapManche) Axe->colWeapManche->DAMAGE = handle;
}

void BattleAxeLaunch::SetPortable(bool on) const {
    if (!Axe) return;
    for (teleportable* t : Axe->tele)
        if (t) t->SetEnabled(on);
}

void BattleAxeLaunch::OnActivated() {
    electricChocWave = false;
    if (Flow) Flow->SetActive(false);
    // The hinge must let go before the impulse, or the throw would pull on the hand.
    if (Axe && Axe->hj) Axe->hj->SetEnabled(false);
    Throw = true;
    Return = false;
    if (rbAxe) rbAxe->AddForce(PowerHit * speedDash, eng::ForceMode::Impulse);
    CancelInvoke("ReturnAxe");
    Invoke("ReturnAxe", kReturnDelay);
    SetDamage(kThrownHeadDamage, kThrownHandleDamage);
    SetPortable(true);
}

void BattleAxeLaunch::ReturnAxe() {
    if (Throw) Return = true;
}

void BattleAxeLaunch::Act() {
    time -= 1;
    // Set again on each tick past the duration, so after a late catch the cooldown runs from 50.
    if (time <= 0 && Axe) Axe->TimeAbilityActive = kHeldCooldown;
    if (Return) Pull();
    // With a run of 60 this falls on tick 160, when time reaches -100. Throw is already false if
    // Pull has just caught the axe, so Catch does not run twice.
    if (Throw && time <= -kCatchBound) Catch();
}

void BattleAxeLaunch::Countdown() {
    // The throw ends when the axe is caught, not when its duration has run (see Act).
}

void BattleAxeLaunch::Pull() {
    if (!Axe || !Axe->rbAttached || !rbAxe) return;
    const eng::Vec2 hand = Axe->rbAttached->position();
    const eng::Vec2 here(transform().position());
    distanceReal = (hand - here).SqrLength();
    // The clamped value is the squared distance, so from about 1.73 units outward the factor is 3:
    // at 10 units the force is 30.
    Distance = std::clamp(distanceReal, 0.0f, kMaxPull);
    rbAxe->AddForce((hand - here) * Distance);
    // Speed above 100 is cut by a third. Within about 31.6 units of the hand it also loses some 9%
    // a tick, which damps circling round the hand.
    if (rbAxe->velocity().SqrLength() > 10000) rbAxe->SetVelocity(rbAxe->velocity() / 1.5f);
    if (distanceReal < 1000) rbAxe->SetVelocity(rbAxe->velocity() / 1.1f);
    if (distanceReal < kCatchDistance) Catch();
}

void BattleAxeLaunch::Catch() {
    SetPortable(false);
    Throw = Return = false;
    CancelInvoke("ReturnAxe");
    if (Axe && Axe->rbAttached) {
        eng::Rigidbody2D& hand = *Axe->rbAttached;
        const float held = hand.rotation() + BattleAxedCont::kHandleTurn;
        // The limits are off while the handle is turned back, since the flight may have left it
        // outside them; ActivateAxe restores them.
        if (Axe->hj) Axe->hj->SetUseLimits(false);
        if (eng::Rigidbody2D* handle = Axe->rbManche) {
            handle->SetRotation(held);
            handle->MoveRotation(held);
            if (Axe->hj) Axe->hj->SetEnabled(true);
            handle->SetPosition(hand.position());
            handle->MoveRotation(held);
            // The head goes where the weld holds it: the axe comes back whole.
            if (Axe->Rb) {
                // This needs the handle's new position and rotation: 2.5 up its half-turned frame
                // is 2.5 below an upright hand.
                Axe->Rb->SetPosition(handle->GetRelativePoint({0, BattleAxedCont::kHangDrop}));
                Axe->Rb->SetRotation(held - BattleAxedCont::kHandleTurn);
            }
        }
        if (Axe->hj) Axe->hj->SetEnabled(true);
    }
    Invoke("ActivateAxe", kActivateDelay);
    // Countdown does nothing for the throw, so this call is what ends the run.
    Finish();
}

void BattleAxeLaunch::ActivateAxe() {
    SetDamage(kHeldHeadDamage, kHeldHandleDamage);
    if (!Axe) return;
    if (Axe->rbManche) Axe->rbManche->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    if (Axe->hj) {
        Axe->hj->SetEnabled(true);
        Axe->hj->SetUseLimits(true);
    }
    for (eng::Rigidbody2D* rb : {rbAxe, Axe->rbManche}) {
        if (!rb) continue;
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
    }
}

void BattleAxeLaunch::SetOffWave(const eng::Transform& at) {
    // Contacts also come while the axe is held or returning, and several may come in one flight;
    // only the first on the way out passes.
    if (!Throw || Return || electricChocWave || !Flow || Flow->activeSelf()) return;
    electricChocWave = true;
    const eng::Vec3 p = at.position();
    Flow->transform().SetPosition({p.x, p.y, Flow->transform().position().z});
    Flow->SetActive(true);
}

// ---- BattleAxeWind ----

void BattleAxeWind::OnActivated() {
    ShowFlowHere(kit::AngleOf(PowerHit) + rotCor);
}

// ---- BattleAxeCol ----

void BattleAxeCol::OnCollisionEnter2D(const eng::Collision2D& /*coll*/) {
    if (LaunchAbility) LaunchAbility->SetOffWave(transform());
}

void BattleAxeCol::RemapReferences(const eng::CloneMap& m) {
    m.All(LaunchAbility);
}

}  // namespace game

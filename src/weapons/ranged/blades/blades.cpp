/*
 * Drives a pair of blades, one hinged in each hand, that are thrown one at a time and fly back. An
 * enabled hinge is the sole record of a blade being held: BladesAbility switches it off to throw,
 * PullBack switches it on again at the catch. Meanwhile tempo charges towards DelayUlt, and once
 * it is reached with a blade out, lightning joins the two blades for DurationUlt ticks.
 * AfterFiring runs these steps in order: measure, charge, pull back, then limit the speed.
 */
#include "weapons/ranged/blades/blades.h"

#include <cmath>
#include <string>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/suiveur.h"
#include "weapons/kit/timers.h"

namespace game {

// ---------------- BladesCont ----------------

eng::Rigidbody2D* BladesCont::Hand(int i) const {
    // Null without an owner or with too few hands; callers test for it.
    if (!playDir || playDir->mainsR.size() <= static_cast<std::size_t>(i)) return nullptr;
    return playDir->mainsR[static_cast<std::size_t>(i)];
}

bool BladesCont::InHand(int i) const {
    const eng::HingeJoint2D* h = hjBlades[static_cast<std::size_t>(i)];
    return h && h->enabled();
}

// Stands in for the length, so that StretchElec needs no square root: the squared length over this
// divisor is near the length at the top of each band. 400 / 20 gives 20, which is exact, and 1000
// / 30 gives 33 for 31.6. The result is at least 10, so two blades at one spot divide safely to 0.
float BladesCont::ElecDivisor(float sqrLength) {
    if (sqrLength > 3000) return 100;
    if (sqrLength > 1000) return 65;
    if (sqrLength > 400) return 30;
    if (sqrLength > 250) return 20;
    if (sqrLength > 100) return 15;
    return 10;
}

void BladesCont::Awake() {
    source = kit::SoundEffectSource(world());
}

void BladesCont::Start() {
    WeaponController::Start();
    // The charge ring divides by the charge's length: a template without one keeps the usual.
    if (DelayUlt <= 0) {
        eng::Log::Warning("Blades: DelayUlt " + std::to_string(DelayUlt) + " refused, " +
                          std::to_string(kDelayUlt) + " kept");
        DelayUlt = kDelayUlt;
    }
    // Both are laid between the blades in world coordinates, so they must not move with the
    // weapon. PartsOutsideRoot reports them for the same reason.
    if (elec) kit::Detach(elec->gameObject());
    if (Line) kit::Detach(Line->gameObject());
}

std::vector<CollisionWeapon*> BladesCont::ContactParts() const {
    std::vector<CollisionWeapon*> parts;
    for (CollisionWeapon* part : colBlades)
        if (part) parts.push_back(part);
    return parts;
}

void BladesCont::OnBound(PlayerDirection& owner) {
    // Each blade to its own hand, whatever limb the weapon was given.
    for (int i = 0; i < 2; ++i) {
        eng::HingeJoint2D* h = hjBlades[static_cast<std::size_t>(i)];
        eng::Rigidbody2D* blade = rbBlades[static_cast<std::size_t>(i)];
        eng::Rigidbody2D* hand = Hand(i);
        if (!h || !blade || !hand) continue;
        if (i == 1) {
            // The second blade becomes a sibling of the weapon, free to fly on its own, and so
            // needs the weapon's layer set by hand.
            blade->gameObject()->transform().SetParent(transform().parent());
            blade->gameObject()->SetLayer(gameObject()->layer());
        }
        // The blade has to be at the hand before Rebuild, which works out the connected anchor
        // from where the two bodies are.
        blade->SetPosition(hand->position());
        blade->SetConstraints(eng::FreezeNone);
        h->autoConfigureConnectedAnchor = true;
        h->SetConnectedBody(hand);
        h->Rebuild();
        // A caught blade comes back to the point of the hand it was given.
        h->autoConfigureConnectedAnchor = false;
    }
    rbAttached = Hand(0) ? Hand(0) : rbAttached.get();
    // Off while held; a throw switches it on and the catch off again.
    for (teleportable* t : telep)
        if (t) t->SetEnabled(false);
    if (Indic) {
        Indic->Joueur = owner.tete ? owner.tete->gameObject() : nullptr;
        kit::Detach(Indic->gameObject());
    }
    if (eff) eff->Init(rbAttached.get(), &owner, numTeam);
}

std::vector<eng::GameObject*> BladesCont::PartsOutsideRoot() const {
    std::vector<eng::GameObject*> parts;
    // The second blade may be the root itself, which does not belong in this list.
    if (rbBlades[1] && rbBlades[1]->gameObject() != gameObject()) parts.push_back(rbBlades[1]->gameObject());
    if (Indic) parts.push_back(Indic->gameObject());
    if (elec) parts.push_back(elec->gameObject());
    if (Line) parts.push_back(Line->gameObject());
    return parts;
}

void BladesCont::UpdateIndicator() {
    if (TimeAbilityActive != 0) return;
    for (eng::SpriteRenderer* s : spReady)
        if (s) s->SetEnabled(true);
}

void BladesCont::activePower(int numAbility, int NumTeam) {
    WeaponController::activePower(numAbility, NumTeam);
    for (eng::SpriteRenderer* s : spReady)
        if (s) s->SetEnabled(false);
}

void BladesCont::ShowLine(bool on) {
    if (Line) Line->gameObject()->SetActive(on);
    // The line may show at any time, the lightning only once the charge has passed DelayUlt.
    if (elec) elec->gameObject()->SetActive(on && tempo > static_cast<float>(DelayUlt));
}

void BladesCont::StretchElec() {
    if (!rbBlades[0] || !rbBlades[1]) return;
    const eng::Vec2 a = rbBlades[0]->position(), b = rbBlades[1]->position();
    if (Line) {
        Line->SetPositionCount(2);
        Line->SetPosition(0, {a.x, a.y, 0});
        Line->SetPosition(1, {b.x, b.y, 0});
    }
    if (!elec) return;
    const float sqr = (b - a).SqrLength();
    kit::Place(*elec->gameObject(), (a + b) * 0.5f, kit::AngleOf(b - a));
    // Blades 20 apart have a squared length of 400, and 400 / 20 gives a scale of 20.
    elec->SetLocalScale({sqr / ElecDivisor(sqr), kElecHeight, kElecDepth});
}

void BladesCont::ChargeAndFire() {
    const float delay = static_cast<float>(DelayUlt);
    tempo += 1;
    if (spIndic) {
        // The ring grows evenly to 0.57 at full charge while its colour follows the square: half
        // charged, it has a scale of 0.285 and a colour of 0.25.
        const float s = tempo / (delay / 0.57f);
        spIndic->transform().SetLocalScale({s, s, 1});
        const float c = tempo * tempo / (delay * delay);
        spIndic->color = eng::Color(0, c, c, 1);
    }
    // tempo moves in whole steps, so the exact comparison holds. With both blades in hand it steps
    // back and tries again on the next run, so the charge waits at full until a blade is out. The
    // ring is sized before the step back and stays full meanwhile. Otherwise the line and the
    // sound start here, and the lightning follows one step later.
    if (tempo == delay) {
        if (InHand(0) && InHand(1)) {
            tempo -= 1;
        } else {
            StretchElec();
            if (Line) Line->gameObject()->SetActive(true);
            kit::PlayOnce(source.get(), elecLine);
        }
    }
    if (tempo > delay) {
        if (elec) elec->gameObject()->SetActive(true);
        StretchElec();
    }
    if (tempo == delay + static_cast<float>(DurationUlt)) {
        tempo = 0;
        ShowLine(false);
    }
}

void BladesCont::PullBack(int i, float dist, int& count) {
    const auto k = static_cast<std::size_t>(i);
    eng::Rigidbody2D* blade = rbBlades[k];
    eng::Rigidbody2D* hand = Hand(i);
    if (InHand(i) || !blade || !hand) return;
    count += 1;
    // dist is the squared distance, so the pull grows with the cube: from twice as far away it is
    // eight times as strong.
    blade->AddForce((hand->position() - blade->position()) * (retrunspeed * retrunspeed * dist / 60));
    // A blade just thrown is still close to the hand; the count keeps it from being caught at
    // once.
    if (dist < kCatchDistance && count > kCatchAfter) {
        kit::IntoHand(*blade, *hjBlades[k], *hand);
        hjBlades[k]->SetEnabled(true);
        if (telep[k]) telep[k]->SetEnabled(false);
        count = 0;
    }
}

void BladesCont::AfterFiring() {
    for (int i = 0; i < 2; ++i) {
        eng::Rigidbody2D* blade = rbBlades[static_cast<std::size_t>(i)];
        eng::Rigidbody2D* hand = Hand(i);
        const float d = blade && hand ? (hand->position() - blade->position()).SqrLength() : 0;
        (i == 0 ? Dist1 : Dist2) = d;
    }
    ChargeAndFire();
    PullBack(0, Dist1, Count1);
    PullBack(1, Dist2, Count2);
    // Comes after ChargeAndFire, which switches the lightning on again at each step of a strike.
    if (playDir && playDir->CharData && playDir->CharData->Hp < 0) {
        if (Line) Line->gameObject()->SetActive(false);
        if (elec) elec->gameObject()->SetActive(false);
    }
    // A brake, not a hard cap: a blade at three times the limit drops to 2, 1.33 and then 0.89
    // times it over three runs.
    for (eng::Rigidbody2D* blade : {rbBlades[1], rbBlades[0]})
        if (blade && blade->velocity().SqrLength() > kMaxSqrSpeed)
            blade->SetVelocity(blade->velocity() / 1.5f);
}

void BladesCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(hjBlades, spReady, spIndic, colBlades, rbBlades, telep, Indic, Line, elec, eff);
}

// ---------------- BladesAbility ----------------

void BladesAbility::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
    KeepActivation(timeAb, playdirPl);
    FirstTime = true;
    if (!blades) return;
    // Throws the first blade still in hand and returns, so a second activation throws the other;
    // with both out, nothing is thrown.
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!blades->InHand(i) || !blades->rbBlades[k]) continue;
        // The hinge has to let go before the impulse, or the hand would be dragged along. Clearing
        // the velocity makes the throw independent of how the arm was swinging.
        blades->hjBlades[k]->SetEnabled(false);
        eng::Rigidbody2D& blade = *blades->rbBlades[k];
        blade.SetVelocity({});
        blade.AddForce(PowerHit * (LaunchSpeed * 1.3f), eng::ForceMode::Impulse);
        blade.AddTorque(LaunchSpeed * 5, eng::ForceMode::Impulse);
        if (blades->telep[k]) blades->telep[k]->SetEnabled(true);
        (i == 0 ? blades->Count1 : blades->Count2) = 0;
        if (i == 0) kit::PlayOnce(source.get(), lance);
        return;
    }
}

void BladesAbility::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(blades);
}

}  // namespace game

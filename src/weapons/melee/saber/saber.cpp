/*
 * Drives a pair of sabers, one to a hand, and the dash attack made with both. SaberCont hinges the
 * sabers to the owner's hands, shows readiness by the colour of the gems and hands a fired ability
 * to DashAttack. saberRotate plays the attack by tick number: wind-up, dash, standstill. The two
 * share the hinge, body and flow arrays, in which index 0 or 1 means the same saber and hand
 * throughout. OnActivated locks the hinges and switches off two of the owner's corps entries, and
 * OnFinished undoes both, so a started attack has to reach its end.
 */
#include "weapons/melee/saber/saber.h"

#include <cmath>

#include "fighter/barre.h"
#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/player_ability.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_bases.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

namespace {
float StepLength() {
    return eng::Time::fixedDeltaTime();
}

// Gives null for an index past the end, so that a fighter with fewer bodies and an empty slot need
// the same single test by the caller.
eng::Rigidbody2D* At(const std::vector<eng::Rigidbody2D*>& bodies, std::size_t i) {
    return i < bodies.size() ? bodies[i] : nullptr;
}

// Whether obj is `ancestor` or lies under it.
bool Under(const eng::GameObject& obj, const eng::GameObject* ancestor) {
    if (!ancestor) return false;
    for (const eng::Transform* t = &obj.transform(); t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}
}  // namespace

// ---- SaberCont ----

void SaberCont::PaintGems(eng::Color c) {
    for (eng::SpriteRenderer* s : sp) {
        if (!s) continue;
        s->color = c;
        s->SetEnabled(true);
    }
}

std::vector<CollisionWeapon*> SaberCont::ContactParts() const {
    return kit::PresentParts(colWeap);
}

void SaberCont::OnBound(PlayerDirection& owner) {
    eng::GameObject* second = rbgloves[1] ? rbgloves[1]->gameObject() : nullptr;
    if (second) {
        // The second saber takes the weapon's layer and moves beside it under the same parent,
        // keeping its world pose. From then on it is no longer below the weapon's root, so
        // PartsOutsideRoot has to name it.
        second->SetLayer(gameObject()->layer());
        second->transform().SetParent(transform().parent(), true);
    }
    for (std::size_t i = 0; i < kSabers; ++i) {
        eng::Rigidbody2D* hand = At(owner.mainsR, i);
        // The saber is brought to the hand's pose before the hinge is connected; joining them
        // while apart would make the joint yank the two together.
        if (rbgloves[i] && hand) kit::Place(*rbgloves[i]->gameObject(), hand->position(), hand->rotation());
        if (!hj[i]) continue;
        // Automatic anchoring goes off first, so that connecting the body cannot replace the zero
        // anchor, the hand's own origin.
        hj[i]->autoConfigureConnectedAnchor = false;
        hj[i]->SetConnectedAnchor({});
        hj[i]->SetConnectedBody(hand);
    }
    // The flows glow in the owner's team colour.
    for (eng::Rigidbody2D* saber : rbgloves) {
        if (!saber) continue;
        // The argument true includes inactive children; the flows are shown just for part of the
        // attack and would otherwise miss their colour.
        for (COLOR_WEAPON* tint : saber->gameObject()->GetComponentsInChildren<COLOR_WEAPON>(true))
            tint->InitColor(numTeam);
    }
    if (weapData && weapData->HasAbility(AbilityActive, name()))
        PaintGems(weapData->col[static_cast<std::size_t>(AbilityActive)]);
}

std::vector<eng::GameObject*> SaberCont::PartsOutsideRoot() const {
    if (!rbgloves[1]) return {};
    return {rbgloves[1]->gameObject()};
}

void SaberCont::UpdateIndicator() {
    // The colour returns when the counter is at 0. HasAbility is asked before AbilityActive is
    // used as an index into col.
    if (TimeAbilityActive != 0 || !weapData || !weapData->HasAbility(AbilityActive, name())) return;
    PaintGems(weapData->col[static_cast<std::size_t>(AbilityActive)]);
}

void SaberCont::AimForce() {
    // Pushes the second saber alone; a zero aim adds no force.
    if (rbgloves[1] && (direction.x != 0 || direction.y != 0))
        rbgloves[1]->AddForce(direction * (speedMain / 1.7f));
}

void SaberCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    // An ability the data does not list is dropped here, before the timer, colour or AbilityActive
    // changes.
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    // Kept so that UpdateIndicator can bring back this ability's colour once the cooldown set on
    // the next line has run out.
    AbilityActive = numAbility;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    PaintGems(UsedColour());
    if (DashAttack) DashAttack->activated(weapData->ActiveDuration[n], playDir.get(), TypeWeapon, numTeam);
}

void SaberCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(hj, sp, colWeap, rbgloves, Flux);
}

// ---- saberRotate ----

eng::Vec2 saberRotate::BladeDirection(const eng::Rigidbody2D& saber) {
    // The blade points along the saber's negative y axis: at rotation 0 the vector (1, 0) turned
    // by -90 gives (0, -1), and at rotation 90 the result is (1, 0).
    const float r = saber.rotation() * eng::kDeg2Rad;
    return eng::Vec2{std::cos(r), std::sin(r)}.Rotated(-90);
}

// Tells which sprites MakeOpaque must leave alone because their transparency is intended: the
// flows, whatever lies under a "bouclier" object or a barre, and the one sprite a PlayerAbility
// names as skillInt. Both searches climb from the sprite to the top of its hierarchy.
bool saberRotate::SeeThrough(const eng::SpriteRenderer& s) const {
    const eng::GameObject& obj = *s.gameObject();
    if (saberC)
        for (const auto& flow : saberC->Flux)
            if (Under(obj, flow.get())) return true;
    for (const eng::Transform* t = &obj.transform(); t; t = t->parent()) {
        const eng::GameObject* o = t->gameObject();
        if (o->CompareTag("bouclier") || o->GetComponent<barre>()) return true;
        if (const auto* skills = o->GetComponent<PlayerAbility>(); skills && skills->skillInt == &s)
            return true;
    }
    return false;
}

void saberRotate::OnActivated() {
    PlayerDirection* owner = playDir.get();
    // FirstTime turns true once the sprites are gathered, so the search through the hierarchy runs
    // once. Without CharData the weapon's parent stands in for the fighter.
    if (!FirstTime && owner) {
        eng::GameObject* fighter = owner->CharData ? owner->CharData->gameObject() : nullptr;
        if (!fighter && saberC && saberC->transform().parent())
            fighter = saberC->transform().parent()->gameObject();
        sp.clear();
        if (fighter)
            for (eng::SpriteRenderer* s : fighter->GetComponentsInChildren<eng::SpriteRenderer>(true))
                sp.emplace_back(s);
        FirstTime = true;
    }
    powerRotate1 = PowerHit.Rotated(kWindUpAngle);
    powerRotate2 = PowerHit.Rotated(-kWindUpAngle);
    if (saberC)
        for (eng::HingeJoint2D* h : saberC->hj) {
            if (!h) continue;
            h->SetUseLimits(true);
            // Equal limits leave the hinge no play, so saber and hand turn as one piece during the
            // attack.
            h->SetLimits({0, 0});
        }
    // OnFinished enables the same two entries again; both loops must cover the same range.
    if (owner)
        for (std::size_t i = 0; i < 2 && i < owner->corps.size(); ++i)
            if (owner->corps[i]) owner->corps[i]->SetEnabled(false);
}

void saberRotate::Act() {
    PlayerDirection* owner = playDir.get();
    if (!owner || !saberC) return;
    // The tick number selects the phase. kFlowsOn has to lie from 1 up to but not including
    // kDashFrom, and kOpaqueAt from kDashFrom up to but not including kStillFrom; outside those
    // ranges their step would be skipped.
    const int k = Tick();
    owner->stunBras = kStun;
    if (owner->tete) owner->tete->AddForce(PowerHit * dashForce);
    // Worked out anew on each tick from dirPower, so the wind-up follows the owner's current
    // direction.
    powerRotate1 = owner->dirPower.Rotated(kWindUpAngle);
    powerRotate2 = owner->dirPower.Rotated(-kWindUpAngle);

    if (k >= 1 && k < kDashFrom) {
        WindUp();
        if (k == kFlowsOn) {
            eng::Log::Info("AddForce Dash");
            ShowFlows(true);
        }
    } else if (k >= kDashFrom && k < kStillFrom) {
        Dash();
        if (k == kOpaqueAt) {
            MakeOpaque();
            ShowFlows(false);
        }
    } else if (k >= kStillFrom) {
        HoldStill();
    }
}

// Draws the two sabers back along directions mirrored about the aim. Multiplying by the step
// length makes reculForce a speed: 10 with a step of 0.02 would move a saber 0.2 per tick. Act has
// already checked saberC.
void saberRotate::WindUp() {
    const eng::Vec2 back[2] = {powerRotate1, powerRotate2};
    for (std::size_t i = 0; i < SaberCont::kSabers; ++i)
        if (eng::Rigidbody2D* saber = saberC->rbgloves[i])
            saber->MovePosition(saber->position() + back[i] * (reculForce * StepLength()));
}

void saberRotate::Dash() {
    // Dereferenced without a test, as Act returns early when there is no owner.
    PlayerDirection& owner = *playDir;
    const eng::Vec2 push = owner.dirPower * propulsForce;
    for (eng::Rigidbody2D* body : {owner.tete, owner.AvanceCorps, owner.corpsR})
        if (body) body->AddForce(push);
    const eng::Vec2 set[2] = {bladePos1, bladePos2};
    for (std::size_t i = 0; i < SaberCont::kSabers; ++i) {
        eng::Rigidbody2D* saber = saberC->rbgloves[i];
        if (!saber) continue;
        // DeltaAngle measures the short way round, so 350 and 10 degrees are 20 apart, not 340.
        const float off =
            std::fabs(eng::math::DeltaAngle(kit::AngleOf(BladeDirection(*saber)), kit::AngleOf(set[i])));
        // Once close enough to its set direction a saber stops turning, and it stays frozen until
        // OnFinished lifts the constraint; the push continues either way.
        if (off < kHoldWithin) saber->SetFreezeRotation(true);
        saber->AddForce(set[i] * brasForce);
    }
}

void saberRotate::MakeOpaque() {
    for (const auto& ref : sp) {
        // The references were gathered on an earlier use perhaps, so a sprite may be gone by now
        // and is skipped.
        eng::SpriteRenderer* s = ref.get();
        if (s && !SeeThrough(*s)) s->color.a = 1;
    }
}

void saberRotate::HoldStill() {
    // The sabers too: they hang from the fighter but are not among the bodies its health lists,
    // and locked in the hands they would drag the stopped fighter on.
    for (eng::Rigidbody2D* saber : saberC->rbgloves)
        if (saber) saber->SetVelocity({});
    const CharHP* hp = playDir->CharData;
    if (!hp) return;
    for (eng::Rigidbody2D* body : hp->allRb)
        if (body) body->SetVelocity({});
}

void saberRotate::ShowFlows(bool on) {
    for (const auto& flow : saberC->Flux)
        if (flow) flow->SetActive(on);
}

void saberRotate::OnFinished() {
    if (!saberC) return;
    for (eng::HingeJoint2D* h : saberC->hj) {
        if (!h) continue;
        h->SetUseLimits(true);
        // Gives the hinges back their play of kPlay degrees to either side, in place of the lock
        // set by OnActivated.
        h->SetLimits({-kPlay, kPlay});
    }
    PlayerDirection* owner = playDir.get();
    // Collects up to eight bodies: two sabers, two mainsR, two BrasR, corpsR and AvanceCorps. Null
    // entries are allowed, since the loop that stops them tests each one.
    std::vector<eng::Rigidbody2D*> still{saberC->rbgloves[0], saberC->rbgloves[1]};
    if (owner) {
        for (std::size_t i = 0; i < 2; ++i) {
            still.push_back(At(owner->mainsR, i));
            still.push_back(At(owner->BrasR, i));
        }
        still.push_back(owner->corpsR);
        still.push_back(owner->AvanceCorps);
        for (std::size_t i = 0; i < 2 && i < owner->corps.size(); ++i)
            if (owner->corps[i]) owner->corps[i]->SetEnabled(true);
    }
    // Clears what is left of the dash's speed, so the fighter does not fly on with the hinges
    // loose again.
    for (eng::Rigidbody2D* body : still)
        if (body) body->SetVelocity({});
    for (eng::Rigidbody2D* saber : saberC->rbgloves)
        if (saber) saber->SetConstraints(eng::FreezeNone);
}

void saberRotate::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(saberC, sp);
}

}  // namespace game

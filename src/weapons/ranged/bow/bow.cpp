/*
 * Drives a two-handed shooter, its shot ability and its arrows. The controller takes hold of the
 * limbs, starts the multishot and switches the archer's legs and balance off; the shot ability
 * switches them on again when a run ends. The two share the string: the ability draws it while it
 * is enabled, the controller otherwise. Arrows are reused, so what a hit changes on an arrow is
 * undone when it is switched off, removed or switched on again.
 */
#include "weapons/ranged/bow/bow.h"

#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

// ---------------- BowCont ----------------

void BowCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                         int NumTeam, int equipedPart) {
    TakeUp(attachedMembre, playdirPl, equipedPart);
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void BowCont::OnBound(PlayerDirection& /*owner*/) {
    if (Rb && fj) HoldInHand(*Rb, *fj);
    if (sp) posspIndic = sp->transform().localPosition().x;
    ShowReadyColour();
}

void BowCont::activePower(int numAbility, int NumTeam) {
    // Leaving here keeps the archer on its feet: with no volley started, no OnVolleyEnd would come
    // to undo setAttack(false).
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    WeaponController::activePower(numAbility, NumTeam);
    StartMultishot();
    setAttack(false);
}

void BowCont::setAttack(bool state) {
    PlayerDirection* owner = playDir.get();
    if (!owner) return;
    for (Pied* p : owner->pieds)
        if (p) p->SetEnabled(state);
    // Balance and leg parts share one index, so legs beyond the length of corps are not touched.
    // The state is written outright, without remembering what was on before.
    for (std::size_t i = 0; i < owner->corps.size(); ++i) {
        if (owner->corps[i]) owner->corps[i]->SetEnabled(state);
        if (i < owner->jambes.size() && owner->jambes[i]) owner->jambes[i]->SetEnabled(state);
    }
}

void BowCont::AimForce() {
    kit::PushAlongAim(Rb, direction, maniement);
}

void BowCont::AfterFiring() {
    ChargedShooter::AfterFiring();
    const PlayerDirection* owner = playDir.get();
    // The string goes only below zero; at exactly 0 Hp it stays.
    if (ArcFil && owner && owner->CharData && owner->CharData->Hp < 0) ArcFil->gameObject()->SetActive(false);
}

void BowCont::DrawString(bool toHand) {
    if (!ArcFil || !AttachFil1 || !AttachFil2) return;
    const eng::Vec2 end1 = AttachFil1->position();
    ArcFil->SetPositionCount(3);
    ArcFil->SetPosition(0, StringPoint(end1));
    // When not drawn, the middle point sits on the first end, so the three points make one
    // straight line.
    ArcFil->SetPosition(1, StringPoint(toHand && Bras ? Bras->position() : end1));
    ArcFil->SetPosition(2, StringPoint(AttachFil2->position()));
}

void BowCont::LateUpdate() {
    // Leaves the string to BowShot::LateUpdate while the shot runs; drawing it here too would
    // overwrite the drawn shape or be overwritten by it.
    if (!FastShots || !FastShots->enabled()) DrawString(false);
}

void BowCont::RemapReferences(const eng::CloneMap& m) {
    ChargedShooter::RemapReferences(m);
    m.All(fj, FastShots, Rb, ArcFil, AttachFil1, AttachFil2);
}

// ---------------- BowShot ----------------

void BowShot::OnVolleyEnd() {
    // Ordinary volleys end here too, when the parts are already on and the call changes nothing.
    if (bow) bow->setAttack(true);
}

void BowShot::LateUpdate() {
    if (bow) bow->DrawString(bow->Charge() > kDrawnFrom);
}

void BowShot::RemapReferences(const eng::CloneMap& m) {
    ChargedShot::RemapReferences(m);
    m.All(bow);
}

// ---------------- arrow ----------------

void arrow::Awake() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    if (!cl) cl = GetComponent<eng::Collider2D>();
    // The puff is shown just after the arrow is switched off, so it cannot stay the arrow's child
    // or it would be hidden with it.
    kit::Detach(shootExplosion.get());
}

void arrow::Start() {
    if (cl) cl->SetEnabled(true);
    transform().SetLocalScale(scale);
}

void arrow::OnEnable() {
    // Clears the last flight, including the collider that Pin switched off. TouchBody must be
    // cleared so that OnDisable leaves alone a part hit in an earlier flight.
    HasTouch = TouchBody = false;
    if (cl) cl->SetEnabled(true);
    TimeDestroy = 0;
    transform().SetLocalScale(scale);
}

void arrow::OnDisable() {
    if (joint) joint->SetEnabled(false);
    if (rb) rb->SetDrag(kDragAfter);
    // The part gets the fixed kDragAfter, not the drag it had before the hit.
    if (TouchBody && collR) collR->SetDrag(kDragAfter);
}

void arrow::FixedUpdate() {
    // Runs even with no countdown set: from 0 it goes to -1, -2 and so on and never meets 1. A
    // countdown of 10 reaches 1 after 9 ticks.
    TimeDestroy -= 1;
    if (TimeDestroy == 1) {
        Remove();
        return;
    }
    // A zero velocity has no angle, so the arrow then keeps its rotation.
    if (!HasTouch && rb && rb->velocity() != eng::Vec2{})
        rb->SetRotation(kit::AngleOf(rb->velocity()) - angleRot);
}

void arrow::Remove() {
    // This triggers OnDisable, which releases the joint and resets the drags.
    gameObject()->SetActive(false);
    if (rb) rb->SetConstraints(eng::FreezeNone);
    eng::GameObject* puff = shootExplosion.get();
    if (puff && !puff->activeSelf()) {
        kit::Place(*puff, transform().position(), puff->transform().rotation());
        puff->SetActive(true);
    }
}

void arrow::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    HasTouch = true;
    if (rb) rb->SetConstraints(eng::FreezeRotation);
    // Read before any branch sets a countdown, so a later touch of a weapon or the ground cannot
    // lengthen or restart the one already running.
    const bool running = TimeDestroy > 0;
    const bool weakPoint = other->CompareTag("pointfaible");
    if ((weakPoint || other->CompareTag("membre") || other->CompareTag("tete")) && collision.rigidbody) {
        Pin(*collision.rigidbody, weakPoint);
    } else if (other->CompareTag("arme")) {
        if (!running) TimeDestroy = DestroyOnHit ? kOnWeapon : kOnWeaponSlow;
    } else if (other->CompareTag("sol") && DestroyOnHit && !running) {
        TimeDestroy = kOnGround;
    }
    // Bouncing surfaces and walls start the ground's countdown too, whatever DestroyOnHit says,
    // but only when none is running.
    if ((other->CompareTag("sol") || other->CompareTag("rebond") || other->CompareTag("mur")) &&
        TimeDestroy <= 0)
        TimeDestroy = kOnGround;
}

void arrow::Pin(eng::Rigidbody2D& part, bool weakPoint) {
    // With its collider off, the pinned arrow cannot push against the part it hangs from or hit
    // anything else.
    if (cl) cl->SetEnabled(false);
    if (joint) {
        joint->SetConnectedBody(&part);
        joint->SetEnabled(true);
    }
    if (rb) rb->SetDrag(kPinnedDrag);
    part.SetDrag(weakPoint ? kWeakPointDrag : kPinnedDrag);
    collR = &part;
    // An arrow that touched a weapon or the ground first keeps that countdown even when it is then
    // pinned.
    if (TimeDestroy <= 0) TimeDestroy = kOnBody;
    TouchBody = true;
}

void arrow::RemapReferences(const eng::CloneMap& m) {
    m.All(rb, cl, shootExplosion, joint, collR);
}

}  // namespace game

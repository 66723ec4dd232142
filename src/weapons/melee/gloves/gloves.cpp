/*
 * Runs weapons worn as two pieces, one joined to each of the owner's hands. HandPiecesCont places
 * and joins the pieces when an owner is bound; the controllers built on it start the abilities and
 * their cooldowns, and paint the pieces to show what is ready. BoxingDash carries both gloves
 * along the aim and launches a punch object from each, while clawMuliAttack sends the gloves out
 * in turn by switching their hand joints off and on. The abilities work directly on the
 * controller's joints, bodies and colours, so index 0 or 1 must mean the same hand in all of these
 * arrays.
 */
#include "weapons/melee/gloves/gloves.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

namespace {
// Length of one physics tick; a speed times this is the distance to move in the tick.
float Step() {
    return eng::Time::fixedDeltaTime();
}
}  // namespace

// ---- HandPiecesCont ----

void HandPiecesCont::PaintPieces(eng::Color c) {
    // Painting also switches the renderer on, so a piece that was hidden appears again. Empty
    // slots are skipped.
    for (eng::SpriteRenderer* s : sp) {
        if (!s) continue;
        s->color = c;
        s->SetEnabled(true);
    }
}

std::vector<CollisionWeapon*> HandPiecesCont::ContactParts() const {
    return kit::PresentParts(colWeap);
}

void HandPiecesCont::OnBound(PlayerDirection& owner) {
    // A force of 0 or less leaves the parts with the magnitudes they already have.
    if (const float force = ImpactForce(); force > 0)
        for (CollisionWeapon* p : colWeap)
            if (p && p->impact) p->impact->forceMagnitude = force;
    // The second piece is an object of its own, so it does not follow the root by itself: it is
    // given the root's layer and put under the root's parent, as a sibling.
    eng::GameObject* second = rbgloves[1] ? rbgloves[1]->gameObject() : nullptr;
    if (second) {
        second->SetLayer(gameObject()->layer());
        second->transform().SetParent(transform().parent(), true);
    }
    // Each piece on its own hand, held at the hand's centre.
    for (std::size_t i = 0; i < kPieces; ++i) {
        eng::Rigidbody2D* hand = i < owner.mainsR.size() ? owner.mainsR[i] : nullptr;
        // The piece is moved onto the hand before the joint is connected, so that the joint does
        // not start with a gap to close.
        if (rbgloves[i] && hand) kit::Place(*rbgloves[i]->gameObject(), hand->position(), hand->rotation());
        if (!hj[i]) continue;
        // The automatic anchor is switched off first, so that the zero anchor set next is the one
        // that counts.
        hj[i]->autoConfigureConnectedAnchor = false;
        hj[i]->SetConnectedAnchor({});
        hj[i]->SetConnectedBody(hand);
    }
}

std::vector<eng::GameObject*> HandPiecesCont::PartsOutsideRoot() const {
    // The second piece sits beside the root, not under it, so a walk through the root's children
    // would miss it.
    if (!rbgloves[1]) return {};
    return {rbgloves[1]->gameObject()};
}

void HandPiecesCont::AimForce() {
    // Needs two hands, since only the hand at index 1 is moved; its piece follows through the
    // joint. For example, a speedMain of 17 with a tick of 0.02 moves it 17 / 1.7 * 0.02 = 0.2
    // along a direction of length 1.
    if (!playDir || playDir->ColTime < 1 || playDir->mainsR.size() < 2 || !playDir->mainsR[1]) return;
    eng::Rigidbody2D& hand = *playDir->mainsR[1];
    hand.MovePosition(hand.position() + direction * (speedMain / 1.7f * Step()));
}

void HandPiecesCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(hj, sp, colWeap, rbgloves);
}

// ---- BoxingCont ----

void BoxingCont::UpdateIndicator() {
    // The counter goes on below 0 after the cooldown, and this stops the work once the last change
    // is past. kLastChange must not be above -kFlurryWait, or ability 1 would never become ready.
    if (TimeAbilityActive < kLastChange || !weapData) return;
    const auto ready = [this](int n) {
        // The check comes before the colour is indexed. If the data has no ability n, the number
        // and colour shown so far are kept.
        if (!weapData->HasAbility(n, name())) return;
        AbilityActive = n;
        PaintPieces(weapData->col[static_cast<std::size_t>(n)]);
    };
    if (TimeAbilityActive == 0) ready(0);
    if (TimeAbilityActive == -kFlurryWait) ready(1);
}

void BoxingCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    AbilityActive = numAbility;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    // Ability 0 leaves the pieces in their ready colour; only ability 1 marks them as used.
    if (numAbility == 1) PaintPieces(kUsed);
    // The number handed on is TypeWeapon, not n: n has already chosen the slot, and BoxingDash
    // uses the number it gets to choose which effect to make.
    if (n < DashAttack.size() && DashAttack[n])
        DashAttack[n]->activated(weapData->ActiveDuration[n], playDir.get(), TypeWeapon, numTeam);
}

void BoxingCont::RemapReferences(const eng::CloneMap& m) {
    HandPiecesCont::RemapReferences(m);
    m.All(DashAttack, Flux);
}

// ---- clawCont ----

void clawCont::UpdateIndicator() {
    // The ability last fired stays the active one, so its own colour comes back on the tick the
    // cooldown reaches 0.
    if (TimeAbilityActive != 0 || !weapData || !weapData->HasAbility(AbilityActive, name())) return;
    PaintPieces(weapData->col[static_cast<std::size_t>(AbilityActive)]);
}

void clawCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    AbilityActive = numAbility;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    // Painted before the ability starts, so a colour the ability sets itself is not overwritten.
    PaintPieces(kUsed);
    if (DashAttack) DashAttack->activated(weapData->ActiveDuration[n], playDir.get(), TypeWeapon, numTeam);
}

// ---- BoxingDash ----

void BoxingDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    // The punches are made before the base call, because OnActivated collects their bodies.
    // FirstTime is set only when both exist; otherwise the next use makes them again.
    if (!FirstTime && BoxGlove) {
        for (std::size_t i = 0; i < PropulsePunch.size(); ++i)
            PropulsePunch[i] = MakeEffect(numAbility, BoxGlove->rbgloves[i], playdirPl, TeamAb);
        FirstTime = PropulsePunch[0] && PropulsePunch[1];
    }
    WeaponAbility::activated(timeAb, playdirPl, numAbility, TeamAb);
}

void BoxingDash::OnActivated() {
    for (std::size_t i = 0; i < PropulsePunch.size(); ++i) {
        // Cleared first, so a punch that is missing leaves null here and Punch does not push an
        // old body.
        RbPropulsePunch[i] = nullptr;
        if (!PropulsePunch[i]) continue;
        PropulsePunch[i]->SetActive(false);
        RbPropulsePunch[i] = PropulsePunch[i]->GetComponent<eng::Rigidbody2D>();
    }
}

void BoxingDash::Carry(std::size_t glove, float speed) const {
    eng::Rigidbody2D* rb = BoxGlove ? BoxGlove->rbgloves[glove] : nullptr;
    // Moves by distance, not by force: a speed of 10 with a tick of 0.02 shifts the glove by 0.2
    // times PowerHit.
    if (rb) rb->MovePosition(rb->position() + PowerHit * (speed * Step()));
}

void BoxingDash::Punch(std::size_t glove) {
    eng::Rigidbody2D* from = BoxGlove ? BoxGlove->rbgloves[glove] : nullptr;
    eng::GameObject* punch = PropulsePunch[glove].get();
    if (!from || !punch) return;
    punch->SetActive(true);
    kit::Place(*punch, from->position(), kit::AngleOf(PowerHit) + 90);
    if (eng::Rigidbody2D* rb = RbPropulsePunch[glove]) {
        // The same punch object serves every use, so speed left from the last one is removed;
        // otherwise the impulse would add to it.
        rb->SetVelocity({});
        rb->AddForce(PowerHit * kPunchImpulse, eng::ForceMode::Impulse);
    }
}

void BoxingDash::Act() {
    // Ticks are counted by what is left after this one.
    const int t = time - 1;
    if (t > kCarryAbove) {
        // The glove at index 1 gets the full speed and the other a fraction of it, so they draw
        // apart during the dash.
        Carry(1, speedDash);
        Carry(0, speedDash / kFirstGloveSlower);
    }
    if (t == kSecondPunch) Punch(1);
    // This punch is timed from the start of the run and the other from its end. If
    // kFirstPunchAfter were 5, a run of 20 ticks would punch at t = 15 and one of 30 at t = 25,
    // while kSecondPunch stays put.
    if (t == static_cast<int>(TotalTime) - kFirstPunchAfter) Punch(0);
}

void BoxingDash::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(BoxGlove, PropulsePunch, RbPropulsePunch);
}

// ---- clawMuliAttack ----

void clawMuliAttack::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    WeaponAbility::activated(timeAb, playdirPl, numAbility, TeamAb);
    timeProg = 0;
    FirstTime = true;
    if (clawC) {
        // Piece 0 is let go and piece 1 held. This agrees with a positive speedDash, which drives
        // glove 0 along the aim and which Swap reads as glove 0 being out, so DefaultSpeedDash
        // must be positive.
        if (clawC->hj[0]) clawC->hj[0]->SetEnabled(false);
        if (clawC->hj[1]) clawC->hj[1]->SetEnabled(true);
        for (const auto& f : clawC->Flux)
            if (f) f->SetActive(true);
        clawC->PaintPieces(kPunching);
    }
    // Swap flips the signs of both speeds, and a run can end on either one, so each use starts
    // again from the defaults.
    speedDash = DefaultSpeedDash;
    speedBras = DefaultSpeedBras;
    timeReverse = DefaulttimeReverse;
    kit::PlayOnce(source.get(), punch1, 0.4f);
}

void clawMuliAttack::FixedUpdate() {
    if (!clawC || !playDir) return;
    PlayerDirection& owner = *playDir;
    time -= 1;
    // Renewed on each tick of the attack, so the stun does not run out before it ends.
    owner.stunBras = kStun;

    const float a = kit::AngleOf(PowerHit) + 90;
    eng::Rigidbody2D* gloves[2] = {clawC->rbgloves[0], clawC->rbgloves[1]};
    eng::Rigidbody2D* hands[2] = {owner.mainsR.size() > 0 ? owner.mainsR[0] : nullptr,
                                  owner.mainsR.size() > 1 ? owner.mainsR[1] : nullptr};
    for (eng::Rigidbody2D* rb : {gloves[0], gloves[1], hands[0]})
        if (rb) rb->MoveRotation(a);
    // The two sides are pushed in opposite directions: with a speedDash of 50, glove 0 gets +50
    // and glove 1 gets -50 times PowerHit, until Swap exchanges them.
    const float sign[2] = {1, -1};
    for (std::size_t i = 0; i < 2; ++i) {
        if (i == 1 && hands[1]) hands[1]->MoveRotation(a);
        if (gloves[i]) gloves[i]->AddForce(PowerHit * (sign[i] * speedDash));
        if (hands[i]) hands[i]->AddForce(PowerHit * (sign[i] * speedBras));
    }
    for (eng::Rigidbody2D* hand : hands)
        if (hand) hand->AddForce({0, upF});
    // Uses the owner's present aim, not the stored PowerHit, so the body can still be steered
    // while the punches keep their line.
    if (owner.corpsR) owner.corpsR->AddForce(owner.dirPower * speedAdv);

    // With a timeReverse of 5 the gloves change over every fifth tick. Swap comes before End, so
    // if both fall on one tick, End still has the last word on the joints.
    if (++timeProg == timeReverse) Swap();
    if (time <= 0) End();
    if (autoKnock) {
        // Cleared as it is used, so several hits since the last tick give one knock, against the
        // direction of the punches.
        autoKnock = false;
        if (owner.AvanceCorps)
            owner.AvanceCorps->SetVelocity(owner.AvanceCorps->velocity() - PowerHit * autoKnockBack);
        eng::Log::Info("AUTO KNOCKBACK");
    }
}

void clawMuliAttack::Swap() {
    timeProg = 0;
    // Read before the sign is flipped, since it tells which glove was out. Swap relies on the null
    // checks FixedUpdate has made on clawC and playDir.
    const bool firstWasOut = speedDash > 0;
    speedDash = -speedDash;
    speedBras = -speedBras;
    // The glove that was out comes back to its hand; the other flies off on its own.
    const std::size_t back = firstWasOut ? 0 : 1, out = 1 - back;
    PlayerDirection& owner = *playDir;
    eng::Rigidbody2D* hand = back < owner.mainsR.size() ? owner.mainsR[back] : nullptr;
    // The returning glove is put on its hand before its joint is switched on, so the joint does
    // not have to drag it across the gap.
    if (eng::Rigidbody2D* g = clawC->rbgloves[back]; g && hand) {
        g->MovePosition(hand->position());
        g->SetPosition(hand->position());
    }
    for (eng::Rigidbody2D* g : clawC->rbgloves)
        if (g) g->SetVelocity({});
    if (clawC->hj[back]) clawC->hj[back]->SetEnabled(true);
    if (clawC->Flux[back]) clawC->Flux[back]->SetActive(true);
    if (clawC->hj[out]) clawC->hj[out]->SetEnabled(false);
    // The glove let go starts with the owner's own velocity, so it is not left behind when the
    // owner is moving; the forces of the next ticks add to that.
    if (eng::Rigidbody2D* g = clawC->rbgloves[out]; g && owner.RelativeCorpsPoint)
        g->SetVelocity(owner.RelativeCorpsPoint->velocity());
    if (clawC->Flux[out]) clawC->Flux[out]->SetActive(false);
    // speedDash already has its new sign here: punch1 sounds when glove 0 goes out, punch2 when
    // glove 1 does.
    kit::PlayOnce(source.get(), speedDash > 0 ? punch1 : punch2, 0.4f);
}

void clawMuliAttack::End() {
    // Being disabled stops the ticks and also makes multiHitCol ignore further contacts. Both
    // joints are then switched on, whichever glove was out.
    SetEnabled(false);
    for (eng::HingeJoint2D* h : clawC->hj)
        if (h) h->SetEnabled(true);
    for (const auto& f : clawC->Flux)
        if (f) f->SetActive(false);
    clawC->PaintPieces(BoxingCont::kUsed);
}

void clawMuliAttack::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(clawC);
}

// ---- multiHitCol ----

void multiHitCol::OnCollisionEnter2D(const eng::Collision2D& coll) {
    // The pieces can touch things at any time; only contacts during the attack count as its hits.
    if (!clawAttack || !clawAttack->enabled()) return;
    clawAttack->punchKnockBack();
    const eng::Vec2 strike = clawAttack->PowerHit * clawMuliAttack::kStrike;
    // The struck body's velocity is replaced, so its earlier motion does not matter. On hitting
    // something tagged "arme", the piece's own body gets the same strike added to its velocity.
    if (coll.rigidbody) coll.rigidbody->SetVelocity(strike);
    if (coll.gameObject && coll.gameObject->CompareTag("arme"))
        if (auto* own = GetComponent<eng::Rigidbody2D>()) own->SetVelocity(own->velocity() + strike);
}

void multiHitCol::RemapReferences(const eng::CloneMap& m) {
    m.All(clawAttack);
}

// ---- clawAbility ----

void clawAbility::Act() {
    // Its only work in a tick is to renew the stun, which therefore lasts as long as the ability
    // runs.
    if (playDir) playDir->stunBras = clawMuliAttack::kStun;
}

void clawAbility::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(clawC);
}

}  // namespace game

/*
 * Runs the held card and the cards it throws, from the draw of a kind to the end of a flight. The
 * controller draws the kind and passes it as the ability number; the ability stores it and
 * launches an idle card, which reads it back when it is enabled. From then on the contact
 * callbacks start a blast, a tether or a swap, and the fixed tick carries it on through shared
 * flags and counters. Cards are reused, so whatever one flight changes has to be undone when it
 * ends or when the next begins.
 */
#include "weapons/ranged/cards/cards.h"

#include <algorithm>
#include <string>

#include "fighter/char_hp.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/power_draw.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"

namespace game {

// ---- the held card ----

void CardCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                          int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

// The first kind is drawn here; later ones come from UpdateIndicator.
void CardCont::Start() {
    WeaponController::Start();
    Draw();
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
}

// The kind is chosen before the checks, so a card without a colour scheme or sprite can still be
// thrown. A kind that the scheme has no colour for leaves the old colour in place.
void CardCont::Draw() {
    AbilityActive = kit::DrawFree(kKinds);
    if (!colSch || !sp) return;
    if (const eng::Color* c = colSch->At(AbilityActive, name())) sp->color = *c;
}

// Waiting for zero keeps the kind fixed while the cooldown set by activePower still runs.
void CardCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) Draw();
}

// numAbility is the kind, not an index into the weapon data: kind 2 also reads Cooldown[0] and
// ActiveDuration[0]. Hence the check for ability 0 alone.
void CardCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    if (!weapData || !weapData->HasAbility(0, name())) return;
    AbilityActive = numAbility;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[0];
    // Alpha 0 hides the coloured part of the held card until Draw gives it the next kind's colour.
    if (sp) sp->color = eng::Color(1, 1, 1, 0);
    if (DashAttack) DashAttack->activated(weapData->ActiveDuration[0], playDir.get(), AbilityActive, numTeam);
}

void CardCont::AimForce() {
    kit::PushAlongAim(Rb, direction, maniement);
}

// Points Rb at the clone's own body. colSch is left out because it refers to data shared by all
// the cards.
void CardCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(Rb);
}

// ---- the throw ----

void CardAbility::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    // Read before BeginSilently, which may change the flag. On the first use each pooled card is
    // given its link back to this ability.
    const bool firstUse = !FirstTime;
    // Every kind is the same card template (element 0); the kind travels as the ability number.
    BeginSilently(timeAb, playdirPl, 0, TeamAb, false);
    // Has to be set before the launch, because carteTrow::OnEnable takes its kind from numAb.
    numAb = numAbility;
    if (firstUse)
        for (auto& b : bullets)
            if (b)
                if (auto* c = b->GetComponent<carteTrow>()) c->cardAb = this;
    // With every card of the pool in use the slot is negative and the throw is dropped, though
    // activePower has already started the cooldown.
    const int slot = kit::FirstIdleSlot(bullets);
    if (slot < 0) return;
    eng::Rigidbody2D& c = *bullets[static_cast<std::size_t>(slot)];
    kit::LaunchProjectile(c, {.at = eng::Vec2(transform().position()),
                              .rotation = kit::AimRotation(PowerHit, 0),
                              .impulse = kit::ThrowImpulse(PowerHit, SpeedBullet)});
    // The spin follows the aim's side: PowerHit.x = 0.5 gives +10, while -0.5 or exactly 0 gives
    // -10.
    c.AddTorque(PowerHit.x > 0 ? kSpin : -kSpin, eng::ForceMode::Impulse);
    kit::PlayOnce(source.get(), shot, kVolume);
}

// ---- a card ----

float carteTrow::BlastScale(int ticks) {
    // The cast comes before the division, so fractions count: 0 ticks give 5, 10 give about 6.67,
    // 60 give 15 and 150 give 30.
    return static_cast<float>(ticks) / 6 + 5;
}

float carteTrow::BlastDamage(int ticks, bool hit) {
    // A hit after 60 ticks does 60 / 2400 + 0.017 = 0.042. A card that blasts by itself at tick
    // 150 does 150 / 3000 + 0.017 = 0.067, less than a hit at that age would.
    return static_cast<float>(ticks) / (hit ? 2400.0f : 3000.0f) + 0.017f;
}

bool carteTrow::CallMethod(std::string_view method) {
    // The string has to match the one given to Invoke and CancelInvoke, as the delayed end finds
    // its method by this name.
    return eng::Dispatch(this, method, {{"desactivateCard", &carteTrow::desactivateCard}});
}

void carteTrow::Awake() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    if (!sp) sp = GetComponent<eng::SpriteRenderer>();
    // The swap marks are taken off the card so that they stay where they are put while it flies
    // on.
    for (auto* s : telepSignal) kit::Detach(s);
}

void carteTrow::OnEnable() {
    // A card thrown again is not ended by a call pending from its earlier flight.
    CancelInvoke("desactivateCard");
    if (!source) source = kit::SoundEffectSource(world());
    // A card enabled before its ability has linked itself has no cardAb and comes up as kind 0.
    CartType = cardAb ? cardAb->numAb : 0;
    if (explose) explose->SetActive(false);
    if (Trace) Trace->SetActive(false);
    const eng::Color faces[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
    if (CartType == 0 && Trace) Trace->SetActive(true);
    if (cardl && CartType >= 0 && CartType < 3) cardl->color = faces[CartType];
    // Kind 2 is a trigger, so it passes through things and reports to OnTriggerEnter2D; the others
    // collide and report to OnCollisionEnter2D. It is set both ways because a reused card may have
    // been another kind before.
    if (bx) bx->SetTrigger(CartType == 2);
    // From here on, what a blast, tether or swap left behind is undone: the body out of the
    // simulation, the paper hidden, the line showing and the blast's damage still in the area.
    if (card) card->SetSimulated(true);
    if (sp) sp->SetEnabled(true);
    if (lienO) lienO->SetEnabled(false);
    if (colArea) colArea->DAMAGE = kBaseDamage;
}

// Runs twice in a row when desactivateCard ends the card, once through OnDisable and once
// directly, so each step here must bear repeating.
void carteTrow::CleanUp() {
    Lien = false;
    if (lienO) lienO->SetEnabled(false);
    TimeExplose = 0;
    if (explose) explose->SetActive(false);
    for (auto* s : telepSignal)
        if (s) s->SetActive(false);
    if (cardl) cardl->SetEnabled(true);
    // A swap cut short gives both fighters back their own constraints.
    hold_.Restore();
    teleportPhase = 0;
}

// Covers the ends that don't go through desactivateCard, such as straying too far or touching the
// end layer.
void carteTrow::OnDisable() {
    CleanUp();
}

void carteTrow::desactivateCard() {
    gameObject()->SetActive(false);
    CleanUp();
    interchangeable = false;
}

void carteTrow::FixedUpdate() {
    // Looked up anew each tick. Without a linked body it is null, which skips the distance check
    // and makes Swap give up.
    perso_1 = eff && eff->rbLink ? &eff->rbLink->transform() : nullptr;
    // Squared lengths are compared, so the limit is about 122 units: a card 100 across and 80 up
    // from its thrower gives 16400 and is switched off.
    if (perso_1 && (eng::Vec2(transform().position()) - eng::Vec2(perso_1->position())).SqrLength() >
                       kStrayDistanceSquared) {
        gameObject()->SetActive(false);
        return;
    }
    // A red card blasts by itself at its 150th tick, unless it blasted on a hit before.
    if (CartType == 0) {
        TimeExplose += 1;
        // The count keeps rising while the blast of a hit is showing, so the test on explose is
        // what stops a card that hit at tick 140 from blasting again at 150.
        if (TimeExplose == kBlastAt && !(explose && explose->activeSelf())) {
            kit::PlayOnce(source.get(), PowerAbilityAttack, 1);
            Blast(BlastDamage(TimeExplose, false));
        }
    }
    if (Lien) {
        if (perso_2 && perso_2->activeInHierarchy() && attracBody) {
            const eng::Vec2 me(transform().position());
            const eng::Vec2 other(perso_2->transform().position());
            if (lienO) lienO->SetPositions({{me.x, me.y, 0}, {other.x, other.y, 0}});
            // The pull grows with the cube of the distance until the clamp: 2 units apart give 2 *
            // 4 = 8, while 10 units give 10 * 50 = 500 instead of 1000.
            attracBody->AddForce((me - other) * std::clamp((me - other).SqrLength(), 0.0f, 50.0f));
        } else {
            // The tethered part is gone or has no body, so the tether lets go; the card itself
            // waits for the end that Touch queued.
            if (lienO) lienO->SetEnabled(false);
            Lien = false;
        }
    }
    if (interchangeable) Swap();
}

namespace {

// The bodies under a fighter that no timer of their own puts away.
std::vector<eng::Rigidbody2D*> SwappedBodies(eng::Transform* part) {
    std::vector<eng::Rigidbody2D*> out;
    // The part's parent is taken as the fighter's root, and all bodies below it are gathered. A
    // null part or one without a parent gives an empty list.
    eng::Transform* root = part ? part->parent() : nullptr;
    if (!root) return out;
    for (auto* rb : root->gameObject()->GetComponentsInChildren<eng::Rigidbody2D>())
        if (!rb->GetComponent<DestroyInTime>()) out.push_back(rb);
    return out;
}

}  // namespace

// FixedUpdate calls this once a tick while interchangeable is set, and each call does one phase:
// freeze rotations, move both fighters, then release them and queue the card's end.
void carteTrow::Swap() {
    if (!perso_1 || !perso_2) {
        interchangeable = false;
        return;
    }
    // The thrower's bodies are gathered at the card's first swap and kept for its later throws;
    // the loop below skips those that have gone since. The other fighter's are gathered on every
    // call, as the target can differ.
    if (!FirstTime) {
        FirstTime = true;
        Rigid.clear();
        for (auto* b : SwappedBodies(perso_1)) Rigid.emplace_back(b);
    }
    std::vector<eng::Rigidbody2D*> thrower;
    for (auto& b : Rigid)
        if (b && !b->GetComponent<DestroyInTime>()) thrower.push_back(b.get());
    const std::vector<eng::Rigidbody2D*> other = SwappedBodies(&perso_2->transform());
    if (teleportPhase == 0) {
        for (auto* b : thrower) hold_.FreezeRotation(*b);
        for (auto* b : other) hold_.FreezeRotation(*b);
        teleportPhase = 1;
    } else if (teleportPhase == 1) {
        // All three positions are read before anything moves, because the first CarryBy already
        // shifts perso_1.
        const eng::Vec2 here(transform().position());
        const eng::Vec2 p1(perso_1->position());
        const eng::Vec2 p2(perso_2->transform().position());
        // Each fighter moved whole by one offset: the thrower's body to the card, the other's main
        // body where the thrower's was (bodies stacked on one point, with their colliders on,
        // would burst apart).
        kit::CarryBy(thrower, here - p1);
        // The other fighter lands at p1 plus the card's offset from it. With the card at x = 5, p1
        // at 0 and p2 at 6, the thrower moves by 5 to 5 and the other by 5 - 6 - 6 = -7 to -1.
        kit::CarryBy(other, here + (p1 - p2) - p2);
        teleportPhase = 2;
    } else {
        hold_.Restore();
        Invoke("desactivateCard", kBlastSeconds);
        // The switched-off body also marks the card as used: OnTriggerEnter2D refuses a new swap
        // while it is not simulated.
        if (card) card->SetSimulated(false);
        if (sp) sp->SetEnabled(false);
        interchangeable = false;
        teleportPhase = 0;
    }
}

// Needs TimeExplose as it stood at the blast, since the scale is worked out from it. Once shown,
// the active explose object tells FixedUpdate and Touch that this card has blasted.
void carteTrow::Blast(float damage) {
    Invoke("desactivateCard", kBlastSeconds);
    if (card) card->SetSimulated(false);
    if (sp) sp->SetEnabled(false);
    if (explose) {
        explose->transform().SetLocalPosition({});
        const float s = BlastScale(TimeExplose);
        explose->transform().SetLocalScale({s, s, 1.47f});
        explose->SetActive(true);
    }
    if (Trace) Trace->SetActive(false);
    if (colArea) colArea->DAMAGE = damage;
}

void carteTrow::Touch(eng::GameObject& other, eng::Rigidbody2D* otherBody) {
    if (other.layer() == layers::kEnd) gameObject()->SetActive(false);
    const bool bodyOrWeapon = layers::IsBodyLayer(other.layer()) || other.CompareTag("arme");
    if (CartType == 0 && bodyOrWeapon && !(explose && explose->activeSelf())) {
        // The volume rises with the flight: 75 ticks give 75 / 150 = 0.5.
        kit::PlayOnce(source.get(), PowerAbilityAttack, static_cast<float>(TimeExplose) / kBlastAt);
        Blast(BlastDamage(TimeExplose, true));
    } else if (CartType == 1 && bodyOrWeapon && !Lien) {
        kit::PlayOnce(source.get(), PowerAbilityLien, 0.7f);
        Lien = true;
        perso_2 = &other;
        // The card's body leaves the simulation, so the card stays at the point of contact while
        // the force moves the other part alone.
        if (card) card->SetSimulated(false);
        attracBody = otherBody;
        Invoke("desactivateCard", kTetherSeconds);
        if (lienO) {
            const eng::Vec2 me(transform().position());
            const eng::Vec2 to(other.transform().position());
            // Both ends are set before the line is enabled, so it doesn't show first at an earlier
            // tether's place.
            lienO->SetPositions({{me.x, me.y, 0}, {to.x, to.y, 0}});
            lienO->SetEnabled(true);
        }
    }
}

void carteTrow::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (collision.gameObject) Touch(*collision.gameObject, collision.rigidbody);
}

void carteTrow::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& touched = *other.gameObject();
    if (touched.layer() == layers::kEnd) gameObject()->SetActive(false);
    // One swap per card: once it swapped the card lies inert until it goes.
    if (CartType != 2 || interchangeable || (card && !card->simulated()) ||
        !layers::IsBodyLayer(touched.layer()))
        return;
    // Whichever body part was crossed, the search upwards ends at the same CharHP, and its corps
    // becomes the one to swap with.
    CharHP* hp = touched.GetComponentInParent<CharHP>();
    if (!hp || !hp->corps) return;
    kit::PlayOnce(source.get(), PowerAbilityTeleport);
    perso_2 = hp->corps->gameObject();
    // Only sets the swap going; the moving is left to Swap on the fixed tick. The marks below show
    // both starting places, the thrower's first and the target's second.
    interchangeable = true;
    if (telepSignal.size() >= 2) {
        if (telepSignal[0] && perso_1) {
            telepSignal[0]->transform().SetPosition(perso_1->position());
            telepSignal[0]->SetActive(true);
        }
        if (telepSignal[1]) {
            telepSignal[1]->transform().SetPosition(perso_2->transform().position());
            telepSignal[1]->SetActive(true);
        }
    }
}

void carteTrow::RemapReferences(const eng::CloneMap& m) {
    // Lists the links to the card's own parts, so a clone works on its own. Those found in flight
    // are left out, and cardAb is filled in by CardAbility.
    m.All(lienO, telepSignal, card, cardl, Trace, explose, colArea, bx, eff, sp, rb);
}

}  // namespace game

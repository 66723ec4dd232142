/*
 * Runs the potion in play: a controller that draws a power and mirrors the flask, a power that
 * drives the flask in repeated punches, and a fuse carried by thrown bombs. The weapon framework
 * calls the overridden hooks, while delayed steps return by name, Invoke leading to CallMethod, so
 * each string passed to Invoke must stand in the matching Dispatch table. The giant power borrows
 * the controller's fluid effect and the holder's feet and balance, and switches the latter back on
 * when its run finishes. Bombs are reused, so enabling one resets its state.
 */
#include "weapons/ranged/potion/potion.h"

#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/fuse.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/power_draw.h"
#include "weapons/kit/shooting.h"

namespace game {

// ---------------- PotionCont ----------------

void PotionCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                            int NumTeam, int equipedPart) {
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
    DrawPower();
    // Must be read while the label is still on its drawn side: Face writes plus or minus this
    // value, so a height of -0.2 stored from a mirrored flask would swap the sides for good.
    if (sp) posSpIndic = sp->transform().localPosition().y;
}

void PotionCont::DrawPower() {
    AbilityActive = kit::DrawFree(kPowers);
    ShowReadyColour();
}

void PotionCont::Face() {
    const bool asDrawn = direction.x > kFacing;
    if (spSkin) spSkin->flipY = !asDrawn;
    if (!sp) return;
    sp->flipY = !asDrawn;
    const eng::Vec3 at = sp->transform().localPosition();
    // Set from the stored height and not by negating the current one, so running this every tick
    // does not make the label jump from side to side.
    sp->transform().SetLocalPosition({at.x, asDrawn ? posSpIndic : -posSpIndic, 0});
}

void PotionCont::FixedUpdate() {
    // The aim copied in the previous tick.
    Face();
    WeaponController::FixedUpdate();
}

void PotionCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) DrawPower();
}

void PotionCont::OnBound(PlayerDirection& /*owner*/) {
    eng::Transform* fighter = transform().parent();
    if (!fighter) return;
    for (ABILITY_CLASS* power : potion)
        if (auto* pool = dynamic_cast<ProjectilePoolAbility*>(power)) pool->arme = fighter->gameObject();
}

ABILITY_CLASS* PotionCont::AbilityFor(int numAbility) {
    if (numAbility < 0 || numAbility >= kPowers) return nullptr;
    return potion[static_cast<std::size_t>(numAbility)];
}

void PotionCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(potion, spSkin, fluidEffect);
}

// ---------------- PotionGeant ----------------

bool PotionGeant::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"small", &PotionGeant::small}});
}

void PotionGeant::OnEffectCreated(eng::GameObject& effectObject) {
    Flow = &effectObject;
    if (PlayerDirection* owner = playDir.get()) CharData = owner->CharData;
}

void PotionGeant::OnActivated() {
    if (Flow) Flow->SetActive(false);
    punchTime = 0;
    if (potion && potion->fluidEffect) {
        // Switched on anew, its own timer starts again.
        potion->fluidEffect->SetActive(false);
        potion->fluidEffect->SetActive(true);
    }
    PlayerDirection* owner = playDir.get();
    if (rbPotion && owner && owner->tete) rbPotion->MovePosition(owner->tete->position());
    if (CharHP* hp = CharData.get()) {
        hp->Bigger();
        hp->BiggerReverseTimer(kGiantSeconds);
    }
    if (rbPotion) {
        eng::Transform& flask = rbPotion->transform();
        // Relative to the current scale, so each growth needs one run of small() to undo it: 1
        // becomes 1.5, and 1.5 times 1/1.5 is 1 again.
        flask.SetLocalScale(flask.localScale() * kFlaskGrowth);
    }
    BIG = true;
    Invoke("small", kGiantSeconds);
}

void PotionGeant::small() {
    BIG = false;
    if (rbPotion) {
        eng::Transform& flask = rbPotion->transform();
        flask.SetLocalScale(flask.localScale() * (1 / kFlaskGrowth));
    }
    kit::PlayOnce(source.get(), Small);
}

void PotionGeant::Act() {
    punchTime += 1;
    // With the template's speed of 26, a tick of 0.02 s and a PowerHit of length 1, a step is
    // 0.52: four steps back make 2.08, sixteen forward 8.32.
    const eng::Vec2 step = PowerHit * (speedDash * static_cast<float>(eng::Time::fixedDeltaTime()));
    if (punchTime <= kWindUpTicks) {
        kit::MoveBy(rbPotion, -step);
        return;
    }
    kit::MoveBy(rbPotion, step);
    if (punchTime == kWindUpTicks + 1) SetBalance(false);
    if (punchTime >= kPunchTicks) {
        SetBalance(true);
        if (rbPotion) rbPotion->SetVelocity({});
        punchTime = 0;
    }
}

void PotionGeant::OnFinished() {
    if (Flow) Flow->SetActive(false);
    // A run can stop between the 5th and the 20th tick of a punch; without this the holder's feet
    // and balance would stay switched off.
    SetBalance(true);
    punchTime = 0;
}

void PotionGeant::SetBalance(bool on) {
    PlayerDirection* owner = playDir.get();
    if (!owner) return;
    for (std::size_t k = 0; k < 2; ++k) {
        if (k < owner->pieds.size() && owner->pieds[k]) owner->pieds[k]->SetEnabled(on);
        if (k < owner->corps.size() && owner->corps[k]) owner->corps[k]->SetEnabled(on);
    }
}

void PotionGeant::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Contacts reach the component while it is off too: only a running giant potion punches.
    const eng::GameObject* other = collision.gameObject;
    // The burst's own activity serves as the lock: further contacts are ignored until it has gone
    // out, which OnActivated forces at the start of a run.
    if (!enabled() || !other || !Flow || Flow->activeSelf()) return;
    if (!other->CompareTag("arme") && !layers::IsBodyLayer(other->layer())) return;
    eng::Log::Info("Punch Potion");
    const eng::Vec2 at = rbPotion ? rbPotion->position() : eng::Vec2(transform().position());
    kit::Place(*Flow, at, Flow->transform().rotation());
    Flow->SetActive(true);
}

void PotionGeant::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(potion, rbPotion, Flow);
}

// ---------------- PotionExpose ----------------

bool PotionExpose::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"taille", &PotionExpose::taille}});
}

void PotionExpose::Awake() {
    source = kit::SoundEffectSource(world());
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    if (!eff) eff = GetComponent<Effect>();
}

void PotionExpose::OnEnable() {
    // BlowUp leaves this true; kept over to the next throw, it would make the first FixedUpdate
    // put the bomb away.
    explose = false;
    time = 0;
    for (eng::SpriteRenderer* s : sp)
        if (s) s->SetEnabled(true);
    if (cc) cc->SetEnabled(true);
    Invoke("taille", kSizeDelay);
    if (Fumer) Fumer->SetActive(true);
}

void PotionExpose::OnDisable() {
    // A bomb put away within the delay must not carry its pending resize into the next throw.
    CancelInvoke("taille");
    if (rb) rb->SetConstraints(eng::FreezeNone);
    if (Explosion) Explosion->SetActive(false);
}

void PotionExpose::taille() {
    eng::Rigidbody2D* thrower = eff ? eff->rbLink.get() : nullptr;
    if (!thrower) return;
    // Assigned, not multiplied, so a reused bomb keeps no trace of its last size: a flask at 1.5
    // gives 1.275, one at 1 gives 0.85.
    transform().SetLocalScale(thrower->transform().localScale() * kSizeOfThrower);
}

void PotionExpose::FixedUpdate() {
    if (explose) {
        if (!Explosion || !Explosion->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    time += 1;
    // At or past the fuse's length: a hit may have made the count jump over it.
    if (kit::FuseBurnt(time, timeToDesactive)) BlowUp();
}

void PotionExpose::BlowUp() {
    time = 0;
    explose = true;
    kit::PlayOnce(source.get(), PowerAbilityEXPLOSE);
    if (Explosion) {
        Explosion->transform().SetLocalPosition({});
        Explosion->SetActive(true);
    }
    if (Fumer) Fumer->SetActive(false);
}

void PotionExpose::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    // Only the count moves here; FixedUpdate sets off the blast. With a fuse of 75, an ordinary
    // bomb hit at 25 goes to 75 and explodes on the next tick, while one hit at 20 goes to 60 and
    // has 15 ticks left.
    time = kit::FuseAfterContact(time, *other, MegaBomb, InstaExplose,
                                 {kHitFactor, kInstaHitFactor, kInstaGroundFactor});
}

void PotionExpose::RemapReferences(const eng::CloneMap& m) {
    m.All(Explosion, Fumer, sp, cc, rb, eff);
}

}  // namespace game

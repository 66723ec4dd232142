/*
 * Runs the lollipop as a small state machine driven by physics ticks. LollipopCont starts the
 * cooldown and hands the run to LollipopGrab, whose flags Dash, Attack and recul choose the steps
 * of each tick; a collision during the lunge switches from the first flag to one of the others.
 * The aim is stored in PowerHit at activation and steers the phases from then on, and OnFinished
 * puts back whatever a cut-off phase changed. LollipopHit works beside this on trigger contacts,
 * using the chest that the controller gives it on binding.
 */
#include "weapons/melee/lollipop/lollipop.h"

#include <string>

#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

namespace {
float Step() {
    return eng::Time::fixedDeltaTime();
}

// The effect lists' fixed entries: the lunge's, the recoil's and the blast.
constexpr int kPunchEntry = 0, kShotEntry = 1, kBlastEntry = 2;
}  // namespace

// ---- LollipopCont ----

void LollipopCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                              int NumTeam, int equipedPart) {
    // Stored before the base call, so it is set for anything that call runs.
    // LollipopGrab::CreateEffects later reads it to pick the arm.
    equipPartWeap = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

// The chest belongs to the wielder, so it can be filled in only once there is one;
// LollipopHit::RemapReferences leaves it out for that reason.
void LollipopCont::OnBound(PlayerDirection& owner) {
    // The hitbox pushes the wielder's chest back from the fighters it touches.
    for (auto* hit : gameObject()->GetComponentsInChildren<LollipopHit>(true)) hit->corps = owner.corpsR;
}

// Acts only at zero cooldown, undoing the greys that activePower painted. The HasAbility test
// comes first because AbilityActive indexes the colour table.
void LollipopCont::UpdateIndicator() {
    if (TimeAbilityActive != 0 || !weapData || !weapData->HasAbility(AbilityActive, name())) return;
    if (sp[0]) sp[0]->color = weapData->col[static_cast<std::size_t>(AbilityActive)];
    if (sp[1]) sp[1]->color = eng::Color::White();
}

void LollipopCont::AimForce() {
    if (rbLollip) rbLollip->AddForce(direction * (maniment * Step()));
}

// A rejected number returns before anything changes, so it costs no cooldown and leaves the
// colours alone.
void LollipopCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    AbilityActive = numAbility;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    if (sp[0]) sp[0]->color = kUsedCandy;
    if (sp[1]) sp[1]->color = kUsedSwirl;
    if (DashAttack) DashAttack->activated(weapData->ActiveDuration[n], playDir.get(), TypeWeapon, numTeam);
}

// Points the copied pointers at the clone's own sprites and body; otherwise a clone would colour
// and push the lollipop it was copied from.
void LollipopCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(sp, rbLollip);
}

// ---- LollipopGrab ----

void LollipopGrab::CreateEffects(PlayerDirection& owner, int team) {
    // Leaving here keeps FirstTime false, so the next activation tries again. Until then the arm,
    // hand and effects may be null, which is why the phases test them.
    if (!ListPrefabEffect || !ListPrefabEffect->HasAbility(kBlastEntry, name())) return;
    const auto make = [&](int entry, eng::GameObject* parent) {
        eng::GameObject* obj =
            world().Instantiate(ListPrefabEffect->PartEclat[static_cast<std::size_t>(entry)], parent);
        if (!obj) return obj;
        if (auto* e = obj->GetComponent<EFFECT_CLASS>()) e->Init(rbLollip, &owner, team);
        return obj;
    };
    eng::GameObject* on = rbLollip ? rbLollip->gameObject() : gameObject();
    effectPunch = make(kPunchEntry, on);
    effectShot = make(kShotEntry, on);
    for (eng::GameObject* e : {effectPunch.get(), effectShot.get()})
        if (e) e->SetActive(true);
    // The blast has no parent, so it does not follow the lollipop. It waits inactive until Recoil
    // fires it, and the same object is used again on later runs.
    if (eng::GameObject* b = make(kBlastEntry, nullptr)) {
        b->SetActive(false);
        blast = b->GetComponent<eng::Rigidbody2D>();
    }
    // Part 0 takes the first arm and hand, any other part the second; a missing entry gives null.
    const std::size_t side = Lollip && Lollip->equipPartWeap != 0 ? 1 : 0;
    bras = side < owner.BrasR.size() ? owner.BrasR[side] : nullptr;
    main = side < owner.mainsR.size() ? owner.mainsR[side] : nullptr;
    parts = {owner.rb2, owner.AvanceCorps};
    CharData = owner.CharData;
    FirstTime = true;
}

void LollipopGrab::activated(int timeAb, PlayerDirection* playdirPl,
                             int /*numAbility: the entries are fixed*/, int TeamAb) {
    playDir = playdirPl;
    time = timeAb;
    PowerHit = playdirPl ? playdirPl->dirPower : eng::Vec2{};
    SetEnabled(true);
    TotalTime = static_cast<float>(time);
    kit::PlayOnce(source.get(), dashAbility, 0.4f);
    if (!FirstTime && playdirPl) CreateEffects(*playdirPl, TeamAb);

    // Read before this run's lunge can grab anyone, so that RestoreGrab can write it back.
    baseDam = weapData ? weapData->DAMAGE : 0;
    if (effectPunch) {
        effectPunch->transform().SetLocalPosition({});
        effectPunch->SetActive(true);
    }
    if (effectShot) {
        effectShot->transform().SetLocalPosition({});
        effectShot->SetActive(false);
    }
    grab = false;
    Dash = true;
    Attack = false;
    RotateTime = 0;
    PowerAb = 0;
    // Adds to the present velocity of all the fighter's bodies, so they set off together: an aim
    // of (1, 0) adds 2 to x.
    if (CharData)
        for (eng::Rigidbody2D* rb : CharData->allRb)
            if (rb) rb->SetVelocity(rb->velocity() + PowerHit * kLungeStart);
}

void LollipopGrab::FixedUpdate() {
    time -= 1;
    // The steps of this tick still run when the run ends with it.
    const bool last = time <= 0;
    if (Dash) Lunge();
    if (Attack) Spin();
    if (recul) Recoil();
    if (last) Finish();
}

void LollipopGrab::TurnToTrail() const {
    if (!playDir || !rbLollip) return;
    const float trail = rbLollip->rotation() + 180;
    for (eng::Rigidbody2D* rb : {playDir->tete, playDir->rb2, playDir->AvanceCorps})
        if (rb) rb->MoveRotation(trail);
}

// Only switches things on, so repeated calls do no harm; the phases and OnFinished can each call
// it without knowing who did before.
void LollipopGrab::FeetAndBalanceOn() const {
    if (!playDir) return;
    for (Pied* p : playDir->pieds)
        if (p) p->SetEnabled(true);
    for (std::size_t i = 0; i < playDir->corps.size() && i < 2; ++i)
        if (playDir->corps[i]) playDir->corps[i]->SetEnabled(true);
}

// PowerAb rises by one a tick: with the defaults, ticks 1 to 5 push, 6 to 39 only turn the body
// and renew the arm stun, and 40 ends the lunge. The end is tested by equality, so TimeEndDash
// must not drop below the count during a run.
void LollipopGrab::Lunge() {
    PowerAb += 1;
    if (playDir) playDir->stunBras = kStun;
    if (PowerAb <= TimeDash && rbLollip) rbLollip->AddForce(PowerHit * kLungeForce);
    TurnToTrail();
    if (PowerAb != TimeEndDash) return;
    Dash = false;
    FeetAndBalanceOn();
    if (CharData)
        for (eng::Rigidbody2D* rb : CharData->allRb)
            if (rb) rb->SetVelocity(rb->velocity() / 5);
    if (effectPunch) effectPunch->SetActive(false);
}

// Undoes the two changes made on a grab. A factor of 0.85 goes back to 1, while one of 0.1 or less
// is left alone here just as it was at the grab.
void LollipopGrab::RestoreGrab() {
    if (weapData) weapData->DAMAGE = baseDam;
    if (CharData && CharData->damRedu > kFactorFloor) CharData->damRedu = 1;
}

void LollipopGrab::Spin() {
    Dash = false;
    const eng::Vec2 spin{PowerHit.x > 0 ? kSpinForce : -kSpinForce, 0};
    for (eng::Rigidbody2D* rb : {main, bras, rbLollip})
        if (rb) rb->AddRelativeForce(spin);
    eng::Rigidbody2D* body = playDir ? playDir->AvanceCorps : nullptr;
    // Tested before the countdown drops, so it holds for RotateTime 90 to 81, ten ticks. The carry
    // below is tested after the drop, for 89 to 30, sixty ticks.
    if (RotateTime > kLiftAbove && body)
        body->MovePosition(body->position() - PowerHit * (5 * Step()) + eng::Vec2{0, 15 * Step()});
    RotateTime -= 1;
    eng::Rigidbody2D* held = grab && grabStick ? grabStick->corps : nullptr;
    if (RotateTime >= kCarryDownTo && held && rbLollip) {
        // Keeps the speed around 20 (400 is its square): 24 is cut to 16, and 16 is raised to 24
        // on a later tick. The held fighter is then moved onto the lollipop.
        const eng::Vec2 v = rbLollip->velocity();
        rbLollip->SetVelocity(v.SqrLength() > 400 ? v / 1.5f : v * 1.5f);
        held->MovePosition(rbLollip->position());
    }
    if (RotateTime > 0) return;
    Attack = false;
    if (held) held->SetVelocity({});
    RestoreGrab();
}

void LollipopGrab::Recoil() {
    DashReculBras -= 1;
    TurnToTrail();
    // Adds the rotation lock to the constraints already set, so repeating it each tick changes
    // nothing more. The end of the recoil clears them all.
    if (rbLollip) rbLollip->SetConstraints(rbLollip->constraints() | eng::FreezeRotation);
    for (eng::Rigidbody2D* rb : parts)
        if (rb) rb->AddForce(-PowerHit * kRecoilPush);
    if (DashReculBras > 0) return;
    // Clears speed left from an earlier shot, then activates and places the body before the
    // impulse. The shot follows the wielder's aim at this moment, and the stored PowerHit only
    // without a wielder.
    if (blast && rbLollip) {
        blast->SetVelocity({});
        blast->gameObject()->SetActive(true);
        kit::Place(*blast->gameObject(), rbLollip->position(), blast->rotation());
        blast->AddForce((playDir ? playDir->dirPower : PowerHit) * kBlastImpulse, eng::ForceMode::Impulse);
    }
    // Recoil counts in DashReculBras, so RotateTime has stood at 40 since the collision and is
    // cleared here by hand.
    RotateTime = 0;
    recul = false;
    FeetAndBalanceOn();
    if (rbLollip) rbLollip->SetConstraints(eng::FreezeNone);
    if (effectShot) effectShot->SetActive(false);
    kit::PlayOnce(source.get(), Shot);
}

void LollipopGrab::OnFinished() {
    // A run shorter than its phases ends with one still going: put back what that phase changed
    // rather than leave it for the rest of the match.
    if (Attack) RestoreGrab();
    if (recul && rbLollip) rbLollip->SetConstraints(eng::FreezeNone);
    if (Dash || Attack || recul) {
        FeetAndBalanceOn();
        for (eng::GameObject* e : {effectPunch.get(), effectShot.get()})
            if (e) e->SetActive(false);
    }
    // Cleared last, since the tests above need to know which phase was cut off. A lunge given 30
    // ticks, for instance, gets here with Dash still set.
    Dash = Attack = recul = false;
    RotateTime = 0;
}

// The first fighter or weapon met decides the run: both branches clear Dash, so later contacts
// stop at this test. Anything else leaves the lunge going.
void LollipopGrab::OnCollisionEnter2D(const eng::Collision2D& coll) {
    if (!enabled() || !Dash || RotateTime > 0 || !coll.gameObject) return;
    eng::GameObject& other = *coll.gameObject;
    if (layers::IsBodyLayer(other.layer())) {
        CharHP* held = FindCharHP(other);
        // A body of no fighter is not grabbed.
        if (!held) return;
        Dash = false;
        Attack = true;
        RotateTime = kSpinTicks;
        grabStick = held;
        grab = true;
        if (weapData) weapData->DAMAGE = kGrabDamage;
        if (CharData && CharData->damRedu > kFactorFloor) CharData->damRedu = kGrabDamageFactor;
        eng::Log::Info(std::to_string(kSpinTicks));
        if (effectPunch) effectPunch->SetActive(false);
        FeetAndBalanceOn();
    } else if (other.CompareTag(tags::kWeapon)) {
        RotateTime = kRecoilTicks;
        recul = true;
        Dash = Attack = grab = false;
        DashReculBras = kRecoilTicks;
        // Replaces the velocity instead of adding to it, so the lunge's speed is gone at once: an
        // aim of (1, 0) gives (-50, 0).
        for (eng::Rigidbody2D* rb : parts)
            if (rb) rb->SetVelocity(PowerHit * -kRecoilSpeed);
        if (effectPunch) effectPunch->SetActive(false);
        if (effectShot) effectShot->SetActive(true);
        kit::PlayOnce(source.get(), prepShot);
    }
}

void LollipopGrab::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(Lollip, rbLollip, effectPunch, effectShot, blast, weapData);
}

// ---- LollipopHit ----

eng::Vec2 LollipopHit::ThrownVelocity(eng::Vec2 v, float m, float power) {
    // With power 5, a mass of 2 takes 2.5 times v, a mass of 1 takes 10 times and a mass of 0.4
    // takes 4 times. The factor thus peaks at mass 1 and falls to about 5 just above it; the
    // division is reached only for masses over 1.
    return m > 1 ? v * (power / m) : v * (power * 2 * m);
}

void LollipopHit::Start() {
    if (suc) suc->SetEnabled(false);
}

// Resetting the count gives the next enabling a full hold.
void LollipopHit::OnDisable() {
    if (suc) suc->SetEnabled(false);
    time = 0;
}

// Ticks 1 to 14 carry the body; the 15th slows the fighter to a fifth, switches the other hitbox
// off and restarts the count, so the hold repeats while this stays enabled.
void LollipopHit::FixedUpdate() {
    time += 1;
    if (time <= kHoldTicks) {
        if (contactRb) contactRb->MovePosition(eng::Vec2(transform().position()));
        return;
    }
    if (corpAutre && corpAutre->corps) corpAutre->corps->SetVelocity(corpAutre->corps->velocity() / 5);
    if (suc) suc->SetEnabled(false);
    time = 0;
}

// The weapon and body tests are independent, and both need the lollipop's velocity, hence the
// early return. The push replaces the chest's velocity: a lollipop moving at (4, 0) sends it off
// at (-12, 0).
void LollipopHit::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!rb) return;
    eng::GameObject& o = *other.gameObject();
    if (o.CompareTag(tags::kWeapon)) {
        if (eng::Rigidbody2D* thrown = other.attachedRigidbody())
            thrown->SetVelocity(ThrownVelocity(rb->velocity(), thrown->mass(), powerArme));
    }
    // The bodies of teams 0 and 1 only.
    if ((o.layer() == layers::kBody[0] || o.layer() == layers::kBody[1]) && corps)
        corps->SetVelocity(rb->velocity() * kPushBack);
}

void LollipopHit::RemapReferences(const eng::CloneMap& m) {
    m.All(rb, suc);
}

}  // namespace game

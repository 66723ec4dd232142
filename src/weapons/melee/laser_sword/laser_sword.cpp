/*
 * Draws one of the sword's three abilities at a time and fires it: two shots by
 * LaserswordAbilities, or the throw by LaserswordLaunch. The throw works on the controller's own
 * state: it lets go of the hinge hj, drives the body Rb, and reads Distance, which UpdateIndicator
 * measures. The hinge doubles as the flight flag, since collisions count only while it is off.
 * Catch undoes what OnActivated changed: hinge, portals and gravity.
 */
#include "weapons/melee/laser_sword/laser_sword.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"

namespace game {

namespace {
float Step() {
    return eng::Time::fixedDeltaTime();
}
}  // namespace

// ---- LaserswordCont ----

void LaserswordCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                                int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void LaserswordCont::OnBound(PlayerDirection& /*owner*/) {
    // The hand holds the grip at its centre, wherever the sword was when the hinge came back on.
    if (hj) {
        hj->autoConfigureConnectedAnchor = false;
        hj->SetConnectedAnchor({});
        hj->Rebuild();
    }
    kit::SetImpact(colWeap, kImpactForce, kImpactRadius);
}

void LaserswordCont::Start() {
    WeaponController::Start();
    // Pick only switches an indicator on, so the ones the template left visible have to go first.
    HideIndicators();
    Pick();
}

void LaserswordCont::HideIndicators() {
    for (eng::GameObject* i : Indic)
        if (i) i->SetActive(false);
}

void LaserswordCont::Pick() {
    AbilityActive = eng::Random::Range(0, kAbilityCount);
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
    if (eng::GameObject* i = Indic[static_cast<std::size_t>(AbilityActive)]) i->SetActive(true);
}

int LaserswordCont::ShownIndicators() const {
    int n = 0;
    for (const eng::GameObject* i : Indic) n += i && i->activeSelf() ? 1 : 0;
    return n;
}

void LaserswordCont::UpdateIndicator() {
    // Right after the counters: the distance the throw reads, then the draw when the cooldown ends.
    if (rbAttached) Distance = (rbAttached->position() - eng::Vec2(transform().position())).SqrLength();
    if (TimeAbilityActive == 0) Pick();
}

ABILITY_CLASS* LaserswordCont::AbilityFor(int numAbility) {
    if (numAbility < 0 || numAbility >= kAbilityCount) return nullptr;
    return Abilities[static_cast<std::size_t>(numAbility)];
}

void LaserswordCont::activePower(int numAbility, int NumTeam) {
    eng::Log::Info("numAbility " + std::to_string(numAbility));
    HideIndicators();
    WeaponController::activePower(numAbility, NumTeam);
}

void LaserswordCont::AimForce() {
    // No aim force while cooling: the sword hangs from the hand (also on the tick it fired).
    if (TimeAbilityActive > 0) return;
    kit::PushAlongAim(Rb, direction, maniement);
}

void LaserswordCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(Indic, Abilities, Rb);
}

// ---- LaserswordAbilities ----

void LaserswordAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    // The base activated is not called, so the inherited fields are filled in here.
    playDir = playdirPl;
    time = timeAb;
    PowerHit = playdirPl ? playdirPl->dirPower : eng::Vec2{};
    SetEnabled(true);
    TotalTime = static_cast<float>(time);
    numAb = numAbility;
    TeamAbi = TeamAb;
    if (!FirstTime) {
        bool made = false;
        for (std::size_t j = 0; j < bullets.size(); ++j) {
            eng::GameObject* obj = MakeEffect(static_cast<int>(j), rb, playdirPl, TeamAbi);
            if (!obj) continue;
            made = true;
            bullets[j] = obj->GetComponent<eng::Rigidbody2D>();
            obj->SetActive(false);
        }
        // True once at least one shot exists; if none could be made, the next use tries again.
        FirstTime = made;
    }
    if (numAb >= 0 && static_cast<std::size_t>(numAb) < bullets.size()) {
        if (eng::Rigidbody2D* shot = bullets[static_cast<std::size_t>(numAb)].get()) {
            const eng::Vec3 at = SpawnPoint ? SpawnPoint->position() : transform().position();
            // Placed and turned before it is shown, and shown before it is pushed, so the impulse
            // goes to an active body.
            kit::Place(*shot->gameObject(), eng::Vec2(at), kit::AimRotation(PowerHit, defaultRot));
            shot->gameObject()->SetActive(true);
            shot->AddForce(kit::ThrowImpulse(PowerHit, speedLaunch), eng::ForceMode::Impulse);
        }
    }
    if (numAb == kElectric) kit::PlayOnce(source.get(), electric);
    if (numAb == kForce) kit::PlayOnce(source.get(), force);
}

void LaserswordAbilities::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(rb, SpawnPoint, bullets);
}

// ---- LaserswordLaunch ----

eng::Vec2 LaserswordLaunch::ToHand() const {
    if (!lasersword || !lasersword->rbAttached) return {};
    return lasersword->rbAttached->position() - eng::Vec2(transform().position());
}

void LaserswordLaunch::OnActivated() {
    // Every throw starts afresh; a pull or a score left from the last one would bring the sword
    // back early.
    returnSpeed = 0;
    TimeLaunched = 0;
    FirstTime = true;
    if (eng::Rigidbody2D* rb = lasersword ? lasersword->Rb : nullptr) {
        kit::OutOfHand(*rb, lasersword->hj, PowerHit * (LaunchSpeed * kThrowBoost));
        rb->SetGravityScale(0);
    } else if (lasersword && lasersword->hj) {
        lasersword->hj->SetEnabled(false);
    }
    if (telep) telep->SetEnabled(true);
    Contact = false;
    numCont = 0;
}

void LaserswordLaunch::Act() {
    if (!lasersword || !lasersword->Rb) return;
    eng::Rigidbody2D& rb = *lasersword->Rb;
    time -= 1;
    returnSpeed += kPullGrowth;
    TimeLaunched += 1;
    if (lasersword->Distance > kSpinDistance) {
        const float turn = RotSpeed * Step();
        rb.MoveRotation(rb.rotation() + (PowerHit.x > 0 ? turn : -turn));
    }
    // The sword starts at the hand, well inside the catch range, so without the tick count it
    // would be caught at once. TimeLaunched has already been raised, which makes 21 the first tick
    // that passes.
    const bool close = TimeLaunched > kCatchAfter && lasersword->Distance < kCatchDistance;
    // Does not leave the method: the pull and the speed limit below still run on the tick of the
    // catch.
    if (close || TimeLaunched >= kCatchBound) Catch();
    // ToHand keeps its length, so the pull grows with distance as well as time: on tick 20, at 10
    // units, it is 0.2 x 10 = 2.
    rb.AddForce(ToHand() * returnSpeed);
    Veloce = rb.velocity().SqrLength();
    // 2500 is a speed of 50. The velocity is divided, not clamped: 60 drops to 40, but 90 only to
    // 60, still over the limit.
    if (Veloce > kSpeedCap) rb.SetVelocity(rb.velocity() / kSpeedDivide);
    if (numCont > 0) {
        // The score drops by 1 a tick, so strikes must come faster than one in five ticks to build
        // up. A score of 55 falls to 54 and yanks for four ticks, 54 to 51.
        numCont -= 1;
        if (numCont > kYankScore)
            rb.AddForce(ToHand() * (returnSpeed * kYankFactor), eng::ForceMode::Impulse);
    }
}

void LaserswordLaunch::Catch() {
    if (telep) telep->SetEnabled(false);
    if (lasersword && lasersword->rbAttached && rbLasersword) {
        kit::BackOnHand(*rbLasersword, lasersword->hj, *lasersword->rbAttached);
    } else if (lasersword && lasersword->hj) {
        lasersword->hj->SetEnabled(true);
    }
    Finish();
    if (lasersword && lasersword->Rb) lasersword->Rb->SetGravityScale(kHeldGravity);
}

void LaserswordLaunch::OnCollisionEnter2D(const eng::Collision2D& coll) {
    if (!lasersword || !lasersword->hj || lasersword->hj->enabled() || !coll.gameObject) return;
    eng::GameObject& other = *coll.gameObject;
    if (layers::IsBodyLayer(other.layer())) {
        numCont += kStrikeScore;
        // Only the first strike moves the sword; moving it on each one would keep it on the body
        // and stop its return.
        if (!Contact) {
            Contact = true;
            if (rbLasersword) {
                const eng::Vec2 at(other.transform().position());
                rbLasersword->MovePosition(at);
                rbLasersword->SetPosition(at);
            }
        }
    } else if (other.CompareTag("arme") && lasersword->Rb) {
        // The knock uses the growing pull factor, so it is weak early on: at tick 10 it is 0.1 x
        // 0.5 = 0.05 per unit of distance.
        lasersword->Rb->AddForce(ToHand() * (returnSpeed * kWeaponKnock), eng::ForceMode::Impulse);
    }
}

void LaserswordLaunch::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    // lasersword must follow the clone, or a copied sword's throw would drive the original's
    // controller.
    m.All(lasersword, rbLasersword, telep);
}

}  // namespace game

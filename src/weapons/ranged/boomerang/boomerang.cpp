/*
 * Runs a thrown weapon that comes back to its holder. The controller measures the squared distance
 * to the limb, moves the grip and applies the spring; the throw reads that distance to decide on
 * catches and extra pulls. The hinge is their shared switch: the throw turns it off to begin a
 * flight, the catch turns it on again, and Flying() is read from it alone. Collisions during a
 * flight only set counters, swap the layer and push once, and Act then runs those counters down
 * tick by tick.
 */
#include "weapons/ranged/boomerang/boomerang.h"

#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game {

// ---------------- BoomerangCont ----------------

void BoomerangCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                               int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void BoomerangCont::OnBound(PlayerDirection& /*owner*/) {
    // Recorded here because a hit moves the object to the intangible layer, and both activePower
    // and BoomerangLaunch::Act need a layer to go back to.
    InitialLayer = gameObject()->layer();
    // The hand keeps holding the point it took at binding: a catch brings the grip back to it.
    if (hj) hj->autoConfigureConnectedAnchor = false;
    if (Rb) Rb->SetConstraints(eng::FreezeNone);
    for (COLOR_WEAPON* tint : gameObject()->GetComponentsInChildren<COLOR_WEAPON>(true))
        tint->InitColor(numTeam);
}

void BoomerangCont::activePower(int numAbility, int NumTeam) {
    // A hit just before a catch can leave the object on the intangible layer, so each use starts
    // by putting it back on its own.
    gameObject()->SetLayer(InitialLayer);
    WeaponController::activePower(numAbility, NumTeam);
}

eng::Vec2 BoomerangCont::ToLimb() const {
    if (!rbAttached || !Rb) return {};
    return rbAttached->position() - Rb->position();
}

eng::Vec2 BoomerangCont::SpringForce() const {
    // Distance is already squared, so the force grows with the cube of the real distance. With
    // retrunspeed 1 and factor 1, a boomerang 6 units away gets 6 x 36 / 60 = 3.6.
    return ToLimb() * (SpeedReturnFactor * retrunspeed * Distance / 60);
}

void BoomerangCont::FollowAim() {
    // While the throw is on, the hinge is open and its anchor must stay as it was for the catch.
    if (!hj || (LaunchGrappin && LaunchGrappin->enabled())) return;
    // Inside the dead band the grip keeps its last side, so a nearly vertical aim does not make it
    // flip.
    if (direction.x >= -kSideDeadBand && direction.x <= kSideDeadBand) return;
    eng::Vec2 grip = kGripRight;
    if (direction.x < 0) grip.x = -grip.x;
    // The grip goes to the tip on the aim's side; the boomerang swings free on it (see the header).
    if (hj->anchor() != grip) hj->SetAnchor(grip);
}

void BoomerangCont::AimForce() {
    // Must come before SpringForce, which reads Distance; BoomerangLaunch also takes its catch and
    // close-pull tests from this value.
    Distance = ToLimb().SqrLength();
    FollowAim();
    if (Rb) Rb->AddForce(SpringForce());
}

void BoomerangCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(LaunchGrappin, Rb);
}

// ---------------- BoomerangLaunch ----------------

bool BoomerangLaunch::Flying() const {
    return boomerang && boomerang->hj && !boomerang->hj->enabled();
}

void BoomerangLaunch::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    KeepActivation(timeAb, playdirPl);
    kit::PlayOnce(source.get(), launchBoomerang);
    // The burst is made once and reused by later throws. FirstTime is set only when it was really
    // created, so a failed attempt is tried again at the next throw.
    if (!FirstTime && ListPrefabEffect && ListPrefabEffect->HasAbility(numAbility, name())) {
        if (eng::GameObject* burst =
                world().Instantiate(ListPrefabEffect->PartEclat[static_cast<std::size_t>(numAbility)])) {
            MiniExplose = burst;
            burst->transform().SetLocalPosition({0, 0.51f, 0});
            effect = burst->GetComponent<EFFECT_CLASS>();
            if (effect) effect->Init(rbBoomer, playDir.get(), TeamAb);
            FirstTime = true;
        }
    }
    if (MiniExplose) MiniExplose->SetActive(false);
    if (!boomerang) return;
    // From here on Flying() is true.
    if (boomerang->hj) boomerang->hj->SetEnabled(false);
    if (eng::Rigidbody2D* rb = boomerang->Rb) {
        // Clearing the velocity first makes the throw independent of how the arm was swinging.
        // With LaunchSpeed 15, mass 0.4 and a PowerHit of length 1, the impulse is 19.5 and the
        // speed 48.75, just under the limit of 50 in Act.
        rb->SetVelocity({});
        rb->AddForce(PowerHit * (LaunchSpeed * 1.3f), eng::ForceMode::Impulse);
        rb->AddTorque(LaunchSpeed * 5, eng::ForceMode::Impulse);
    }
    // Drops a kick still planned from the previous flight.
    timeRecoverBoomerang = 0;
    if (CollisionWeapon* col = boomerang->colWeap) {
        col->chocpowerWeapon = kFlightKnock;
        col->DAMAGE = kFlightDamage;
    }
    if (telep) telep->SetEnabled(true);
    boomerang->SpeedReturnFactor = 1;
}

// Call only while Flying(), which guarantees boomerang and its hinge; neither is checked again
// here. The body is brought to the hand before the hinge closes.
void BoomerangLaunch::Catch() {
    if (boomerang->Rb && boomerang->rbAttached)
        kit::IntoHand(*boomerang->Rb, *boomerang->hj, *boomerang->rbAttached);
    boomerang->hj->SetEnabled(true);
    boomerang->TimeAbilityActive = 0;
    timeToRetakeBoomerang = 0;
    if (CollisionWeapon* col = boomerang->colWeap) {
        col->chocpowerWeapon = kHandKnock;
        col->DAMAGE = kHandDamage;
    }
    if (telep) telep->SetEnabled(false);
    // Countdown never ends the run, so the throw has to switch itself off here.
    SetEnabled(false);
}

void BoomerangLaunch::Act() {
    if (!boomerang || !boomerang->Rb) return;
    eng::Rigidbody2D& rb = *boomerang->Rb;
    if (Flying()) {
        timeToRetakeBoomerang += 1;
        // Distance is squared, so 25 means 5 units. A catch zeroes the flight counter and closes
        // the hinge, which makes the tests below fail in the same tick.
        if (timeToRetakeBoomerang > kCatchAfter && boomerang->Distance < kCatchDistance) Catch();
        // The factor gains 0.055 from tick 36 on, so by tick 55 it has grown 20 times, from 1 to
        // about 2.1.
        if (timeToRetakeBoomerang > kStrongerAfter) boomerang->SpeedReturnFactor += kStronger;
    }
    // The spring fades near the hand, and this pull makes up for it. At 6 units its weight is (150
    // - 36) / 30 = 3.8 against the spring's 0.6, and the 100 limit keeps it positive.
    if (Flying() && boomerang->Distance < kCloseDistance && timeToRetakeBoomerang > kCloseAfter)
        rb.AddForce(boomerang->ToLimb() * (boomerang->SpeedReturnFactor * boomerang->retrunspeed *
                                           (150 - boomerang->Distance) / 30));
    Veloce = rb.velocity().SqrLength();
    // This divides the speed instead of clamping it: 60 units a second becomes 40, not 50.
    if (Veloce > kMaxSqrSpeed) rb.SetVelocity(rb.velocity() / 1.5f);
    if (TimeRepear > 0) {
        TimeRepear -= 1;
        if (TimeRepear <= 2) gameObject()->SetLayer(boomerang->InitialLayer);
    }
    if (timeRecoverBoomerang > 0) {
        timeRecoverBoomerang -= 1;
        // Acting at 2 and setting the counter back to 40 gives a kick every 38 ticks. After a
        // catch Flying() is false, so the counter just runs out.
        if (timeRecoverBoomerang == 2) {
            rb.AddForce(boomerang->ToLimb() * (boomerang->retrunspeed / 1.5f), eng::ForceMode::Impulse);
            if (Flying()) timeRecoverBoomerang = kKickEvery;
        }
    }
}

void BoomerangLaunch::Hit(const eng::Collision2D& collision, int recoverTicks, float kick) {
    gameObject()->SetLayer(layers::kIntangible);
    TimeRepear = kIntangibleTicks;
    timeRecoverBoomerang = recoverTicks;
    if (MiniExplose) {
        // Switching the burst off and on restarts it if it is still showing from an earlier hit.
        MiniExplose->SetActive(false);
        MiniExplose->SetActive(true);
        if (collision.contactCount() > 0) {
            const eng::Vec2 p = collision.GetContact(0).point;
            MiniExplose->transform().SetPosition({p.x, p.y, 0});
        }
    }
    if (boomerang->Rb) boomerang->Rb->AddForce(boomerang->ToLimb() * kick, eng::ForceMode::Impulse);
    // A catch needs a count above 20, so a hit at tick 5 jumps to 18 and allows one three ticks
    // later. Longer flights keep their count.
    if (timeToRetakeBoomerang <= kHitFlight - 1) timeToRetakeBoomerang = kHitFlight;
}

void BoomerangLaunch::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!Flying() || !collision.gameObject) return;
    const eng::GameObject& other = *collision.gameObject;
    // Any team's fighter body counts: a boomerang thrown at team 2 or 3 comes back as well.
    if (layers::IsBodyLayer(other.layer())) Hit(collision, kKickAfterBody, boomerang->retrunspeed / 2.5f);
    // Tested apart from the body layer: an object matching both is hit twice, and the later,
    // shorter kick delay stays.
    if (other.CompareTag(tags::kWeapon)) Hit(collision, kKickEvery, boomerang->retrunspeed * 0.5f);
}

void BoomerangLaunch::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(boomerang, rbBoomer, telep);
}

}  // namespace game

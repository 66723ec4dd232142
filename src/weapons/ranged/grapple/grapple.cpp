/*
 * Runs a grapple whose hook is thrown, holds what it hits, moves the wielder's limb and then comes
 * home. GrappinCont binds the launcher to the hand; GrappinShot moves the hook through its states
 * with two countdowns, timeGrab for the flight and timeReturnGrab for the hold. activated throws
 * through LanceGrappin, OnCollisionEnter2D turns flight into hold, and Act counts both down and
 * does the pulling. Each way home ends in ComeHome, which resets the hook and the launcher's
 * ability time, so that the next activation can throw again.
 */
#include "weapons/ranged/grapple/grapple.h"

#include <algorithm>
#include <cmath>

#include "fighter/endgame.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team_mask.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

namespace {
float Step() {
    return static_cast<float>(eng::Time::fixedDeltaTime());
}
constexpr float kRopeDepth = -2;

// A surface, a fighter's body or a weapon: what a flying hook holds on to.
bool Hookable(const eng::GameObject& o) {
    // Checked before the tags, so an object on this layer is refused whatever its tag;
    // OnCollisionEnter2D sends the hook home from it instead.
    if (o.layer() == layers::kEnd) return false;
    for (const char* tag : {"mur", "rebond", "sol", "arme", "blue", "red"})
        if (o.CompareTag(tag)) return true;
    return layers::IsBodyLayer(o.layer()) || o.layer() == layers::kHook;
}
}  // namespace

// ---------------- GrappinCont ----------------

void GrappinCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                             int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

std::vector<CollisionWeapon*> GrappinCont::ContactParts() const {
    std::vector<CollisionWeapon*> parts;
    // Either part may be missing, so callers get a list without nulls, possibly empty.
    for (CollisionWeapon* part : {colWeap, colHook})
        if (part) parts.push_back(part);
    return parts;
}

void GrappinCont::OnBound(PlayerDirection& /*owner*/) {
    // The launcher's colliders (children of its root) meet what the launcher meets.
    for (CollisionWeapon* part : ContactParts()) part->gameObject()->SetLayer(gameObject()->layer());
    if (fj) {
        // The joint is rebuilt after its body changes, so that it takes hold of the hand just
        // given.
        fj->SetConnectedBody(rbAttached.get());
        fj->Rebuild();
    }
    if (Rb) Rb->SetConstraints(eng::FreezeNone);
}

void GrappinCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(fj, LaunchGrappin, Rb, colHook);
}

// ---------------- GrappinShot ----------------

eng::Rigidbody2D* GrappinShot::Limb() const {
    // The limb that is pulled is the one holding the launcher; without a launcher there is none,
    // and Act then skips the pulling.
    return grappin ? grappin->rbAttached.get() : nullptr;
}

void GrappinShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    KeepActivation(timeAb, playdirPl);
    numAb = numAbility;
    TeamAbi = TeamAb;
    // Done once, at the first activation: the effect needs the owner and team, which are not known
    // before. The rope is looked for in the first child unless it was already set.
    if (!FirstTime) {
        gameObject()->SetActive(true);
        if (auto* e = GetComponent<EFFECT_CLASS>()) {
            effect = e;
            e->Init(rbStaticGrappin, playDir.get(), TeamAbi);
        }
        if (!filDuGrappin && transform().childCount() > 0)
            filDuGrappin = transform().GetChild(0)->gameObject()->GetComponent<eng::LineRenderer>();
        FirstTime = true;
    }
    // Here isGrab means that the hook is home and ready. It is cleared below, so activating again
    // while the hook is out does not throw it twice.
    if (isGrab) {
        timeGrab = kFlightTicks;
        LanceGrappin();
        // The impulse must follow LanceGrappin, which unfreezes the hook and sets its velocity to
        // zero.
        if (rbShotGrappin)
            rbShotGrappin->AddForce(PowerHit * (shootForce * kLaunchFactor), eng::ForceMode::Impulse);
    }
    isGrab = false;
    kit::PlayOnce(source.get(), LaunchGrab);
}

void GrappinShot::RopeAtHook() {
    if (!filDuGrappin || !rbShotGrappin) return;
    const eng::Vec2 at = rbShotGrappin->position();
    // Both ends are put on the hook, giving a rope of no length, so the last throw's rope does not
    // flash up before LateUpdate stretches it.
    filDuGrappin->SetPositionCount(2);
    filDuGrappin->SetPosition(0, {at.x, at.y, kRopeDepth});
    filDuGrappin->SetPosition(1, {at.x, at.y, kRopeDepth});
}

void GrappinShot::LanceGrappin() {
    // The resting hook on the launcher and the flying one are never shown together: one pair of
    // collider and sprite goes off as the other comes on.
    if (colGrabStatic) colGrabStatic->SetEnabled(false);
    if (spGrabStatic) spGrabStatic->SetEnabled(false);
    eng::GameObject* rope = filDuGrappin ? filDuGrappin->gameObject() : nullptr;
    if (rope) rope->SetActive(false);
    const float angle = std::atan2(PowerHit.y, PowerHit.x);
    isGrab = true;
    timeReturnGrab = kStopped;
    if (rbShotGrappin) {
        eng::Rigidbody2D& hook = *rbShotGrappin;
        hook.SetConstraints(eng::FreezeAll);
        hook.SetDrag(0);
        hook.SetAngularDrag(1);
        hook.SetGravityScale(2);
        hook.SetMass(0.1f);
        hook.SetDrag(0.05f);
        RopeAtHook();
        // The position is free from here on, but the hook still cannot spin in flight.
        hook.SetConstraints(eng::FreezeRotation);
        if (colGrabShoot) {
            // Undoes the trigger mode of the last return; as a trigger the hook would get no
            // collision and could hold nothing.
            colGrabShoot->SetTrigger(false);
            colGrabShoot->SetEnabled(true);
        }
        if (spGrabShoot) spGrabShoot->SetEnabled(true);
        const eng::Transform& home = spGrabStatic ? spGrabStatic->transform() : transform();
        kit::Place(*gameObject(), home.position(), home.rotation());
        hook.SetVelocity({});
        if (rope) rope->SetActive(true);
        // The hook points along +y when unturned: a throw along (0, 1) gives 90 - 90 = 0 degrees,
        // one along (1, 0) gives -90.
        kit::Place(*gameObject(), hook.position(), angle * eng::kRad2Deg - 90);
    }
    BGrabReturn = false;
}

void GrappinShot::RecuperGrappin() {
    timeGrab = timeReturnGrab = kStopped;
    if (colGrabStatic) colGrabStatic->SetEnabled(true);
    if (spGrabStatic) spGrabStatic->SetEnabled(true);
    if (rbShotGrappin) {
        rbShotGrappin->SetMass(0.1f);
        rbShotGrappin->SetDrag(0.05f);
        // At rest the hook is frozen, so gravity cannot carry it off between throws.
        rbShotGrappin->SetConstraints(eng::FreezeAll);
    }
    if (colGrabShoot) colGrabShoot->SetEnabled(false);
    if (spGrabShoot) spGrabShoot->SetEnabled(false);
    RopeAtHook();
    if (filDuGrappin) filDuGrappin->gameObject()->SetActive(false);
    isGrab = true;
    // Takes back the weapon layer that the hook was given when it took hold.
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
    Contact = false;
    BGrabReturn = false;
}

void GrappinShot::ComeHome() {
    RecuperGrappin();
    if (grappin) grappin->TimeAbilityActive = 0;
}

void GrappinShot::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    // The first touch decides: while Contact is set, later touches do not restart the hold.
    if (Hookable(*other) && !Contact && !other->GetComponent<endgame>()) {
        timeGrab = kStopped;
        timeReturnGrab = other->CompareTag(tags::kWeapon) ? kHoldOnWeaponTicks : kHoldTicks;
        if (rbShotGrappin) rbShotGrappin->SetVelocity({});
        RopeAtHook();
        gameObject()->SetLayer(ToWeaponLayer(gameObject()->layer()));
        Contact = true;
        if (rbShotGrappin) {
            // Nothing joins the hook to what it hit. With its velocity cleared, no gravity and a
            // strong drag, it stays roughly in place.
            rbShotGrappin->SetGravityScale(0);
            rbShotGrappin->SetMass(0.5f);
            rbShotGrappin->SetDrag(3.5f);
        }
        if (!other->CompareTag(tags::kWeapon) &&
            (other->CompareTag(tags::kWall) || other->CompareTag(tags::kBouncy) ||
             other->CompareTag(tags::kGround)))
            kit::PlayOnce(source.get(), ImpactGrab);
    }
    // Tested even when the hook already holds something, so such a touch ends the hold at once.
    if (other->CompareTag("Untagged") || other->layer() == layers::kEnd) ComeHome();
}

void GrappinShot::Act() {
    if (!rbShotGrappin) return;
    eng::Rigidbody2D& hook = *rbShotGrappin;
    const eng::Vec2 anchor = BaseGrappin ? eng::Vec2(BaseGrappin->position()) : hook.position();
    // This is a squared length: a gap of 2 units gives 4. The clamps below and kHomeDistance work
    // on the square too.
    Distance = (anchor - hook.position()).SqrLength();
    eng::Rigidbody2D* limb = Limb();
    if (Contact && limb) {
        // u points from the hook towards the limb, so a negative speed draws the limb to the hook
        // and a positive one drives it away.
        const eng::Vec2 u = (limb->position() - hook.position()).Normalized();
        limb->MovePosition(limb->position() + u * (speed * std::clamp(Distance, 1.0f, 3.0f) * Step()));
        // Contact stays set during the return, so this test also ends the way back. ComeHome stops
        // both timers and clears BGrabReturn, so the rest of the step does nothing.
        if (Distance < kHomeDistance) ComeHome();
    }
    // Closes a share of the gap each step: with a step of 0.02 s and Distance at 2 or more, 4
    // percent of what is left.
    if (BGrabReturn && limb)
        hook.MovePosition(hook.position() +
                          (limb->position() - hook.position()) * (std::clamp(Distance, 1.0f, 2.0f) * Step()));
    // A hook that touches nothing in its flight time comes straight home, without the slow return.
    if (timeGrab > 0) {
        timeGrab -= 1;
        if (timeGrab == 0) ComeHome();
    }
    if (timeReturnGrab > 0) {
        timeReturnGrab -= 1;
        if (timeReturnGrab == 0) {
            BGrabReturn = true;
            // On the way back the hook passes through the arena: terrain never holds it.
            if (colGrabShoot) colGrabShoot->SetTrigger(true);
        }
    }
}

void GrappinShot::LateUpdate() {
    if (!filDuGrappin || !rbShotGrappin) return;
    const eng::Vec2 at = rbShotGrappin->position();
    filDuGrappin->SetPositionCount(2);
    // End 0 follows the hook and end 1 the launcher, so the rope stays joined to both as they
    // move; without BaseGrappin, end 1 stays where it was.
    filDuGrappin->SetPosition(0, {at.x, at.y, kRopeDepth});
    if (BaseGrappin) {
        const eng::Vec3 b = BaseGrappin->position();
        filDuGrappin->SetPosition(1, {b.x, b.y, kRopeDepth});
    }
}

void GrappinShot::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(grappin, rbStaticGrappin, rbShotGrappin, BaseGrappin, filDuGrappin, colGrabStatic, spGrabStatic,
          colGrabShoot, spGrabShoot);
}

}  // namespace game

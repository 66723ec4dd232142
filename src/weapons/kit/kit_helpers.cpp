/*
 * Carries out the pose, hinge, sound and logging steps that weapon and effect code shares. Place
 * is the base of the object moves: MoveInOwnFrame, Turn and HangFromHand go through it so that
 * transform and body agree. IntoHand, OutOfHand and BackOnHand act on the rigid body directly, and
 * the hinge is switched before or after the move depending on whether the weapon leaves or
 * returns. The helpers keep no state of their own; MissingReport remembers its messages per
 * instance.
 */
#include "weapons/kit/kit_helpers.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_controller.h"

namespace game::kit {

eng::AudioSource* SoundEffectSource(eng::World& world) {
    auto* obj = world.Find("SoundEffect");
    return obj ? obj->GetComponent<eng::AudioSource>() : nullptr;
}

void PlayOnce(eng::AudioSource* source, const eng::ClipPtr& clip, float volume) {
    if (source && clip) source->PlayOneShot(clip, volume);
}

float AngleOf(eng::Vec2 v) {
    return std::atan2(v.y, v.x) * eng::kRad2Deg;
}

void Place(eng::GameObject& obj, eng::Vec2 position, float rotation) {
    auto& t = obj.transform();
    // The depth is carried over, since the 2D position has none and the object would otherwise
    // lose its z.
    t.SetPosition(eng::Vec3(position.x, position.y, t.position().z));
    t.SetRotation(rotation);
    if (auto* rb = obj.GetComponent<eng::Rigidbody2D>()) {
        rb->SetPosition(position);
        rb->SetRotation(rotation);
    }
}

void MoveInOwnFrame(eng::GameObject& obj, eng::Vec2 local) {
    const auto& t = obj.transform();
    // On an object turned 90 degrees, a local (2, 0) moves it by (0, 2) in the world.
    const eng::Vec2 to = eng::Vec2(t.position()) + t.right() * local.x + t.up() * local.y;
    Place(obj, to, t.rotation());
}

void Turn(eng::GameObject& obj, float degrees) {
    Place(obj, obj.transform().position(), obj.transform().rotation() + degrees);
}

void SetUniformScale(eng::GameObject& obj, float s) {
    obj.transform().SetLocalScale({s, s, s});
}

void IntoHand(eng::Rigidbody2D& weapon, const eng::HingeJoint2D& grip, const eng::Rigidbody2D& hand) {
    float turn = grip.referenceAngle();
    // Picks the allowed angle nearest to 0: limits of 20 to 50 add 20, and -30 to 30 add nothing.
    // The lower limit must not exceed the upper one, as std::clamp requires.
    if (grip.useLimits()) turn += std::clamp(0.0f, grip.limits().min, grip.limits().max);
    const float rotation = hand.rotation() + turn;
    const eng::Vec2 held = hand.GetRelativePoint(grip.connectedAnchor());
    weapon.SetRotation(rotation);
    // Puts the weapon's anchor, not its origin, on the held point: with rotation 90, anchor (1, 0)
    // and held point (5, 5), the body goes to (5, 4).
    weapon.SetPosition(held - grip.anchor().Rotated(rotation));
    weapon.SetVelocity(hand.velocity());
    weapon.SetAngularVelocity(0);
}

void OutOfHand(eng::Rigidbody2D& weapon, eng::HingeJoint2D* grip, eng::Vec2 impulse) {
    if (grip) grip->SetEnabled(false);
    // Old motion is cleared before the impulse, so the throw does not depend on how the hand was
    // swinging.
    weapon.SetVelocity({});
    weapon.SetAngularVelocity(0);
    weapon.AddForce(impulse, eng::ForceMode::Impulse);
}

// Unlike IntoHand, this ignores the hinge's anchors and limits and leaves the weapon's velocity as
// it was.
void BackOnHand(eng::Rigidbody2D& weapon, eng::HingeJoint2D* grip, const eng::Rigidbody2D& hand) {
    // Placed before the hinge comes back on, so that a hinge that takes its point on the hand from
    // where the weapon is joins it at the hand; the turn is asked too, as set poses and moves of
    // one step are carried out in turn.
    weapon.SetRotation(hand.rotation());
    weapon.SetPosition(hand.position());
    weapon.MoveRotation(hand.rotation());
    if (grip) grip->SetEnabled(true);
}

void SetImpact(CollisionWeapon* part, float force, float radius) {
    if (!part || !part->impact) return;
    part->impact->forceMagnitude = force;
    // The push is set even when the burst has no circle collider; its reach is then left alone.
    if (auto* reach = part->impact->GetComponent<eng::CircleCollider2D>()) reach->SetRadius(radius);
}

std::vector<CollisionWeapon*> PresentParts(std::span<CollisionWeapon* const> parts) {
    std::vector<CollisionWeapon*> present;
    for (CollisionWeapon* p : parts)
        if (p) present.push_back(p);
    return present;
}

void HangFromHand(WeaponController& weapon, eng::Rigidbody2D* head, eng::Rigidbody2D* handle,
                  const Hanging& hang) {
    SetImpact(weapon.colWeap, hang.impactForce, hang.impactRadius);
    eng::GameObject& self = *weapon.gameObject();
    eng::HingeJoint2D* hj = weapon.hj;
    if (hj) {
        eng::GameObject* grip = hj->gameObject();
        // Once the grip sits beside the head instead of under it, moving the head no longer drags
        // it along. This comes before the two are placed below.
        grip->transform().SetParent(self.transform().parent(), true);
        grip->SetLayer(self.layer());
        // The hand holds the grip at its centre, wherever the mirroring puts the grip.
        hj->autoConfigureConnectedAnchor = false;
        hj->SetConnectedAnchor({});
    }
    if (weapon.rbAttached) {
        const eng::Vec2 hand = weapon.rbAttached->position();
        const float turn = self.transform().rotation();
        // The head keeps its rotation and hangs straight down in world space: a hand at (2, 5)
        // with a drop of 1.5 puts it at (2, 3.5).
        Place(self, {hand.x, hand.y - hang.drop}, turn);
        if (hj) Place(*hj->gameObject(), hand, turn + hang.handleTurn);
    }
    // Either body may be null; those present lose any frozen axis or rotation and can swing.
    for (eng::Rigidbody2D* rb : {handle, head})
        if (rb) rb->SetConstraints(eng::FreezeNone);
    // Done last so that the hinge forms from the final poses, anchor and constraints.
    if (hj) hj->Rebuild();
}

void Detach(eng::GameObject* obj) {
    // An object already at the top of the scene is left untouched, as is a null one.
    if (obj && obj->transform().parent()) obj->transform().SetParent(nullptr, true);
}

CharHP* FighterOfPart(eng::GameObject& part) {
    return ParentCharHP(part);
}

void MissingReport::Missing(const eng::Component& who, std::string_view what) {
    // Messages are compared by their text, so two different faults of one component are each
    // logged once.
    if (std::find(seen_.begin(), seen_.end(), what) != seen_.end()) return;
    seen_.emplace_back(what);
    eng::Log::Warning(std::string(who.name()) + ": " + std::string(what));
}

}  // namespace game::kit

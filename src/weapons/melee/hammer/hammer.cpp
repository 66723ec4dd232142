#include "weapons/melee/hammer/hammer.h"

#include <algorithm>
#include <cmath>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/cooldown_gauge.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game {

namespace {
constexpr GaugeShape kGauge{.height = 1.13649f, .top = 1.0231f, .travel = 1.0231f, .depth = -4.165527f};
// The swing force grows by this much per degree between the head and the aim.
constexpr float kSwingPerDegree = 20;
// How long the fighter's own movement stays stopped: re-armed every tick of the spin.
constexpr float kSpinStun = 20;
constexpr float kLaunch = 100;

float Step() {
    return eng::Time::fixedDeltaTime();
}
}  // namespace

void DrawHammerGauge(eng::Transform& gauge, float f) {
    DrawGauge(gauge, kGauge, f);
}

float HammerCont::SwingAngle(eng::Vec2 handleToHead, eng::Vec2 aim) {
    const float lengths = handleToHead.Length() * aim.Length();
    if (lengths < 1e-15f) return 0;
    const float cos = std::clamp(eng::Vec2::Dot(handleToHead, aim) / lengths, -1.0f, 1.0f);
    return std::acos(cos) * eng::kRad2Deg;
}

eng::Vec2 HammerCont::DragTarget(eng::Vec2 p, eng::Vec2 fromOwner, eng::Vec2 handleToHead,
                                 eng::Vec2 headVelocity, bool bodyContact) {
    // Unit vectors of zero vectors are zero.
    const eng::Vec2 n = fromOwner.Normalized(), v = headVelocity.Normalized(), h = handleToHead;
    if (bodyContact) return p + (n + h + v) * 0.9f;
    return p + h * 0.5f + n * 0.5f + v * 4.5f;
}

void HammerCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                            int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

std::vector<CollisionWeapon*> HammerCont::ContactParts() const {
    std::vector<CollisionWeapon*> parts;
    for (CollisionWeapon* part : {colWeap, colManche})
        if (part) parts.push_back(part);
    return parts;
}

void HammerCont::OnBound(PlayerDirection& /*owner*/) {
    // The first contact part's hits knock enemies well away.
    kit::SetImpact(colWeap, kImpactForce, kImpactRadius);
    eng::GameObject* handle = hj ? hj->gameObject() : nullptr;
    if (handle && handle != gameObject()) {
        // The grip goes onto the hand, the head with it; then the handle leaves the head's object.
        if (rbAttached) {
            const eng::Vec2 by = rbAttached->position() - handle->transform().TransformPoint(hj->anchor());
            const eng::Vec2 handleAt = eng::Vec2(handle->transform().position()) + by;
            if (Rb) Rb->SetPosition(Rb->position() + by);
            if (rbManche) rbManche->SetPosition(handleAt);
        }
        handle->transform().SetParent(transform().parent());
        handle->SetLayer(gameObject()->layer());
        hj->Rebuild();
    }
    for (eng::Rigidbody2D* body : {rbManche, Rb})
        if (body) body->SetConstraints(eng::FreezeNone);
}

std::vector<eng::GameObject*> HammerCont::PartsOutsideRoot() const {
    if (!hj || hj->gameObject() == gameObject()) return {};
    return {hj->gameObject()};
}

void HammerCont::UpdateIndicator() {
    if (TimeAbilityActive < 0) return;
    if (sp) DrawHammerGauge(sp->transform(), CooldownFill());
    if (TimeAbilityActive == 0) ShowReadyColour();
}

bool HammerCont::Spinning() const {
    return RotationAttack && RotationAttack->enabled();
}

void HammerCont::AimForce() {
    if (Spinning() || !Rb) return;
    const eng::Vec2 head = transform().position();
    const eng::Vec2 handle = rbManche ? rbManche->position() : head;
    compense = SwingAngle(head - handle, direction);
    Rb->AddForce(direction * ((compense * kSwingPerDegree + maniement) * Step()));
}

void HammerCont::FixedUpdate() {
    WeaponController::FixedUpdate();
    Drag();
}

void HammerCont::Drag() {
    if (!frappe) {
        if (Rb) veloce = Rb->velocity();
        return;
    }
    frappe = false;
    // A fighter gone since the strike, or one without a torso, is not dragged.
    CharHP* struck = corpAutre.get();
    if (!struck || !struck->corps || !playDir || !playDir->AvanceCorps) return;
    eng::Rigidbody2D& torso = *struck->corps;
    const eng::Vec2 p = torso.position();
    const eng::Vec2 handle = rbManche ? rbManche->position() : eng::Vec2(transform().position());
    torso.MovePosition(DragTarget(p, p - playDir->AvanceCorps->position(),
                                  eng::Vec2(transform().position()) - handle, veloce, type));
}

void HammerCont::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other || !Spinning()) return;
    // A part of no fighter has no one to drag.
    CharHP* hp = FindCharHP(*other);
    if (!hp) return;
    if (layers::IsBodyLayer(other->layer())) {
        frappe = true;
        corpAutre = hp;
        type = true;
    }
    if (other->CompareTag(tags::kWeapon)) {
        // A weapon in flight that portals may move drags nobody.
        if (auto* flying = other->GetComponent<teleportable>(); flying && flying->enabled()) return;
        frappe = true;
        corpAutre = hp;
        type = false;
    }
}

void HammerCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(RotationAttack, Rb, rbManche, colManche);
}

void HammerRotation::OnActivated() {
    if (!playDir) return;
    PlayerDirection& owner = *playDir;
    for (eng::Rigidbody2D* body : {owner.rb2, owner.AvanceCorps})
        if (body) body->SetConstraints(eng::FreezeRotation);
    if (Flow) Flow->SetActive(true);
    if (!owner.AvanceCorps) return;
    eng::Rigidbody2D& body = *owner.AvanceCorps;
    if (owner.DirectionHaut == 1) {
        body.AddForce(PowerHit * kLaunch, eng::ForceMode::Impulse);
    } else if (body.velocity().y < 0) {
        // A falling fighter is stopped first.
        body.AddForce({0, body.velocity().y * -5}, eng::ForceMode::Impulse);
        body.AddForce(PowerHit * kLaunch, eng::ForceMode::Impulse);
    }
}

void HammerRotation::Act() {
    if (!playDir) return;
    PlayerDirection& owner = *playDir;
    owner.stunBras = kSpinStun;
    if (owner.AvanceCorps) {
        const eng::Vec2 v = owner.AvanceCorps->velocity();
        if (rbhammer) rbhammer->AddForce(v);
        if (rbmanche) rbmanche->AddForce(v);
    }
    const int part = hammer ? hammer->PartEquipped : -1;
    const auto i = static_cast<std::size_t>(part);
    // The arm of the hand holding the hammer is turned in line with the hand. The handle is left
    // to its hinge: welded to the head, a rotation move of it would hand the head a push on
    // every tick and spin the hammer by itself, whatever the aim.
    if ((part == 0 || part == 1) && i < owner.mainsR.size() && i < owner.BrasR.size() && owner.mainsR[i] &&
        owner.BrasR[i])
        owner.BrasR[i]->MoveRotation(owner.mainsR[i]->rotation());
    if (owner.DirectionHaut == 0 && owner.AvanceCorps && owner.AvanceCorps->velocity().y < 0)
        owner.AvanceCorps->AddForce({0, owner.AvanceCorps->velocity().y * -20});
    if (rbhammer && PowerHit.x != 0)
        rbhammer->AddRelativeForce({0, (PowerHit.x > 0 ? 1.0f : -1.0f) * RotationSpeed * Step()});
}

void HammerRotation::OnFinished() {
    if (Flow) Flow->SetActive(false);
    if (!playDir) return;
    for (eng::Rigidbody2D* body : {playDir->rb2, playDir->AvanceCorps})
        if (body) body->SetConstraints(eng::FreezeNone);
}

void HammerRotation::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(hammer, rbhammer, rbmanche, Flow);
}

}  // namespace game

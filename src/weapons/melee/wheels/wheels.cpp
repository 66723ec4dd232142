#include "weapons/melee/wheels/wheels.h"

#include <string>

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

// ---- wheelCont ----

std::vector<CollisionWeapon*> wheelCont::ContactParts() const {
    std::vector<CollisionWeapon*> parts;
    for (CollisionWeapon* p : colWeap)
        if (p) parts.push_back(p);
    return parts;
}

void wheelCont::OnBound(PlayerDirection& owner) {
    for (CollisionWeapon* p : colWeap) {
        if (!p || !p->impact) continue;
        p->impact->forceMagnitude = kImpactForce;
        if (auto* reach = p->impact->GetComponent<eng::CircleCollider2D>()) reach->SetRadius(kImpactRadius);
    }
    // Both wheels on the team's ability layer, the second one beside the first under the fighter.
    if (const int layer = layers::AbilityLayer(numTeam); layer >= 0) gameObject()->SetLayer(layer);
    if (eng::GameObject* second = rbBoots[1] ? rbBoots[1]->gameObject() : nullptr) {
        second->SetLayer(gameObject()->layer());
        second->transform().SetParent(transform().parent(), true);
    }
    // Each wheel under its own foot, its hub on the foot's sole.
    for (std::size_t i = 0; i < kWheels; ++i) {
        eng::Rigidbody2D* foot = i < owner.PiedsR.size() ? owner.PiedsR[i] : nullptr;
        if (!foot) continue;
        if (rbBoots[i])
            kit::Place(*rbBoots[i]->gameObject(), foot->transform().TransformPoint(hubOnFoot),
                       foot->rotation());
        if (!hj[i]) continue;
        hj[i]->autoConfigureConnectedAnchor = false;
        hj[i]->SetConnectedAnchor(hubOnFoot);
        hj[i]->SetConnectedBody(foot);
    }
    // The legs keep their own speed.
    if (!owner.jambes.empty() && owner.jambes[0])
        eng::Log::Info("jambe speed = " + std::to_string(owner.jambes[0]->revSpeed));
    for (Pied* pied : bootPied) {
        if (!pied) continue;
        pied->rg = owner.tete;
        pied->DirectionJoueur = &owner;
    }
}

std::vector<eng::GameObject*> wheelCont::PartsOutsideRoot() const {
    if (!rbBoots[1]) return {};
    return {rbBoots[1]->gameObject()};
}

void wheelCont::PaintTrails(eng::Color c) {
    for (eng::ParticleSystem* trail : sp) {
        if (!trail) continue;
        for (auto& key : trail->trailColor.colorKeys) key.color = c;
    }
}

void wheelCont::UpdateIndicator() {
    if (TimeAbilityActive != 0 || !weapData || !weapData->HasAbility(AbilityActive, name())) return;
    PaintTrails(weapData->col[static_cast<std::size_t>(AbilityActive)]);
}

void wheelCont::activePower(int numAbility, int NumTeam) {
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    PaintTrails(kUsed);
    WeaponController::activePower(numAbility, NumTeam);
}

void wheelCont::setAttack(bool state) {
    if (!playDir) return;
    for (Pied* p : playDir->pieds)
        if (p) p->SetEnabled(state);
    for (std::size_t i = 0; i < playDir->corps.size(); ++i) {
        if (playDir->corps[i]) playDir->corps[i]->SetEnabled(state);
        if (i < playDir->jambes.size() && playDir->jambes[i]) playDir->jambes[i]->SetEnabled(state);
    }
}

void wheelCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(hj, sp, colWeap, rbBoots, bootPied);
}

// ---- hotwheels ----

void hotwheels::OnActivated() {
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
}

void hotwheels::Balance(bool on) const {
    if (!playDir) return;
    for (std::size_t i = 0; i < 2 && i < playDir->corps.size(); ++i)
        if (playDir->corps[i]) playDir->corps[i]->SetEnabled(on);
}

void hotwheels::OnFinished() {
    Balance(true);
}

void hotwheels::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!enabled() || !playDir || !collision.gameObject) return;
    const eng::GameObject& other = *collision.gameObject;
    if (!other.CompareTag(tags::kGround) && !other.CompareTag(tags::kWall) &&
        !other.CompareTag(tags::kBouncy))
        return;
    Balance(false);
    for (Pied* p : playDir->pieds)
        if (p) p->haut = false;
}

}  // namespace game

/*
 * Binds a two-piece weapon to a fighter's feet and recolours its trails when the ability is ready.
 * BindToFeet sets layer and parent first, then poses each piece, hinges it, and finally links the
 * pieces' own feet to the owner. Index i stands for the same side in rbBoots, hj and the owner's
 * PiedsR, and empty slots are skipped.
 */
#include "weapons/kit/foot_pair.h"

#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game::kit {

std::vector<CollisionWeapon*> FootPairCont::ContactParts() const {
    return kit::PresentParts(colWeap);
}

std::vector<eng::GameObject*> FootPairCont::PartsOutsideRoot() const {
    if (!rbBoots[1]) return {};
    return {rbBoots[1]->gameObject()};
}

void FootPairCont::UpdateIndicator() {
    // While the cooldown runs this leaves the trails as they are; the colour is picked by the
    // current ability's index.
    if (TimeAbilityActive != 0 || !weapData || !weapData->HasAbility(AbilityActive, name())) return;
    PaintTrails(weapData->col[static_cast<std::size_t>(AbilityActive)]);
}

eng::Vec2 FootPairCont::PieceOn(const eng::Rigidbody2D& foot) const {
    return foot.position();
}

void FootPairCont::BindToFeet(PlayerDirection& owner, float impactForce, float impactRadius) {
    for (CollisionWeapon* p : colWeap) SetImpact(p, impactForce, impactRadius);
    if (const int layer = layers::AbilityLayer(numTeam); layer >= 0) gameObject()->SetLayer(layer);
    if (eng::GameObject* second = rbBoots[1] ? rbBoots[1]->gameObject() : nullptr) {
        // Copied after the root's layer is set, so both pieces match even when AbilityLayer is
        // negative and the root keeps its old layer.
        second->SetLayer(gameObject()->layer());
        second->transform().SetParent(transform().parent(), true);
    }
    for (std::size_t i = 0; i < kPieces; ++i) {
        eng::Rigidbody2D* foot = i < owner.PiedsR.size() ? owner.PiedsR[i] : nullptr;
        if (!foot) continue;
        if (rbBoots[i]) Place(*rbBoots[i]->gameObject(), PieceOn(*foot), foot->rotation());
        if (!hj[i]) continue;
        // The piece already stands on its foot here; automatic anchoring goes off first so that
        // hubOnFoot is the anchor used.
        hj[i]->autoConfigureConnectedAnchor = false;
        hj[i]->SetConnectedAnchor(hubOnFoot);
        hj[i]->SetConnectedBody(foot);
    }
    for (Pied* p : bootPied) {
        if (!p) continue;
        p->rg = owner.tete;
        p->DirectionJoueur = &owner;
    }
}

void FootPairCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(hj, sp, colWeap, rbBoots, bootPied);
}

}  // namespace game::kit

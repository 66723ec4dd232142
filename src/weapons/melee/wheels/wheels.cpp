/*
 * Runs a pair of wheels fixed to the feet and the ride they give. The controller binds the wheels
 * to the feet, places each hub and repaints the trails when the ride is fired. The ride reacts to
 * collisions: a touch on a surface takes the fighter's balance away, and the end of the run gives
 * it back.
 */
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

void wheelCont::OnBound(PlayerDirection& owner) {
    BindToFeet(owner, kImpactForce, kImpactRadius);
    // The legs keep their own speed.
    if (!owner.jambes.empty() && owner.jambes[0])
        eng::Log::Info("jambe speed = " + std::to_string(owner.jambes[0]->revSpeed));
}

// The offset is in the foot's own frame, so the hub turns with the foot. With (0, -0.08), an
// upright, unscaled foot at (3, 1) puts it at (3, 0.92).
eng::Vec2 wheelCont::PieceOn(const eng::Rigidbody2D& foot) const {
    return foot.transform().TransformPoint(hubOnFoot);
}

void wheelCont::PaintTrails(eng::Color c) {
    for (eng::ParticleSystem* trail : sp) {
        if (!trail) continue;
        for (auto& key : trail->trailColor.colorKeys) key.color = c;
    }
}

void wheelCont::activePower(int numAbility, int NumTeam) {
    // This check comes before the painting, so a release that names no ability of this weapon
    // leaves the trails in their colour.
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
        // Legs share the index of corps, and the bounds check covers a shorter leg list.
        if (i < playDir->jambes.size() && playDir->jambes[i]) playDir->jambes[i]->SetEnabled(state);
    }
}

// ---- hotwheels ----

void hotwheels::OnActivated() {
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
}

void hotwheels::Balance(bool on) const {
    if (!playDir) return;
    // Only the first two entries are switched here, whereas setAttack goes through the whole list.
    for (std::size_t i = 0; i < 2 && i < playDir->corps.size(); ++i)
        if (playDir->corps[i]) playDir->corps[i]->SetEnabled(on);
}

void hotwheels::OnFinished() {
    Balance(true);
}

void hotwheels::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // The enabled check keeps touches that arrive while the ride is switched off from upsetting
    // the balance.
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

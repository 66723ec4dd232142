/*
 * Steers a whip whose lash leaves the handle's hierarchy once the weapon is bound. From then on
 * the segments are reached through rbs, which serves for moving them and for reporting them as
 * parts outside the root. The aim pushes the handle alone, and the lash follows through its
 * joints.
 */
#include "weapons/melee/whip/whip.h"

#include <string>

#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/power_draw.h"
#include "weapons/kit/shooting.h"

namespace game {

void whipCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                          int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void whipCont::OnBound(PlayerDirection& /*owner*/) {
    // The handle now sits at the hand; the lash, still hanging from it as the template laid it out,
    // goes to the handle's new place and then lives beside it under the fighter.
    eng::Transform* parent = transform().parent();
    for (eng::Rigidbody2D* segment : rbs) {
        if (!segment) continue;
        eng::GameObject& obj = *segment->gameObject();
        // The segments are about to leave the handle, so they take over its layer here. They are
        // placed first and then reparented with their world pose kept, so the move does not shift
        // them.
        obj.SetLayer(gameObject()->layer());
        kit::Place(obj, eng::Vec2(obj.transform().position()), obj.transform().rotation());
        obj.transform().SetParent(parent, true);
    }
}

std::vector<eng::GameObject*> whipCont::PartsOutsideRoot() const {
    std::vector<eng::GameObject*> parts;
    for (eng::Rigidbody2D* segment : rbs)
        if (segment) parts.push_back(segment->gameObject());
    return parts;
}

void whipCont::Start() {
    WeaponController::Start();
    PickColour();
}

void whipCont::PickColour() {
    // AbilityActive serves as the colour's index here. If the scheme has no entry for it, the wrap
    // keeps the colour it had.
    AbilityActive = kit::DrawFree(kColours);
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
    if (!sp || !colSch) return;
    if (const eng::Color* c = colSch->At(AbilityActive, name())) sp->color = *c;
}

void whipCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) PickColour();
}

void whipCont::activePower(int /*numAbility*/, int /*NumTeam*/) {}

void whipCont::AimForce() {
    kit::PushAlongAim(RbBase, direction, maniement);
}

void whipCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    // The segment list must be remapped too, or a copied whip would go on moving the bodies of the
    // one it was copied from.
    m.All(colWeap, RbBase, rbs);
}

}  // namespace game

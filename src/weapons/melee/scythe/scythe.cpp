/*
 * Keeps the scythe on the side the aim points to by changing the hinge anchor, two local x
 * positions and the sprite flips, so the body itself isn't turned over. OnBound records the x
 * values, and FixedUpdate then has Mirror multiply them by 1 or -1 ahead of the shared controller
 * step.
 */
#include "weapons/melee/scythe/scythe.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {
void SetLocalX(eng::Transform& t, float x) {
    const eng::Vec3 p = t.localPosition();
    t.SetLocalPosition({x, p.y, p.z});
}
}  // namespace

void ScytheCont::Start() {
    WeaponController::Start();
    ShowReadyColour();
}

void ScytheCont::OnBound(PlayerDirection& /*owner*/) {
    if (sp) sp->gameObject()->SetLayer(gameObject()->layer());
    if (hj) posXHj = hj->anchor().x;
    if (spManche) posSp = posspIndic = spManche->transform().localPosition().x;
}

void ScytheCont::Mirror(float aimX) {
    if (aimX == 0) return;
    const float side = aimX > 0 ? 1.0f : -1.0f;
    // Written only when the side changes, so a steady aim leaves the joint untouched.
    if (hj && hj->anchor().x != side * posXHj) hj->SetAnchor({side * posXHj, hj->anchor().y});
    if (sp) {
        SetLocalX(sp->transform(), side * posSp);
        sp->flipY = side > 0;
    }
    if (spManche) {
        SetLocalX(spManche->transform(), side * posspIndic);
        spManche->flipX = side < 0;
    }
}

void ScytheCont::FixedUpdate() {
    if (playDir) Mirror(playDir->direction.x);
    WeaponController::FixedUpdate();
}

void ScytheCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(spManche);
}

}  // namespace game

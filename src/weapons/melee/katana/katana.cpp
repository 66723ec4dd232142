/*
 * Steers a blade held by two hinges. Binding joins the second hinge and the fire to the wielder;
 * each tick then picks the picture's side before the shared controller step, and each use switches
 * the fire on.
 */
#include "weapons/melee/katana/katana.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/effect.h"

namespace game {

void KatanaCont::Start() {
    WeaponController::Start();
    ShowReadyColour();
}

void KatanaCont::FixedUpdate() {
    // Facing, before the shared step.
    if (playDir && sp) {
        if (playDir->direction.x > 0.1f)
            sp->flipX = false;
        else if (playDir->direction.x < -0.1f)
            sp->flipX = true;
    }
    WeaponController::FixedUpdate();
}

void KatanaCont::OnBound(PlayerDirection& owner) {
    // With fewer than two entries in mainsR the second hinge is left as it was.
    if (hj2 && owner.mainsR.size() > 1) {
        hj2->SetConnectedBody(owner.mainsR[1]);
        hj2->Rebuild();
    }
    if (fire) fire->Init(rbKatana, &owner, numTeam);
}

void KatanaCont::AimForce() {
    if (rbKatana) rbKatana->AddForce(direction * (maniment * eng::Time::fixedDeltaTime()));
}

void KatanaCont::activePower(int numAbility, int NumTeam) {
    WeaponController::activePower(numAbility, NumTeam);
    // Only switched on here; the timer that the template puts on the fire ends it.
    if (fire) fire->gameObject()->SetActive(true);
}

void KatanaCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(hj2, rbKatana, fire);
}

}  // namespace game

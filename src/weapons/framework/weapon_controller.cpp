/*
 * Binds a weapon to its owner, then runs it tick by tick. InitWeapon ties hinge, contact parts,
 * layer and position to the owner, and FixedUpdate turns stick movement into calls to activePower,
 * which starts the cooldown and the ability. TimeAbilityActive and StartGame hold off arming and
 * firing while positive, and AbilityEnabled remembers the push until the release. Families change
 * single steps through the virtual hooks these methods call.
 */
#include "weapons/framework/weapon_controller.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"

namespace game {

// An empty list stands for no contact part. InitWeapon and DestroyWhole dereference the entries
// unchecked, so an override must not return null ones.
std::vector<CollisionWeapon*> WeaponController::ContactParts() const {
    if (!colWeap) return {};
    return {colWeap};
}

void WeaponController::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                                  int NumTeam, int equipedPart) {
    // A refused claim still binds and places the weapon: it is seen for the rest of the frame.
    const bool claimed = playdirPl && ClaimLimbs(*playdirPl, ClaimForm(), equipedPart);

    numTeam = NumTeam;
    if (hj) hj->SetConnectedBody(attachedMembre);
    rbAttached = attachedMembre;
    playDir = playdirPl;

    for (CollisionWeapon* part : ContactParts()) {
        part->teamEffect = NumTeam;
        part->ChangeExplosMask(playdirPl);
        part->PlayerBout2 = playdirPl;
    }
    TypeWeapon = variance;

    const int weaponLayer = layers::WeaponLayer(NumTeam);
    if (weaponLayer >= 0) gameObject()->SetLayer(weaponLayer);

    if (attachedMembre) {
        const eng::Vec2 at = attachedMembre->position();
        // Teleport the body now, then rebuild the hinge from the new pose so that the weapon
        // joins the limb where it now is.
        if (auto* rb = GetComponent<eng::Rigidbody2D>())
            rb->SetPosition(at);
        else
            transform().SetPosition({at.x, at.y, transform().position().z});
        if (hj) hj->Rebuild();
    }
    gameObject()->SetActive(true);
    if (playdirPl) OnBound(*playdirPl);
    // A null owner also counts as a refused claim. This comes after OnBound so that
    // PartsOutsideRoot can list whatever OnBound moved out from under the root.
    if (!claimed) DestroyWhole();
}

void WeaponController::DestroyWhole() {
    world().Destroy(gameObject());
    for (eng::GameObject* part : PartsOutsideRoot())
        if (part) world().Destroy(part);
    // A shared burst belongs to the owner and must outlive this weapon, so it is skipped.
    for (CollisionWeapon* part : ContactParts())
        if (!part->hineriteExplPlayer && part->collision) world().Destroy(part->collision.get());
}

void WeaponController::Start() {
    StartGame = kStartTicks;
}

void WeaponController::ShowReadyColour() {
    if (!sp || !weapData || !weapData->HasAbility(AbilityActive, name())) return;
    sp->color = weapData->col[static_cast<std::size_t>(AbilityActive)];
}

// With a full length of 60 and 15 ticks left this gives 45 / 60 = 0.75. The guard avoids a
// division by zero and also covers a weapon that has not fired yet.
float WeaponController::CooldownFill() const {
    if (TimeAbilityActiveMax <= 0) return 1;
    return static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) /
           static_cast<float>(TimeAbilityActiveMax);
}

void WeaponController::UpdateIndicator() {
    if (TimeAbilityActive == 0) ShowReadyColour();
}

void WeaponController::FixedUpdate() {
    StartGame -= 1;
    TimeAbilityActive -= 1;
    UpdateIndicator();

    if (playDir) direction = playDir->direction;
    const float push = direction.SqrLength();
    const bool busy = TimeAbilityActive > 0 || StartGame > 0;
    // A stick at (0.3, 0.3) has squared length 0.18 and does not arm; (0.5, 0) gives 0.25 and
    // does.
    if (push >= kArmThreshold) {
        if (!busy) AbilityEnabled = true;
    } else if (!busy && AbilityEnabled && push == 0 && playDir && !playDir->JoystickTouch) {
        activePower(AbilityToFire(), numTeam);
        AbilityEnabled = false;
    }
    AimForce();
    AfterFiring();
}

eng::Color WeaponController::UsedColour() const {
    const float grey = UsedTint();
    return eng::Color(grey, grey, grey, 1);
}

// A refused number returns before any state changes, so no cooldown starts, though FixedUpdate
// still disarms the weapon. HasAbility covers all three lists, which makes the lookups by n valid.
// A missing ability still costs the cooldown.
void WeaponController::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    AbilityActive = numAbility;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    if (sp) sp->color = UsedColour();
    if (ABILITY_CLASS* ability = AbilityFor(numAbility))
        ability->activated(weapData->ActiveDuration[n], playDir.get(), AbilityNumberPassed(numAbility),
                           numTeam);
}

// weapData needs no remapping, as all copies share the one asset.
void WeaponController::RemapReferences(const eng::CloneMap& m) {
    m.All(hj, rbAttached, DashAttack, sp, colWeap);
}

}  // namespace game

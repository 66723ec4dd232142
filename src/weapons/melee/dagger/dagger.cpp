/*
 * Moves a hand-held blade each tick and runs its two-stage dash. Binding gathers the rigid bodies
 * under the weapon's parent into a list, and the dash later writes velocities straight into that
 * list, skipping entries that have gone. The controller and the ability share the stage counter:
 * the dash reads it to pick a speed and advances it at the second brake, while the indicator reads
 * it to pick a colour.
 */
#include "weapons/melee/dagger/dagger.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

namespace {
// The blade's facing follows the aim only once it points clearly to one side.
constexpr float kFacingDeadZone = 0.1f;
}  // namespace

void DaggerCont::Start() {
    WeaponController::Start();
    ShowReadyColour();
}

void DaggerCont::OnBound(PlayerDirection& /*owner*/) {
    kit::SetImpact(colWeap, kImpactForce, kImpactRadius);
    // The weapon is a child of the fighter: the fighter's bodies, this dagger's among them.
    eng::Transform* owner = transform().parent();
    const eng::GameObject& root = owner ? *owner->gameObject() : *gameObject();
    rigid.clear();
    for (eng::Rigidbody2D* rb : root.GetComponentsInChildren<eng::Rigidbody2D>()) rigid.emplace_back(rb);
}

// Repaints only while the cooldown counter is exactly 0; the bounds check leaves the colour alone
// if the data has fewer colours than stages.
void DaggerCont::UpdateIndicator() {
    if (TimeAbilityActive != 0 || !sp || !weapData) return;
    if (numberOfUlt >= 0 && numberOfUlt < static_cast<int>(weapData->col.size()))
        sp->color = weapData->col[static_cast<std::size_t>(numberOfUlt)];
}

void DaggerCont::AimForce() {
    if (eng::Rigidbody2D* carried = playDir ? playDir->AvanceCorps : nullptr) {
        const eng::Vec2 v = carried->velocity();
        if (v.SqrLength() < kCarrySpeedLimit * kCarrySpeedLimit) carried->AddForce(v);
    }
    if (rbDagger) rbDagger->AddForce(direction * maniment);
    if (!sp) return;
    if (direction.x > kFacingDeadZone)
        sp->flipX = false;
    else if (direction.x < -kFacingDeadZone)
        sp->flipX = true;
}

void DaggerCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(rbDagger, rigid);
}

eng::Rigidbody2D* DaggerDash::EffectBody() const {
    return dagger ? dagger->rbDagger : nullptr;
}

void DaggerDash::OnActivated() {
    if (Flow) Flow->SetActive(true);
}

void DaggerDash::SetEveryVelocity(eng::Vec2 v) const {
    for (const auto& rb : dagger->rigid)
        if (rb) rb->SetVelocity(v);
}

void DaggerDash::HalveEveryVelocity() const {
    for (const auto& rb : dagger->rigid)
        if (rb) rb->SetVelocity(rb->velocity() * 0.5f);
}

void DaggerDash::Act() {
    if (!dagger) return;
    // Ticks are counted by what is left after this one.
    const int t = time - 1;
    // The tests are for equality, so a run that starts below this count never throws, though the
    // brakes still halve whatever speed the bodies have.
    if (t == kThrowTick) {
        const int stage = dagger->numberOfUlt == 1 ? 1 : 0;
        SetEveryVelocity(PowerHit * kStageSpeed[stage]);
    }
    if (t == kFirstBrakeTick) HalveEveryVelocity();
    if (t == kSecondBrakeTick) {
        HalveEveryVelocity();
        // Stage 0 becomes 1 and keeps the normal cooldown; stage 1 becomes 2, which reaches
        // kStages, so the long cooldown is set and the count returns to 0.
        if (++dagger->numberOfUlt >= DaggerCont::kStages) {
            if (sp) sp->color = eng::Color::White();
            dagger->TimeAbilityActive = dagger->TimeAbilityActiveMax = DaggerCont::kLongCooldown;
            dagger->numberOfUlt = 0;
        }
    }
    // This push starts with the run, before the throw, and still acts on the first brake tick,
    // after the halving.
    if (t >= kFirstBrakeTick && dagger->rbDagger) dagger->rbDagger->AddForce(PowerHit * (maniment * 5));
}

void DaggerDash::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(dagger, sp, Flow);
}

}  // namespace game

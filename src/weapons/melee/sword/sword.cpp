/*
 * Moves one gauge by two hands: the controller fills it from the cooldown, and the dash sets it
 * from its own tick count while it carries the blade along PowerHit and shows the trail.
 */
#include "weapons/melee/sword/sword.h"

#include "platform/core/clone_map.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/cooldown_gauge.h"

namespace game {

namespace {
constexpr GaugeShape kGauge{.height = 1.259323f, .top = 0.5378f, .travel = 1.1267f, .depth = -4.165527f};
}  // namespace

void DrawSwordGauge(eng::Transform& gauge, float f) {
    DrawGauge(gauge, kGauge, f);
}

void SwordCont::UpdateIndicator() {
    if (TimeAbilityActive < 0) return;
    if (sp) DrawSwordGauge(sp->transform(), CooldownFill());
    if (TimeAbilityActive == 0) ShowReadyColour();
}

void SwordDash::OnActivated() {
    if (Flow) Flow->SetActive(true);
}

void SwordDash::Act() {
    // A dash of 0 ticks has nothing left to show.
    const float f = TotalTime > 0 ? static_cast<float>(time) / TotalTime : 0.0f;
    if (sp) DrawSwordGauge(sp->transform(), f);
    // The step is speed times tick length: at a speed of 45 and a tick of 0.02 s, the blade moves
    // 0.9 units for a PowerHit of length 1.
    if (rbSword)
        rbSword->MovePosition(rbSword->position() + PowerHit * (speedDash * eng::Time::fixedDeltaTime()));
}

void SwordDash::OnFinished() {
    if (Flow) Flow->SetActive(false);
}

void SwordDash::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(sword, rbSword, sp, Flow);
}

}  // namespace game

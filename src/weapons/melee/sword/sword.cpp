#include "weapons/melee/sword/sword.h"

#include "platform/core/clone_map.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {
constexpr float kGaugeHeight = 1.259323f;
constexpr float kGaugeTop = 0.5378f;
constexpr float kGaugeTravel = 1.1267f;
constexpr float kGaugeDepth = -4.165527f;
}  // namespace

void DrawSwordGauge(eng::Transform& gauge, float f) {
    f = eng::math::Clamp01(f);
    eng::Vec3 scale = gauge.localScale();
    scale.y = f * kGaugeHeight;
    gauge.SetLocalScale(scale);
    gauge.SetLocalPosition({0, kGaugeTop - kGaugeTravel * f, kGaugeDepth});
}

void SwordCont::UpdateIndicator() {
    if (TimeAbilityActive < 0) return;
    // A cooldown of 0 ticks is over as soon as it starts: a full gauge.
    const float f = TimeAbilityActiveMax > 0
                        ? static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) / TimeAbilityActiveMax
                        : 1.0f;
    if (sp) DrawSwordGauge(sp->transform(), f);
    if (TimeAbilityActive == 0) ShowReadyColour();
}

void SwordDash::OnActivated() {
    if (Flow) Flow->SetActive(true);
}

void SwordDash::Act() {
    // A dash of 0 ticks has nothing left to show.
    const float f = TotalTime > 0 ? static_cast<float>(time) / TotalTime : 0.0f;
    if (sp) DrawSwordGauge(sp->transform(), f);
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

/*
 * Switches a pull toward the attractor on and off with the fighter's visibility. The callbacks act
 * on the component in RegroupScript, while FixedUpdate applies the force to corps on each step it
 * runs.
 */
#include "fighter/regroup.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr float kPull = 40;
}

void Regroup::Start() {
    if (auto* obj = world().Find("GameManager")) gManag = obj->GetComponent<GameManager>();
    if (!gManag) gManag = GameManager::instance;
    if (RegroupScript) RegroupScript->SetEnabled(false);
}

void Regroup::OnBecameInvisible() {
    if (!RegroupScript || !gManag) return;
    if (!gManag->Gravity) RegroupScript->SetEnabled(true);
    if (gManag->Survival && gManag->TwoPlayerSurvival) RegroupScript->SetEnabled(true);
}

void Regroup::OnBecameVisible() {
    if (RegroupScript) RegroupScript->SetEnabled(false);
}

void Regroup::FixedUpdate() {
    if (!corps || !dirAttir) return;
    eng::Vec2 away = eng::Vec2(transform().position()) - eng::Vec2(dirAttir->transform().position());
    // The direction points away from the attractor, so the minus sign makes it a pull. Normalizing
    // keeps the impulse at 40 whatever the distance.
    corps->AddForce(away.Normalized() * -kPull, eng::ForceMode::Impulse);
}

}  // namespace game

/*
 * Counts body contacts to make a part intangible for a while, and turns weapon hits into balance
 * stun. Contacts raise invincib, and FixedUpdate lowers it only while the component is enabled,
 * which happens at the threshold.
 */
#include "fighter/traverse_col.h"

#include <algorithm>

#include "fighter/equilibre.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace game {

namespace {
constexpr float kInitLayerDelay = 0.04f;
constexpr float kStunBase = 136, kStunMax = 340, kStunSpeedDivisor = 29;
}  // namespace

float TraverseCol::WeaponStun(float relativeSpeedSquared) {
    // A relative speed of 29 gives 841 / 29 + 136 = 165; the cap is reached at a speed of about
    // 77.
    return std::min(relativeSpeedSquared / kStunSpeedDivisor + kStunBase, kStunMax);
}

void TraverseCol::Start() {
    if (auto* obj = world().Find("GameManager")) gManag = obj->GetComponent<GameManager>();
    Invoke("InitLayer", kInitLayerDelay);
    SetEnabled(false);
}

void TraverseCol::InitLayer() {
    layer = gameObject()->layer();
}

void TraverseCol::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    if (layers::IsBodyLayer(other->layer())) {
        invincib += kBodyHit;
        // Four contacts from zero reach 80, which then takes 80 steps to run down unless more
        // contacts add to it.
        if (invincib >= kThreshold) {
            gameObject()->SetLayer(layers::kIntangible);
            SetEnabled(true);
        }
    }
    if (other->CompareTag("arme")) {
        const float s = WeaponStun(collision.relativeVelocity.SqrLength());
        // Stun adds up over successive hits.
        if (equil1) equil1->stun += s;
        if (equil2) equil2->stun += s;
    }
}

void TraverseCol::FixedUpdate() {
    if (invincib < 0) return;
    invincib -= 1;
    if (invincib == 0) {
        SetEnabled(false);
        // Restores the layer InitLayer recorded.
        if (!AiPart) gameObject()->SetLayer(layer);
    }
}

bool TraverseCol::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"InitLayer", &TraverseCol::InitLayer}});
}

}  // namespace game

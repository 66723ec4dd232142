#include "fighter/bouclier_ability.h"

#include "platform/physics/physics.h"

namespace game {

namespace {
// The shield counts as grown once past this fraction of its largest size.
constexpr float kGrownDivisor = 1.2f;
}  // namespace

// Taken before the first switch-on, which already resets the size to it.
void BouclierAbility::Awake() {
    baseSize = transform().localScale().x;
}

void BouclierAbility::OnEnable() {
    size = baseSize;
    ApplyScale();
    attackedShield = false;
    reachMaxSize = false;
}

void BouclierAbility::ApplyScale() {
    transform().SetLocalScale({size, size, 1});
}

void BouclierAbility::FixedUpdate() {
    if (size < sizeMax && !attackedShield) {
        size += growFactor;
        ApplyScale();
    }
    if (size > sizeMax / kGrownDivisor) reachMaxSize = true;
}

void BouclierAbility::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("arme") || !reachMaxSize) return;
    attackedShield = true;
    if (size > 0) {
        size -= 1;
        ApplyScale();
    }
}

void ShieldLifetime::FixedUpdate() {
    time += 1;
    if (time >= timeToDesactive) {
        time = 0;
        gameObject()->SetActive(false);
    }
}

}  // namespace game

/*
 * Maps body-part tags to damage factors and finds the health behind a touched part, so that
 * contact and area damage follow the same rules.
 */
#include "weapons/framework/body_damage.h"

#include "fighter/char_hp.h"
#include "platform/core/object.h"
#include "state/game_manager.h"

namespace game {

float TagDamageFactor(std::string_view tag) {
    if (tag == tags::kWeakPoint) return 0.66f;
    if (tag == tags::kLimb) return 0.5f;
    if (tag == tags::kHead) return 0.83f;
    // Zero means no damage: ColisionAera::Strike skips Hurt for it.
    return 0;
}

bool IsBodyTag(std::string_view tag) {
    return tag == tags::kWeakPoint || tag == tags::kLimb || tag == tags::kHead;
}

float DamageMultiplier(const GameManager* gm) {
    return gm ? gm->damageMult : defaults::kDamageMult;
}

CharHP* FindCharHP(eng::GameObject& part) {
    return part.GetComponentInParent<CharHP>();
}

// Looks exactly one level up, so health on the part itself or on a grandparent is not found,
// unlike with FindCharHP.
CharHP* ParentCharHP(eng::GameObject& part) {
    auto* parent = part.transform().parent();
    return parent ? parent->gameObject()->GetComponent<CharHP>() : nullptr;
}

eng::Rigidbody2D* TorsoOf(CharHP& hp) {
    return hp.corps;
}

void Hurt(CharHP& hp, float damage) {
    hp.ApplyDamage(damage);
}

}  // namespace game

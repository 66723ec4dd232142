/*
 * Sums, for each enemy, the physics time its waiting flag stays up and calls Revive when that
 * reaches returnDelay.
 */
#include "arena/survival/enemy_return.h"

#include "arena/survival/unit_life.h"
#include "platform/core/world.h"

namespace game {

void EnemyReturn::FixedUpdate() {
    waited_.resize(enemies.size(), 0);
    const float dt = eng::Time::fixedDeltaTime();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        UnitLife* enemy = enemies[i].get();
        if (!enemy || !enemy->waiting) {
            waited_[i] = 0;
            continue;
        }
        waited_[i] += dt;
        // The small tolerance keeps rounding in the summed steps from costing an extra step.
        if (waited_[i] + 1e-4f >= returnDelay) {
            waited_[i] = 0;
            enemy->Revive();
        }
    }
}

}  // namespace game

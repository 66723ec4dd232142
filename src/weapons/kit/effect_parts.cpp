#include "weapons/kit/effect_parts.h"

#include "platform/core/object.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"

namespace game::kit {

std::uint32_t EnemyBodiesOfTeam0() {
    std::uint32_t mask = 0;
    for (int t = 1; t < layers::kTeamCount; ++t) mask |= 1u << layers::kBody[static_cast<std::size_t>(t)];
    return mask;
}

ColisionAera* HurtEnemies(eng::GameObject& obj, Effect& effect, const HarmDef& def) {
    auto* hurt = obj.AddComponent<ColisionAera>();
    hurt->DAMAGE = def.damage;
    hurt->DefaultTime = def.wait;
    hurt->RemoveCollider = def.keepCollider;
    hurt->ContactRed = hurt->ContactGreen = hurt->ContactPurple = true;
    effect.colAera.push_back(hurt);
    return hurt;
}

}  // namespace game::kit

/*
 * Builds the damage areas, enemy mask and tints that effect templates share. HurtEnemies lists its
 * area in the effect, while TintByTeamSeeThrough takes the tint made by TintByTeam and swaps in a
 * palette from TeamColoursSeeThrough. Those palettes sit in a function-local static, shared by
 * callers for the whole run.
 */
#include "weapons/kit/effect_parts.h"

#include <map>

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"

namespace game::kit {

std::uint32_t EnemyBodiesOfTeam0() {
    std::uint32_t mask = 0;
    // Starts at 1 to leave out team 0 itself; layers 11, 22 and 23 give the mask 0xC00800.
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

const ColorSheme& TeamColoursSeeThrough(float alpha) {
    // Map nodes do not move on insertion, so references handed out earlier stay valid as more
    // alphas are added.
    static std::map<float, ColorSheme> made;
    auto [at, fresh] = made.try_emplace(alpha);
    if (fresh)
        for (const eng::Color& c : TeamColors().Colors) at->second.Colors.push_back(c.WithAlpha(alpha));
    return at->second;
}

SpriteColTeam* TintByTeamSeeThrough(Effect& effect, eng::SpriteRenderer& sprite, float alpha) {
    SpriteColTeam* tint = TintByTeam(effect, sprite);
    tint->colTeam = &TeamColoursSeeThrough(alpha);
    return tint;
}

}  // namespace game::kit

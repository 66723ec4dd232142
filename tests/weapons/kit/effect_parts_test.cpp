// Parts of effect templates: a see-through sprite keeps its alpha in whatever team colour its
// effect is bound for, beside an opaque one.
#include "weapons/kit/effect_parts.h"

#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "support/kit_fixture.h"
#include "weapons/framework/weapon_template.h"

namespace {

class EffectPartsTest : public kit_test::KitTest {};

TEST_F(EffectPartsTest, ASeeThroughSpriteKeepsItsAlphaInEveryTeamsColour) {
    for (int team = 0; team < game::layers::kTeamCount; ++team) {
        SCOPED_TRACE(team);
        const game::EffectRoot root =
            game::BuildEffectRoot(*world, {.name = "Glow", .startsInactive = false});
        auto* glass = root.object->AddComponent<eng::SpriteRenderer>();
        auto* solid = game::AddSpritePart(*world, *root.object, {"Solid", eng::Sprite::Circle(1)});
        game::kit::TintByTeamSeeThrough(*root.effect, *glass, 0.4f);
        game::TintByTeam(*root.effect, *solid);
        root.effect->Init(nullptr, nullptr, team);
        const eng::Color teamColour = game::TeamColors().Colors[static_cast<std::size_t>(team)];
        EXPECT_EQ(glass->color, teamColour.WithAlpha(0.4f));
        EXPECT_EQ(solid->color, teamColour);
    }
}

}  // namespace

// Explosion effect objects, assembled from three pieces: the area that hurts the owner's enemies
// and ends itself, a burst of sparks in the owner's team colour around a white-hot core, and a
// see-through ring in the team colour (swelling, or standing for a swelling area).
#pragma once

#include <string_view>

#include "platform/render/particle_system.h"
#include "weapons/framework/weapon_template.h"

namespace eng {
class World;
class SpriteRenderer;
}  // namespace eng

namespace game {
namespace kit {

struct BlastDef {
    std::string_view name;
    // The trigger area's radius and the damage it deals by body-part tag.
    float radius = 1;
    float damage = 0;
    // Ticks until it switches itself off.
    int ticks = 20;
};

// An effect root (inactive) whose trigger area sits on a kinematic body of its own, so that it
// adds nothing to the weapon body it is parented to; it hurts the enemies of team 0 (of its owner
// once bound) and switches itself off `ticks` after it is switched on.
EffectRoot BuildBlast(eng::World& w, const BlastDef& def);

struct SparksDef {
    int count = 50;
    float radius = 0.3f;
    eng::MinMax lifetime{0.35f, 0.6f};
    eng::MinMax speed{6, 15};
    eng::MinMax size{0.25f, 0.55f};
    // The white-hot core's diameter.
    float core = 1.2f;
};

// One burst of sparks in the team's colour, fading out as they slow, over a white-hot core.
void AddSparks(eng::World& w, const EffectRoot& blast, const SparksDef& def);

// A see-through disc in the team's colour, in front of the fight.
eng::SpriteRenderer* AddTeamRing(eng::World& w, const EffectRoot& blast, float diameter = 1);

}  // namespace kit
}  // namespace game

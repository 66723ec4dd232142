/*
 * Writes a team's colour into sprites and particle systems. The two InitColor methods receive the
 * team number and share one checked lookup, while ColorShield derives the team from its object's
 * layer on being enabled. A failed lookup leaves the present colours alone.
 */
#include "weapons/framework/team_colour.h"

#include <string>

#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"

namespace game {

namespace {
const eng::Color* TeamColour(const ColorSheme* scheme, int team) {
    // A missing scheme or a team out of range ends here quietly; a scheme with too few colours
    // gets as far as At, which logs a warning and returns null.
    if (!scheme || team < 0 || team >= layers::kTeamCount) return nullptr;
    return scheme->At(team, "team colours");
}
}  // namespace

void SpriteColTeam::InitColor(int NumTeam) {
    const eng::Color* c = TeamColour(colTeam, NumTeam);
    if (c && sp) sp->color = *c;
}

void ParticleColTeam::InitColor(int NumTeam) {
    const eng::Color* c = TeamColour(colTeam, NumTeam);
    if (!c || !ps) return;
    // Both start colours are set alike, so no random mix between two colours remains.
    ps->startColor = ps->startColor2 = *c;
    if (!ps->trailsEnabled) return;
    grad = eng::Gradient{};
    alphaKey = ps->trailColor.alphaKeys;
    colorKey = ps->trailColor.colorKeys;
    // Only the colour changes: a white key at time 0.5 becomes the team's colour at 0.5.
    for (auto& key : colorKey) {
        key.color = *c;
        eng::Log::Info("CORRECT COLOR at time   " + std::to_string(key.time));
    }
    grad.colorKeys = colorKey;
    grad.alphaKeys = alphaKey;
    ps->trailColor = grad;
}

void ColorShield::OnEnable() {
    if (!sp || !colTeam) return;
    const int team = layers::TeamOfLayer(gameObject()->layer());
    // The layer must be exactly that team's weapon layer, so a shield on a body or ability layer
    // keeps its colour. The layer has to be set before the object is enabled.
    if (team < 0 || layers::WeaponLayer(team) != gameObject()->layer()) return;
    if (const eng::Color* c = colTeam->At(team, "shield colours")) sp->color = *c;
}

void SpriteColTeam::RemapReferences(const eng::CloneMap& m) {
    m.All(sp);
}

void ParticleColTeam::RemapReferences(const eng::CloneMap& m) {
    m.All(ps);
}

void ColorShield::RemapReferences(const eng::CloneMap& m) {
    m.All(sp);
}

}  // namespace game

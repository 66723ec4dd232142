/*
 * Translates layers and collider masks authored for team 0 into those of another team. Within a
 * layer family the array index is the team, which is what the swaps and the mask rewrite rely on.
 * MaskAsAuthored stores an effector's first mask beside it, so that repeated bindings can start
 * from the same input.
 */
#include "weapons/framework/team_mask.h"

#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr std::uint32_t Bit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

bool InTeams(int team) {
    return team >= 0 && team < layers::kTeamCount;
}

int Swap(int layer, const LayerFamily& from, const LayerFamily& to) {
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i] == layer) return to[i];
    return layer;
}
}  // namespace

// Matches only the team 0 entry of each family, so a layer already moved to team 2 stays there
// even when asked for team 3.
int TeamLayerFromTemplate(int layer, int team) {
    if (!InTeams(team)) return layer;
    const auto t = static_cast<std::size_t>(team);
    if (layer == layers::kBody[0]) return layers::kBody[t];
    if (layer == layers::kWeapon[0]) return layers::kWeapon[t];
    if (layer == layers::kAbility[0]) return layers::kAbility[t];
    return layer;
}

int ToAbilityLayer(int layer) {
    return Swap(layer, layers::kWeapon, layers::kAbility);
}

int ToWeaponLayer(int layer) {
    return Swap(layer, layers::kAbility, layers::kWeapon);
}

// Only the bits of teams 0 and 1 decide the form. Writing the family as bits F0 to F3, the
// enemies-only mask F1+F2+F3 becomes F0+F2+F3 for team 1. Feeding that result in again would read
// as own-team-only, since F0 is set and F1 clear, and would leave just F1.
std::uint32_t TeamMaskRewrite(std::uint32_t mask, const LayerFamily& family, int team) {
    if (!InTeams(team)) return mask;
    std::uint32_t all = 0;
    for (int l : family) all |= Bit(l);
    const bool own = (mask & Bit(family[0])) != 0;
    const bool enemy = (mask & Bit(family[1])) != 0;
    const std::uint32_t ownBit = Bit(family[static_cast<std::size_t>(team)]);
    if (own && !enemy) return (mask & ~all) | ownBit;
    if (!own && enemy) return (mask & ~all) | (all & ~ownBit);
    return mask;
}

std::uint32_t TeamMaskAllFamilies(std::uint32_t mask, int team) {
    mask = TeamMaskRewrite(mask, layers::kBody, team);
    mask = TeamMaskRewrite(mask, layers::kWeapon, team);
    return TeamMaskRewrite(mask, layers::kAbility, team);
}

std::uint32_t EnemiesOfTeam0(const LayerFamily& family) {
    std::uint32_t mask = 0;
    for (std::size_t t = 1; t < family.size(); ++t) mask |= 1u << family[t];
    return mask;
}

MaskAsAuthored& MaskAsAuthored::On(eng::GameObject& obj) {
    if (auto* m = obj.GetComponent<MaskAsAuthored>()) return *m;
    return *obj.AddComponent<MaskAsAuthored>();
}

std::uint32_t MaskAsAuthored::Of(eng::AreaEffector2D& effector) {
    auto& m = On(*effector.gameObject());
    // A flag marks the recording, since any mask value could be an authored one. The first call
    // must come before the effector's mask is rewritten, or the rewritten mask is kept as the
    // original.
    if (!m.hasArea) {
        m.areaMask = effector.colliderMask;
        m.hasArea = true;
    }
    return m.areaMask;
}

std::uint32_t MaskAsAuthored::Of(eng::PointEffector2D& effector) {
    auto& m = On(*effector.gameObject());
    if (!m.hasPoint) {
        m.pointMask = effector.colliderMask;
        m.hasPoint = true;
    }
    return m.pointMask;
}

}  // namespace game

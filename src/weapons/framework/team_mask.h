// Team rules of weapon layers and effector masks. Weapon and effect templates are authored for
// team 0; binding them to an owner moves layers and masks to the owner's team.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/object.h"
#include "state/layers.h"

namespace eng {
class AreaEffector2D;
class PointEffector2D;
}  // namespace eng

namespace game {

using LayerFamily = std::array<int, layers::kTeamCount>;

// The team's layer of the family that `layer` belongs to when `layer` is a team-0 layer of the
// body, weapon or ability family (8, 9, 18); otherwise, or for a team outside 0..3, `layer`.
int TeamLayerFromTemplate(int layer, int team);

// The ability layer swap: a team weapon layer to the same team's ability layer and back; any
// other layer stays.
int ToAbilityLayer(int layer);
int ToWeaponLayer(int layer);

// The team mask rewrite over one layer family: a mask in the own-team-only form (team 0's bit
// set, team 1's clear) keeps only `team`'s bit of the family; one in the enemies-only form
// (team 0's clear, team 1's set) keeps the three others; any other mask, or a team outside
// 0..3, comes back unchanged. Bits of other layers are always kept.
std::uint32_t TeamMaskRewrite(std::uint32_t mask, const LayerFamily& family, int team);

// The rewrite for the body, weapon and ability families in turn, as every binding applies it.
std::uint32_t TeamMaskAllFamilies(std::uint32_t mask, int team);

// The bits of a family's layers of teams 1 to 3: the enemies-only form a template authors for
// team 0, which binding turns into the owner's enemies.
std::uint32_t EnemiesOfTeam0(const LayerFamily& family);

// The collider masks of an object's effectors as the template authored them. The rewrite is not
// idempotent (a team-1 mask rewritten twice is in the other form), so every binding starts from
// these instead of the mask left by an earlier binding. Added to the effector's object by the
// first binding, which records the masks it finds.
class MaskAsAuthored : public eng::Behaviour<MaskAsAuthored> {
  public:
    std::uint32_t areaMask = 0xffffffffu;
    std::uint32_t pointMask = 0xffffffffu;
    bool hasArea = false, hasPoint = false;

    // The effector's mask as authored (its current mask, recorded, on the first call).
    static std::uint32_t Of(eng::AreaEffector2D& effector);
    static std::uint32_t Of(eng::PointEffector2D& effector);

  private:
    static MaskAsAuthored& On(eng::GameObject& obj);
};

}  // namespace game

// The one kind of spawned effect: it lists the parts of an effect object that depend on the
// owner's team (layers, weapon parts, damage areas, effector masks, colours) and binds them to
// the owner when the ability that created the object calls Init.
#pragma once

#include <cstdint>
#include <vector>

#include "weapons/framework/weapon_bases.h"

namespace eng {
class CloneMap;
class AreaEffector2D;
class PointEffector2D;
}  // namespace eng

namespace game {

class CollisionWeapon;
class ColisionAera;

class Effect : public eng::Behaviour<Effect, EFFECT_CLASS> {
  public:
    // Objects moved from a team-0 layer (8, 9, 18) to the owner's layer of the same family.
    std::vector<eng::GameObject*> GameObjlayer;
    std::vector<CollisionWeapon*> colWeap;
    std::vector<ColisionAera*> colAera;
    std::vector<eng::AreaEffector2D*> areaEff;
    std::vector<eng::PointEffector2D*> PointEff;
    std::vector<COLOR_WEAPON*> colTeam;
    int teamEffect = 0;
    eng::Ref<PlayerDirection> playDir;
    // The weapon body that owns the effect.
    eng::Ref<eng::Rigidbody2D> rbLink;

    void Init(eng::Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) override;

    // The team mask rewrite of one layer family for teamEffect.
    std::uint32_t MaskEffect(std::uint32_t maskCopie, int pl1, int pl2, int pl3, int pl4) const;
    void RemapReferences(const eng::CloneMap& m) override;

  private:
    std::uint32_t AllFamilies(std::uint32_t mask) const;
};

}  // namespace game

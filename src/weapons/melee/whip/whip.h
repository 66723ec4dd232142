// The whip: a handle held in one hand and a lash of segment bodies hinged one after the other,
// the handle pushed along the aim every tick so that the lash cracks round after it. The outer
// segments and the tip hurt what they strike.
//
// whipCont, its controller: the shared life with an aim force on the handle. The whip has no
// ability: a push and release of the stick arms and disarms it and starts nothing (no cooldown,
// no colour change). When it starts it picks one of three colours for its handle, which it keeps
// for the match; were a cooldown ever to end, it would pick again.
#pragma once

#include <vector>

#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}  // namespace eng

namespace game {

struct ColorSheme;

class whipCont : public eng::Behaviour<whipCont, WeaponController> {
  public:
    static constexpr int kColours = 3;

    // The three colours the handle may take, by AbilityActive.
    const ColorSheme* colSch = nullptr;
    // One per contact part (the outer segments and the tip).
    std::vector<CollisionWeapon*> colWeap;
    // The handle, pushed along the aim; the lash's segments from the handle out.
    eng::Rigidbody2D* RbBase = nullptr;
    std::vector<eng::Rigidbody2D*> rbs;
    int PartEquipped = 0;
    // The aim force factor.
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    // A release starts nothing.
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    std::vector<CollisionWeapon*> ContactParts() const override { return colWeap; }
    void OnBound(PlayerDirection& owner) override;
    // The segments hang under the fighter once bound.
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
    void AimForce() override;

  private:
    // Picks the colour and paints the handle with it.
    void PickColour();
};

}  // namespace game

// A weapon worn as a pair on both feet (the boots, the wheels): each piece is hinged to its own
// foot and carries a foot of its own, so that the fighter walks and jumps on the pieces; both
// feet are claimed; both pieces meet what a running ability meets (the team's ability layer), the
// second beside the first under the fighter. Each piece leaves a trail whose colour shows the
// ability ready (the ready colour once the cooldown is over).
#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class HingeJoint2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Pied;

namespace kit {

class FootPairCont : public WeaponController {
  public:
    static constexpr int kPieces = 2;

    // Piece 1's hinge to the first foot, piece 2's to the second; their trails, contact parts,
    // bodies and own feet. (The controller's single hinge and contact part stay unused.)
    std::array<eng::HingeJoint2D*, kPieces> hj{};
    std::array<eng::ParticleSystem*, kPieces> sp{};
    std::array<CollisionWeapon*, kPieces> colWeap{};
    std::array<eng::Rigidbody2D*, kPieces> rbBoots{};
    std::array<Pied*, kPieces> bootPied{};
    // Where each piece's hinge holds its foot, in the foot's frame.
    eng::Vec2 hubOnFoot{};

    // Both trails take the colour.
    virtual void PaintTrails(eng::Color c) = 0;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    LimbClaim ClaimForm() const override { return LimbClaim::TwoFeet; }
    std::vector<CollisionWeapon*> ContactParts() const override;
    // Piece 2, moved up to the fighter beside piece 1 when bound.
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;

    // On binding: the impact bursts given their push and reach, the pieces on the ability layer,
    // each put on its foot (at `PieceOn(foot)`, turned as the foot) and hinged to it at
    // `hubOnFoot`, and their own feet lifting the owner's head.
    void BindToFeet(PlayerDirection& owner, float impactForce, float impactRadius);
    // Where a piece goes on its foot when bound.
    virtual eng::Vec2 PieceOn(const eng::Rigidbody2D& foot) const;
};

}  // namespace kit
}  // namespace game

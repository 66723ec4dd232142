// The wheels: a pair of free-turning wheels worn under both feet, each hinged to its foot with a
// foot of its own, so that the fighter stands, rolls and jumps on them. The wheels sit on the
// ability layer from the start, leave the legs at their own speed, have no aim force, and hurt
// whatever they run into. Each leaves a trail whose colour shows whether the ride is ready.
//
// wheelCont, the controller: the shared life; a release starts the ride, paints both trails
// white and starts the cooldown; the trails take the ready colour again when it ends.
//
// hotwheels, the ride: for its run, every touch of the first wheel on the ground, a wall or a
// bouncy surface switches the fighter's balance off and stops its feet lifting, so the fighter
// wobbles and tumbles about on its wheels, legs and wheels flying; at the end the balance comes
// back and the fighter stands up again.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class Collision2D;
class ParticleSystem;
}  // namespace eng

namespace game {

class Pied;

class wheelCont : public eng::Behaviour<wheelCont, WeaponController> {
  public:
    static constexpr int kWheels = 2;
    // The impact burst's push and reach for the wheels' hits.
    static constexpr float kImpactForce = 1045;
    static constexpr float kImpactRadius = 1.61f;
    // The trails' colour once the ride has been fired.
    static constexpr eng::Color kUsed = eng::Color::White();

    // The wheels' hinges (the first to the first foot, the second to the second), trails,
    // contact parts, bodies and feet. The shared controller's single hinge and contact part stay
    // unused.
    std::array<eng::HingeJoint2D*, kWheels> hj{};
    std::array<eng::ParticleSystem*, kWheels> sp{};
    std::array<CollisionWeapon*, kWheels> colWeap{};
    std::array<eng::Rigidbody2D*, kWheels> rbBoots{};
    std::array<Pied*, kWheels> bootPied{};
    // Where each wheel's hub sits on its foot, in the foot's frame.
    eng::Vec2 hubOnFoot{};

    void activePower(int numAbility, int NumTeam) override;
    // Switches the fighter's feet, balance and legs on or off together.
    void setAttack(bool state);
    // Both trails take the colour over their whole length, keeping their fade.
    void PaintTrails(eng::Color c);
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    LimbClaim ClaimForm() const override { return LimbClaim::TwoFeet; }
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    // The second wheel, moved up to the fighter when bound.
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
};

class hotwheels : public eng::Behaviour<hotwheels, WeaponAbility> {
  public:
    eng::ClipPtr grow;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return grow; }
    // The wheels go on the team's ability layer (where they already are) and stay there.
    void OnActivated() override;
    void OnFinished() override;

  private:
    void Balance(bool on) const;
};

}  // namespace game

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
#include "weapons/kit/foot_pair.h"

namespace eng {
class CloneMap;
struct Collision2D;
class ParticleSystem;
}  // namespace eng

namespace game {

class Pied;

class wheelCont : public eng::Behaviour<wheelCont, kit::FootPairCont> {
  public:
    static constexpr int kWheels = kPieces;
    // The impact burst's push and reach for the wheels' hits.
    static constexpr float kImpactForce = 1045;
    static constexpr float kImpactRadius = 1.61f;
    // The trails' colour once the ride has been fired.
    static constexpr eng::Color kUsed = eng::Color::White();

    void activePower(int numAbility, int NumTeam) override;
    // Switches the fighter's feet, balance and legs on or off together.
    void setAttack(bool state);
    // Both trails take the colour over their whole length, keeping their fade.
    void PaintTrails(eng::Color c) override;

  protected:
    void OnBound(PlayerDirection& owner) override;
    // Each wheel's hub on its foot's sole.
    eng::Vec2 PieceOn(const eng::Rigidbody2D& foot) const override;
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

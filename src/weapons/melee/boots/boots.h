// The boots: a pair of weapons worn on both feet. Each boot carries a foot of its own, so that the
// fighter walks and jumps on the boots, and the fighter's legs swing faster while it wears them.
// The boots have no aim force.
//
// BootsCont, the controller: both feet claimed, boot 1 on a hinge to the first foot and boot 2 on
// one to the second, both on the owner's ability layer. The boots' trails show the kick's state:
// white once fired, the ready colour when the cooldown ends. Firing the kick lets the fighter go
// limp: its own feet, balance and legs are switched off.
//
// BootsDash, the kick: while more than 140 ticks of the run are left both boots are driven along
// the ability aim and the head is pulled back (a kick of D ticks drives for its first D - 141).
// A thrust burns on each boot. The first thing each boot touches in the run (BootsCol) sets off
// the explosion there, unless it is still showing, and gives the fighter back its feet, balance
// and legs. A run in which neither boot touches anything gives them back when it ends, so the
// fighter never stays limp past its kick.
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

class BootsCont : public eng::Behaviour<BootsCont, kit::FootPairCont> {
  public:
    static constexpr int kBoots = kPieces;
    // The push and reach of each boot's impact burst.
    static constexpr float kImpactForce = 1045;
    static constexpr float kImpactRadius = 1.61f;
    // The swing speed of the fighter's legs in boots, degrees per second.
    static constexpr float kLegSwing = 2000;

    void activePower(int numAbility, int NumTeam) override;
    // Switches the fighter's own feet, balance and legs on or off. A fighter that is down keeps
    // them off.
    void setAttack(bool state);
    void PaintTrails(eng::Color c) override;

  protected:
    void OnBound(PlayerDirection& owner) override;
};

class BootsDash : public eng::Behaviour<BootsDash, WeaponAbility> {
  public:
    // The boots are driven while more ticks than this are left.
    static constexpr int kDriveAbove = 140;
    // The head is pulled back by this much of each boot's drive.
    static constexpr float kHeadPull = -0.5f;
    // Where the thrust sits on each boot.
    static constexpr eng::Vec3 kThrustOffset{0, 0.305f, 0};

    BootsCont* Boots = nullptr;
    eng::ClipPtr dash, explose;
    // The thrust on each boot, and the explosion (in the scene, on its own): made on the first kick.
    std::array<eng::Ref<eng::GameObject>, BootsCont::kBoots> PropulsePunch{};
    eng::Ref<eng::GameObject> ExplosionBoots;
    std::array<eng::Rigidbody2D*, BootsCont::kBoots> RbPropulsePunch{};
    float speedDash = 0;
    // Boot 1, boot 2 may still set off the explosion in this run.
    bool GoOn1 = false, GoOn2 = false;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    // A contact of boot 1 (or 2): the first in the run sets off the explosion and gives the
    // fighter its balance back.
    void BootTouched(bool boot1, const eng::Transform& boot);
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;

  private:
    eng::GameObject* MakeAt(int numAbility, eng::GameObject* parent, eng::Rigidbody2D* body, int team);
};

// On each boot: passes the boot's contacts to the kick.
class BootsCol : public eng::Behaviour<BootsCol> {
  public:
    BootsDash* bootsAttack = nullptr;
    bool Boots1 = false;

    void OnCollisionEnter2D(const eng::Collision2D& coll) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

}  // namespace game

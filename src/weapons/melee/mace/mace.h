// The mace: a spiked head on a short handle, held on the hand by a hinge and pushed along the aim,
// with one ability, a leap and a slam that sends an ice path along the ground.
//
// MaceCont, its controller, follows the shared controller life; it shows the ready colour from
// the start, paints its gem white once fired and pushes the head along the aim every tick.
//
// MaceAb, its ability: the fighter is thrown up for 9 ticks (steered sideways by the stick as it
// is now), then kept hovering while the head is driven down, its rotation locked, the mace on
// its team's ability layer. The head's first contact after the leap launches the ice path from
// the contact point along the struck surface, towards the side of the surface's normal the
// ability aim lies on, at half the ticks the run took (rounded down), and ends the run on the
// next tick. At most one launch per run.
//
// IcePath, on the ice path object: while it slides fast enough it probes the ground below itself
// and leaves an ice spike from its pool wherever it finds ground that is not a hazard. The probes
// are spaced by the squared speed it has slid with, not by ticks. The spikes are made when the
// ice path first becomes active, with the owner and team its own Effect holds then: the template
// is stored inactive so that this happens at the first launch, after the binding.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class Transform;
}  // namespace eng

namespace game {

class Effect;
class MaceAb;

class MaceCont : public eng::Behaviour<MaceCont, WeaponController> {
  public:
    // The aim force factor.
    float maniment = 0;
    // The head's body: the aim pushes it, the slam drives it down, the ice path hangs under it.
    eng::Rigidbody2D* rbMace = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    float UsedTint() const override { return 1; }
    void AimForce() override;
};

class MaceAb : public eng::Behaviour<MaceAb, WeaponAbility> {
  public:
    // The run's first tick of the slam: ticks 1 to 9 leap.
    static constexpr int kSlamFrom = 10;

    MaceCont* Mace = nullptr;
    // The ice path's body, made on the first run and hidden at each activation.
    eng::Ref<eng::Rigidbody2D> icePath;
    // The ice path has been launched in this run.
    bool Impact = false;
    // Ticks since the activation.
    int IcePower = 0;

    // The launch direction along a surface of normal n: n turned a quarter turn to the side the
    // aim lies on (counter-clockwise when the aim is at or counter-clockwise of n).
    static eng::Vec2 LaunchDirection(eng::Vec2 n, eng::Vec2 aim);
    // The slam has begun: more than 9 ticks of the run have passed.
    bool Slamming() const;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::Rigidbody2D* EffectBody() const override;
    void OnEffectCreated(eng::GameObject& effectObject) override;
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;
};

class IcePath : public eng::Behaviour<IcePath> {
  public:
    // The probe's reach.
    static constexpr float kProbeLength = 4;
    // Squared speeds at or below this leave no spikes.
    static constexpr float kProbeSpeed = 30;

    Effect* eff = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    // The spike pool, made at the first activation.
    std::vector<eng::Ref<eng::GameObject>> spykes;
    // The spike template: an inactive child whose copies join the pool.
    eng::GameObject* prefSpyke = nullptr;
    // Where the probe looks for ground (below the path).
    eng::Transform* dirObj = nullptr;
    // The count of squared speed between two probes.
    int TimeScan = 0;
    int time = 0;

    // Probes the ground and, when found, drops the first idle spike at the path.
    void scanGround();
    // One probe: true when the ray meets the map on anything but a hazard.
    bool traceRayStick(eng::Vec2 source, eng::Vec2 direction);
    // Writes the squared speed to the log (called just after each launch).
    void iceSpeed();

    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game

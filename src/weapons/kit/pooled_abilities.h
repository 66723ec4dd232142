// The two generic abilities, for weapons whose controller names no ability of its own (the
// weapon template binds one to the controller's ability field), and the projectile pool they
// share: a pool of projectiles made once, on the first use, from
// the effect template of the ability number given, each bound to the weapon's body, the owner
// and the team and then put away (deactivated) until it is fired. The weapon template sets the
// pool's length (`bullets` resized, its slots empty) and the muzzle; projectiles end their own
// flight with their own effect parts (timers, hit switches).
//
// Between activations nothing happens but the countdown of the shared ability life: the
// component is on for the ability's duration.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class Transform;
}  // namespace eng

namespace game {

// What a weapon template gives a pooled ability.
struct PoolDef {
    eng::GameObject* arme = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::Transform* spawn = nullptr;
    eng::ClipPtr shot;
    int size = 1;
    float speed = 0;
};

class ProjectilePoolAbility : public WeaponAbility {
  public:
    // The weapon; the pool's parent (always for a throw, when parentWeap for a shot).
    eng::GameObject* arme = nullptr;
    // The weapon's body: the owner the projectiles are bound to.
    eng::Rigidbody2D* rb = nullptr;
    // The muzzle.
    eng::Transform* SpawnPoint = nullptr;
    eng::ClipPtr shot;
    // The pool; a slot whose projectile has no body (or that was destroyed) is empty.
    std::vector<eng::Ref<eng::Rigidbody2D>> bullets;
    int numAb = 0;
    int TeamAbi = 0;
    // Launch impulse.
    float SpeedBullet = 0;

    // The weapon, its body, the muzzle, the sound, the pool's length and the launch impulse.
    void SetUp(const PoolDef& def);
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    // The shared first steps of an activation: owner, duration, aim, switched on, the numbers
    // given and the sound at `volume`; then the pool on the first use.
    void Begin(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb, float volume,
               bool poolUnderWeapon);
    // The same without the sound, for abilities that sound per shot rather than per activation.
    void BeginSilently(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb,
                       bool poolUnderWeapon);
    // Where projectiles start: the muzzle, or the ability's own object when the template forgot
    // the muzzle (with a log line).
    eng::Transform& Muzzle();

    kit::MissingReport missing_;

  private:
    void CreatePool(bool underWeapon);
};

// The generic shot: each activation fires the first idle projectile of the pool from the muzzle,
// backwards along the ability aim (the aim stick is pulled away from where the shot goes), and
// may kick the weapon the other way. When every projectile is still flying nothing is fired; the
// sound and the recoil happen all the same.
//
// Orientation: by default a projectile is turned to the aim's angle plus `defaultRot`; with
// `DirArme` it takes the muzzle's rotation plus `defaultRot` and is launched along
// (`xRatioRel`, `yRatioRel`) of its own frame instead. Either way it first moves by `defaultpos`
// in its own frame.
class InstanteProjectil : public eng::Behaviour<InstanteProjectil, ProjectilePoolAbility> {
  public:
    float recoilForce = 0;
    bool Recoil = false;
    // Degrees added to the projectile's rotation.
    float defaultRot = 90;
    // Muzzle offset in the projectile's own frame.
    eng::Vec2 defaultpos{};
    bool DirArme = false;
    float xRatioRel = 0, yRatioRel = 0;
    float volume = 1;
    // The pool lives under the weapon (else at the top of the scene).
    bool parentWeap = true;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

    // The projectile the next activation would fire, or null when all are flying.
    eng::Rigidbody2D* FirstIdle() const;

  private:
    void Fire(eng::Rigidbody2D& bullet);
};

// The generic throw: each activation throws the next projectile of the pool in turn along the
// ability aim, whether or not it is still flying (re-throwing one pulls it back to the muzzle).
// The log line "numObj = <slot>" names the slot about to be thrown.
//
// Placement by `num`, from the muzzle's position with no rotation:
//   0  2 units towards negative x, whatever the weapon's rotation;
//   1  turned to the muzzle's rotation, 2 units along its own negative x, then half a turn more;
//   2  turned to the ability object's rotation, 2 units along its own negative x, then upright;
//   any other value: at the muzzle.
class InstantReUsed : public eng::Behaviour<InstantReUsed, ProjectilePoolAbility> {
  public:
    static constexpr float kPlacementOffset = 2;

    int num = 0;
    // The slot thrown next.
    int numObj = 0;
    float vol = 1;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  private:
    void PlaceByVariant(eng::GameObject& obj);
};

}  // namespace game

// What the game's shooters share: the gun, bow, crossbow, sniper, bazooka, arm cannon, the bomb
// and potion throws, and the shots of the laser sword and the gauntlet. A family takes the pieces
// it uses and gives its own constants.
//
// Pools. A projectile ability makes its projectiles once, on its first use, and keeps them in
// `bullets` (ProjectilePoolAbility, pooled_abilities.h): each slot is instantiated from the
// ability's effect template, bound to the weapon's body, the owner and the team, and put away.
// Firing only moves, re-activates and pushes these objects. Two ways to pick the slot:
//   - first idle (FirstIdleSlot): the lowest slot whose projectile is not flying; when all are
//     flying nothing is fired;
//   - round robin (RoundRobin): slot after slot whether or not it is still flying; a projectile
//     fired again is pulled back to the muzzle.
// Every projectile template ends its own flight (a timer, a hit switch, a fuse, ...): give one
// that has none of its own a lifetime with EndsByItself, so that no pool stays exhausted.
//
// Launch order (LaunchProjectile): put away, placed at its start point, turned, moved by its
// offset in its own frame, velocity cleared, switched on, then pushed by its impulse. Families
// pick the start point (the muzzle, the ability's object, the weapon sprite) and the rotation
// (none, a transform's rotation, or the aim's angle plus an offset: AimRotation).
//
// Directions. `PowerHit` is the ability aim (the owner's last non-zero aim when the ability
// fired). A shot leaves against it: ShotImpulse = -PowerHit x SpeedBullet, so a human pulls the
// stick away from the target. A throw (and the laser sword's and shield's shots) leaves along it:
// ThrowImpulse = +PowerHit x SpeedBullet. A shot launched in the weapon's own frame (`DirArme`)
// leaves along the muzzle instead, whatever the aim.
//
// Bots aim where they walk, which is where the enemy is. A bot holding a shooter therefore
// needs a template that sends the shot where the stick points: a repeating shot launched along
// the muzzle (`DirArme`) on a weapon that the aim force turns towards the aim, or a negative
// `SpeedBullet` (with a negative recoil factor, so that the kick stays opposite the shot) for a
// shot whose code leaves against the aim. Throws need nothing.
//
// Recoil (Recoil): after a shot the weapon's body is moved to its position + PowerHit x r x the
// step length, opposite to the shot for a positive speed and factor. The move takes effect in the
// next physics step; of two moves of one body asked in one step the later counts.
//
// Body impulses (ShakeOwner): shots that shake their fighter push one of its bodies at once.
//
// Facing flip (FacingFlip): a held shooter mirrors its anchors, parts and sprite flips to the
// side of the aim's x, keeping its last side inside a dead band.
//
// Repeating shot (RepeatingShooter): while the stick is held, one shot of `ConstantShot` every
// `TimeRepeatShoot` ticks, also while the special ability cools down; a magazine hook lets a
// family pause to reload.
//
// Charged shot (ChargedShooter and ChargedShot): the bow's and the crossbow's counter that grows
// while no volley runs, the volley that fires when the counter reaches 50, and the multishot mode
// of the special ability, in which a shot leaves every 16 ticks with no stick.
//
// Layers. A projectile flies on its team's weapon layer or its launched-object layer; both meet
// the map, the enemies' bodies, weapons and abilities, never its own team. A bullet that carries
// AdaptCollision moves from the first to the second when the bullets-collide-with-walls rule is
// on.
//
// Everything counts in single precision, as the game's numbers are authored: 15 / 0.3f is
// 49.999996f, below 50, where double precision would give 50.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/kit/pooled_abilities.h"

namespace eng {
class CloneMap;
class FixedJoint2D;
class HingeJoint2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class PlayerDirection;

namespace kit {

using Pool = std::vector<eng::Ref<eng::Rigidbody2D>>;

// The lowest slot whose projectile is not active in the scene; -1 when all fly (or none exist).
int FirstIdleSlot(const Pool& pool);

// Slot after slot, round the pool.
struct RoundRobin {
    int index = 0;
    // The slot to fire now (index taken round the pool), and the index moved on; -1 for an
    // empty pool.
    int Next(int poolSize);
};

// The aim's angle in degrees plus an offset: the rotation of a projectile turned along the aim.
float AimRotation(eng::Vec2 powerHit, float offsetDegrees);
// A shot leaves against the ability aim, a throw along it.
eng::Vec2 ShotImpulse(eng::Vec2 powerHit, float speed);
eng::Vec2 ThrowImpulse(eng::Vec2 powerHit, float speed);

struct Launch {
    eng::Vec2 at{};
    // Degrees.
    float rotation = 0;
    // Moved by this in the projectile's own frame once turned.
    eng::Vec2 offset{};
    // World impulse, then an impulse in the projectile's own frame; either may be zero.
    eng::Vec2 impulse{};
    eng::Vec2 localImpulse{};
};

// Puts the projectile away, places, turns and offsets it, clears its velocity, switches it on
// and pushes it: the launch order every shooter follows.
void LaunchProjectile(eng::Rigidbody2D& projectile, const Launch& launch);

// The aim force of a held weapon: a force aim x factor x the step length on its body, every tick.
void PushAlongAim(eng::Rigidbody2D* weapon, eng::Vec2 aim, float factor);

// Weapon recoil: a move of the weapon's body by powerHit x factor x the step length.
void Recoil(eng::Rigidbody2D& weapon, eng::Vec2 powerHit, float factor);
// A move of a body by a world offset, taking effect in the next step.
void MoveBy(eng::Rigidbody2D* body, eng::Vec2 offset);

// The owner's bodies that shots shake.
enum class OwnerBody { AvanceCorps, Head, Torso, RelativeCorpsPoint };
eng::Rigidbody2D* OwnerPart(const PlayerDirection& owner, OwnerBody part);
// An impulse on one of the owner's bodies (nothing when the owner or the body is missing).
void ShakeOwner(const PlayerDirection* owner, OwnerBody part, eng::Vec2 impulse);

// Gives a projectile template that has no timer of its own a lifetime in ticks (a DestroyInTime).
void EndsByItself(eng::GameObject& projectile, int ticks);

}  // namespace kit

// Mirrors a held shooter to the side it aims at. Record() stores the authored values (the x of
// each hinge anchor, the local x of each moved part); then, each tick, Apply(aim x): above
// +threshold the stored values and no flips, below -threshold the negated values and the flips
// on, in between nothing changes (the last side stays). The gun and bazooka use threshold 0, the
// sniper 0.05. A mirrored hinge keeps its connected anchor: the limb holds the same point, to
// which the mirrored anchor comes.
struct FacingFlip {
    float threshold = 0;
    std::vector<eng::HingeJoint2D*> anchors;
    std::vector<eng::Transform*> moved;
    std::vector<eng::SpriteRenderer*> flipVertical;
    std::vector<eng::SpriteRenderer*> flipHorizontal;
    // The side last shown: +1 as authored, -1 mirrored.
    int side = 1;

    void Record();
    void Apply(float aimX);
    void RemapReferences(const eng::CloneMap& m);

    // The authored values, kept by Record().
    std::vector<float> anchorX{}, localX{};
};

// A controller that fires `ConstantShot` while the aim stick is held. Each tick `TimeShoot` grows
// by 1 at the start of the step; after the arming and firing of the shared life, when `TimeShoot`
// has reached `TimeRepeatShoot`, the aim is not zero and the start counter has run out, the shot
// fires: `ConstantShot.activated(10, owner, TypeWeapon, team)` and `TimeShoot` back to 0. So the
// first shot comes on the tick the stick is pushed after the start, and shots go on while the
// special ability cools down.
//
// The magazine hook: MagazineAllows() is asked each time a shot is due; a family that reloads
// returns false (and sets `TimeShoot` itself, negative to wait longer).
class RepeatingShooter : public WeaponController {
  public:
    static constexpr int kShotRun = 10;

    ABILITY_CLASS* ConstantShot = nullptr;
    // Ticks between shots, and ticks since the last one.
    int TimeRepeatShoot = 0;
    int TimeShoot = 0;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;
    void AfterFiring() override;
    // A shot is due: whether it fires. Counts the shot when it does.
    virtual bool MagazineAllows() { return true; }
    // Called once the repeating shot fired (after `TimeShoot` went back to 0).
    virtual void OnRepeatShot() {}
};

class ChargedShot;

// The charge of the bow and the crossbow. While the shot ability is off, `CoolDownShoot` grows by
// 1 each tick (only while the aim is held when ChargesOnlyWhileAimed). After the shared life's
// firing, when CoolDownShoot / reduce >= VolleyThreshold(), the aim is not zero and the start
// is over, the volley starts (or restarts its duration): Shot.activated(ActiveDuration[0], ...)
// and `NumShoot` + 1.
//
// StartMultishot() is the first half of the special ability: multishot on, `reduce` 0.3,
// `knockback` 5, the owner's ground timer to 0, the head, torso and body point stopped, the two
// torso balance components off. The family then starts its own special ability.
class ChargedShooter : public WeaponController {
  public:
    // The turn of the weapon from the holding hand when it is joined to it: its +y, the way its
    // shots leave, then points along the arm, from the shoulder to the hand.
    static constexpr float kTurnFromHand = 180;
    // The holding hand's own hinge is held within this many degrees either way.
    static constexpr float kHandLimit = 1;
    // The string is drawn at this depth, in front of the fighters.
    static constexpr float kStringDepth = -2;
    static eng::Vec3 StringPoint(eng::Vec2 p) { return {p.x, p.y, kStringDepth}; }

    static constexpr float kShotAt = 50;
    static constexpr float kMultishotReduce = 0.3f;
    static constexpr float kMultishotKnockback = 5;
    // `knockback` after any volley ends (not back to its start value).
    static constexpr float kKnockbackAfter = 1.5f;

    int CoolDownShoot = 0;
    // Divides the counter: 1 normally, 0.3 in multishot mode.
    float reduce = 1;
    // Scales the draw forces.
    float knockback = 1;
    bool multishot = false;
    // Body move factor of the downward kick and of the lift in multishot mode.
    float dash = 0;
    // Aim-force factor.
    float maniement = 0;
    // Volleys started.
    int NumShoot = 0;
    ChargedShot* Shot = nullptr;
    // The drawing hand, the holding hand, the drawing arm, the holding arm.
    eng::Rigidbody2D* Bras = nullptr;
    eng::Rigidbody2D* BrasCorrection = nullptr;
    eng::Rigidbody2D* AvantBras = nullptr;
    eng::Rigidbody2D* AvantBras2 = nullptr;

    // The counter as the shot conditions read it, in single precision.
    float Charge() const { return static_cast<float>(CoolDownShoot) / reduce; }
    void StartMultishot();
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;
    void AfterFiring() override;
    virtual float VolleyThreshold() const { return kShotAt; }
    virtual bool ChargesOnlyWhileAimed() const { return false; }

    // The first steps of a drawn shooter's binding: the weapon put away until it is placed, the
    // holding hand kept, and the drawing side by the part the weapon was given: part 0 (the
    // first hand holds it) draws with the second hand and arm, any other part with the first;
    // the holding arm is the other.
    void TakeUp(eng::Rigidbody2D* holdingHand, const PlayerDirection* owner, int equipedPart);
    // Joins the weapon's body to the holding hand (`BrasCorrection`) by a fixed joint, turned by
    // kTurnFromHand, and holds that hand's own hinge within kHandLimit degrees.
    void HoldInHand(eng::Rigidbody2D& weapon, eng::FixedJoint2D& joint);
};

// The volley of a charged shooter, each tick while on, with a = the charge and d the owner's live
// ability aim:
//   1. the draw: for 30 < a <= 55 with d held (squared length above 0.2) or in multishot mode,
//      the owner's aim x is divided by 5 and the arms are pulled: the drawing arm by
//      ((0, 0.2) - d) x 100, the drawing hand by (d + (0, 0.4)) x 100 / 3, the holding arm by
//      (d + (0, 0.4)) x 25, all times `knockback`;
//   2. a downward kick when 10 ticks are left and d points down: the weapon, the head, the body
//      point and the torso each moved by -d x `dash` x the step length;
//   3. the torso's two balance components off;
//   4. the counter grows by 1 while d is held or in multishot mode;
//   5. the countdown; at its end the balance comes back, multishot ends, `reduce` 1,
//      `knockback` 1.5, and OnVolleyEnd() runs;
//   6. the shot, when d is held or in multishot mode and a >= 50: the counter back to 0, `shot`
//      sounds (see SoundsWithEmptyPool), and the first idle projectile placed at this object with
//      its rotation, 0.5 up its own y, pushed by -d x `SpeedBullet`; in multishot mode with d
//      pointing down, the weapon, head, body point and torso lifted by (-0.6 d.x, -d.y) x `dash`
//      x the step length.
// Activating it plays nothing.
class ChargedShot : public ProjectilePoolAbility {
  public:
    static constexpr float kDrawFrom = 30, kDrawTo = 55;
    static constexpr int kKickTick = 10;
    static constexpr float kLaunchUp = 0.5f;

    ChargedShooter* shooter = nullptr;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Act() override;
    // The countdown is step 5 of Act.
    void Countdown() override {}
    void OnFinished() override;
    // The family's own undoing when a volley ends (the bow's feet and legs back on).
    virtual void OnVolleyEnd() {}
    // Whether `shot` sounds when a shot is due and every projectile still flies (the crossbow's
    // does; the bow sounds only for an arrow that leaves). The activation itself is silent.
    virtual bool SoundsWithEmptyPool() const { return false; }

  private:
    void Draw(eng::Vec2 d);
    void Kick(eng::Vec2 d);
    void FireShot(eng::Vec2 d);
    void SetBalance(bool on);
    // The weapon, head, body point and torso moved by along x `dash` x the step length.
    void MoveWithOwner(eng::Vec2 along);
};

}  // namespace game

// Parts that carry a fighter somewhere else or make it intangible for a moment: the hold that
// gives back exactly what such a trip took, and three projectile parts.
//
// FighterHold: what a portal, an electric touch, a teleport or a card swap switches off on a
// fighter, kept so that the restore gives back exactly that: only the colliders it switched off
// come back on (one that was already off stays off), and each body gets back its own constraints
// (a paralysed or pinned body stays as it was, rather than coming loose).
//
// electricity: a touch that makes a fighter intangible and stiff: every collider under the
// touched part's fighter goes off and every body's rotation is frozen; 9 ticks later both come
// back (or at once when the projectile carrying it is put away first). Only fighter body parts
// are touched: a map piece or a loose object is left alone. It holds one fighter at a time.
//
// teleport: on a projectile, moves its firer to itself. It counts ticks from its enabling: at 33
// the firer's colliders go off (those of objects that time themselves out, such as the firer's
// own projectiles, stay), at 34 every such body of the firer is carried just beyond the
// projectile (by a tenth of the way it came), and from 35 the colliders come back, every body
// gets the arrival velocity (`xVeloce`, `yVeloce`) / 1.1, an arrival burst shows where the firer
// was, and the projectile puts itself away. Its contacts change nothing.
//
// teleportKnife: the same on a shorter count and a farther arrival: at 8 every body of the
// target (`PointToChange`, the firer when left unset) is carried beyond the projectile by half
// the way it came, and from 15 every body gets the arrival velocity and the object puts itself
// away. It touches no collider.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class CloneMap;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Effect;

namespace kit {

class FighterHold {
  public:
    // Switches off every collider of the list that is on, and keeps it.
    void SwitchOff(const std::vector<eng::Collider2D*>& colliders);
    // Keeps the body's own constraints (once per hold) and adds a frozen rotation.
    void FreezeRotation(eng::Rigidbody2D& body);
    // The kept colliders back on and every kept body's constraints back; nothing held after.
    void Restore();
    bool holding() const { return !off_.empty() || !kept_.empty(); }

  private:
    struct Kept {
        eng::Ref<eng::Rigidbody2D> body;
        int constraints = 0;
    };
    std::vector<eng::Ref<eng::Collider2D>> off_;
    std::vector<Kept> kept_;
};

// A foot part lets go of the ground (Pied.haut = false) when its body is carried away.
void LetGoOfGround(eng::Rigidbody2D& body);
// Puts each body at one target point, at once (a trip is longer than a body may be carried
// through one physics step).
void CarryTo(const std::vector<eng::Rigidbody2D*>& bodies, eng::Vec2 target);
// Puts each body at once where one offset takes it, keeping the figure's shape.
void CarryBy(const std::vector<eng::Rigidbody2D*>& bodies, eng::Vec2 offset);

}  // namespace kit

class electricity : public eng::Behaviour<electricity> {
  public:
    static constexpr int kRestoreTicks = 9;

    eng::Ref<eng::GameObject> ParentStick;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbility1;
    // Ticks until the held fighter is given back.
    int TimeUndo = 0;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

  protected:
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    kit::FighterHold hold_;
};

class teleport : public eng::Behaviour<teleport> {
  public:
    static constexpr int kCollidersOff = 33, kMoveAt = 34, kArrive = 35;
    static constexpr float kBeyond = 0.1f, kArrivalDivisor = 1.1f;

    // The firer's main body and its root (the object its parts and weapons hang under).
    eng::Ref<eng::GameObject> Corps;
    eng::Ref<eng::GameObject> PointToChange;
    eng::Vec3 DistanceToTeleport{};
    float xVeloce = 0, yVeloce = 0;
    int time = 0;
    bool FirstTime = false;
    // The arrival burst, detached at creation.
    eng::ParticleSystem* exp = nullptr;
    Effect* data = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    void Arrive();
    kit::FighterHold hold_;
};

class teleportKnife : public eng::Behaviour<teleportKnife> {
  public:
    static constexpr int kMoveAt = 8, kArrive = 15;
    static constexpr float kBeyond = 0.5f, kArrivalDivisor = 1.1f;

    eng::Ref<eng::GameObject> Corps;
    eng::Ref<eng::GameObject> PointToChange;
    eng::Vec3 DistanceToTeleport{};
    float xVeloce = 0, yVeloce = 0;
    int time = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    // Corps and PointToChange from the projectile's owner, when the template left them unset.
    void WireToOwner();
};

}  // namespace game

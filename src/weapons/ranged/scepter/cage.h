// Two projectile parts that no controller names; they act wherever an effect template carries
// them.
//
// rebondLaser: a laser bolt that bounces off the arena (its collider's bounciness does that) and
// rings whenever it strikes the ground or a hook surface (layers 10 and 16); bodies and weapons
// are silent.
//
// PrisonPoint: a point that, the first time its trigger touches anything, stops dead (its body
// made static) and drops its cage onto the spot: the cage starts 20 units straight above, falling
// at 8 units per second (gravity takes over from there), on the weapon layer of the point's own
// team, so it hurts the point's enemies and passes through its friends. Once the cage has come down
// to 2 units above the point, the point goes away and the cage stays as a solid hook surface
// (layer 16) until its own timer ends it. Triggers during a drop change nothing.
//
// `script` marks a drop under way by being enabled: it is the point's own component, disabled in
// the template. The cage is detached before its first drop, so that it lives on its own. A point
// put away mid-drop (its lifetime over, say, or its cage stopped on a ledge above it) ends the drop
// as if the cage had come down: the cage becomes a hook surface and the point is ready again.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class CloneMap;
class Rigidbody2D;
}  // namespace eng

namespace game {

class GameManager;

class rebondLaser : public eng::Behaviour<rebondLaser> {
  public:
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr ColisionSound;
    // The game state object, fetched by name.
    eng::Ref<eng::GameObject> gManag;
    eng::Ref<GameManager> Manager;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override { Fetch(); }
    void OnEnable() override { Fetch(); }

  private:
    void Fetch();
};

class PrisonPoint : public eng::Behaviour<PrisonPoint> {
  public:
    static constexpr float kDropHeight = 20;
    static constexpr float kDropSpeed = 8;
    // The cage settles once it is this far above the point.
    static constexpr float kSettleHeight = 2;

    // The point's body.
    eng::Rigidbody2D* rb = nullptr;
    // The cage, detached from the point before its first drop.
    eng::Rigidbody2D* Cage = nullptr;
    // Enabled while a drop is under way (the point's own component).
    PrisonPoint* script = nullptr;

    // The weapon layer of the team whose launched-object layer the point is on (its own layer
    // when it is on none).
    static int CageLayerFor(int pointLayer);

    void OnTriggerEnter2D(eng::Collider2D& c) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override { Prepare(); }
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    void Prepare();
    void Settle();
    bool prepared_ = false;
};

}  // namespace game

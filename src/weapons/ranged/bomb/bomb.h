// The bomb: a bomb held in one hand that throws fused bombs. When each cooldown ends a die of six
// decides the next throw: a 2 makes it a mega bomb, and the hand shows which bomb it holds. The
// first throw of a match is always an ordinary bomb.
//
// BombCont, the controller: the shared life with no aim force; releasing the stick throws through
// one of its two abilities (`bomb`, `megaBomb`), generic throws bound in the template. The held
// sprites face the side of the aim copied in the previous tick.
//
// BombExplosion, on every thrown bomb: the fuse counts ticks; hitting anything but ground (a
// "sol" piece of the map layer) doubles the ticks already burnt (x20 for an InstaExplose bomb),
// except on a mega bomb; an InstaExplose bomb touching "sol" multiplies them by 10. Once the
// count reaches its length (or has jumped past it) the bomb blows up: its sprite and collider go
// off and its blast object comes on where it is. The blast switches itself off when it is over,
// and the bomb then puts itself away. Other code tells a bomb mid-blast by its `Explosion` being
// active.
//
// BombEffector: switches its linked object on whenever it is switched on.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class AudioSource;
class CircleCollider2D;
class CloneMap;
class SpriteRenderer;
}  // namespace eng

namespace game {

class BombCont : public eng::Behaviour<BombCont, WeaponController> {
  public:
    // The die face that makes the next throw a mega bomb.
    static constexpr int kMegaFace = 2;
    static constexpr int kDieFaces = 6;
    // Above this aim x the held bombs face right.
    static constexpr float kFacing = 0.1f;

    ABILITY_CLASS* bomb = nullptr;
    ABILITY_CLASS* megaBomb = nullptr;
    // The held bombs: 0 ordinary, 1 mega.
    std::array<eng::SpriteRenderer*, 2> spBomb{};
    // The last roll of the die, 0 to 5.
    int MegaBombChance = 0;

    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void UpdateIndicator() override;

  private:
    void Hold(int which, bool coloured);
};

class BombExplosion : public eng::Behaviour<BombExplosion> {
  public:
    static constexpr int kHitFactor = 2;
    static constexpr int kInstaHitFactor = 20;
    static constexpr int kInstaGroundFactor = 10;

    // The blast, a child of the bomb: active exactly while the bomb is mid-blast.
    eng::Ref<eng::GameObject> Explosion;
    // The smoke of the burning fuse.
    eng::Ref<eng::GameObject> Fumer;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbilityEXPLOSE;
    // Fuse ticks burnt, and the fuse's length.
    int time = 0;
    int timeToDesactive = 0;
    bool explose = false;
    bool MegaBomb = false;
    bool InstaExplose = false;
    eng::SpriteRenderer* sp = nullptr;
    eng::CircleCollider2D* cc = nullptr;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void BlowUp();
};

class BombEffector : public eng::Behaviour<BombEffector> {
  public:
    eng::Ref<eng::GameObject> Effet;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;
};

}  // namespace game

// The paintbrush: a brush swung in one hand whose ability throws a blob of ink along the ability
// aim, an ink line drawn from the brush to it. What the blob meets decides what the ink becomes:
//   - a fighter's body, weapon or ability part (not another blob): a tether, the brush's distance
//     joint to that body, along which the body is pushed the way the holder aims; it lasts the
//     blob's life, 2 ticks longer per unit of its length, or until the body is gone;
//   - any other surface (but an untagged map piece, which it flies through): a solid, static,
//     bouncy black bar from the brush to the point of impact;
//   - nothing within 30 ticks: a soft cyan block from the brush to the blob, which falls, relaxes
//     towards a square and shrinks to size 5, and can be stood on.
// Contacts in the first 4 ticks of a flight are ignored. All blobs share the brush's one joint:
// a new tether takes it over, and an older tether's end leaves a newer one alone.
//
// PaintbrushCont: the shared life with an aim force on the brush, always ability 0, its two
// contact parts bound; the ready look (the glow and the indicator in the ready colour, the glow
// shown) painted at set-up and when the cooldown ends; at firing the glow goes and the indicator
// turns white.
//
// PaintbrushInk: throws the first idle blob of its pool (none idle: only the sound).
// Encre: a blob. solidEncre: the shaping of a soft block.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/kit/pooled_abilities.h"

namespace eng {
class AudioSource;
class BoxCollider2D;
class CircleCollider2D;
class CloneMap;
class DistanceJoint2D;
class LineRenderer;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class CollisionWeapon;
class DestroyInTime;
class Effect;
class GameManager;
class solidEncre;

class PaintbrushCont : public eng::Behaviour<PaintbrushCont, WeaponController> {
  public:
    // The ready glow; the base's `sp` is the indicator (`spIndic`).
    eng::ParticleSystem* spGlow = nullptr;
    std::vector<CollisionWeapon*> colWeaps;
    eng::Rigidbody2D* Rb = nullptr;
    eng::Rigidbody2D* rbManche = nullptr;
    int PartEquipped = 0;
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    std::vector<CollisionWeapon*> ContactParts() const override { return colWeaps; }
    void UpdateIndicator() override;
    float UsedTint() const override { return 1; }
    void AimForce() override;

  private:
    void PaintReady();
};

class PaintbrushInk : public eng::Behaviour<PaintbrushInk, ProjectilePoolAbility> {
  public:
    float defaultRot = 90;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

class Encre : public eng::Behaviour<Encre> {
  public:
    enum State { kFlying = 0, kTether = 1, kBar = 2, kBlock = 3 };
    static constexpr int kBlockAt = 30;
    static constexpr int kIgnoredTicks = 4;
    static constexpr int kBarLife = -80, kBlockLife = -30;
    static constexpr int kBarCollisionWait = 20;

    PaintbrushInk* inkAb = nullptr;
    eng::LineRenderer* TraitEncre = nullptr;
    eng::Transform* encreOrigin = nullptr;
    eng::Transform* traitFin = nullptr;
    int state = 0;
    int count = 0;
    eng::GameObject* Pinceau = nullptr;
    // The bars this blob can place, detached at creation, and their parts.
    std::vector<eng::GameObject*> Solid;
    std::vector<eng::Rigidbody2D*> rbs;
    std::vector<CollisionWeapon*> colWeaps;
    std::vector<solidEncre*> soldEncre;
    std::vector<eng::SpriteRenderer*> sps;
    std::vector<DestroyInTime*> dits;
    // Degrees taken off the line's angle when a bar is turned along it.
    float angleRot = 0;
    eng::Ref<eng::Rigidbody2D> CorpsGrab;
    float Dist = 0;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbilityLink, PowerAbilitySolid, PowerAbilityCaisse;
    eng::Ref<GameManager> gManag;
    Effect* effec = nullptr;
    eng::DistanceJoint2D* dj = nullptr;
    eng::CircleCollider2D* cc = nullptr;
    eng::SpriteRenderer* sp = nullptr;
    DestroyInTime* dit = nullptr;
    bool Col = false;
    bool FirstTime = false;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FixedUpdate() override;

  private:
    void Tether(eng::Collider2D& other);
    void SolidBar();
    void SoftBlock();
    // The first idle bar placed from the brush to the end of the line, or -1.
    int PlaceBar();
    void Pull();
};

class solidEncre : public eng::Behaviour<solidEncre> {
  public:
    static constexpr float kSquareWithin = 0.1f;
    static constexpr float kShrinkDownTo = 5;
    float xDim = 0, yDim = 0;
    float DimChanger = 0.5f;
    eng::SpriteRenderer* Box = nullptr;
    eng::SpriteRenderer* barAcier = nullptr;
    eng::BoxCollider2D* box = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace game

// The arm cannon: a cannon held in one hand that fires a pellet every `TimeRepeatShoot` ticks
// while the aim stick is held (the repeating shot of kit/shooting.h), and holds one of three
// special abilities, drawn at random when it starts and at every cooldown's end; its body shows
// the drawn ability's colour and turns black while it cools down.
//
// ArmCannonCont, the controller: a repeating shooter on the shared life; a release fires the
// ability drawn, whose number starts its own cooldown. The draw writes "colorAbility = <n>".
//
// ArmCannonGreen: a single green ball, fired from the muzzle with a flash. A ball still flying is
// not stopped: it keeps its velocity and takes the new impulse on top.
//
// ArmCannonRedLaser: a braced charge of 40 ticks. Each tick of the brace turns the cannon along
// the ability aim and pulls it that way, slows the fighter (its body point, its body and its
// head lose a third of their velocity) and keeps the charge glow at the muzzle; on the 39th tick
// the laser leaves, the cannon kicks back and the muzzle flashes. Given fewer than 39 ticks it
// only braces.
//
// plasma, on the plasma bolts of the third ability: it sticks to the first fighter's body part
// it touches (also after touching a weapon or the ground first), and its timer then ends it;
// wherever it ends it explodes. A plasma that never sticks ends with its flight.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"

namespace eng {
class AudioSource;
class CloneMap;
class HingeJoint2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class DestroyInTime;
struct ColorSheme;

class ArmCannonCont : public eng::Behaviour<ArmCannonCont, RepeatingShooter> {
  public:
    static constexpr int kSpecials = 3;

    // The abilities' colours, by number.
    const ColorSheme* colSch = nullptr;
    std::array<ABILITY_CLASS*, kSpecials> Abilities{};
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    eng::Color UsedColour() const override { return eng::Color(0, 0, 0, 1); }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    void AimForce() override;

  private:
    void ShowAbilityColour();
    void DrawAbility();
};

class ArmCannonGreen : public eng::Behaviour<ArmCannonGreen, ProjectilePoolAbility> {
  public:
    static constexpr float kVolume = 0.4f;

    // The muzzle flash, made on the first use at the top of the scene.
    eng::Ref<eng::GameObject> effectShot;
    float recoilForce = 0;
    bool Recoil = false;
    float defaultRot = 90;
    eng::Vec2 defaultpos{};
    bool DirArme = false;
    float xRatioRel = 0, yRatioRel = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;
};

class ArmCannonRedLaser : public eng::Behaviour<ArmCannonRedLaser, WeaponAbility> {
  public:
    static constexpr int kBraceTicks = 40;
    static constexpr int kFireTick = 39;
    static constexpr float kBrake = 1.5f;
    static constexpr float kKick = -0.5f;
    static constexpr float kShotVolume = 0.7f;

    eng::GameObject* arme = nullptr;
    // The cannon's body.
    eng::Rigidbody2D* rb = nullptr;
    int timeMax = 0;
    eng::Transform* SpawnPoint = nullptr;
    // The laser and the charge.
    eng::ClipPtr shot, prep;
    eng::Ref<eng::Rigidbody2D> Laser;
    // The charge glow (it hides itself) and the flash at the muzzle, its first child detached.
    eng::Ref<eng::GameObject> LaserPrep;
    eng::Ref<eng::GameObject> LaserEffect;
    int numAb = 0;
    int TeamAbi = 0;
    float SpeedBullet = 0;
    // Pulls the cannon along the aim during the brace; the kick is half of it, backwards.
    float recoilForce = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Act() override;
    // The countdown is the first step of Act.
    void Countdown() override {}

  private:
    void MakeEffects();
    void Brace();
    void Fire();
    eng::Transform& Muzzle();
};

class plasma : public eng::Behaviour<plasma> {
  public:
    static constexpr float kStuckDrag = 0.1f;
    static constexpr float kEndVolume = 0.3f;

    // Stuck to a body.
    bool Connect = false;
    eng::HingeJoint2D* Joint = nullptr;
    // The explosion, detached from the plasma at creation.
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr SoundEnd;
    eng::Rigidbody2D* rb = nullptr;
    // Ends a stuck plasma.
    DestroyInTime* dit = nullptr;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    // A pool puts its fresh plasma away before it ever flew: no explosion then.
    bool started_ = false;
};

}  // namespace game

// The cards: a held card that throws spinning cards of three kinds, one kind drawn before each
// throw and shown by the held card's colour:
//   0 red: blasts on hitting a fighter or a weapon, or by itself 150 ticks after the throw; the
//     longer it flew, the larger, louder and harder the blast (scale T/6 + 5; damage T/2400 + 0.017
//     on a hit, T/3000 + 0.017 by itself; sound volume T/150, T the ticks flown);
//   1 green: sticks where it hits a fighter or a weapon and pulls that part in for 2 seconds;
//   2 magenta: passes through walls and bodies; the first fighter body it crosses swaps places
//     with the thrower (once per card), over three ticks.
// Every kind takes ability 0's cooldown and duration. A blast or a swap leaves the card inert for
// 1 s, a tether for 2 s; a card fired again drops the end pending from its earlier flight.
//
// CardCont: the shared life with an aim force; the kind drawn at its first frame and when the
// cooldown ends (held card in the kind's colour), the held card clear once thrown.
// CardAbility: throws the first idle card of its pool. carteTrow: a card.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/teleports.h"

namespace eng {
class AudioSource;
class BoxCollider2D;
class CloneMap;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class ColisionAera;
class Effect;
struct ColorSheme;

class CardCont : public eng::Behaviour<CardCont, WeaponController> {
  public:
    static constexpr int kKinds = 3;

    const ColorSheme* colSch = nullptr;
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    void AimForce() override;

  private:
    void Draw();
};

class CardAbility : public eng::Behaviour<CardAbility, ProjectilePoolAbility> {
  public:
    static constexpr float kSpin = 10;
    static constexpr float kVolume = 0.6f;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

class carteTrow : public eng::Behaviour<carteTrow> {
  public:
    static constexpr float kStrayDistanceSquared = 15000;
    static constexpr int kBlastAt = 150;
    static constexpr float kBaseDamage = 0.01f;
    static constexpr float kBlastSeconds = 1, kTetherSeconds = 2;

    int CartType = 0;
    eng::LineRenderer* lienO = nullptr;
    CardAbility* cardAb = nullptr;
    eng::Transform* perso_1 = nullptr;
    // The tethered part, or the main body of the fighter to swap with.
    eng::Ref<eng::GameObject> perso_2;
    int teleportPhase = 0;
    std::vector<eng::GameObject*> telepSignal;
    eng::Ref<eng::Rigidbody2D> attracBody;
    eng::Rigidbody2D* card = nullptr;
    eng::SpriteRenderer* cardl = nullptr;
    eng::GameObject* Trace = nullptr;
    eng::GameObject* explose = nullptr;
    int TimeExplose = 0;
    ColisionAera* colArea = nullptr;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbilityTeleport, PowerAbilityAttack, PowerAbilityLien;
    eng::BoxCollider2D* bx = nullptr;
    Effect* eff = nullptr;
    eng::SpriteRenderer* sp = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    std::vector<eng::Ref<eng::Rigidbody2D>> Rigid;
    bool interchangeable = false;
    bool Lien = false;
    bool FirstTime = false;

    void desactivateCard();
    // The blast's scale and damage after `ticks` of flight, hit or by itself.
    static float BlastScale(int ticks);
    static float BlastDamage(int ticks, bool hit);

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    void Touch(eng::GameObject& other, eng::Rigidbody2D* otherBody);
    void Blast(float damage);
    void Swap();
    void CleanUp();
    kit::FighterHold hold_;
};

}  // namespace game

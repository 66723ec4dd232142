// The potion: a flask held in one hand with two powers, one drawn at random when each cooldown
// ends (and at set-up) and shown by the colour of the flask's label.
//
// PotionCont, the controller: the shared life with no aim force. The flask and its label face the
// side of the aim copied in the previous tick: above x 0.1 as drawn, otherwise mirrored, the label
// going to the other side of the flask. Once used, the label is hidden until the cooldown ends.
//
// PotionGeant, the giant potion: the holder grows for 5 s (its giant state and a flask half as big
// again both end by their own timers) and, for the ability's run, the flask punches along the
// ability aim every 20 ticks: 4 ticks of wind-up backwards, then 16 forwards; from the 5th tick to
// the 20th the holder's feet and balance let go, so the punch carries the whole body. A punch that
// lands on a fighter or a weapon shows the punch burst, one at a time. The run ends once its count
// is at or below zero, so a run given no duration lasts one tick.
//
// PotionExpose, on every thrown potion bomb: a fuse like the bomb's with stronger jumps (hits
// triple the ticks burnt, x30 for an InstaExplose bomb; an InstaExplose bomb on "sol" x10), fired
// once the count reaches its length or jumps past it. The bomb stays visible through its splash
// and puts itself away when the splash is over. Shortly after each throw it takes 0.85 times the
// scale of the flask that threw it, so a giant's bombs are bigger.
#pragma once

#include <array>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class AudioSource;
class CircleCollider2D;
class CloneMap;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class CharHP;
class Effect;

class PotionCont : public eng::Behaviour<PotionCont, WeaponController> {
  public:
    static constexpr int kPowers = 2;
    // Above this aim x the flask faces as drawn.
    static constexpr float kFacing = 0.1f;

    // The two powers (the giant potion and the bomb throw, in the template's order).
    std::array<ABILITY_CLASS*, kPowers> potion{};
    // The flask; the base's `sp` is the label that shows the power drawn (`spIndic`).
    eng::SpriteRenderer* spSkin = nullptr;
    // Shown at each giant potion; it ends by itself.
    eng::Ref<eng::GameObject> fluidEffect;
    // The label's local height, recorded at set-up.
    float posSpIndic = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    // Hidden once used.
    eng::Color UsedColour() const override { return eng::Color(0, 0, 0, 0); }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    // Powers that throw from a pool keep it beside the fighter rather than under the flask, so
    // that the giant's growth of the flask neither moves nor resizes bombs already thrown.
    void OnBound(PlayerDirection& owner) override;

  private:
    void Face();
    void DrawPower();
};

class PotionGeant : public eng::Behaviour<PotionGeant, WeaponAbility> {
  public:
    static constexpr int kWindUpTicks = 4;
    static constexpr int kPunchTicks = 20;
    // Seconds of the giant state and of the enlarged flask.
    static constexpr float kGiantSeconds = 5;
    static constexpr float kFlaskGrowth = 1.5f;
    static constexpr eng::Vec3 kBurstAt{0, 0.51f, 0};

    PotionCont* potion = nullptr;
    eng::Rigidbody2D* rbPotion = nullptr;
    eng::ClipPtr Grow, Small;
    // The punch burst, made on the first use under the flask.
    eng::Ref<eng::GameObject> Flow;
    float speedDash = 0;
    eng::Ref<CharHP> CharData;
    // Tick of the current punch, 0 to 20.
    int punchTime = 0;
    // The flask is enlarged.
    bool BIG = false;

    void small();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return Grow; }
    eng::Rigidbody2D* EffectBody() const override { return rbPotion; }
    eng::Vec3 EffectOffset() const override { return kBurstAt; }
    void OnEffectCreated(eng::GameObject& effectObject) override;
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;

  private:
    // The holder's two feet and two balance components.
    void SetBalance(bool on);
};

class PotionExpose : public eng::Behaviour<PotionExpose> {
  public:
    static constexpr int kHitFactor = 3;
    static constexpr int kInstaHitFactor = 30;
    static constexpr int kInstaGroundFactor = 10;
    static constexpr float kSizeOfThrower = 0.85f;
    static constexpr float kSizeDelay = 0.02f;

    // The splash: active exactly while the bomb is mid-blast.
    eng::Ref<eng::GameObject> Explosion;
    eng::Ref<eng::GameObject> Fumer;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbilityEXPLOSE;
    // Fuse ticks burnt, and the fuse's length.
    int time = 0;
    int timeToDesactive = 0;
    bool explose = false;
    bool MegaBomb = false;
    bool InstaExplose = false;
    std::array<eng::SpriteRenderer*, 2> sp{};
    eng::CircleCollider2D* cc = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    Effect* eff = nullptr;

    void taille();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    void BlowUp();
};

}  // namespace game

// The shuriken: held in both hands, used in a fixed cycle of four. Three uses throw a shuriken
// along the ability aim (the Launch ability, a pooled throw bound by the template); the fourth is
// the fire dash, whatever the cooldowns. Two indicators show what the next use is; the shuriken
// in the hand is hidden from the third throw until the cooldown after the dash ends.
//
// ShurikenCont, the controller (the two-hand claim), pushes the weapon along the aim every tick
// and writes the cooldown counter to the log while it is 0 or more.
//
// FireDash: for its duration the holder is invisible (every sprite under the fighter but the
// weapon's, which carry the tag "arme", at alpha 0) and intangible (every such body on layer 20),
// its circle collider off, a fire effect burning at the weapon, and each tick the weapon is
// pushed along the owner's live ability aim (the dash follows the stick) with the aim force at
// 2000. When it ends, once its counter is at 0 or below (a duration of 0 ends it after one tick),
// every sprite and body gets back the alpha and layer it had when the dash began (thrown
// shurikens, tagged "arme", are never touched) and the aim force is 400.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CircleCollider2D;
class CloneMap;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class FireDash;

class ShurikenCont : public eng::Behaviour<ShurikenCont, WeaponController> {
  public:
    static constexpr int kThrowsPerCycle = 3;
    static constexpr float kDashManiment = 2000;
    static constexpr float kAfterDashManiment = 400;

    // The shuriken shown in the hand (its pieces hang under it).
    eng::SpriteRenderer* spBase = nullptr;
    // 0: the throw indicator, 1: the fire-dash indicator.
    std::array<eng::GameObject*, 2> indic{};
    ABILITY_CLASS* Launch = nullptr;
    FireDash* fireDash = nullptr;
    float maniment = 0;
    // The body the aim force pushes.
    eng::Rigidbody2D* rbShuriken = nullptr;
    // The indicator shown at the first frame.
    int NumAbility = 0;

    // AbilityActive is the place in the cycle: 0, 1, 2 throws still to come, 3 the dash is next.
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    void AimForce() override;

  private:
    void ShowNext();
    void ShowBase(bool on);
};

class FireDash : public eng::Behaviour<FireDash, WeaponAbility> {
  public:
    ShurikenCont* shuriken = nullptr;
    // The parent of the fire effect.
    eng::GameObject* arme = nullptr;
    // The body the dash drives.
    eng::Rigidbody2D* rb = nullptr;
    eng::Transform* SpawnPoint = nullptr;
    eng::ClipPtr fire;
    // The fire effect, made on the first use.
    eng::Ref<eng::GameObject> bullets;
    int numAb = 0;
    int TeamAbi = 0;
    eng::Ref<eng::GameObject> PlayerParent;
    // Every sprite and body under the fighter, found on the first use.
    std::vector<eng::Ref<eng::SpriteRenderer>> sp;
    std::vector<eng::Ref<eng::Rigidbody2D>> rbStick;
    eng::CircleCollider2D* cc = nullptr;
    // Impulse per tick along the live ability aim.
    float speedDash = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Act() override;
    // The shared countdown ends the dash once its counter is at 0 or below.
    void OnFinished() override;

  private:
    // The alpha of each sprite and the layer of each body when the dash began.
    std::vector<float> alphaBefore_;
    std::vector<int> layerBefore_;
};

}  // namespace game

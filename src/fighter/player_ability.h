// The two moves every fighter has whatever its weapon, both driven by the vertical part of its
// aim and shown on one skill bar over it. Holding the aim up on the ground charges a jump that
// fires along the aim when the bar is full. With the energy-shield rule on, holding it down on
// the ground for 45 ticks raises the shield at the torso; a shield raised again soon after is
// shorter-lived and smaller, and its strength comes back after 100 ticks without one.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
class AudioSource;
}  // namespace eng

namespace game {

class PlayerDirection;
class GameManager;
class BouclierAbility;
class ShieldLifetime;

class PlayerAbility : public eng::Behaviour<PlayerAbility> {
  public:
    // Aim thresholds: up charges the jump, down the shield.
    static constexpr float kUp = 0.7f, kDown = -0.8f;
    static constexpr int kShieldCharge = 45;
    // A shield needs a ground contact at most this old (ColTime counts down from 100).
    static constexpr int kShieldColTime = 46;
    // Ticks without a shield after which it is back to full strength.
    static constexpr int kShieldRest = 100;
    static constexpr int kFreshLifetime = 140;
    static constexpr float kFreshSize = 6;
    // Each shield raised lives this much shorter and is this much smaller than the one before.
    static constexpr float kShieldDecay = 1.4f;
    // The bar's height (y scale) and its full length (x scale at full charge is 2).
    static constexpr float kBarHeight = 0.27f;
    // Height of the skill bar over the centre of the head, in world units.
    static constexpr float kAboveHead = 0.75f;

    PlayerDirection* playDir = nullptr;
    eng::Transform* skillBar = nullptr;
    eng::SpriteRenderer* skillInt = nullptr;
    float jumpTime = 0;
    float JUMP_TIME = 30;
    float JUMP_FORCE = 175;
    bool stop = false;
    float shieldTime = 0;
    eng::Ref<eng::GameObject> Shield;
    eng::Ref<GameManager> GameManag;
    // Ticks during which the torso point is held still.
    int ShieldT = 0;
    ShieldLifetime* des = nullptr;
    BouclierAbility* bouclier = nullptr;
    int shieldIntensity = 0;
    bool delay = false;
    int start = 0;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerJump, PowerBlock;

    void JumpStop();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    // Bar length (x scale) and glow alpha.
    void ShowCharge(float charge);
    void RaiseShield(float aimY);
    void Play(const eng::ClipPtr& clip);
};

}  // namespace game

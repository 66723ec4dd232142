/*
 * Charges and fires the jump and the shield from the vertical aim held on the control hub. Each
 * physics step first clears the charges if the aim is neutral, then handles the jump, then the
 * shield if its rule is on. The hub's ground timer gates both charges, and stop and delay keep one
 * contact from giving repeated jumps. LateUpdate only places the bar.
 */
#include "fighter/player_ability.h"

#include <string>

#include "fighter/bouclier_ability.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr int kArmedTicks = 99;
constexpr int kAirChargeTicks = 149;
// A fresh ground contact: the feet set ColTime to 100 and it has counted down twice.
constexpr int kFreshContact = 98;
constexpr float kJumpRearm = 0.1f;
constexpr float kSoundVolume = 0.5f;
constexpr float kShieldAlpha = 0.35f;
}  // namespace

void PlayerAbility::Start() {
    GameManag = world().FindObjectOfType<GameManager>();
    if (!GameManag) GameManag = GameManager::instance;
    if (Shield) {
        if (!bouclier) bouclier = Shield->GetComponent<BouclierAbility>();
        if (!des) des = Shield->GetComponent<ShieldLifetime>();
    }
    // The game state's values, or the shared defaults, replace the initial ones in the header.
    JUMP_TIME = GameManag ? GameManag->jumpTime : defaults::kJumpTime;
    JUMP_FORCE = GameManag ? GameManag->jumpForce : defaults::kJumpForce;
    if (!source)
        if (auto* obj = world().Find("SoundEffect")) source = obj->GetComponent<eng::AudioSource>();
    if (!PowerJump) PowerJump = eng::SoundBank::Get("jump");
    if (!PowerBlock) PowerBlock = eng::SoundBank::Get("whoosh");
}

void PlayerAbility::ShowCharge(float charge) {
    if (skillBar) skillBar->SetLocalScale({charge, kBarHeight, 1});
    if (skillInt) skillInt->color = eng::Color{1, 1, 1, charge};
}

void PlayerAbility::Play(const eng::ClipPtr& clip) {
    if (source && clip) source->PlayOneShot(clip, kSoundVolume);
}

void PlayerAbility::FixedUpdate() {
    if (!playDir) return;
    eng::Rigidbody2D* torso = playDir->RelativeCorpsPoint;
    const float y = playDir->direction.y;

    // Forces the jump armed through the first 100 ticks, even straight after one was fired.
    if (start <= kArmedTicks) stop = true;
    start += 1;

    // An aim from -0.8 to 0.7, both ends included, drops both charges, so a charge must be held
    // without a break.
    if (!(y > kUp) && !(y < kDown)) {
        jumpTime = 0;
        shieldTime = 0;
        ShowCharge(0);
    }

    // The timer passes 98 once per contact, so re-arming happens on that tick alone. If delay is
    // still set then, the jump waits for a later contact.
    if (playDir->ColTime == kFreshContact && !delay) stop = true;

    const float colTime = static_cast<float>(playDir->ColTime);
    // With JUMP_TIME 30 a charge starts only while the ground timer is above 30, but once begun it
    // goes on in the air. Early in the fighter's life no ground is needed.
    if ((JUMP_TIME < colTime || jumpTime > 0 || start <= kAirChargeTicks) && y > kUp) {
        if (stop) jumpTime += 1;
        // Full length is 2, so 15 of 30 ticks shows 1; the test avoids dividing by zero.
        ShowCharge(JUMP_TIME > 0 ? 2 * jumpTime / JUMP_TIME : 2);
        if (jumpTime >= JUMP_TIME) {
            jumpTime = 0;
            if (torso) torso->AddForce(playDir->direction * JUMP_FORCE, eng::ForceMode::Impulse);
            // Ends the ground time at once, so the hub treats the fighter as airborne.
            playDir->ColTime = 0;
            ShowCharge(0);
            stop = false;
            Invoke("JumpStop", kJumpRearm);
            delay = true;
            Play(PowerJump);
        }
    }

    if (!playDir->EnergyShieldRule()) return;

    // When the ground timer falls below the limit the charge pauses rather than resets; only a
    // change of aim clears it.
    if (playDir->ColTime >= kShieldColTime && y < kDown) {
        shieldTime += 1;
        ShowCharge(2 * shieldTime / kShieldCharge);
        if (shieldTime == kShieldCharge) RaiseShield(y);
    }
    if (ShieldT > 0) {
        ShieldT -= 1;
        if (torso) torso->SetVelocity({});
    }
    if (Shield && !Shield->activeSelf()) shieldIntensity += 1;
    // Equality restores the strength once per rest, as the count keeps rising past it.
    if (shieldIntensity == kShieldRest) {
        if (des) des->timeToDesactive = kFreshLifetime;
        if (bouclier) bouclier->sizeMax = kFreshSize;
    }
}

void PlayerAbility::RaiseShield(float aimY) {
    shieldTime = 0;
    shieldIntensity = 0;
    // The lifetime is truncated to whole ticks: 140 becomes 100, then 71. The size goes from 6 to
    // about 4.29, then 3.06.
    if (des) des->timeToDesactive = static_cast<int>(static_cast<float>(des->timeToDesactive) / kShieldDecay);
    if (bouclier) bouclier->sizeMax /= kShieldDecay;
    eng::Log::Info(std::to_string(aimY));
    if (Shield) {
        if (playDir->RelativeCorpsPoint)
            Shield->transform().SetPosition(playDir->RelativeCorpsPoint->position());
        if (auto* look = Shield->GetComponent<eng::SpriteRenderer>()) {
            look->color = eng::style::TeamColor(playDir->Team);
            look->color.a = kShieldAlpha;
        }
        // Switching off first makes the switch on a real change even if the shield was already up.
        Shield->SetActive(false);
        Shield->SetActive(true);
    }
    ShowCharge(0);
    Play(PowerBlock);
}

void PlayerAbility::JumpStop() {
    delay = false;
}

// The bar floats level over the head.
void PlayerAbility::LateUpdate() {
    if (!skillBar || !playDir || !playDir->tete) return;
    // Moves the bar's parent when it has one, leaving the bar's own transform to the charge scale.
    eng::Transform* holder = skillBar->parent() ? skillBar->parent() : skillBar;
    const eng::Vec2 head = playDir->tete->position();
    holder->SetPosition({head.x, head.y + kAboveHead, 0});
    holder->SetRotation(0);
}

bool PlayerAbility::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"JumpStop", &PlayerAbility::JumpStop}});
}

}  // namespace game

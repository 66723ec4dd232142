/*
 * Turns the aim written by a driver into forces and movement each physics step. The step decays
 * the arm stun, applies the fighter's own gravity, checks the crouch gesture, runs down the ground
 * timer and finally moves the body. The feet refill that timer, and it governs gravity, crouching
 * and the abilities. setAttack switches feet, legs, balance and hinge limits together between the
 * two postures.
 */
#include "fighter/player_direction.h"

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"

namespace game {

namespace {
// Rest and folded hinge limits, in degrees.
constexpr float kTorsoStanding = 25, kTorsoCrouched = 90;
constexpr float kLegStanding = 50, kLegCrouched = 90;
// The fighter's own gravity push: its strength while on the ground, its growth per tick in the air.
constexpr float kGroundGravity = 9.81f;
constexpr float kGravityGrowth = 0.3f;
// The crouch gesture: stick pulled down past this, while the last ground contact is recent.
constexpr float kCrouchStick = -0.75f;
constexpr int kCrouchColTime = 80;
constexpr float kCrouchRearmSeconds = 2;

void SetSymmetricLimits(eng::HingeJoint2D* joint, float half) {
    if (joint) joint->SetLimits({-half, half});
}
}  // namespace

void PlayerDirection::Awake() {
    if (auto* obj = world().Find("GameManager")) SkinChoose = obj->GetComponent<GameManager>();
    if (!SkinChoose) SkinChoose = GameManager::instance;
}

void PlayerDirection::Start() {
    PauseCherche = 1;
    ability = 1;
    if (AiMaster) AI = true;
}

// Without a game state, the rules a fresh GameManager is constructed with: both on.
bool PlayerDirection::GravityRule() const {
    return SkinChoose ? SkinChoose->Gravity : true;
}

bool PlayerDirection::EnergyShieldRule() const {
    return SkinChoose ? SkinChoose->EnergyShield : true;
}

void PlayerDirection::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    const bool gravity = GravityRule();

    // Decays before the movement test below: a stun of 10 blocks six ticks and is about 0.95 on
    // the seventh, when movement resumes.
    stunBras /= 1.4f;

    // DirectionHaut still holds the previous tick's result here. The push grows from 9.81 by 0.3 a
    // tick, so the tenth airborne tick applies 12.81.
    if (DirectionHaut == 0 && gravity) {
        GravityForce += kGravityGrowth;
        if (AvanceCorps) AvanceCorps->AddForce({0, -GravityForce});
    }

    // Pulling down crouches only with the shield rule off, since otherwise that gesture charges
    // the shield. The threshold is on the stick times 4, so a pull beyond about -0.19 is enough.
    // GoUp and GoDown make each change of posture happen once.
    if (!EnergyShieldRule()) {
        if (directionJoy.y < kCrouchStick) {
            if (GoUp && ColTime > kCrouchColTime) setAttack(0);
        } else if (GoDown) {
            setAttack(1);
        }
    }

    if (ColTime > 0) {
        DirectionHaut = 1;
        if (gravity) GravityForce = kGroundGravity;
        ColTime -= 1;
    } else {
        DirectionHaut = 0;
    }

    if (stunBras <= 1 && direction != eng::Vec2{} && rb) {
        rb->MovePosition(rb->position() + direction * speed * PauseCherche * dt);
        if (AvanceCorps) rb->AddForce(AvanceCorps->velocity());
        ability = 1;
    }
}

// Any state other than 1 crouches.
void PlayerDirection::setAttack(int state) {
    const bool up = state == 1;
    if (!corps.empty() && corps[0]) corps[0]->SetEnabled(up);
    GoDown = !up;
    GoUp = up;
    // Cancels lifts in progress, so none resumes when the feet are enabled again.
    if (!up)
        for (auto* p : pieds)
            if (p) p->haut = false;
    for (std::size_t k = 0; k < corps.size(); ++k) {
        if (k < pieds.size() && pieds[k]) pieds[k]->SetEnabled(up);
        if (k < jambes.size() && jambes[k]) jambes[k]->SetEnabled(up);
    }
    SetSymmetricLimits(corp, up ? kTorsoStanding : kTorsoCrouched);
    SetSymmetricLimits(jambesJ1, up ? kLegStanding : kLegCrouched);
    SetSymmetricLimits(jambesJ2, up ? kLegStanding : kLegCrouched);

    // The dive impulse needs a recent ground contact and fires at most once per 2 s, however often
    // the fighter crouches.
    if (!up && !GoDownTime && ColTime > kCrouchColTime) {
        if (tete) tete->AddForce(direction * 30, eng::ForceMode::Impulse);
        if (corpsR) corpsR->AddForce(direction * 15, eng::ForceMode::Impulse);
        GoDownTime = true;
        Invoke("TimeRetriveGoDown", kCrouchRearmSeconds);
    }
}

void PlayerDirection::TimeRetriveGoDown() {
    GoDownTime = false;
}

bool PlayerDirection::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"TimeRetriveGoDown", &PlayerDirection::TimeRetriveGoDown}});
}

}  // namespace game

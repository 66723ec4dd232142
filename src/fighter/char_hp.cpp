/*
 * Turns damage into lost health and, once health reaches zero, into one of three outcomes: a full
 * death, the end of a survival run, or nothing in the editor mode. Start enters the fighter in the
 * referee's list, and a full death takes it out again and schedules DeathStep1 and DeathStep2. The
 * timed states work on the same scriptRemove, allRb and damRedu that damage and death use, and
 * each is undone by a counterpart that Invoke reaches by name through CallMethod.
 */
#include "fighter/char_hp.h"

#include <algorithm>
#include <limits>

#include "fighter/barre.h"
#include "fighter/congelation.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "fighter/tournate_state.h"
#include "fighter/weapon_parts.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/preferences.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace game {

namespace {
constexpr int kEditorMode = -1;
constexpr int kSurvivalMode = 5;
// An editor test run never lets a fighter die: a hit that would leave less than this refills it.
constexpr float kEditorFloor = 0.01f;
constexpr float kGiantDamage = 0.8f;
constexpr float kGiantSpeed = 0.75f;
constexpr float kGiantScale = 1.5f;
// damRedu is only touched by the giant state while damage counts at all (bars on, or survival).
constexpr float kDamageCounts = 0.1f;

StickmanManag* Referee(const eng::World& w) {
    return w.FindObjectOfType<StickmanManag>();
}

void ScaleBodies(const std::vector<eng::Rigidbody2D*>& bodies, float factor) {
    for (auto* rb : bodies) {
        if (!rb || rb->CompareTag("arme")) continue;
        eng::Transform& t = rb->transform();
        eng::Vec3 s = t.localScale();
        t.SetLocalScale({s.x * factor, s.y * factor, s.z});
    }
}
}  // namespace

void CharHP::Start() {
    if (!gManag)
        if (auto* obj = world().Find("GameManager")) gManag = obj->GetComponent<GameManager>();
    if (!gManag) gManag = GameManager::instance;
    const GameManager* gm = gManag.get();
    // A factor of 0 makes ordinary hits subtract nothing, so only damage above kKillThreshold,
    // which skips the factor, can still kill.
    if (gm && !gm->HealthBar && !gm->Survival && gm->Mode != kSurvivalMode) damRedu = 0;
    if (!gm || gm->Mode != kEditorMode)
        if (auto* referee = Referee(world())) referee->AddTarget(playerData);
}

void CharHP::InitPlayer(int Team, int Type) {
    TeamP = Team;
    const int bodyLayer = layers::BodyLayer(Team);
    if (bodyLayer >= 0 && bout) bout->SetLayer(layers::WeaponLayer(Team));
    for (auto* rb : allRb)
        if (rb) rb->gameObject()->SetLayer(bodyLayer >= 0 ? bodyLayer : layers::kDefault);
    if (auto* part = dynamic_cast<eng::Component*>(colWeap)) {
        eng::GameObject* obj = part->gameObject();
        // The part's object is switched on just for these set-up calls and is left off afterwards,
        // whatever its state was before.
        obj->SetActive(true);
        colWeap->SetTeamEffect(Team);
        colWeap->ChangeExplosMask(playerData);
        obj->SetActive(false);
        if (auto* impact = colWeap->ImpactObject()) obj->SetLayer(impact->layer());
    }
    if (playerData) {
        playerData->Team = Team;
        playerData->Type = Type;
    }
}

void CharHP::ApplyDamage(float damage) {
    const float before = Hp;
    // With Hp 1 and damRedu 0.8, a hit of 0.25 leaves 0.8, while a hit of 20 gives -1 whatever the
    // factor. Negative damage heals.
    float hp = damage > kKillThreshold ? -1 : Hp - damRedu * damage;
    if (mapEditor && hp < kEditorFloor) hp = 1;
    Hp = hp;
    if (!bot && barreHp) barreHp->ChangeHP(Hp);
    // Healing stops at full health, or where a fighter that started above it (a boss) was.
    if (Hp > 1) {
        // Healing 0.3 at 0.9 gives 1.2, cut back to 1. A boss at 3 healed by 0.5 returns to 3,
        // while a hit of 0.5 leaves it at 2.5.
        Hp = std::max(1.0f, std::min(Hp, before));
        return;
    }
    // The death flag lets the sequence run once, so later hits on a dead fighter do not add
    // knock-outs or notify the referee again.
    if (Hp > 0 || death || bot) return;

    const GameManager* gm = gManag.get();
    const bool editor = gm && gm->Mode == kEditorMode;
    if (!Survival && !editor) {
        for (auto* c : scriptRemove)
            if (c) c->SetEnabled(false);
        death = true;
        // This is the game manager's flag, not the fighter's own Survival. The controls are
        // already off, but no knock-out is counted, the referee is not told and no delayed step
        // follows.
        if (gm && gm->Survival) return;
        const int knockOuts =
            eng::math::AddSaturated(StoredInt("value", 0, 0, std::numeric_limits<int>::max()), 1);
        eng::Preferences::SetInt("value", knockOuts);
        eng::Preferences::Save();
        if (gManag) gManag->nombreParty = knockOuts;
        StickmanManag* referee = Referee(world());
        if (referee) {
            // Removal comes first so that the list no longer holds this fighter when
            // StickmanRemoved runs, and so that the empty test below counts only the others.
            referee->RemoveTarget(playerData);
            referee->StickmanRemoved();
        }
        for (auto* controller : gameObject()->GetComponentsInChildren<WeaponControllerPart>()) {
            if (auto* c = dynamic_cast<eng::Component*>(controller)) c->SetEnabled(false);
            break;
        }
        // The last fighter standing keeps its body on show.
        if (referee && !referee->targets.empty()) {
            Invoke("DeathStep1", kDeathStep1Delay);
            Invoke("DeathStep2", kDeathStep2Delay);
        }
    } else if (Survival) {
        death = true;
        if (auto* run = world().FindObjectOfType<SurvivalRun>()) run->endGame();
    }
}

// The bodies stay simulated until DeathStep2, so for three seconds they move with no colliders to
// stop them.
void CharHP::DeathStep1() {
    for (auto* c : gameObject()->GetComponentsInChildren<eng::Collider2D>(true)) c->SetEnabled(false);
}

void CharHP::DeathStep2() {
    for (auto* rb : gameObject()->GetComponentsInChildren<eng::Rigidbody2D>(true)) rb->SetSimulated(false);
    for (auto* sprite : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        if (layers::IsBodyLayer(sprite->gameObject()->layer()))
            sprite->SetEnabled(false);
        else
            sprite->gameObject()->SetActive(false);
    }
}

void CharHP::stunAct(float time) {
    for (auto* c : scriptRemove)
        if (c) c->SetEnabled(false);
    stun = true;
    Invoke("RemoveStun", time);
}

// The test is on Hp rather than death because a survival enemy at zero health returns from
// ApplyDamage before death is set; its controls stay off too.
void CharHP::RemoveStun() {
    // A fighter that died while stunned keeps its controls off.
    if (Hp > 0)
        for (auto* c : scriptRemove)
            if (c) c->SetEnabled(true);
    stun = false;
}

void CharHP::ParalyseReverseTimer(float times, float stopVel) {
    Invoke("ParalyseReverse", times);
    for (auto* rb : allRb) {
        if (!rb) continue;
        rb->SetConstraints(eng::FreezeRotation);
        if (stopVel != 0) {
            rb->SetVelocity({});
            rb->SetAngularVelocity(0);
        }
    }
}

void CharHP::ParalyseReverse() {
    for (auto* rb : allRb)
        if (rb) rb->SetConstraints(eng::FreezeNone);
}

// Speed and scale are multiplied, so calls stack: two give 0.5625 of the speed and 2.25 times the
// scale. Each call needs one BiggerReverse, which this method does not schedule;
// BiggerReverseTimer does.
void CharHP::Bigger() {
    if (damRedu > kDamageCounts) damRedu = kGiantDamage;
    if (playerData) playerData->speed *= kGiantSpeed;
    ScaleBodies(allRb, kGiantScale);
}

void CharHP::BiggerReverseTimer(float time) {
    Invoke("BiggerReverse", time);
}

void CharHP::BiggerReverse() {
    if (damRedu > kDamageCounts) damRedu = 1;
    if (playerData) playerData->speed /= kGiantSpeed;
    ScaleBodies(allRb, 1 / kGiantScale);
}

void CharHP::StunTurnante(float time) {
    if (stunTurn) stunTurn->ActivStun(time);
}

void CharHP::congelat(int time) {
    if (congel) congel->ActivCongel(time);
}

// Every method this class passes to Invoke needs an entry here, spelled exactly as in the Invoke
// call.
bool CharHP::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"DeathStep1", &CharHP::DeathStep1},
                          {"DeathStep2", &CharHP::DeathStep2},
                          {"RemoveStun", &CharHP::RemoveStun},
                          {"ParalyseReverse", &CharHP::ParalyseReverse},
                          {"BiggerReverse", &CharHP::BiggerReverse}});
}

}  // namespace game

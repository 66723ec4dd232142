/*
 * Takes an enemy through repeated knock-outs. FixedUpdate notices health at or below zero and
 * calls KnockOut, which scores into the run, disables this component and schedules OnRevive.
 * OnRevive restores and alters the enemy, then switches the whole object off until Revive is
 * called. NumDeath and Point carry over between rounds and decide the score and when the body is
 * rescaled.
 */
#include "arena/survival/unit_life.h"

#include <algorithm>

#include "arena/survival/survivor_map_generation.h"
#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr float kFirstDrift = 0.2f;
constexpr float kNextDrift = 0.1f;
constexpr const char* kWeaponTag = "arme";
constexpr const char* kHeadName = "Tete Ai";

float Drift(float v, float d) {
    return std::clamp(v + eng::Random::Range(-d, d), 0.0f, 1.0f);
}

// The sprites that show the enemy's body: those of its body parts, not of its weapon nor of the
// bars and effects that hang from the fighter's root (they keep their own look).
std::vector<eng::SpriteRenderer*> BodySprites(const eng::GameObject* root) {
    std::vector<eng::SpriteRenderer*> out;
    for (auto* sr : root->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        if (sr->CompareTag(kWeaponTag)) continue;
        // The nearest body decides: an untagged sprite under a weapon's body is skipped, and so is
        // one with no body at all.
        const eng::Rigidbody2D* body = sr->GetComponentInParent<eng::Rigidbody2D>();
        if (!body || body->CompareTag(kWeaponTag)) continue;
        out.push_back(sr);
    }
    return out;
}

float Grow() {
    return eng::Random::Range(UnitLife::kGrowMin, UnitLife::kGrowMax);
}
}  // namespace

void UnitLife::Start() {
    if (!Manager) Manager = world().Find("GameManager");
    if (!gManag && Manager) gManag = Manager->GetComponent<GameManager>();
    if (!gManag) gManag = GameManager::instance;
    if (!Joueur1Data) Joueur1Data = world().FindObjectOfType<SurvivorMapGeneration>(true);
    if (auto* referee = world().FindObjectOfType<StickmanManag>(true)) referee->AddTarget(AiDir);
}

void UnitLife::FixedUpdate() {
    if (Life && Life->Hp <= 0) KnockOut();
}

void UnitLife::SwitchParts(bool on) {
    for (auto* p : pieds)
        if (p) p->SetEnabled(on);
    for (auto* j : jambes)
        if (j) j->SetEnabled(on);
    for (auto* e : corps)
        if (e) e->SetEnabled(on);
    if (AiDir) AiDir->SetEnabled(on);
}

void UnitLife::KnockOut() {
    if (SurvivorMapGeneration* run = Joueur1Data.get()) {
        run->TimeRecord += Point;
        if (run->score) run->score->text = std::to_string(run->TimeRecord);
    }
    // One more point per enemy every second knock-out: 1, 2, 2, 3, 3, 4...
    const int before = NumDeath;
    NumDeath += 1;
    if (before % 2 == 1) Point += 1;

    SwitchParts(false);
    // Keeps FixedUpdate from scoring the same knock-out again while OnRevive is pending.
    SetEnabled(false);
    for (auto* sr : BodySprites(gameObject())) sr->color.a = kFadedAlpha;
    for (auto* rb : gameObject()->GetComponentsInChildren<eng::Rigidbody2D>(true))
        rb->gameObject()->SetLayer(kIntangibleLayer);
    Invoke("OnRevive", kReviveDelay);
}

void UnitLife::OnRevive() {
    // The limit is tested before adding, so the first revive gives 0.605 and the last step may end
    // slightly above 1.
    if (MaxHp < 1) MaxHp += HpProgression;
    // Health must be refilled before the component is enabled, or the next FixedUpdate would knock
    // the enemy out again.
    if (Life) Life->Hp = MaxHp;
    SetEnabled(true);
    SwitchParts(true);

    // Only the first sprite drifts from its own colour; each later one drifts from the sprite
    // before, which keeps neighbours similar. If the first red goes from 0.5 to 0.6, the second
    // falls between 0.5 and 0.7. Alpha 1 undoes the fade.
    bool first = true;
    eng::Color previous;
    for (auto* sr : BodySprites(gameObject())) {
        const eng::Color from = first ? sr->color : previous;
        const float d = first ? kFirstDrift : kNextDrift;
        sr->color = {Drift(from.r, d), Drift(from.g, d), Drift(from.b, d), 1};
        previous = sr->color;
        first = false;
    }
    const auto bodies = gameObject()->GetComponentsInChildren<eng::Rigidbody2D>(true);
    for (auto* rb : bodies)
        rb->gameObject()->SetLayer(rb->CompareTag(kWeaponTag) ? kWeaponLayer : kBodyLayer);
    // NumDeath starts at 1, so the first knock-out makes it 2 and rescales, the second makes it 3
    // and does not. Factors multiply the current scale, so sizes accumulate until kGrowthDeaths.
    if (NumDeath % 2 == 0 && NumDeath < kGrowthDeaths)
        for (auto* rb : bodies) {
            eng::Transform& t = rb->transform();
            const eng::Vec3 s = t.localScale();
            // Weapon and head take one factor for both axes to keep their proportions; other parts
            // may stretch.
            if (rb->CompareTag(kWeaponTag) || rb->gameObject()->name() == kHeadName) {
                const float k = Grow();
                t.SetLocalScale({s.x * k, s.y * k, s.z});
            } else {
                const float kx = Grow(), ky = Grow();
                t.SetLocalScale({s.x * kx, s.y * ky, s.z});
            }
        }
    // All changes are finished by now, so Revive only has to activate the object.
    waiting = true;
    gameObject()->SetActive(false);
}

void UnitLife::Revive() {
    waiting = false;
    gameObject()->SetActive(true);
}

bool UnitLife::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"KnockOut", &UnitLife::KnockOut},
                          {"OnRevive", &UnitLife::OnRevive},
                          {"Revive", &UnitLife::Revive}});
}

}  // namespace game

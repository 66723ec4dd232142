/*
 * Draws a power, shows its colour on the guitar and plays it through effect objects that are made
 * once and then reused. The controller keeps the drawn number in AbilityActive and passes it on;
 * the ability uses that same number to pick the effect, the sound and whether to lock the
 * rotation. Each tick the controller counts the lock first and then runs the shared life. A number
 * outside 0 to 2 gives neither sound nor lock.
 */
#include "weapons/ranged/guitar/guitar.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/power_draw.h"

namespace game {

// ---------------- GuitareCont ----------------

void GuitareCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                             int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void GuitareCont::Start() {
    WeaponController::Start();
    // Nothing has been played yet, so this first draw has no power to avoid; the later ones in
    // UpdateIndicator do.
    AbilityActive = kit::DrawFree(kPowers);
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
    ShowPower();
}

void GuitareCont::ShowPower() {
    // With no sprite, no colour sheet or no colour for this number, the previous colour simply
    // stays.
    if (!sp || !colSch) return;
    if (const eng::Color* c = colSch->At(AbilityActive, name())) sp->color = *c;
}

// Null when the list is empty or its first element is another kind of ability; FixedUpdate then
// skips the lock count.
GuitareAbilities* GuitareCont::Player() const {
    return Abilities.empty() ? nullptr : dynamic_cast<GuitareAbilities*>(Abilities[0]);
}

void GuitareCont::FixedUpdate() {
    // The lock is counted whatever the ability is doing.
    if (GuitareAbilities* player = Player()) player->StepLock();
    WeaponController::FixedUpdate();
}

void GuitareCont::UpdateIndicator() {
    // Any other value leaves the drawn power alone. At zero the old number goes into the draw,
    // which needs it to know what to avoid.
    if (TimeAbilityActive != 0) return;
    AbilityActive = kit::DrawGuitar(AbilityActive);
    ShowPower();
}

void GuitareCont::activePower(int numAbility, int NumTeam) {
    eng::Log::Info("numAbility " + std::to_string(numAbility));
    WeaponController::activePower(numAbility, NumTeam);
}

void GuitareCont::AimForce() {
    if (Rb) Rb->AddForce(direction * (maniement * eng::Time::fixedDeltaTime()));
}

void GuitareCont::RemapReferences(const eng::CloneMap& m) {
    // The base remaps its own references first. colSch is left out because it points at shared
    // colour data, not at a part of the cloned object.
    WeaponController::RemapReferences(m);
    m.All(Abilities, Rb);
}

// ---------------- GuitareAbilities ----------------

void GuitareAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    playDir = playdirPl;
    time = timeAb;
    TotalTime = static_cast<float>(timeAb);
    PowerHit = playdirPl ? playdirPl->dirPower : eng::Vec2{};
    SetEnabled(true);
    numAb = numAbility;
    TeamAbi = TeamAb;
    // Must follow the assignments of playDir and TeamAbi, since the new effects are initialised
    // with both.
    if (!FirstTime) CreateEffects();

    // An effect that could not be made, or no longer exists, is passed over; the sound and the
    // lock below still happen.
    if (numAb >= 0 && static_cast<std::size_t>(numAb) < bullets.size())
        if (eng::GameObject* played = bullets[static_cast<std::size_t>(numAb)].get()) {
            // Switched on afresh, its parts start their own lives again.
            played->SetActive(false);
            kit::Place(*played, SpawnAt(), played->transform().rotation());
            played->SetActive(true);
        }

    switch (numAb) {
        case STAGNE:
            kit::PlayOnce(source.get(), PowerAbilitySTAGNE);
            break;
        case MONTE:
            kit::PlayOnce(source.get(), PowerAbilityMONTE);
            break;
        case ATTACK:
            kit::PlayOnce(source.get(), PowerAbilityATTACK);
            if (rb) rb->SetConstraints(rb->constraints() | eng::FreezeRotation);
            TimeBlock = kLockTicks;
            locked_ = true;
            break;
        default:
            break;
    }
}

void GuitareAbilities::CreateEffects() {
    if (!ListPrefabEffect) return;
    bullets.assign(ListPrefabEffect->PartEclat.size(), {});
    bool made = false;
    // The index is the power number, so a failed effect leaves an empty slot instead of shifting
    // the later ones.
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        // Without a parent, MONTE's effect does not turn with the guitar; Act carries it along
        // instead.
        eng::GameObject* parent = i == MONTE ? nullptr : (arme ? arme : gameObject());
        eng::GameObject* obj = world().Instantiate(ListPrefabEffect->PartEclat[i], parent);
        if (!obj) continue;
        made = true;
        if (auto* e = obj->GetComponent<EFFECT_CLASS>()) e->Init(rb, playDir.get(), TeamAbi);
        if (!effect) effect = obj->GetComponent<EFFECT_CLASS>();
        obj->SetActive(false);
        bullets[i] = obj;
    }
    // If not one effect could be made, the next use tries again. A single success ends the
    // attempts, and slots still empty then stay empty.
    FirstTime = made;
}

eng::Vec2 GuitareAbilities::SpawnAt() const {
    if (SpawnPoint) return SpawnPoint->position();
    return transform().position();
}

// Copies the position only; the effect keeps its own angle while the guitar swings.
void GuitareAbilities::Act() {
    if (numAb != MONTE || bullets.size() <= MONTE) return;
    if (eng::GameObject* follower = bullets[MONTE].get())
        kit::Place(*follower, SpawnAt(), follower->transform().rotation());
}

void GuitareAbilities::StepLock() {
    if (!locked_) return;
    TimeBlock -= 1;
    // A count of 2 still holds the lock and 1 releases it.
    if (TimeBlock > 1) return;
    locked_ = false;
    if (rb) rb->SetConstraints(rb->constraints() & ~eng::FreezeRotation);
}

void GuitareAbilities::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(arme, rb, SpawnPoint, bullets);
}

}  // namespace game

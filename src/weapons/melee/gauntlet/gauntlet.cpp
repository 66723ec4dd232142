/*
 * Draws a random power for the glove, shows it as the gem's colour and, when fired, hands its
 * number to the single ability, which shows the matching object. That number travels from
 * AbilityActive through the third argument of activated to Show, and it indexes the colours,
 * `bullets` and `Champ` alike, so all of them must keep one order. The objects are made on the
 * first use and shown again on later ones, so the vectors must have their size before then.
 */
#include "weapons/melee/gauntlet/gauntlet.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"

namespace game {

// ---- GauntletCont ----

void GauntletCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                              int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void GauntletCont::Start() {
    WeaponController::Start();
    Pick();
}

void GauntletCont::Pick() {
    AbilityActive = eng::Random::Range(0, kPowerCount);
    if (sp) sp->color = kPowerColours[static_cast<std::size_t>(AbilityActive)];
}

void GauntletCont::UpdateIndicator() {
    // Only the tick at exactly 0 draws. A test for 0 or less would draw again, and change the gem,
    // on the ticks after it.
    if (TimeAbilityActive == 0) Pick();
}

void GauntletCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    // Every power runs and cools as ability 0; the power drawn is left as it is.
    if (!weapData || !weapData->HasAbility(0, name())) return;
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[0];
    if (sp) sp->color = eng::Color::White();
    // The cooldown has started and the gem is white by now, even if no ability answers. Abilities
    // has one slot, so only number 0 gets past this line; the power itself goes along as
    // AbilityActive.
    if (numAbility < 0 || static_cast<std::size_t>(numAbility) >= Abilities.size()) return;
    if (ABILITY_CLASS* power = Abilities[static_cast<std::size_t>(numAbility)])
        power->activated(weapData->ActiveDuration[0], playDir.get(), AbilityActive, numTeam);
}

void GauntletCont::AimForce() {
    kit::PushAlongAim(Rb, direction, maniement);
}

void GauntletCont::AfterFiring() {
    if (!spSkin || !playDir) return;
    const float x = playDir->direction.x;
    if (x > kFacingBand) spSkin->flipX = false;
    if (x < -kFacingBand) spSkin->flipX = true;
}

void GauntletCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(Abilities, spSkin, Rb);
}

// ---- GauntletPower ----

void GauntletPower::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    playDir = playdirPl;
    time = timeAb;
    PowerHit = playdirPl ? playdirPl->dirPower : eng::Vec2{};
    SetEnabled(true);
    TotalTime = static_cast<float>(time);
    kit::PlayOnce(source.get(), ability, kSoundVolume);
    numAb = numAbility;
    TeamAbi = TeamAb;
    // playDir and TeamAbi must be set before this, since MakeObjects binds the objects to them. If
    // nothing could be made, FirstTime stays false and the next use tries again.
    if (!FirstTime) MakeObjects();
    Show(numAb);
}

void GauntletPower::MakeObjects() {
    const std::size_t count = bullets.size();
    Champ.resize(std::max(Champ.size(), count));
    bool made = false;
    for (std::size_t i = 0; i < count; ++i) {
        eng::GameObject* obj = MakeEffect(static_cast<int>(i), rb, playDir.get(), TeamAbi);
        if (!obj) continue;
        made = true;
        obj->SetActive(false);
        // Both vectors are indexed by power and so have gaps: the vortex goes in Champ[2] while
        // bullets[2] stays null.
        if (i == kBolt || i == kRay)
            bullets[i] = obj->GetComponent<eng::Rigidbody2D>();
        else
            Champ[i] = obj;
    }
    FirstTime = made;
}

void GauntletPower::Show(int power) {
    if (power < 0) return;
    const auto i = static_cast<std::size_t>(power);
    const eng::Vec2 knuckles(SpawnPoint ? SpawnPoint->position() : transform().position());
    if (power == kBolt || power == kRay) {
        eng::Rigidbody2D* shot = i < bullets.size() ? bullets[i].get() : nullptr;
        if (!shot) return;
        shot->SetPosition(knuckles);
        shot->transform().SetPosition({knuckles.x, knuckles.y, shot->transform().position().z});
        shot->gameObject()->SetActive(true);
        // The push uses the aim stored at activation: with PowerHit (1, 0) and a SpeedBullet of
        // -7, the impulse is (7, 0).
        shot->AddForce(kit::ShotImpulse(PowerHit, power == kBolt ? SpeedBullet : SpeedRay),
                       eng::ForceMode::Impulse);
    } else {
        eng::GameObject* field = i < Champ.size() ? Champ[i].get() : nullptr;
        if (!field) return;
        if (power == 0)
            field->transform().SetLocalPosition(kAbove);
        else
            field->transform().SetPosition({knuckles.x, knuckles.y, field->transform().position().z});
        field->SetActive(true);
    }
    // Reached only when an object was shown; a missing one returns above, without a kick.
    if (Recoil && rb) kit::Recoil(*rb, PowerHit, recoilForce);
}

void GauntletPower::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(arme, rb, SpawnPoint, bullets, Champ);
}

}  // namespace game

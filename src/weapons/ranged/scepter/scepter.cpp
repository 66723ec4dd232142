/*
 * Draws one of three abilities at random, shows it as a colour and fires it, for both the scepter
 * and the harp. Start makes the first draw into AbilityActive; AbilityFor turns that number into a
 * component, activePower paints the used colour, and UpdateIndicator draws again once
 * TimeAbilityActive is back to zero. The two derived controllers supply Paint and Shown for their
 * own kind of indicator.
 */
#include "weapons/ranged/scepter/scepter.h"

#include <string>

#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/power_draw.h"

namespace game {

// ---------------- WandCont ----------------

void WandCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                          int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void WandCont::Start() {
    WeaponController::Start();
    Draw();
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
}

void WandCont::Draw() {
    // The number is drawn even when there is no colour to show, so a weapon without a colour
    // scheme still fires at random.
    AbilityActive = kit::DrawFree(kAbilities);
    if (!colSch) return;
    if (const eng::Color* c = colSch->At(AbilityActive, name())) Paint(*c);
}

void WandCont::UpdateIndicator() {
    if (TimeAbilityActive != 0) return;
    Draw();
    if (LogsEveryDraw()) eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
}

ABILITY_CLASS* WandCont::AbilityFor(int numAbility) {
    if (numAbility < 0 || numAbility >= kAbilities) return nullptr;
    return Abilities[static_cast<std::size_t>(numAbility)];
}

void WandCont::activePower(int numAbility, int NumTeam) {
    eng::Log::Info("numAbility " + std::to_string(numAbility));
    WeaponController::activePower(numAbility, NumTeam);
    // Painted after the base has fired, so the used colour is what remains until the next draw.
    Paint(UsedColour());
}

void WandCont::AimForce() {
    // The push grows with the stick's deflection and the tick length: with a maniement of 500, a
    // full unit of aim and a tick of 0.02 s, the force is 10.
    if (Rb) Rb->AddForce(direction * (maniement * eng::Time::fixedDeltaTime()));
}

void WandCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    // Any further pointer into the weapon has to be added here, so that a clone uses its own
    // parts.
    m.All(Abilities, Rb);
}

// ---------------- ScepterCont ----------------

std::vector<CollisionWeapon*> ScepterCont::ContactParts() const {
    std::vector<CollisionWeapon*> parts;
    for (CollisionWeapon* c : contacts)
        if (c) parts.push_back(c);
    return parts;
}

void ScepterCont::OnBound(PlayerDirection& /*owner*/) {
    const int weaponLayer = layers::WeaponLayer(numTeam);
    // The handle is a separate object, so it needs its own layer change. A negative result leaves
    // its layer as it was.
    if (rbManche && weaponLayer >= 0) rbManche->gameObject()->SetLayer(weaponLayer);
}

void ScepterCont::Paint(eng::Color c) {
    if (!glow) return;
    // Both start colours get the same value, so the glow shows one colour and Shown can read just
    // the first.
    glow->startColor = c;
    glow->startColor2 = c;
}

eng::Color ScepterCont::Shown() const {
    return glow ? glow->startColor : eng::Color::Clear();
}

void ScepterCont::RemapReferences(const eng::CloneMap& m) {
    WandCont::RemapReferences(m);
    m.All(glow, rbManche, contacts);
}

// ---------------- HarpCont ----------------

void HarpCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                          int NumTeam, int equipedPart) {
    WandCont::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
    flip.Record();
}

void HarpCont::AfterFiring() {
    flip.Apply(direction.x);
}

void HarpCont::Paint(eng::Color c) {
    if (sp) sp->color = c;
}

eng::Color HarpCont::Shown() const {
    return sp ? sp->color : eng::Color::Clear();
}

void HarpCont::RemapReferences(const eng::CloneMap& m) {
    WandCont::RemapReferences(m);
    flip.RemapReferences(m);
}

}  // namespace game

/*
 * Shows the crossbow's charge on its string and sight, and picks which special ability fires next.
 * The shared state is the charge, CoolDownShoot over SHOT_TIME: it sets the string's drawn point,
 * its colour and the sight's alpha. Taking up the weapon first puts a bad SHOT_TIME right; OnBound
 * then fixes the weapon in the hand and draws the first special. The string is drawn by the
 * controller or by its volley, depending on whether the volley is enabled.
 */
#include "weapons/ranged/crossbow/crossbow.h"

#include <string>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/power_draw.h"

namespace game {

// ---------------- CrossBowCont ----------------

void CrossBowCont::RefuseBadShotTime() {
    if (SHOT_TIME > 0) return;
    eng::Log::Warning("Crossbow SHOT_TIME refused: " + std::to_string(SHOT_TIME) + ", the charge takes " +
                      std::to_string(static_cast<int>(kShotAt)));
    SHOT_TIME = static_cast<int>(kShotAt);
}

void CrossBowCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                              int NumTeam, int equipedPart) {
    // Comes first because Spanned and DrawString divide by SHOT_TIME.
    RefuseBadShotTime();
    TakeUp(attachedMembre, playdirPl, equipedPart);
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void CrossBowCont::OnBound(PlayerDirection& /*owner*/) {
    if (Rb && fj) HoldInHand(*Rb, *fj);
    if (sp) posspIndic = sp->transform().localPosition().x;
    ShowReadyColour();
    ShowCharge();
    DrawNextSpecial();
}

float CrossBowCont::Spanned() const {
    // Not clamped: a charge of 30 with SHOT_TIME at 60 gives 0.5, and a charge past SHOT_TIME
    // gives more than 1.
    return static_cast<float>(CoolDownShoot) / static_cast<float>(SHOT_TIME);
}

void CrossBowCont::ShowCharge() {
    const float e = Spanned();
    if (ArcFil) ArcFil->SetColors(eng::Color(0, e, e), eng::Color(0, e, e));
    // The sight stays half transparent even at full charge, where e is 1 and the alpha 0.5.
    if (viseur) viseur->color = eng::Color(0, 1, 1, e * 0.5f);
}

void CrossBowCont::DrawNextSpecial() {
    AbilityActive = kit::DrawFree(kSpecials);
    ShowReadyColour();
}

void CrossBowCont::FixedUpdate() {
    if (viseurPoint) viseurPoint->SetPosition(transform().position());
    ChargedShooter::FixedUpdate();
}

void CrossBowCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) DrawNextSpecial();
}

void CrossBowCont::activePower(int numAbility, int NumTeam) {
    // An ability that the weapon's data lacks changes nothing, so it cannot start multishot
    // either.
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    eng::Log::Info("Ability Power =" + std::to_string(numAbility));
    WeaponController::activePower(numAbility, NumTeam);
    StartMultishot();
}

ABILITY_CLASS* CrossBowCont::AbilityFor(int numAbility) {
    // Tested before the cast, which would turn a negative number into a huge index.
    if (numAbility < 0 || numAbility >= kSpecials) return nullptr;
    return abilities[static_cast<std::size_t>(numAbility)];
}

void CrossBowCont::AimForce() {
    // The sight turns with the aim and brightens with the charge; let go, it hides.
    if (viseur) {
        // A zero direction clears just the alpha; the charge is untouched, and ShowCharge brings
        // the alpha back at the next aim.
        if (direction != eng::Vec2{}) {
            if (viseurPoint) viseurPoint->SetRotation(kit::AngleOf(direction) - static_cast<float>(angleRot));
            ShowCharge();
        } else {
            viseur->color.a = 0;
        }
    }
    kit::PushAlongAim(Rb, direction, maniement);
}

void CrossBowCont::AfterFiring() {
    ChargedShooter::AfterFiring();
    const PlayerDirection* owner = playDir.get();
    if (ArcFil && owner && owner->CharData && owner->CharData->Hp < 0) ArcFil->gameObject()->SetActive(false);
}

void CrossBowCont::DrawString(eng::Vec2 at) {
    if (ArcFil && AttachFil[0] && AttachFil[1] && AttachFil[2] && AttachFil[3]) {
        const eng::Vec2 rest = AttachFil[2]->position();
        const eng::Vec2 back = AttachFil[3]->position();
        // A charge of 30 out of 60 puts the drawn point halfway between anchors 2 and 3.
        const eng::Vec2 drawn =
            rest + (back - rest) * static_cast<float>(CoolDownShoot) / static_cast<float>(SHOT_TIME);
        ArcFil->SetPositionCount(3);
        ArcFil->SetPosition(0, StringPoint(AttachFil[0]->position()));
        ArcFil->SetPosition(1, StringPoint(drawn));
        ArcFil->SetPosition(2, StringPoint(AttachFil[1]->position()));
    }
    if (viseurPoint) viseurPoint->SetPosition({at.x, at.y, viseurPoint->position().z});
}

void CrossBowCont::LateUpdate() {
    // While the volley is enabled, CrossBowShot::LateUpdate draws the string from its own position
    // instead.
    if (!RepeatShots || !RepeatShots->enabled()) DrawString(transform().position());
}

void CrossBowCont::RemapReferences(const eng::CloneMap& m) {
    ChargedShooter::RemapReferences(m);
    // Each pointer into the weapon's own objects belongs in this list; one left out would keep a
    // clone tied to the object it was copied from.
    m.All(fj, RepeatShots, abilities, Rb, ArcFil, AttachFil, viseurPoint, viseur);
}

// ---------------- CrossBowShot ----------------

void CrossBowShot::LateUpdate() {
    if (crossbow) crossbow->DrawString(transform().position());
}

void CrossBowShot::RemapReferences(const eng::CloneMap& m) {
    ChargedShot::RemapReferences(m);
    m.All(crossbow);
}

}  // namespace game

/*
 * Runs the iron hand and the lantern on one scheme: a controller holds a drawn power, shows its
 * colour and, when fired, passes its number to a single ability component. That component creates
 * its effect objects on first use, then keeps and restarts them. The power number picks the
 * cooldown, the active time and the branch that starts the effect. The two weapons differ in how
 * they draw the next power, in their slot tables and in what they do while a power runs.
 */
#include "weapons/ranged/ironhand/ironhand.h"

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

// ---------------- PowerHandCont ----------------

void PowerHandCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                               int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void PowerHandCont::ShowPower() {
    if (!sp || !colSch) return;
    if (const eng::Color* c = colSch->At(AbilityActive, name())) sp->color = *c;
}

void PowerHandCont::Start() {
    WeaponController::Start();
    // The first power is drawn freely for the lantern too, as there is no last one to avoid.
    AbilityActive = kit::DrawFree(kPowers);
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
    ShowPower();
}

void PowerHandCont::UpdateIndicator() {
    // While the cooldown runs, the drawn power and the fired colour stay as they are; a call at
    // zero draws again.
    if (TimeAbilityActive != 0) return;
    AbilityActive = DrawNext(AbilityActive);
    ShowPower();
}

void PowerHandCont::AimForce() {
    if (Rb) Rb->AddForce(direction * (maniement * static_cast<float>(eng::Time::fixedDeltaTime())));
}

// The cooldown is looked up by numAbility, the active time and the power by AbilityActive. They
// agree when the number comes from AbilityToFire, which returns AbilityActive. The cooldown and
// the fired colour are set before the ability is looked for, so they apply even if none is bound.
void PowerHandCont::activePower(int numAbility, int /*NumTeam: the bound team counts*/) {
    if (!weapData || !weapData->HasAbility(numAbility, name())) return;
    const auto n = static_cast<std::size_t>(numAbility);
    TimeAbilityActive = TimeAbilityActiveMax = weapData->Cooldown[n];
    if (sp) sp->color = FiredColour();
    eng::Log::Info("numAbility " + std::to_string(numAbility));
    if (!weapData->HasAbility(AbilityActive, name())) return;
    if (ABILITY_CLASS* ability = Abilities[0])
        ability->activated(weapData->ActiveDuration[static_cast<std::size_t>(AbilityActive)], playDir.get(),
                           AbilityActive, numTeam);
}

void PowerHandCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(Abilities, Rb);
}

// ---------------- IronHandCont ----------------

void IronHandCont::OnBound(PlayerDirection& /*owner*/) {
    // Keeps the anchor height to mirror later. Automatic configuration is turned off so that
    // moving the anchor doesn't make the joint work out a new connected anchor.
    if (hj) {
        posYHj = hj->anchor().y;
        hj->autoConfigureConnectedAnchor = false;
    }
    if (sp) posIndicY = sp->transform().localPosition().y;
}

// Each height is the recorded one times s, so repeated calls on the same side change nothing. An
// aim x of exactly 0.05 gives s = -1, and an anchor bound at 0.3 then sits at -0.3.
void IronHandCont::AfterFiring() {
    const float s = direction.x > kFacing ? 1.0f : -1.0f;
    if (spSkin) spSkin->flipX = s < 0;
    // The joint is touched just when its height differs, which spares it a needless reset.
    if (hj && hj->anchor().y != posYHj * s) hj->SetAnchor({hj->anchor().x, posYHj * s});
    if (sp) {
        eng::Vec3 p = sp->transform().localPosition();
        p.y = posIndicY * s;
        sp->transform().SetLocalPosition(p);
    }
}

int IronHandCont::DrawNext(int /*last: the hand may repeat*/) const {
    return kit::DrawFree(kPowers);
}

void IronHandCont::RemapReferences(const eng::CloneMap& m) {
    PowerHandCont::RemapReferences(m);
    m.All(spSkin);
}

int LampCont::DrawNext(int last) const {
    return kit::DrawNeverLast(kPowers, last);
}

// ---------------- PowerHandAbilities ----------------

void PowerHandAbilities::Begin(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    // The owner and team have to be stored before MakeSlots, which passes both to the new effects.
    KeepActivation(timeAb, playdirPl);
    numAb = numAbility;
    TeamAbi = TeamAb;
    if (!FirstTime) MakeSlots();
}

void PowerHandAbilities::MakeSlots() {
    if (!ListPrefabEffect) return;
    for (const Slot& s : Slots()) {
        // A negative template index marks an unused slot, such as the lantern's fourth.
        if (s.templateIndex < 0 || !ListPrefabEffect->HasAbility(s.templateIndex, name())) continue;
        // Effects on the weapon become its children and move with it; projectiles get no parent
        // and fly free.
        eng::GameObject* parent = s.onWeapon ? (arme ? arme : gameObject()) : nullptr;
        eng::GameObject* made = world().Instantiate(
            ListPrefabEffect->PartEclat[static_cast<std::size_t>(s.templateIndex)], parent);
        if (!made) continue;
        if (auto* e = made->GetComponent<EFFECT_CLASS>()) {
            // Runs once per object, with the owner and team of the first use.
            e->Init(rb, playDir.get(), TeamAbi);
            if (!effect) effect = e;
        }
        made->SetActive(false);
        const auto i = static_cast<std::size_t>(s.index);
        if (s.onWeapon)
            obj[i] = made;
        else
            bullets[i] = made->GetComponent<eng::Rigidbody2D>();
        // True means the slots exist. It is set after an object has been made, so a use that made
        // none tries again next time.
        FirstTime = true;
    }
}

// Switching off first restarts an effect that is still running, and it is moved into place before
// it shows again.
void PowerHandAbilities::StartEffect(eng::GameObject& effectObject, bool turned) {
    effectObject.SetActive(false);
    kit::Place(effectObject, transform().position(), transform().rotation());
    if (turned) kit::Turn(effectObject, -90);
    effectObject.SetActive(true);
}

void PowerHandAbilities::Shoot(eng::Rigidbody2D& projectile, bool turned, eng::Vec2 impulse) {
    StartEffect(*projectile.gameObject(), turned);
    // The projectile is reused and may still carry its last speed; clearing it lets the impulse
    // alone set the new one.
    projectile.SetVelocity({});
    projectile.AddForce(impulse, eng::ForceMode::Impulse);
}

void PowerHandAbilities::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(arme, rb, obj, bullets);
}

// ---------------- IronHandAbilities ----------------

std::array<PowerHandAbilities::Slot, 4> IronHandAbilities::Slots() const {
    // The flame, the fireball it fires, the jet, the laser.
    return {{{0, true, 0}, {1, false, 0}, {2, true, 1}, {3, false, 1}}};
}

void IronHandAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    Begin(timeAb, playdirPl, numAbility, TeamAb);
    // The power number is not a slot index: power 2 uses bullets[1], power 1 uses obj[1], and
    // power 0 uses obj[0] together with bullets[0]. The fireball isn't launched here; Act does
    // that while the flame burns.
    switch (numAb) {
        case 2:
            if (bullets[1]) Shoot(*bullets[1], false, PowerHit * laserSpeed);
            kit::PlayOnce(source.get(), laser);
            break;
        case 1:
            if (obj[1]) StartEffect(*obj[1], true);
            kit::PlayOnce(source.get(), fire);
            break;
        case 0:
            if (obj[0]) StartEffect(*obj[0], true);
            kit::PlayOnce(source.get(), fire);
            timeSteady = kSteadyTicks;
            break;
        default:
            break;
    }
}

// Counts down by itself, which is why Countdown is empty: a second decrement would halve the
// duration. If time starts at 30, the fireball leaves when it reaches 20 and 10, and at 0 if the
// flame is still on.
void IronHandAbilities::Act() {
    const int before = time;
    time -= 1;
    if (before <= 1) Finish();
    if (timeSteady > 0) {
        timeSteady -= 1;
        // Turns the weapon's body to the aim stored at firing, so the stick's later moves don't
        // swing the flame during these ticks.
        if (rb) rb->MoveRotation(kit::AngleOf(PowerHit));
    }
    if (numAb == 0) {
        eng::GameObject* flame = obj[0].get();
        eng::Rigidbody2D* ball = bullets[0].get();
        if (!ball) return;
        // When the flame ends, the fireball goes with it, even in mid-flight.
        if (!flame || !flame->activeSelf()) {
            ball->gameObject()->SetActive(false);
        } else if (time % kFireEvery == 0) {
            // There is one fireball, so each launch pulls back the previous one. It starts with
            // the ability object's rotation and is pushed along its own x.
            StartEffect(*ball->gameObject(), false);
            ball->SetVelocity({});
            ball->AddRelativeForce({fireSpeed, 0}, eng::ForceMode::Impulse);
        }
    } else if (numAb == 1) {
        eng::GameObject* jet = obj[1].get();
        // The thrust is 1.5 * 270 = 405: aiming straight down (y = -1) lifts the holder with 405,
        // half up (0.5) pushes down with 202.5, and a level aim gives none.
        if (jet && jet->activeSelf() && playDir && playDir->AvanceCorps)
            playDir->AvanceCorps->AddForce({0, -kJetThrust * playDir->direction.y});
    }
}

// ---------------- LampAbilities ----------------

std::array<PowerHandAbilities::Slot, 4> LampAbilities::Slots() const {
    // The fire shot, the wisp, the laser.
    return {{{0, false, 0}, {1, true, 0}, {2, false, 1}, {-1, false, 0}}};
}

void LampAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    Begin(timeAb, playdirPl, numAbility, TeamAb);
    switch (numAb) {
        case 2:
            if (bullets[1]) Shoot(*bullets[1], false, PowerHit * laserSpeed);
            break;
        case 1:
            if (obj[0]) StartEffect(*obj[0], true);
            break;
        case 0:
            // The -90 degree turn changes how the shot lies, not where it flies: the impulse
            // follows PowerHit.
            if (bullets[0]) Shoot(*bullets[0], true, PowerHit * fireSpeed);
            break;
        default:
            break;
    }
    // Guards the clip array against a number outside 0 to 2. The clip is played even if the
    // effect's object is missing.
    if (numAb >= 0 && numAb < static_cast<int>(abilities.size()))
        kit::PlayOnce(source.get(), abilities[static_cast<std::size_t>(numAb)], kVolume);
}

}  // namespace game

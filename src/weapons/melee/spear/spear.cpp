/*
 * Moves a two-bodied spear along the aim and thrusts it by sliding the hinge's anchor along the
 * shaft. UpdateIndicator sets weakAttack as the cooldown counter falls, and that flag becomes the
 * ability number activated receives. activated saves the resting anchor, Act strokes out and back
 * tick by tick, and Restore puts the anchor and the turning back. Controller and ability share the
 * hinge hj, so the anchor must be saved before the first slide.
 */
#include "weapons/melee/spear/spear.h"

#include <array>

#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

// ---- SpearCont ----

void SpearCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                           int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void SpearCont::Start() {
    WeaponController::Start();
    weakAttack = true;
}

std::vector<CollisionWeapon*> SpearCont::ContactParts() const {
    return kit::PresentParts(std::array{colWeap, colWeapManche});
}

void SpearCont::OnBound(PlayerDirection& /*owner*/) {
    if (hj) {
        eng::GameObject* joint = hj->gameObject();
        // The shaft goes where the root went, then up to the fighter beside the weapon.
        if (rbManche && rbAttached) rbManche->SetPosition(rbAttached->position());
        joint->SetLayer(gameObject()->layer());
        joint->transform().SetParent(transform().parent(), true);
        // The hand holds the shaft at the anchor, wherever the thrust slides it.
        hj->autoConfigureConnectedAnchor = false;
        hj->SetConnectedAnchor({});
    }
    ShowReadyColour();
}

std::vector<eng::GameObject*> SpearCont::PartsOutsideRoot() const {
    if (!hj) return {};
    return {hj->gameObject()};
}

// Acts on two exact counter values: 0 selects the weak thrust and colour 0, -150 the strong thrust
// and colour 1. The weakAttack switch sits behind the same guard as the colour, so without sp or
// weapData neither changes here.
void SpearCont::UpdateIndicator() {
    if (TimeAbilityActive < -kStrongWait || !sp || !weapData) return;
    const auto ready = [this](std::size_t n) {
        if (n < weapData->col.size()) sp->color = weapData->col[n];
    };
    if (TimeAbilityActive == 0) {
        weakAttack = true;
        ready(0);
    } else if (TimeAbilityActive == -kStrongWait) {
        weakAttack = false;
        ready(1);
    }
}

ABILITY_CLASS* SpearCont::AbilityFor(int /*numAbility*/) {
    return SpearAtt;
}

void SpearCont::AimForce() {
    if (Rb) Rb->AddForce(direction * (maniement * eng::Time::fixedDeltaTime()));
}

void SpearCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(SpearAtt, Rb, rbManche, colWeapManche);
}

// ---- SpearAttack ----

eng::Vec2 SpearAttack::Anchor() const {
    return spear && spear->hj ? spear->hj->anchor() : eng::Vec2{};
}

// x is forced to 0, so the held point slides straight along the shaft.
void SpearAttack::SetAnchorY(float y) {
    if (spear && spear->hj) spear->hj->SetAnchor({0, y});
}

void SpearAttack::Push(float factor) const {
    if (rbSpear) rbSpear->AddForce(PowerHit * (factor * eng::Time::fixedDeltaTime()));
}

void SpearAttack::StopWielder() const {
    if (!playDir) return;
    for (eng::Rigidbody2D* rb : {playDir->rb2, playDir->AvanceCorps})
        if (rb) rb->SetVelocity({});
}

// Each call replaces the whole constraint set; false leaves both bodies with no freeze at all.
void SpearAttack::HoldFromTurning(bool hold) const {
    const int c = hold ? eng::FreezeRotation : eng::FreezeNone;
    for (eng::Rigidbody2D* rb : {rbSpear, bras})
        if (rb) rb->SetConstraints(c);
}

void SpearAttack::Restore() {
    if (spear && spear->hj) spear->hj->SetAnchor(DefaultHinge);
    HoldFromTurning(false);
}

void SpearAttack::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    WeaponAbility::activated(timeAb, playdirPl, numAbility, TeamAb);
    if (!FirstTime && playdirPl) {
        const auto& hands = playdirPl->mainsR;
        const auto& arms = playdirPl->BrasR;
        // The arm follows the hand the spear is bound to: index 0 for the first hand, otherwise 1.
        // A side with no arm leaves bras null, which HoldFromTurning skips.
        const bool firstHand = !hands.empty() && spear && spear->rbAttached.get() == hands[0];
        const std::size_t side = firstHand ? 0 : 1;
        bras = side < arms.size() ? arms[side] : nullptr;
        FirstTime = true;
    }
    // The opening stroke counts as already sounded, so Act plays the clip only from the second
    // outward stroke on.
    avant = true;
    AvantArriere = false;
    StopWielder();
    DefaultHinge = Anchor();
    Push(speedDash * 20);
    // The step the previous thrust left.
    SetAnchorY(Anchor().y + NewAnchorSpeed);
    Push(5 * speedDash);
    // Chosen after the opening step has used the old value: a weak thrust that follows a strong
    // one opens with 0.8, then goes on by 0.4.
    if (numAbility != 0) {
        eng::Log::Info("weakAttack");
        AbilityMelee = false;
        NewAnchorSpeed = NewAnchorSpeedReturn = kWeakStep;
    } else {
        eng::Log::Info("strongAttack");
        AbilityMelee = true;
        NewAnchorSpeed = NewAnchorSpeedReturn = kStrongStep;
    }
    StopWielder();
}

void SpearAttack::Act() {
    // Ticks are counted by what is left after this one.
    const int t = time - 1;
    const auto T = static_cast<int>(TotalTime);
    // With TotalTime at 76, the hard pushes run while t is above 71, turning is frozen at 71,
    // strokes last down to 7 and the restore comes at 6.
    if (t > T - kAimTicks) Push(speedDash * 20);
    if (t == T - kAimTicks) HoldFromTurning(true);
    const bool stroking = t > T - kRestoreTick;
    if (stroking) {
        if (t == T - kBrakeTick && !AbilityMelee && playDir && playDir->rb2) {
            playDir->rb2->SetVelocity(playDir->rb2->velocity() * 0.5f);
            if (playDir->AvanceCorps) playDir->AvanceCorps->SetVelocity(playDir->rb2->velocity() * 0.5f);
        }
        if (AvantArriere) {
            SetAnchorY(Anchor().y - NewAnchorSpeedReturn / kReturnSlowdown);
            avant = false;
        } else {
            SetAnchorY(Anchor().y + NewAnchorSpeed);
            Push(5 * speedDash);
            if (!avant) {
                if (attack && source) source->PlayOneShot(attack);
                avant = true;
            }
        }
        const float y = Anchor().y;
        // The limits are tested after the step, so the anchor overshoots a little. A first weak
        // thrust from 0 opens at 0.08, reaches 4.08 after ten ticks, comes back by about 0.267 a
        // tick and turns again near -0.45.
        if (y > (AbilityMelee ? kStrongReach : kWeakReach)) {
            AvantArriere = true;
            StopWielder();
        }
        if (y < kBackReach) {
            AvantArriere = false;
            StopWielder();
        }
    }
    if (t == T - kRestoreTick) Restore();
    // Weak thrusts get this push on the way back too: 10 times speedDash a tick going out, 5
    // coming back.
    if (!AbilityMelee && stroking) Push(speedDash * 5);
}

void SpearAttack::OnFinished() {
    // A run shorter than the strokes ends before their restore: put everything back now rather
    // than leave the spear slid out and the arm unable to turn for the rest of the match.
    if (static_cast<int>(TotalTime) < kRestoreTick) Restore();
}

void SpearAttack::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(spear, rbSpear);
}

}  // namespace game

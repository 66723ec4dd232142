/*
 * Runs the bazooka in play: a controller that mirrors the tube to the side of the aim and pushes
 * it along the aim, a special that launches a pooled banana, and the banana's reaction to being
 * touched. The special splits its work: activated fires and stores the kind of push in PowerRecul,
 * then Act applies that push over the first ticks of the run. The banana keeps its own time, and
 * its component's enabled flag decides whether its countdown runs.
 */
#include "weapons/ranged/bazooka/bazooka.h"

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

// ---------------- BazookaCont ----------------

void BazookaCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                             int NumTeam, int equipedPart) {
    gameObject()->SetActive(false);
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
    flip.Record();
    ShowReadyColour();
}

void BazookaCont::UpdateIndicator() {
    // Without a bound fighter the controller's own direction picks the side.
    flip.Apply(playDir ? playDir->direction.x : direction.x);
    WeaponController::UpdateIndicator();
}

void BazookaCont::AimForce() {
    kit::PushAlongAim(RbBazzoka, direction, maniement);
}

void BazookaCont::RemapReferences(const eng::CloneMap& m) {
    RepeatingShooter::RemapReferences(m);
    flip.RemapReferences(m);
    m.All(BananaShot, spBazooka, RbBazzoka);
}

// ---------------- BazookaBanana ----------------

void BazookaBanana::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    maxTime = timeAb;
    // The smoke is made on the first shot and kept for later ones. Entry 1 of the effect list has
    // to be the smoke, as entry 0 is the banana.
    if (!Flow && ListPrefabEffect && ListPrefabEffect->HasAbility(1, name())) {
        eng::GameObject* parent = arme ? arme : gameObject();
        if (eng::GameObject* smoke = world().Instantiate(ListPrefabEffect->PartEclat[1], parent)) {
            smoke->transform().SetLocalPosition(kFlowAt);
            smoke->transform().SetRotation(transform().rotation());
            smoke->SetActive(false);
            Flow = smoke;
        }
    }
    Begin(timeAb, playdirPl, numAbility, TeamAb, 1, true);
    if (Flow) Flow->SetActive(true);
    const int slot = bananeNum.Next(static_cast<int>(bullets.size()));
    // With no usable banana in the slot the launch is skipped, yet the recoil and the push on the
    // fighter still follow.
    if (slot >= 0 && bullets[static_cast<std::size_t>(slot)])
        kit::LaunchProjectile(*bullets[static_cast<std::size_t>(slot)],
                              {.at = Muzzle().position(),
                               .rotation = 0,
                               .offset = defaultpos,
                               .impulse = kit::ShotImpulse(PowerHit, SpeedBullet)});
    PowerRecul = PowerHit.y < kJumpAim ? kRocketJump : kPushBack;
    if (rb) {
        kit::Recoil(*rb, PowerHit, Recoil);
        rb->SetConstraints(eng::FreezeRotation);
    }
}

void BazookaBanana::Act() {
    const bool ends = time <= 1;
    time -= 1;
    if (ends) Finish();
    const PlayerDirection* owner = playDir.get();
    eng::Rigidbody2D* body = owner ? owner->AvanceCorps : nullptr;
    // time has already dropped by one here. A run of 12 passes the test at 11, 10, 9 and 8 (above
    // 12 - 5), and the jump's test from 11 down to 3 (above 12 - 10).
    if (PowerRecul == kPushBack && time > maxTime - kPushTicks) {
        kit::ShakeOwner(owner, kit::OwnerBody::AvanceCorps, PowerHit * -static_cast<float>(kPushBack));
    } else if (PowerRecul == kRocketJump && time > maxTime - kJumpTicks && body) {
        // The impulse shrinks as the rise nears its target: at v = 5 it is (15 - 5) x 8 = 80, at v
        // = 15 nothing.
        const float v = body->velocity().y;
        if (v < kJumpRise) body->AddForce({0, (kJumpRise - v) * kJumpGain}, eng::ForceMode::Impulse);
    }
    if (time > maxTime - kJumpTicks && rb) rb->SetConstraints(eng::FreezeNone);
}

void BazookaBanana::RemapReferences(const eng::CloneMap& m) {
    ProjectilePoolAbility::RemapReferences(m);
    m.All(Flow);
}

// ---------------- banana ----------------

void banana::Start() {
    if (!source) source = kit::SoundEffectSource(world());
    timeDisapear = 0;
    Etat = false;
}

void banana::OnEnable() {
    timeDisapear = 0;
    Etat = false;
}

void banana::FixedUpdate() {
    timeDisapear += 1;
    if (timeDisapear >= kLingerTicks) {
        // Switching off the component as well as the object makes a banana that is fired again
        // wait for a new touch.
        SetEnabled(false);
        gameObject()->SetActive(false);
    }
}

void banana::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    if (layers::IsBodyLayer(other->layer())) {
        unit = ParentCharHP(*other);
        if (unit) unit->StunTurnante(timeStun);
        SetEnabled(true);
        // Needed for a second touch: enabling a component that is already on does not run
        // OnEnable.
        timeDisapear = 0;
    } else if (other->CompareTag("arme") && rb && collision.contactCount() > 0) {
        // The vector runs from the banana to the contact, so the negative factor drives it away: a
        // contact straight to its right gives a force of (-300, 0). A zero vector has no direction
        // and is skipped.
        const eng::Vec2 to = collision.GetContact(0).point - eng::Vec2(transform().position());
        if (to != eng::Vec2{}) rb->AddForce(to.Normalized() * kWeaponPush);
    }
}

void banana::RemapReferences(const eng::CloneMap& m) {
    m.All(unit, rb);
}

}  // namespace game

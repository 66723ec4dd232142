/*
 * Fires two shots in turn and moves whatever enters an open portal to its partner.
 * PortalGunShot::activated launches a shot, after a one-time step that binds the portals and shots
 * to the owner and frees them from the gun. From then on each Portal runs by itself:
 * OnTriggerEnter2D decides whether a contact is carried, and FixedUpdate counts down the refusal,
 * the wait before a fighter is given back, and the portal's life. A trip writes the refusal
 * counter of the partner as well, which keeps the traveller from being sent straight back.
 */
#include "weapons/ranged/portal_gun/portal_gun.h"

#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"

namespace game {

// ---- the shots ----

void PortalGunShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    WeaponAbility::activated(timeAb, playdirPl, numAbility, TeamAb);
    numAb = numAbility;
    // Has to be stored before BindOnFirstUse, which passes TeamAbi on to each Effect.
    TeamAbi = TeamAb;
    if (!FirstTime) BindOnFirstUse();
    // Moves on before firing, so portalNum names the shot just launched; starting from 0, the
    // first use takes slot 1. It moves on even when the slot is empty, and the sound still plays.
    portalNum = (portalNum + 1) % 2;
    const auto k = static_cast<std::size_t>(portalNum);
    if (k < bullets.size() && bullets[k]) {
        eng::Rigidbody2D& b = *bullets[k];
        const eng::Vec2 at =
            SpawnPoint ? eng::Vec2(SpawnPoint->position()) : eng::Vec2(transform().position());
        kit::LaunchProjectile(b, {.at = at, .impulse = kit::ShotImpulse(PowerHit, SpeedBullet)});
    }
    kit::PlayOnce(source.get(), shot);
}

// Waits for the first use because the owner's direction and team arrive with the activation.
// Portals are bound while still attached, then put away, then detached.
void PortalGunShot::BindOnFirstUse() {
    FirstTime = true;
    for (Effect* p : Portals) {
        if (!p) continue;
        p->Init(rb, playDir.get(), TeamAbi);
        p->gameObject()->SetActive(false);
    }
    for (Effect* p : Portals) {
        if (!p) continue;
        // Levelled before detaching, so a gun tilted at its first use doesn't leave its portals
        // tilted.
        p->transform().SetRotation(0);
        kit::Detach(p->gameObject());
    }
    for (eng::Rigidbody2D* b : bullets) {
        if (!b) continue;
        // The shots fly on the owner's launched-object layer.
        if (auto* e = b->GetComponent<Effect>()) e->Init(rb, playDir.get(), TeamAbi);
        b->transform().SetRotation(0);
        kit::Detach(b->gameObject());
    }
}

void PortalGunShot::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(rb, SpawnPoint, bullets, Portals);
}

// ---- the portals ----

Portal* Portal::OpenPartner() const {
    // Open means that the partner's object is active. It is asked afresh each time, because the
    // partner can close on any tick.
    if (!AutrePortal || !AutrePortal->activeInHierarchy()) return nullptr;
    return AutrePortal->GetComponent<Portal>();
}

void Portal::OnEnable() {
    TimeRecup = 0;
    time = 0;
    if (!source) source = kit::SoundEffectSource(world());
    if (auto* gm = world().Find("GameManager")) gManag = gm->GetComponent<GameManager>();
}

void Portal::OnDisable() {
    TimeRecup = 0;
    // Put away (its shot fired anew) while a fighter still waits: it is given back now.
    if (TimeUndoRotation > 0) {
        // Cleared so that the portal doesn't reopen with a wait still running, which would make it
        // refuse contacts.
        TimeUndoRotation = 0;
        hold_.Restore();
    }
}

void Portal::FixedUpdate() {
    const bool open = OpenPartner() != nullptr;
    if (PortalFermer) PortalFermer->SetActive(!open);
    if (DegatZone) DegatZone->DAMAGE = open ? kEdgeDamage : 0;
    if (TimeRecup > 0) TimeRecup -= 1;
    time += 1;
    // While a fighter waits, time keeps growing past the limit, and the portal closes on the first
    // tick that begins with the wait at 0.
    if (time >= timeToDesactive && TimeUndoRotation == 0) {
        time = 0;
        gameObject()->SetActive(false);
        return;
    }
    if (TimeUndoRotation > 0) {
        TimeUndoRotation -= 1;
        // The wait starts at kUndoTicks = 10, so the ninth tick brings it to 1 and gives the
        // fighter back; the tenth brings it to 0.
        if (TimeUndoRotation == 1) {
            hold_.Restore();
            ColidMem.clear();
            if (ParentStick)
                for (auto* rb : ParentStick->GetComponentsInChildren<eng::Rigidbody2D>())
                    kit::LetGoOfGround(*rb);
        }
    }
}

void Portal::OnTriggerEnter2D(eng::Collider2D& other) {
    if (TimeRecup != 0 || TimeUndoRotation != 0) return;
    Portal* partner = OpenPartner();
    if (!partner) return;
    eng::GameObject& touched = *other.gameObject();
    if (auto* marker = touched.GetComponent<teleportable>()) {
        // A marker that is switched off stops the object here: it is neither carried alone nor
        // treated as part of a fighter.
        if (marker->enabled())
            if (auto* body = other.attachedRigidbody()) CarryObject(*body, *partner);
        return;
    }
    if (!layers::IsBodyLayer(touched.layer())) return;
    // The touched part's parent stands for the whole fighter; a part without a parent is left
    // where it is.
    auto* parent = touched.transform().parent();
    if (parent) CarryFighter(*parent->gameObject(), *partner);
}

void Portal::CarryObject(eng::Rigidbody2D& body, Portal& partner) {
    DistanceToTeleport = partner.transform().position() - transform().position();
    ContraitePortail = body.constraints();
    // Rotation is locked just for the move, on top of the body's own constraints, which are put
    // back right after. Its velocity is left as it was.
    body.SetConstraints(ContraitePortail | eng::FreezeRotation);
    body.SetPosition(eng::Vec2(transform().position() + DistanceToTeleport));
    body.SetConstraints(ContraitePortail);
    // Only the far side refuses, so this portal can take another object at once.
    partner.TimeRecup = kObjectRefusal;
}

void Portal::CarryFighter(eng::GameObject& fighter, Portal& partner) {
    TimeRecup = kFighterRefusal;
    partner.TimeRecup = kFighterRefusal;
    DistanceToTeleport = partner.transform().position() - transform().position();
    ParentStick = &fighter;
    const auto bodies = fighter.GetComponentsInChildren<eng::Rigidbody2D>();
    const auto colliders = fighter.GetComponentsInChildren<eng::Collider2D>();
    // Colliders go off before the move because the bodies are all set on one point, where they
    // would otherwise push each other apart.
    hold_.SwitchOff(colliders);
    ColidMem.assign(colliders.begin(), colliders.end());
    if (bodies.empty()) return;
    // One body picked at random decides for the whole fighter: at -20 all the carried bodies are
    // stopped, at -10 they keep their speed.
    const eng::Rigidbody2D* sampled =
        bodies[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(bodies.size())))];
    const bool stop = sampled->velocity().y < kStopFall;
    const eng::Vec2 to(transform().position() + DistanceToTeleport);
    for (auto* rb : bodies) {
        // Marked bodies stay behind and keep their speed and rotation. Here the marker counts even
        // when it is switched off.
        if (rb->GetComponent<teleportable>()) continue;
        if (stop) rb->SetVelocity({});
        kit::LetGoOfGround(*rb);
        hold_.FreezeRotation(*rb);
        rb->SetPosition(to);
        kit::PlayOnce(source.get(), PowerAbility1);
        TimeUndoRotation = kUndoTicks;
    }
}

void Portal::RemapReferences(const eng::CloneMap& m) {
    m.All(AutrePortal, PortalFermer, DegatZone);
}

}  // namespace game

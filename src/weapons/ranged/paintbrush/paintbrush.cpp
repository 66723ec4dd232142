/*
 * Throws ink blobs from a brush and turns each into a tether, a steel bar or a soft block,
 * depending on what it meets. PaintbrushInk::activated launches an idle blob from a pool; Encre
 * then flies until its trigger touches something or its tick count reaches kBlockAt. A fighter's
 * part gives a tether that drags the body, most other contacts give a bar, and no contact gives a
 * block that solidEncre squares off and shrinks. Blobs and bars are reused, so each use must set
 * again whatever an earlier one changed. A blob needs its inkAb before it is enabled, since it
 * finds the brush through it.
 */
#include "weapons/ranged/paintbrush/paintbrush.h"

#include <algorithm>
#include <cmath>

#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"

namespace game {

// ---- the brush ----

void PaintbrushCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                                int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
    const int weaponLayer = layers::WeaponLayer(NumTeam);
    // A negative layer means the team has none, and the handle then keeps the layer it had.
    if (rbManche && weaponLayer >= 0) rbManche->gameObject()->SetLayer(weaponLayer);
    PaintReady();
}

void PaintbrushCont::PaintReady() {
    // Also guards the cast below: a negative AbilityActive would become a huge index into col.
    if (!weapData || !weapData->HasAbility(AbilityActive, name())) return;
    const eng::Color ready = weapData->col[static_cast<std::size_t>(AbilityActive)];
    if (sp) sp->color = ready;
    if (spGlow) {
        spGlow->startColor = spGlow->startColor2 = ready;
        spGlow->gameObject()->SetActive(true);
    }
}

// Brings the ready colour and the glow back once the active time has run down to 0; activePower
// hid the glow when the power began.
void PaintbrushCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) PaintReady();
}

void PaintbrushCont::activePower(int numAbility, int NumTeam) {
    if (spGlow) spGlow->gameObject()->SetActive(false);
    WeaponController::activePower(numAbility, NumTeam);
}

void PaintbrushCont::AimForce() {
    kit::PushAlongAim(Rb, direction, maniement);
}

void PaintbrushCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    // A pointer to a part of the same object has to be listed here, so that a clone refers to its
    // own parts.
    m.All(spGlow, colWeaps, Rb, rbManche);
}

// ---- the throw ----

void PaintbrushInk::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    // Read before Begin, so that it tells the state from before this use.
    const bool firstUse = !FirstTime;
    Begin(timeAb, playdirPl, numAbility, TeamAb, 1, false);
    if (firstUse) {
        // Gives the blobs their way back to the brush before the launch below; Encre::OnEnable
        // looks the brush up through inkAb.
        for (auto& b : bullets) {
            if (!b) continue;
            eng::Log::Info("INIT ENCRE");
            if (auto* blob = b->GetComponent<Encre>()) blob->inkAb = this;
        }
    }
    const int slot = kit::FirstIdleSlot(bullets);
    // With the whole pool in use nothing is thrown, although Begin has already run for this use.
    if (slot < 0) return;
    kit::LaunchProjectile(*bullets[static_cast<std::size_t>(slot)],
                          {.at = eng::Vec2(Muzzle().position()),
                           .rotation = kit::AimRotation(PowerHit, defaultRot),
                           .impulse = kit::ThrowImpulse(PowerHit, SpeedBullet)});
}

// ---- a blob ----

void Encre::Awake() {
    // A child of an inactive object is inactive too. The blob switches itself off as it makes a
    // bar, so the bars must not stay under it.
    for (auto* bar : Solid) kit::Detach(bar);
}

void Encre::Start() {
    if (!source) source = kit::SoundEffectSource(world());
    if (auto* gm = world().Find("GameManager")) gManag = gm->GetComponent<GameManager>();
    if (!TraitEncre) TraitEncre = GetComponent<eng::LineRenderer>();
    traitFin = &transform();
    state = kFlying;
    count = 0;
    Col = false;
}

void Encre::OnEnable() {
    // Looks the brush up once and keeps it. Without inkAb the flag stays false, and the next
    // enable tries again.
    if (!FirstTime && inkAb && inkAb->rb) {
        FirstTime = true;
        encreOrigin = &inkAb->rb->transform();
        Pinceau = inkAb->rb->gameObject();
        dj = Pinceau->GetComponent<eng::DistanceJoint2D>();
    }
    // Undoes what Tether, SolidBar or SoftBlock switched off when this blob was last used.
    if (cc) cc->SetEnabled(true);
    if (sp) sp->SetEnabled(true);
    // The joint belongs to the brush and is shared by its blobs, so a new throw lets go of
    // whatever it held.
    if (dj) {
        dj->SetEnabled(false);
        dj->SetConnectedBody(nullptr);
    }
    traitFin = &transform();
    state = kFlying;
    count = 0;
    Col = false;
}

void Encre::OnDisable() {
    // A tether's end lets go of the brush's joint only while the joint still holds its body:
    // a newer tether that took the joint over stays.
    if (state == kTether && dj && CorpsGrab && dj->connectedBody() == CorpsGrab.get()) {
        dj->SetEnabled(false);
        dj->SetConnectedBody(nullptr);
    }
    // Cleared only after the test above, which compares it with the joint's body.
    if (state == kTether) CorpsGrab.reset();
    count = 0;
    Col = false;
}

// Draws the ink line from the brush to traitFin, which is the blob itself in flight and the caught
// body once tethered. Depth is flattened to 0.
void Encre::LateUpdate() {
    if (!TraitEncre || !encreOrigin || !traitFin) return;
    const eng::Vec3 a = encreOrigin->position();
    const eng::Vec3 b = traitFin->position();
    TraitEncre->SetPositions({{a.x, a.y, 0}, {b.x, b.y, 0}});
}

void Encre::FixedUpdate() {
    count += 1;
    // Count starts at 0 on each enable, so the equality holds on one tick of a flight; a blob that
    // has already tethered keeps its state and is passed over.
    if (count == kBlockAt && state == kFlying) SoftBlock();
    if (state == kTether) Pull();
}

// Drags the caught body along the holder's aim, harder the more the aim turns away from the
// holder's movement and the longer the tether was when it caught.
void Encre::Pull() {
    if (!CorpsGrab || !CorpsGrab->gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    PlayerDirection* holder = effec ? effec->playDir.get() : nullptr;
    if (!holder) return;
    const eng::Vec2 v = holder->AvanceCorps ? holder->AvanceCorps->velocity() : eng::Vec2{};
    const eng::Vec2 d = holder->direction;
    float a = 0;
    // Standing still or not aiming would divide by zero, so the angle stays 0. The clamp on the
    // cosine keeps rounding just past 1 from making acos return NaN.
    if (v.Length() * d.Length() >= 1e-15f) {
        const float cosA = std::clamp(eng::Vec2::Dot(v, d) / (v.Length() * d.Length()), -1.0f, 1.0f);
        a = std::acos(cosA) * 180 / 3.14159265f;
    }
    // Gives a minimum pull of 10 even when moving straight along the aim; acos ends at 180, so the
    // upper bound is not reached.
    if (d.x != 0 || d.y != 0) a = std::clamp(a, 10.0f, 200.0f);
    // With an angle of 90 and a Dist of 10 this is 90 * 2 * 1.5 = 270 times the aim; at the
    // minimum angle of 10 it is 30.
    CorpsGrab->AddForce(d * (a * (Dist / 5) * 1.5f));
}

void Encre::OnTriggerEnter2D(eng::Collider2D& other) {
    // One contact decides a blob's fate, and the first ticks are skipped so that it can leave the
    // brush.
    if (Col || count < kIgnoredTicks || state == kBlock) return;
    eng::GameObject& touched = *other.gameObject();
    const int layer = touched.layer();
    const bool fighterPart = layers::TeamOfLayer(layer) >= 0;
    if (fighterPart) {
        // Another blob on a team layer is ignored, and this one flies on.
        if (!touched.GetComponent<Encre>()) Tether(other);
        return;
    }
    // Untagged map pieces let the blob through; map pieces with another tag make a bar, including
    // earlier bars, which are tagged "rebond".
    if (layer == layers::kMap && touched.CompareTag("Untagged")) return;
    SolidBar();
}

void Encre::Tether(eng::Collider2D& other) {
    eng::Rigidbody2D* body = other.attachedRigidbody();
    // Returns before anything has changed, so the blob keeps flying.
    if (!body) return;
    kit::PlayOnce(source.get(), PowerAbilityLink);
    state = kTether;
    // Only the collider and sprite go off: the object must stay active for Pull and the ink line
    // to keep running.
    if (cc) cc->SetEnabled(false);
    if (sp) sp->SetEnabled(false);
    const float distance = encreOrigin ? (body->position() - eng::Vec2(encreOrigin->position())).Length() : 0;
    if (dj) {
        dj->SetConnectedBody(body);
        dj->SetEnabled(true);
        dj->Rebuild();
    }
    CorpsGrab = body;
    traitFin = &body->transform();
    // A longer tether lasts less: at a distance of 7.8 the cast gives 7, so 14 ticks are taken
    // off.
    if (dit) dit->time -= 2 * static_cast<int>(distance);
    Dist = distance;
    Col = true;
}

// Lays the first inactive bar between the brush and the blob and returns its index, or -1 if none
// is free or an end is missing. From (0, 0) to (6, 8) the bar is centred at (3, 4) and scaled to a
// length of 10. The caller activates it.
int Encre::PlaceBar() {
    int k = -1;
    for (std::size_t i = 0; i < Solid.size() && k < 0; ++i)
        if (Solid[i] && !Solid[i]->activeSelf()) k = static_cast<int>(i);
    if (k < 0 || !encreOrigin || !traitFin) return -1;
    const eng::Vec2 a(encreOrigin->position());
    const eng::Vec2 b(traitFin->position());
    eng::GameObject& bar = *Solid[static_cast<std::size_t>(k)];
    kit::Place(bar, (a + b) * 0.5f, kit::AngleOf(b - a) - angleRot);
    bar.transform().SetLocalScale({(b - a).Length(), 1, 1});
    return k;
}

void Encre::SolidBar() {
    state = kBar;
    Col = true;
    if (cc) cc->SetEnabled(false);
    if (sp) sp->SetEnabled(false);
    gameObject()->SetActive(false);
    kit::PlayOnce(source.get(), PowerAbilitySolid);
    const int k = PlaceBar();
    if (k < 0) return;
    // One index serves Solid and the arrays beside it, so they must have the same length and
    // order.
    const auto i = static_cast<std::size_t>(k);
    if (rbs[i]) rbs[i]->SetConstraints(eng::FreezeAll);
    if (soldEncre[i]) {
        soldEncre[i]->SetEnabled(false);
        if (soldEncre[i]->barAcier) soldEncre[i]->barAcier->SetEnabled(true);
        if (soldEncre[i]->Box) soldEncre[i]->Box->SetEnabled(false);
    }
    if (colWeaps[i]) {
        colWeaps[i]->SetEnabled(false);
        colWeaps[i]->TimeCollision = kBarCollisionWait;
        colWeaps[i]->TimeReCollision = kBarCollisionWait;
    }
    if (sps[i]) sps[i]->color = eng::Color(0, 0, 0, 1);
    Solid[i]->SetLayer(layers::kMap);
    Solid[i]->SetTag("rebond");
    // Activated after its body, collisions, layer and tag are set, so it does not appear in the
    // mode of its last use.
    Solid[i]->SetActive(true);
    if (dits[i]) dits[i]->time = kBarLife;
}

// Mirrors SolidBar on the same pooled objects, with a free body, collisions on and solidEncre
// running. A switch set in one of the two must be set in the other, or a reused bar keeps the old
// mode.
void Encre::SoftBlock() {
    state = kBlock;
    Col = true;
    if (cc) cc->SetEnabled(false);
    if (sp) sp->SetEnabled(false);
    gameObject()->SetActive(false);
    kit::PlayOnce(source.get(), PowerAbilityCaisse);
    const int k = PlaceBar();
    if (k < 0) return;
    const auto i = static_cast<std::size_t>(k);
    if (rbs[i]) rbs[i]->SetConstraints(eng::FreezeNone);
    if (soldEncre[i]) {
        soldEncre[i]->SetEnabled(true);
        if (soldEncre[i]->Box) soldEncre[i]->Box->SetEnabled(true);
        if (soldEncre[i]->barAcier) soldEncre[i]->barAcier->SetEnabled(false);
    }
    if (colWeaps[i]) {
        colWeaps[i]->SetEnabled(true);
        colWeaps[i]->TimeCollision = 0;
        colWeaps[i]->TimeReCollision = 0;
    }
    if (sps[i]) sps[i]->color = eng::Color(0, 1, 1, 1);
    Solid[i]->SetLayer(layers::kHook);
    Solid[i]->SetTag("sol");
    Solid[i]->SetActive(true);
    if (dits[i]) dits[i]->time = kBlockLife;
}

void Encre::RemapReferences(const eng::CloneMap& m) {
    m.All(TraitEncre, Solid, rbs, colWeaps, soldEncre, sps, dits, effec, cc, sp, dit);
}

// ---- the block ----

void solidEncre::OnEnable() {
    if (box) box->SetEnabled(false);
}

// Gives back the box that OnEnable took away, so the object has it when it serves as a steel bar.
void solidEncre::OnDisable() {
    if (box) box->SetEnabled(true);
}

void solidEncre::FixedUpdate() {
    const eng::Vec3 s = transform().localScale();
    const float sx = s.x, sy = s.y;
    if (std::fabs(std::fabs(sx) - std::fabs(sy)) > kSquareWithin) {
        if (box && xDim > 1 && xDim < 15) box->SetEnabled(true);
        // Each tick halves the difference and keeps the sum: a scale of 9 by 1 becomes 7 by 3,
        // then 6 by 4, then 5.5 by 4.5, until the sides are within kSquareWithin.
        xDim = sx + (sy - sx) * 0.25f;
        yDim = sy + (sx - sy) * 0.25f;
    } else {
        // Once square, both sides shrink by DimChanger a tick and stop when xDim is no longer
        // above kShrinkDownTo.
        if (xDim > kShrinkDownTo) {
            xDim -= DimChanger;
            yDim = xDim;
        }
        if (box && xDim < 13.5f) box->SetEnabled(true);
    }
    transform().SetLocalScale({xDim, yDim, 1});
}

void solidEncre::RemapReferences(const eng::CloneMap& m) {
    // Box and box are separate fields, and both need remapping.
    m.All(Box, barAcier, box);
}

}  // namespace game

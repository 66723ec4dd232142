/*
 * Runs a ball held by a distance joint, and an ability that drives, freezes and releases it. Each
 * physics tick first hauls the fighter toward a ball that has strayed, then runs the shared
 * controller step, then applies any braking left from a clash; the chain line is redrawn after the
 * frame's movement. The ability works on a countdown, with its explosion and release counts fixed
 * when the run starts. It freezes the ball through the controller's body, and a flag records that
 * a release is still owed.
 */
#include "weapons/melee/flail/flail.h"

#include <string>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

void FlailCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                           int NumTeam, int equipedPart) {
    PartEquipped = equipedPart;
    // The ball stays where the template put it, at the end of its chain, not at the hand.
    const eng::Vec2 placed = rb ? rb->position() : eng::Vec2(transform().position());
    // The shared setup may move the body to the hand, so the position is saved before this call
    // and written back after it. The joint is connected last, once the ball is back in its place.
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
    if (rb) rb->SetPosition(placed);
    if (dj) {
        dj->SetConnectedBody(attachedMembre);
        dj->Rebuild();
    }
}

void FlailCont::OnBound(PlayerDirection& /*owner*/) {
    kit::SetImpact(colWeap, kImpactForce, kImpactRadius);
    for (eng::BoxCollider2D* spike : Pic)
        if (spike) spike->gameObject()->SetLayer(gameObject()->layer());
}

// A negative counter leaves the colour untouched and a positive one shows the grey tint. At
// exactly 0 the grey is written first and the ready colour then replaces it.
void FlailCont::UpdateIndicator() {
    if (TimeAbilityActive < 0) return;
    const float grey = UsedTint();
    if (sp) sp->color = eng::Color(grey, grey, grey, 1);
    if (TimeAbilityActive == 0) ShowReadyColour();
}

void FlailCont::AimForce() {
    // Scaled by the physics step, unlike the ability's push: with a step of 0.02 s, a factor of
    // 1500 gives a force of 30 per unit of aim.
    if (rb) rb->AddForce(direction * (maniement * eng::Time::fixedDeltaTime()));
}

void FlailCont::FixedUpdate() {
    // The leash: a ball far from the body drags the body after it.
    if (playDir && playDir->AvanceCorps) {
        eng::Rigidbody2D& body = *playDir->AvanceCorps;
        const eng::Vec3 a = transform().position(), b = body.transform().position();
        const eng::Vec3 d = a - b;
        // Kept squared to avoid a root: the limit of 60 is about 7.75 units. At 8 units the value
        // is 64, and the body is pulled toward the ball with a force of 8 * 70 = 560.
        distyoyo = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distyoyo > kLeash) body.AddForce(eng::Vec2(d) * kLeashPull);
    }
    WeaponController::FixedUpdate();
    // Runs after the shared step, so it brakes the velocity that step leaves. With the first cut
    // at the clash, the ball keeps 1 / (1.3 * 1.4^3), about 28% of its speed, other forces aside.
    if (stopCounter > 0 && rb) {
        stopCounter -= 1;
        rb->SetVelocity(rb->velocity() / kSlowDown);
    }
    if (filDuYoyo && playDir && playDir->CharData && playDir->CharData->Hp < 0)
        filDuYoyo->gameObject()->SetActive(false);
}

void FlailCont::LateUpdate() {
    if (!filDuYoyo) return;
    filDuYoyo->SetPosition(0, transform().position());
    if (rbAttached) filDuYoyo->SetPosition(1, rbAttached->transform().position());
}

void FlailCont::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(tags::kWeapon) || !rb) return;
    rb->SetVelocity(rb->velocity() / kClashSlow);
    // Set rather than added to, so a new clash during the slow-down restarts the three ticks
    // instead of piling up more.
    stopCounter = kSlowTicks;
}

void FlailCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(Pic, filDuYoyo, dj, exploseFlail, rb);
}

void FlailExplosion::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    playDir = playdirPl;
    time = timeAb;
    PowerHit = playdirPl ? playdirPl->dirPower : eng::Vec2{};
    SetEnabled(true);
    numAb = numAbility;
    TeamAbi = TeamAb;
    // For a run of 60 this gives a release at count 10 and an explosion at count 55. For a run of
    // 40 the release count is -10, which the countdown does not reach, so OnFinished has to let
    // the ball go.
    timeToStop = time - kReleaseTick;
    timeToActive = time - kPushTicks;
}

void FlailExplosion::Act() {
    const int t = time - 1;
    if (t >= timeToActive) {
        // In a 60-tick run this pushes on counts 59 down to 55. The explosion shares the last of
        // them and freezes the ball after that push.
        if (rb) rb->AddForce(PowerHit * SpeedBeforeExplose);
        if (t == timeToActive) Explode();
    }
    if (t == timeToStop) Release();
}

void FlailExplosion::Explode() {
    eng::GameObject* ball = flail && flail->rb ? flail->rb->gameObject() : nullptr;
    if (!ball) return;
    if (!FirstTime && ListPrefabEffect) {
        // Each ability owns two neighbouring slots in the effect list: ability 0 uses 0 and 1,
        // ability 1 uses 2 and 3. An unfilled slot gives null, which the loop below skips; it is
        // not tried again, because FirstTime is set either way.
        const int n = 2 * numAb;
        auto make = [&](int index) -> eng::GameObject* {
            if (!ListPrefabEffect->HasAbility(index, name())) return nullptr;
            eng::GameObject* obj =
                world().Instantiate(ListPrefabEffect->PartEclat[static_cast<std::size_t>(index)], ball);
            if (auto* e = obj ? obj->GetComponent<EFFECT_CLASS>() : nullptr)
                e->Init(rb, playDir.get(), TeamAbi);
            return obj;
        };
        explose1 = make(n);
        explose2 = make(n + 1);
        FirstTime = true;
    }
    for (const eng::Ref<eng::GameObject>& blast : {explose1, explose2}) {
        if (!blast) continue;
        blast->transform().SetLocalPosition({});
        blast->SetActive(true);
    }
    if (source && explose) source->PlayOneShot(explose);
    flail->rb->SetConstraints(eng::FreezeAll);
    // Set only once the ball is really frozen; with no ball the method has already returned and
    // nothing is owed.
    holding_ = true;
}

void FlailExplosion::Release() {
    // Clears every constraint on the ball, not just those set by the explosion, so a lasting
    // constraint added elsewhere would be lost here.
    if (flail && flail->rb) flail->rb->SetConstraints(eng::FreezeNone);
    holding_ = false;
}

void FlailExplosion::OnFinished() {
    // A run that ends before its release tick lets the ball go as it ends.
    if (holding_) Release();
}

void FlailExplosion::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(flail, rb, explose1, explose2);
}

}  // namespace game

/*
 * Steers a saw made of two bodies and turns its touches into rides along surfaces. The controller
 * aims the disc and the handle, sets their colours and splits them into separate objects once a
 * fighter holds them; the ability reaches them through its saw pointer. While the ability runs, a
 * collision only records a ride, its ticks in the controller's secondControl and its directions in
 * dirParal and dirPerp, and Act then spends those ticks one by one. OnActivated multiplies the
 * scales that OnFinished divides, so the two must run in pairs or the saw's size drifts.
 */
#include "weapons/melee/saw/saw.h"

#include <cmath>

#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team_mask.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

namespace {
float Step() {
    return eng::Time::fixedDeltaTime();
}

void ScaleXY(eng::Transform& t, float factor) {
    const eng::Vec3 s = t.localScale();
    t.SetLocalScale({s.x * factor, s.y * factor, s.z});
}

// The angle in degrees between two vectors, 0 when either is zero.
float Between(eng::Vec2 a, eng::Vec2 b) {
    const float lengths = a.Length() * b.Length();
    // The product is the divisor below, so a zero vector has to leave here; the clamp then keeps
    // rounding from taking the cosine past 1, where acos has no value.
    if (lengths < 1e-15f) return 0;
    return std::acos(eng::math::Clamp(eng::Vec2::Dot(a, b) / lengths, -1, 1)) * eng::kRad2Deg;
}
}  // namespace

// ---- CircularSawCont ----

void CircularSawCont::Start() {
    WeaponController::Start();
    ShowReady();
}

void CircularSawCont::ShowReady() {
    if (sp) sp->color = eng::Color::White();
    if (spManche) spManche->color = kHandleReady;
}

void CircularSawCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) ShowReady();
}

std::vector<CollisionWeapon*> CircularSawCont::ContactParts() const {
    std::vector<CollisionWeapon*> parts;
    for (CollisionWeapon* part : {colWeap, colManche})
        if (part) parts.push_back(part);
    return parts;
}

void CircularSawCont::OnBound(PlayerDirection& /*owner*/) {
    const int layer = gameObject()->layer();
    for (eng::BoxCollider2D* tooth : scie)
        if (tooth) tooth->gameObject()->SetLayer(layer);
    eng::GameObject* handle = hj ? hj->gameObject() : nullptr;
    if (!handle || handle == gameObject()) return;
    handle->SetLayer(layer);
    // The grip goes onto the hand, the disc with it; then the handle leaves the disc's object.
    if (rbAttached) {
        // Both bodies move by this one shift, so their distance stays as built: a hand at (2, 1)
        // and a grip at (1.5, 0.5) move each by (0.5, 0.5).
        const eng::Vec2 by = rbAttached->position() - handle->transform().TransformPoint(hj->anchor());
        if (Rb) Rb->SetPosition(Rb->position() + by);
        if (rbManche) rbManche->SetPosition(eng::Vec2(handle->transform().position()) + by);
    }
    handle->transform().SetParent(transform().parent());
    // The hinges are rebuilt last, when the bodies have been moved and the handle has its new
    // parent.
    hj->Rebuild();
    if (hjRot) hjRot->Rebuild();
}

// OnBound makes the handle a sibling of the disc, so it is no longer found under the root and has
// to be named here.
std::vector<eng::GameObject*> CircularSawCont::PartsOutsideRoot() const {
    if (!hj || hj->gameObject() == gameObject()) return {};
    return {hj->gameObject()};
}

void CircularSawCont::AimForce() {
    // Each body gets this same force whatever its mass: a maniment of 1400 and a step of 0.02 s
    // give 28 for an aim of length 1.
    const eng::Vec2 f = direction * (maniment * Step());
    for (eng::Rigidbody2D* body : {rbAttached.get(), rbManche, Rb})
        if (body) body->AddForce(f);
}

void CircularSawCont::AfterFiring() {
    if (!hjRot) return;
    float speed = 0;
    if (direction.x > 0.1f) {
        speed = kMotorSpeed;
    } else if (direction.x < -0.1f) {
        speed = -kMotorSpeed;
    } else {
        // With x from -0.1 to 0.1 the aim picks no side, so the motor and the picture keep their
        // last one.
        return;
    }
    // Changing a copy of the current motor keeps its torque limit.
    eng::JointMotor2D m = hjRot->motor();
    m.motorSpeed = speed;
    hjRot->SetMotor(m);
    if (sp) sp->flipX = speed > 0;
}

void CircularSawCont::activePower(int numAbility, int NumTeam) {
    if (spManche) spManche->color = kHandleUsed;
    WeaponController::activePower(numAbility, NumTeam);
}

void CircularSawCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    // A pointer member added to this class belongs in this list too, or a clone would keep the
    // pointer of the saw it was copied from.
    m.All(hjRot, spManche, colManche, Rb, rbManche, scie);
}

// ---- CircularSawGrow ----

eng::Vec2 CircularSawGrow::RideDirection(eng::Vec2 n, eng::Vec2 aim) {
    // On flat ground n is (0, 1) and along is (-0.8, 0); an aim to the right is 180 degrees away
    // from it, so the ride becomes (0.8, 0).
    const eng::Vec2 along = n.Rotated(90) * 0.8f;
    return Between(along, aim) >= 90 ? -along : along;
}

void CircularSawGrow::Awake() {
    WeaponAbility::Awake();
    cc = GetComponent<eng::CircleCollider2D>();
}

void CircularSawGrow::Scale(float factor) {
    if (saw) {
        for (eng::BoxCollider2D* tooth : saw->scie)
            if (tooth) ScaleXY(tooth->transform(), factor);
        if (saw->Rb) ScaleXY(saw->Rb->transform(), factor);
    }
}

// Switches off at most the first two entries of corps and clears haut on the feet. Giving the
// balance back switches those entries on again but leaves haut as it is.
void CircularSawGrow::LetBalanceGo(bool go) {
    if (!playDir) return;
    for (std::size_t i = 0; i < playDir->corps.size() && i < 2; ++i)
        if (playDir->corps[i]) playDir->corps[i]->SetEnabled(!go);
    if (!go) return;
    for (Pied* foot : playDir->pieds)
        if (foot) foot->haut = false;
}

void CircularSawGrow::OnActivated() {
    if (saw)
        for (eng::BoxCollider2D* tooth : saw->scie)
            if (tooth) ScaleXY(tooth->transform(), kGrowth);
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
    if (cc) cc->SetRadius(kGrownRadius);
    // The signed angle from the aim to the right: 90 for an aim straight down.
    ler = PowerHit == eng::Vec2{} ? 0 : -eng::math::WrapSigned(kit::AngleOf(PowerHit));
    if (AimsDown()) LetBalanceGo(true);
    if (saw) {
        // Ticks left from an earlier run must not start a ride before this run has touched a
        // surface.
        saw->secondControl = 0;
        if (saw->Rb) ScaleXY(saw->Rb->transform(), kGrowth);
    }
}

void CircularSawGrow::Act() {
    if (!saw || !playDir) return;
    PlayerDirection& owner = *playDir;
    // Tick positions count the counter after this tick's decrease.
    const int t = time - 1;
    // An aim to the right (0 degrees) gives 90, which turns a body's own -y axis onto the aim.
    const float turn = kit::AngleOf(owner.dirPower) + 90;
    if (saw->rbManche) saw->rbManche->MoveRotation(turn);
    if (saw->rbAttached) saw->rbAttached->MoveRotation(turn);
    // With a run of 160 ticks, t goes from 159 down, so the push covers the first 30 ticks (159 to
    // 130).
    if (t >= kPushFrom) {
        if (saw->rbManche) saw->rbManche->AddForce(dirParal * 4, eng::ForceMode::Impulse);
        if (AimsDown()) LetBalanceGo(true);
    }
    if (saw->secondControl <= 0) return;
    saw->secondControl -= 1;
    // The count is lowered before this test: a ride of 40 gives 39 to 16 by velocity, 24 ticks,
    // then 15 to 0 by force, 16 ticks.
    const bool byVelocity = saw->secondControl > kForceTicks;
    const auto drive = [byVelocity](eng::Rigidbody2D* body, eng::Vec2 v) {
        if (!body) return;
        if (byVelocity)
            body->SetVelocity(v);
        else
            body->AddForce(v);
    };
    drive(owner.corpsR, dirParal * 30);
    // The minus sign drives this body against the ride: dirParal has length 0.8, so 4 backwards
    // while corpsR gets 24 forwards.
    drive(owner.AvanceCorps, dirParal * -5);
    drive(saw->Rb, dirParal * 40);
    drive(saw->rbManche, dirParal * 40);
    if (!byVelocity) return;
    for (const auto* limbs : {&owner.mainsR, &owner.PiedsR, &owner.JambesR, &owner.BrasR})
        for (eng::Rigidbody2D* limb : *limbs)
            if (limb) limb->AddForce(dirPerp * 70);
}

void CircularSawGrow::OnFinished() {
    Scale(1 / kGrowth);
    gameObject()->SetLayer(ToWeaponLayer(gameObject()->layer()));
    if (saw && saw->sp) saw->sp->color = eng::Color(0.2f, 0.2f, 0.2f, 1);
    LetBalanceGo(false);
    // The radius is set outright, not divided back like the scales, so it cannot drift over many
    // runs.
    if (cc) cc->SetRadius(kRestRadius);
}

void CircularSawGrow::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!enabled() || !saw || !collision.gameObject) return;
    const eng::GameObject& other = *collision.gameObject;
    if (other.CompareTag(tags::kGround) || other.CompareTag(tags::kWall) || other.CompareTag(tags::kBouncy)) {
        // A contact reported without a point has no surface to ride along.
        if (collision.contacts.empty()) return;
        // Integer division keeps repeated touches bounded: from 0 the count becomes 40, touched
        // again at once 48, then 49, and 49 / 5 + 40 is 49 again.
        saw->secondControl = saw->secondControl / 5 + kRideTicks;
        solNorm = collision.contacts.front().normal;
        // The side is chosen once per touch, so turning the aim in mid-ride changes nothing until
        // the next touch.
        dirParal = RideDirection(solNorm, playDir ? playDir->dirPower : eng::Vec2{});
        dirPerp = -solNorm;
        // A touch lets the balance go for any aim, and it stays off after the ride's ticks run
        // out, until OnFinished.
        LetBalanceGo(true);
    } else if (other.CompareTag(tags::kWeapon)) {
        saw->secondControl = 0;
    }
}

void CircularSawGrow::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(saw, cc);
}

}  // namespace game

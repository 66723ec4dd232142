/*
 * Reacts to contacts of a weapon part and, separately, moves projectiles to another layer when the
 * wall rule is on. A collision picks the strike point and the kind of target by tag, then GoOff
 * restarts the one shared explosion object there with the force wanted. A struck weapon also
 * causes two recoil impulses. AdaptCollision works by a delayed call by name, so Awake, CallMethod
 * and setLay depend on the same string.
 */
#include "weapons/framework/knock_back_weapon.h"

#include <string>

#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/team_mask.h"

namespace game {

namespace {
constexpr float kPartRecoil = 30;
constexpr float kBodyRecoil = 100;
}  // namespace

void KnockBackWeapon::GoOff(float force, eng::Vec2 point) {
    if (!explosion) return;
    // Switched off first so that switching it on again restarts the effect even when an earlier
    // strike is still playing; force and position are set in between, before the effector is
    // active again.
    explosion->SetActive(false);
    if (auto* e = explosion->GetComponent<eng::PointEffector2D>()) e->forceMagnitude = force;
    explosion->transform().SetPosition({point.x, point.y, 0});
    explosion->SetActive(true);
}

void KnockBackWeapon::OnCollisionEnter2D(const eng::Collision2D& coll) {
    eng::GameObject* other = coll.gameObject;
    if (!other) return;
    // A collision that reports no contact points falls back to the part's own position.
    const eng::Vec2 point =
        coll.contacts.empty() ? eng::Vec2(transform().position()) : coll.contacts[0].point;
    if (IsBodyTag(other->tag())) GoOff(KnockForce, point);
    if (other->tag() != tags::kWeapon) return;
    // Zero force leaves the burst visible without a push; the recoil below does the moving.
    GoOff(0, point);
    const eng::Vec2 from = bras ? eng::Vec2(bras->position()) : eng::Vec2(transform().position());
    const eng::Vec2 dir = (eng::Vec2(other->transform().position()) - from).Normalized();
    // The direction points at the other weapon, so the negative factor drives both bodies away
    // from it: for a weapon straight to the right, the part gets (-30, 0) and the owner's body
    // (-100, 0).
    if (auto* own = GetComponent<eng::Rigidbody2D>())
        own->AddForce(dir * -kPartRecoil, eng::ForceMode::Impulse);
    if (corps) corps->AddForce(dir * -kBodyRecoil, eng::ForceMode::Impulse);
}

void AdaptCollision::Awake() {
    Invoke("setLay", 0.02f);
}

bool AdaptCollision::CallMethod(std::string_view method) {
    // The key must equal the string given to Invoke in Awake, or the delayed call finds no method.
    return eng::Dispatch(this, method, {{"setLay", &AdaptCollision::setLay}});
}

void AdaptCollision::setLay() {
    const GameManager* gm = nullptr;
    if (auto* obj = world().Find("GameManager")) gm = obj->GetComponent<GameManager>();
    if (!gm) gm = GameManager::instance.get();
    // With no manager found, or the rule off, the projectile keeps its layer.
    if (!gm || !gm->bulletColWall) return;
    eng::Log::Info("Awake layer = " + std::to_string(gameObject()->layer()));
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
}

void KnockBackWeapon::RemapReferences(const eng::CloneMap& m) {
    m.All(explosion, bras, corps);
}

}  // namespace game

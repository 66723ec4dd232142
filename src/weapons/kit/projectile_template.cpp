/*
 * Assembles one projectile template on an effect root: a body, a round collider, a contact that
 * deals the damage, and two independent ways to end the flight. The body is returned beside the
 * root because launching works on it.
 */
#include "weapons/kit/projectile_template.h"

#include "platform/physics/physics.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/kit/timers.h"

namespace game::kit {

ProjectileRoot BuildProjectile(eng::World& w, const ProjectileDef& def) {
    ProjectileRoot p{BuildEffectRoot(w, {.name = def.name}), nullptr};
    eng::GameObject& root = *p.root.object;
    p.body = root.AddComponent<eng::Rigidbody2D>();
    p.body->SetMass(def.mass);
    p.body->SetGravityScale(def.gravityScale);
    // Without continuous collision a shot that crosses more than its own width in one step could
    // pass through a thin collider.
    p.body->SetBullet(true);
    root.AddComponent<eng::CircleCollider2D>()->SetRadius(def.radius);
    p.root.effect->colWeap = {AddContact(root, {.damage = def.damage,
                                                .chocpowerWeapon = def.chocpowerWeapon,
                                                .chocpowerTete = def.chocpowerTete,
                                                .chocpowerMember = def.chocpowerMember,
                                                .chocpowerSmallMember = def.chocpowerSmallMember,
                                                .AttackOnlyEnnemy = true,
                                                .RedContact = true})};
    root.AddComponent<DestroyOnHit>()->TimeDestroy = def.awayAfterHit;
    // With this timer present, EndsByItself leaves the template's lifetime as it is.
    root.AddComponent<DestroyInTime>()->timeToDesactive = def.lifeTicks;
    return p;
}

}  // namespace game::kit

// The root of a projectile's template: an effect object that flies on its own body, hurts the
// enemies of its owner on contact, and is put away shortly after its first contact or at the end
// of its life, whichever comes first. Its picture and trail are the family's own.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_template.h"

namespace eng {
class World;
class Rigidbody2D;
}  // namespace eng

namespace game {
namespace kit {

struct ProjectileDef {
    std::string_view name;
    float mass = 1;
    float gravityScale = 0;
    float radius = 0.5f;
    // Contact damage by body-part tag and the knockback factors; the team filter is always the
    // enemies of team 0 (of the owner once bound).
    float damage = 0;
    float chocpowerWeapon = 2, chocpowerTete = 4, chocpowerMember = 5, chocpowerSmallMember = 5;
    // Seconds from the first contact to the projectile put away; ticks it lives at most.
    float awayAfterHit = 0.06f;
    int lifeTicks = 30;
};

struct ProjectileRoot {
    EffectRoot root;
    eng::Rigidbody2D* body = nullptr;
};

// Inactive until fired; a fast body (continuous collision) with a round solid collider.
ProjectileRoot BuildProjectile(eng::World& w, const ProjectileDef& def);

}  // namespace kit
}  // namespace game

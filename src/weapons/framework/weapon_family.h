// What a weapon family gives the weapon registry: the template the arena instantiates for its
// weapon number, the registration of all its templates, and its picture for the pickers.
//
// A family's folder (src/weapons/melee/<family> or src/weapons/ranged/<family>) declares one
// WeaponFamily in its header; the registry's table names it on the line of its weapon number.
#pragma once

#include <string_view>

#include "weapons/framework/limb_claim.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponFamily {
    // The controller's object template.
    std::string_view templateName;
    // Registers every template of the family (weapon, effects, projectiles) with a world.
    void (*registerTemplates)(eng::World& world);
    // Draws the weapon's picture as sprite children of parent, the grip at parent's origin and the
    // weapon pointing up, at the size it has in the hand (the template draws itself with it).
    void (*drawPicture)(eng::World& world, eng::GameObject& parent);
    // The limbs its controller claims. Only a weapon that holds on one limb can stand in, on any
    // limb, for a weapon that is not in the game yet.
    LimbClaim claim = LimbClaim::SingleLimb;
};

}  // namespace game

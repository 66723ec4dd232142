// Arming a fighter: the one way the match set-up, survival and the boss fight give a fighter a
// weapon by number.
#pragma once

namespace eng {
class World;
class GameObject;
class Rigidbody2D;
}  // namespace eng

namespace game {

class PlayerDirection;
class WeaponController;

struct ArmRequest {
    int weaponNumber = 0;
    // The fighter's root, which the weapon object goes under.
    eng::GameObject* fighter = nullptr;
    PlayerDirection* owner = nullptr;
    // The limb it is bound to and the slot part it claims (0 first hand, 1 second, 2 first foot,
    // ...), and the owner's team.
    eng::Rigidbody2D* limb = nullptr;
    int part = 0;
    int team = 0;
};

// Instantiates the weapon's template under the fighter and binds it (InitWeapon). Null when the
// number has no built weapon or the request lacks its fighter, owner or limb; a refused claim
// still returns the controller, which goes at the end of the frame.
WeaponController* ArmFighter(eng::World& world, const ArmRequest& request);

// A weapon number drawn at random among the built ones, or 0 when none is built: what a fighter
// holds in place of a stored number whose family is not in the game yet. With singleLimbOnly, only
// weapons held on one limb are drawn.
int StandInWeapon(bool singleLimbOnly = false);

// The number of the weapon the fighter holds (its first controller), 0 when none.
int HeldWeaponNumber(const eng::GameObject& fighter);

}  // namespace game

// What the fighter's own components need of weapon parts. The weapon framework implements these
// (its CollisionWeapon and WEAPON_CLASS); the framework links the fighter, never the reverse.
#pragma once

namespace eng {
class GameObject;
}

namespace game {

class PlayerDirection;

// A contact-damage part (CollisionWeapon): the fighter's own body part binds it at set-up.
class ContactDamagePart {
  public:
    virtual ~ContactDamagePart() = default;
    virtual void SetTeamEffect(int team) = 0;
    // Binds the part to its owner and rewrites its team masks (the owner's team).
    virtual void ChangeExplosMask(PlayerDirection* owner) = 0;
    // The impact burst object whose layer the part takes, or null.
    virtual eng::GameObject* ImpactObject() const = 0;
};

// A weapon controller (WEAPON_CLASS): the fighter switches the first one among its children off
// when it dies.
class WeaponControllerPart {
  public:
    virtual ~WeaponControllerPart() = default;
};

}  // namespace game

// The four bases every weapon stands on. Code outside a weapon family reaches its controller,
// abilities, effects and colourers only through these; which concrete class sits behind a
// weapon number is template data. The bases carry no fields: the shared fields and the
// per-tick life live in WeaponController and WeaponAbility, which families derive from.
#pragma once

#include "fighter/weapon_parts.h"
#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class PlayerDirection;

// A weapon controller: bound once to its owner by the arena set-up, then runs by itself.
class WEAPON_CLASS : public eng::Component, public WeaponControllerPart {
  public:
    // Fires ability numAbility; called by the controller's own step when the aim is released.
    virtual void activePower(int numAbility, int NumTeam) = 0;
    // Claims the owner's limb slots, binds the weapon to the limb, owner and team, and places it.
    // Called once, right after the controller's template was instantiated under the fighter.
    virtual void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                            int NumTeam, int equipedPart) = 0;
};

// A weapon ability: off until activated, then runs for a number of ticks and switches off.
class ABILITY_CLASS : public eng::Component {
  public:
    virtual void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) = 0;
};

// A spawned weapon effect or projectile: bound once to its owner's weapon body and team.
class EFFECT_CLASS : public eng::Component {
  public:
    virtual void Init(eng::Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) = 0;
};

// Team colouring of a weapon sprite or particle system.
class COLOR_WEAPON : public eng::Component {
  public:
    virtual void InitColor(int NumTeam) = 0;
};

}  // namespace game

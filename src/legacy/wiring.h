// The references a practice scene gives a weapon script, and the joints that hold a weapon to
// its carrier: what the scenes of the older game set by hand for each weapon.
#pragma once

#include "legacy/practice_scene.h"
#include "platform/core/object.h"

namespace eng {
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace eng

namespace game::legacy {

class LegacyScript;

// The carrier's hub, the right stick, input on, and the sound source left to the start-up.
void WireCommon(LegacyScript& script, const Mount& mount);
// Puts the weapon (rotation 0) so that its grip's anchor sits on the limb's centre, and joins it
// there.
void HoldIn(eng::GameObject& weapon, eng::HingeJoint2D& grip, eng::Rigidbody2D& limb);
// Holds the weapon by its grip in the carrier's first hand, the way most weapons are held.
void HoldInFirstHand(eng::GameObject& weapon, const Mount& mount);
// The first hinge of a weapon object (its grip).
eng::HingeJoint2D* GripOf(eng::GameObject& weapon);
// A named child of the weapon's tree, or null.
eng::GameObject* PartNamed(eng::GameObject& weapon, std::string_view name);
// A component on a named child of the weapon's tree, or null.
template <class T>
T* PartComponent(eng::GameObject& weapon, std::string_view name) {
    eng::GameObject* o = PartNamed(weapon, name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace game::legacy

/*
 * Connects a built weapon to its carrier: the script gets the carrier's hub and sticks, and the
 * weapon is moved to a limb before its hinge is joined there.
 */
#include "legacy/wiring.h"

#include <vector>

#include "fighter/player_direction.h"
#include "legacy/script_common.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/ui/virtual_joystick.h"

namespace game::legacy {

void WireCommon(LegacyScript& script, const Mount& mount) {
    script.PlayerOneOrTwo = true;
    script.DirPlayer = mount.carrier.pd;
    script.rightJoystick = mount.rightStick;
    script.leftJoystick = mount.leftStick;
}

void HoldIn(eng::GameObject& weapon, eng::HingeJoint2D& grip, eng::Rigidbody2D& limb) {
    // Plain subtraction is enough because the rotation is set to 0 below. With the limb at (2, 3)
    // and the anchor at (0, -1), the weapon goes to (2, 4).
    const eng::Vec2 at = eng::Vec2(limb.transform().position()) - grip.anchor();
    weapon.transform().SetPosition(eng::Vec3(at));
    weapon.transform().SetRotation(0);
    grip.SetConnectedBody(&limb);
    grip.SetConnectedAnchor({0, 0});
}

void HoldInFirstHand(eng::GameObject& weapon, const Mount& mount) {
    HoldIn(weapon, *GripOf(weapon), *mount.carrier.Body(blueprint::kHand1));
}

eng::HingeJoint2D* GripOf(eng::GameObject& weapon) {
    return weapon.GetComponent<eng::HingeJoint2D>();
}

eng::GameObject* PartNamed(eng::GameObject& weapon, std::string_view name) {
    eng::GameObject* found = nullptr;
    ForTree(weapon, [&](eng::GameObject& o) {
        // The walk visits the whole tree, but the first match is kept when names repeat.
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

}  // namespace game::legacy

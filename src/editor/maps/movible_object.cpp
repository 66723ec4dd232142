/*
 * Leaves the phase counting to the phase cycle functions and supplies the movement for one physics
 * step.
 */
#include "editor/maps/movible_object.h"

#include "arena/objects/phase_cycle.h"
#include "platform/core/world.h"

namespace game {

void MovibleObject::Reset() {
    ResetPhaseCycle(*this);
}

void MovibleObject::FixedUpdate() {
    StepPhaseCycle(*this, [this](eng::Vec2 velocity) { Move(velocity); });
}

void MovibleObject::Move(eng::Vec2 velocity) {
    eng::Transform& t = transform();
    // One step's distance, turned from the object's axes into the world's.
    const eng::Vec2 step = (velocity * eng::Time::fixedDeltaTime()).Rotated(t.rotation());
    const eng::Vec3 p = t.position();
    t.SetPosition({p.x + step.x, p.y + step.y, p.z});
}

}  // namespace game

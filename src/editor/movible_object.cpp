/*
 * Runs a platform's cycle of out, back and rest as a three-state machine counted in fixed steps,
 * each state reloading the next one's counter as it hands over.
 */
#include "editor/movible_object.h"

#include "platform/core/world.h"

namespace game {

void MovibleObject::Reset() {
    // With preset on, the state and counters already held stay as they are.
    if (preset) return;
    state = 3;
    timePauseActual = timePauseMax;
    time1Actual = time1Max;
    time2Actual = time2Max;
}

void MovibleObject::FixedUpdate() {
    switch (state) {
        case 1:
            --time1Actual;
            Move(Moove1);
            // Counted down before this test, so 150 gives 150 moves and 0 still gives one.
            if (time1Actual <= 0) {
                state = 2;
                time2Actual = time2Max;
            }
            break;
        case 2:
            --time2Actual;
            Move(Moove2);
            if (time2Actual <= 0) {
                state = 3;
                timePauseActual = timePauseMax;
            }
            break;
        case 3:
            --timePauseActual;
            if (timePauseActual <= 0) {
                state = 1;
                time1Actual = time1Max;
            }
            break;
        default:
            break;
    }
}

void MovibleObject::Move(eng::Vec2 velocity) {
    eng::Transform& t = transform();
    // Turned with the object, so the velocity follows its own axes.
    const eng::Vec2 step = (velocity * eng::Time::fixedDeltaTime()).Rotated(t.rotation());
    const eng::Vec3 p = t.position();
    t.SetPosition({p.x + step.x, p.y + step.y, p.z});
}

}  // namespace game

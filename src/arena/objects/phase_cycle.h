// The cycle that moving platforms and pistons share, counted in physics ticks: phase 1 moves out
// for time1Max ticks, phase 2 moves back for time2Max ticks, then a pause of timePauseMax ticks;
// any other state stands still. The mover keeps its own fields (state, the three counters and
// their lengths, Moove1, Moove2, preset); `move` applies a phase's speed.
#pragma once

namespace game {

// Back to the pause with full counters, unless the template preset them.
template <class Mover>
void ResetPhaseCycle(Mover& m) {
    if (m.preset) return;
    m.state = 3;
    m.timePauseActual = m.timePauseMax;
    m.time1Actual = m.time1Max;
    m.time2Actual = m.time2Max;
}

// One physics tick of the cycle.
template <class Mover, class Move>
void StepPhaseCycle(Mover& m, Move&& move) {
    switch (m.state) {
        case 1:
            --m.time1Actual;
            move(m.Moove1);
            if (m.time1Actual <= 0) {
                m.state = 2;
                m.time2Actual = m.time2Max;
            }
            break;
        case 2:
            --m.time2Actual;
            move(m.Moove2);
            if (m.time2Actual <= 0) {
                m.state = 3;
                m.timePauseActual = m.timePauseMax;
            }
            break;
        case 3:
            // Nothing moves the part during the pause: it keeps what the last phase left it.
            if (--m.timePauseActual <= 0) {
                m.state = 1;
                m.time1Actual = m.time1Max;
            }
            break;
        default:
            break;
    }
}

}  // namespace game

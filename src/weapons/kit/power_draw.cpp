/*
 * Computes power numbers from a count and the last power used; nothing is remembered here, so the
 * caller keeps the last power and passes it in.
 */
#include "weapons/kit/power_draw.h"

#include "platform/core/random.h"

namespace game::kit {

int DrawFree(int n) {
    return n > 1 ? eng::Random::Range(0, n) : 0;
}

int DrawNeverLast(int n, int last) {
    if (n <= 1) return 0;
    if (last < 0 || last >= n) return eng::Random::Range(0, n);
    const int k = eng::Random::Range(0, n - 1);
    // Closes the gap left by last: with n 4 and last 1, draws of 0, 1, 2 become 0, 2, 3.
    return k >= last ? k + 1 : k;
}

int DrawGuitar(int last) {
    switch (last) {
        case 1: {
            const int k = eng::Random::Range(0, 3);
            return k == 1 ? 0 : k;
        }
        case 2:
            return eng::Random::Range(0, 2);
        default:
            return eng::Random::Range(0, 3);
    }
}

int RollDie(int sides) {
    return eng::Random::Range(0, sides);
}

int NextInCycle(int n, int last) {
    if (n <= 0) return 0;
    // Adding n keeps a negative last in range: n 4 and last -3 give 2.
    return ((last + 1) % n + n) % n;
}

}  // namespace game::kit

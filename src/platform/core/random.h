// The one seedable random source of the game. Integer ranges exclude the upper bound,
// real ranges include it; both ranges accept min > max (the result lies between them).
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace eng {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform real in [min, max].
    static float Range(float min, float max);
    // Uniform real in [0, 1].
    static float Value();
    // Uniform point inside the unit circle.
    static Vec2 InsideUnitCircle();
    static std::uint64_t NextBits();
};

}  // namespace eng

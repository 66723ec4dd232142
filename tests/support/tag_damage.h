// Health lost to a damage part hits by the touched part's tag: DAMAGE x 0.66 on a weak point,
// x 0.5 on a limb, x 0.83 on the head (times the damage multiplier). A fight test records what its
// enemy lost each tick and checks that every loss is made of such hits.
#pragma once

#include <vector>

namespace test_support {

// Whether loss is the sum of at most `hits` tag hits of damage (multiplier 1).
inline bool IsTagHits(float loss, float damage, int hits = 4) {
    constexpr float kFactors[] = {0.66f, 0.5f, 0.83f};
    std::vector<float> sums{0};
    for (int n = 0; n < hits; ++n) {
        std::vector<float> next = sums;
        for (float s : sums)
            for (float f : kFactors) next.push_back(s + f * damage);
        sums = next;
    }
    for (float s : sums)
        if (s > 0 && loss > s - 1e-4f && loss < s + 1e-4f) return true;
    return false;
}

}  // namespace test_support

/*
 * Draws from the seeded generator to check which ends of a range can come out, that circle points
 * stay within radius 1, and that a seed fixes the sequence. The generator is one shared state, so
 * each test seeds it before drawing.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndRealRangesReachBoth) {
    eng::Random::Seed(7);
    std::set<int> seen;
    // Started at the opposite ends, so only the draws can bring lo near 0 and hi near 1.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        int v = eng::Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = eng::Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
    EXPECT_EQ(eng::Random::Range(5, 2), 5);
    EXPECT_EQ(eng::Random::Range(-3, -2), -3);
}

TEST(RandomTest, UnitCirclePointsStayInside) {
    eng::Random::Seed(11);
    for (int i = 0; i < 5000; ++i) ASSERT_LE(eng::Random::InsideUnitCircle().SqrLength(), 1.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    eng::Random::Seed(123);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(eng::Random::Range(0, 1000));
    eng::Random::Seed(123);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(eng::Random::Range(0, 1000), a[static_cast<std::size_t>(i)]);
}

}  // namespace

// The log keeps a bounded window of its lines, but every error is counted and the first ones
// are kept, so that a long run's report lists its errors however much else it logged.
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogTest, ErrorsAreCountedAndKeptWhateverFollowsThem) {
    struct Case {
        int errors, linesBetween;
        std::size_t kept;
    } cases[] = {
        {117, 400, 117},                      // far more lines than the window keeps
        {3, 0, 3},                            // a short run
        {1500, 0, eng::Log::kMaxErrorsKept},  // more errors than are kept: the first ones, all counted
    };
    eng::Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errors);
        eng::Log::Clear();
        for (int e = 0; e < c.errors; ++e) {
            eng::Log::Error("error " + std::to_string(e));
            for (int i = 0; i < c.linesBetween; ++i) eng::Log::Info("tick");
        }
        EXPECT_EQ(eng::Log::ErrorCount(), static_cast<std::size_t>(c.errors));
        ASSERT_EQ(eng::Log::Errors().size(), c.kept);
        for (std::size_t e = 0; e < c.kept; ++e)
            EXPECT_EQ(eng::Log::Errors()[e], "error " + std::to_string(e));
    }
    eng::Log::Clear();
    EXPECT_TRUE(eng::Log::Errors().empty());
}

}  // namespace

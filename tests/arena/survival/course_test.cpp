// The course a survival run generates: a ground row of rising, level and falling stairs that
// always ends on a rising stair past x = 240, launchers after five level stairs in six, and
// platforms on the two rows at 15 and 30 (the third row only moves its cursor), the same for the
// same seed. Pieces are stand-ins that only carry their names, so many seeds run quickly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arena/survival/survivor_map_generation.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace {

using game::SurvivorMapGeneration;

struct Piece {
    std::string name;
    float x, y, rotation;
};

class CourseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        for (const char* n : {"Up", "Level", "Down", "Launcher", "Platform"})
            world.RegisterTemplate(n, [n](eng::World& w) { return w.CreateObject(n); });
    }
    std::vector<Piece> Generate(std::uint64_t seed) {
        eng::Random::Seed(seed);
        auto* o = world.CreateObject("Course");
        gen = o->AddComponent<SurvivorMapGeneration>();
        gen->EscalierMonte = "Up";
        gen->EscalierStable = "Level";
        gen->EscalierDescend = "Down";
        gen->Propulseur = "Launcher";
        gen->Plateform = "Platform";
        gen->Generate();
        std::vector<Piece> out;
        for (eng::Transform* t : o->transform().children())
            out.push_back({t->gameObject()->name(), t->position().x, t->position().y, t->rotation()});
        return out;
    }
    eng::World world;
    SurvivorMapGeneration* gen = nullptr;
};

bool IsGround(const Piece& p) {
    return p.name == "Up" || p.name == "Level" || p.name == "Down";
}

TEST_F(CourseTest, GroundRowClimbsLevelsAndFallsThenEndsOnARisingStairPast240) {
    const char* cycle[3] = {"Up", "Level", "Down"};
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<Piece> ground;
        for (const Piece& p : Generate(seed))
            if (IsGround(p)) ground.push_back(p);
        ASSERT_GE(ground.size(), 3u);
        EXPECT_FLOAT_EQ(ground.front().x, SurvivorMapGeneration::kPieceWidth);
        for (std::size_t i = 0; i < ground.size(); ++i) {
            EXPECT_EQ(ground[i].name, cycle[i % 3]);
            EXPECT_FLOAT_EQ(ground[i].y, 1.5f);
            EXPECT_FLOAT_EQ(ground[i].rotation, 0);
            if (ground[i].name == "Level") {
                EXPECT_LT(ground[i].x, SurvivorMapGeneration::kCourseEnd);
            }
            if (i == 0) continue;
            const float gap = ground[i].x - ground[i - 1].x;
            if (ground[i].name == "Up") {
                // After a falling stair: a whole number from 30 to 59.
                EXPECT_GE(gap, 30 - 1e-3f);
                EXPECT_LE(gap, 59 + 1e-3f);
                EXPECT_NEAR(gap, std::round(gap), 1e-3f);
            } else {
                EXPECT_NEAR(gap, SurvivorMapGeneration::kPieceWidth, 1e-3f);
            }
        }
        EXPECT_EQ(ground.back().name, "Up");
        EXPECT_GE(gen->separationEntreElement, SurvivorMapGeneration::kCourseEnd);
        EXPECT_NEAR(gen->separationEntreElement, ground.back().x + SurvivorMapGeneration::kPieceWidth, 1e-3f);
    }
}

TEST_F(CourseTest, PlatformsOnlyOnTheTwoRowsAndTheThirdRowPlacesNothing) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<Piece> pieces = Generate(seed);
        std::vector<Piece> platforms;
        for (const Piece& p : pieces) {
            // Every piece stands on the ground row or on one of the two platform rows.
            EXPECT_TRUE(p.y == 1.5f || p.y == 15.0f || p.y == 30.0f) << p.name << " at y " << p.y;
            if (p.name == "Platform") {
                EXPECT_TRUE(p.y == 15.0f || p.y == 30.0f);
                EXPECT_LT(p.x, SurvivorMapGeneration::kCourseEnd);
                platforms.push_back(p);
            }
        }
        // Each row's cursor started in [-10, 17.66] (plus half the row below's) and ran past the end.
        EXPECT_GE(gen->separationEntreElement1, SurvivorMapGeneration::kCourseEnd);
        EXPECT_GE(gen->separationEntreElement2, SurvivorMapGeneration::kCourseEnd);
        EXPECT_GE(gen->separationEntreElement3, SurvivorMapGeneration::kCourseEnd);
        // Platforms of one row follow each other 30 to 69 apart.
        for (float row : {15.0f, 30.0f}) {
            float last = -1e9f;
            for (const Piece& p : platforms) {
                if (p.y != row) continue;
                if (last > -1e9f) {
                    EXPECT_GE(p.x - last, 30 - 1e-3f);
                    EXPECT_LE(p.x - last, 69 + 1e-3f);
                }
                last = p.x;
            }
        }
    }
}

TEST_F(CourseTest, LaunchersStandTurnedUpNearTheirLevelStairOrPlatform) {
    int level = 0, levelWithLauncher = 0, platforms = 0, platformsWithLauncher = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        const std::vector<Piece> pieces = Generate(seed);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            if (p.name == "Launcher") {
                // A launcher always comes right after the piece it belongs to, at its height.
                ASSERT_GT(i, 0u);
                const Piece& owner = pieces[i - 1];
                EXPECT_TRUE(owner.name == "Level" || owner.name == "Platform") << owner.name;
                EXPECT_FLOAT_EQ(p.y, owner.y);
                EXPECT_LE(std::fabs(p.x - owner.x), 10 + 1e-3f);
                EXPECT_NEAR(p.rotation, 90, 1e-3f);
            }
            const bool next = i + 1 < pieces.size() && pieces[i + 1].name == "Launcher";
            if (p.name == "Level") {
                ++level;
                levelWithLauncher += next;
            } else if (p.name == "Platform") {
                ++platforms;
                platformsWithLauncher += next;
            }
        }
    }
    // Five level stairs in six, and two platforms in three, carry one.
    EXPECT_NEAR(static_cast<double>(levelWithLauncher) / level, 5.0 / 6.0, 0.04);
    EXPECT_NEAR(static_cast<double>(platformsWithLauncher) / platforms, 2.0 / 3.0, 0.05);
}

TEST_F(CourseTest, SameSeedSameCourse) {
    const std::vector<Piece> a = Generate(77), b = Generate(77), c = Generate(78);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].x, b[i].x);
    }
    bool differs = a.size() != c.size();
    for (std::size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].x != c[i].x;
    EXPECT_TRUE(differs);
}

}  // namespace

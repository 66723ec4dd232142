// What the bot perceives: the ground probes either side of it, the sight test towards an enemy,
// and which fighter it picks as its target.
#include <ostream>
#include <string>
#include <vector>

#include "bot_fixture.h"

namespace bots_test {
namespace {

using game::layers::kEnd;
using game::layers::kMap;

// ---- Ground probes ----

// What lies under the probe point five units to the right of a bot standing at `bot`; the left
// probe is checked with everything mirrored.
struct ProbeCase {
    const char* name;
    const char* tag = "sol";
    int layer = kMap;
    // The piece under the probe, relative to the bot's feet (none when left == right).
    float left = 0, right = 0, bottom = 0, top = 0;
    float botX = 0;
    bool enemyUnderProbe = false;
    // Expected: changed at all, then the side's hole flag, ground flag and ground distance.
    bool changed = true;
    bool hole = false, ground = false;
    float distance = -1;
    bool nothingBelow = false;
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<ProbeCase> ProbeCases() {
    return {
        {.name = "Floor", .ground = true, .distance = kChestHeight},
        {.name = "StepAtBodyHeight",
         .left = 3,
         .right = 7,
         .top = 2.2f,
         .ground = true,
         .distance = kChestHeight - 2.2f},
        {.name = "InsideGround", .left = 3, .right = 7, .top = 5, .ground = true, .distance = 0},
        {.name = "Hazard",
         .tag = "Untagged",
         .layer = kEnd,
         .left = 3,
         .right = 7,
         .top = 0.5f,
         .hole = true},
        {.name = "TaggedHazard",
         .tag = "sol",
         .layer = kEnd,
         .left = 3,
         .right = 7,
         .top = 0.5f,
         .hole = true},
        {.name = "UntaggedMapPiece",
         .tag = "Untagged",
         .layer = kMap,
         .left = 3,
         .right = 7,
         .top = 0.5f,
         .hole = true},
        {.name = "WallTaggedMur", .tag = "mur", .left = 3, .right = 7, .top = 1, .changed = false},
        {.name = "BouncyPad", .tag = "rebond", .left = 3, .right = 7, .top = 0.5f, .changed = false},
        // Rays see only the map: a fighter under the probe is looked through.
        {.name = "FighterUnderProbe", .enemyUnderProbe = true, .ground = true, .distance = kChestHeight},
        // Past the end of the arena there is nothing below at all.
        {.name = "NothingBelow", .botX = 58, .changed = false, .nothingBelow = true},
    };
}

class bots_probe : public BotTest, public ::testing::WithParamInterface<std::tuple<ProbeCase, bool>> {};

TEST_P(bots_probe, ReportsWhatLiesBelow) {
    const auto& [c, right] = GetParam();
    const float side = right ? 1.0f : -1.0f;
    Fighter bot = Enter({side * c.botX, 0}, 0, 2);
    if (c.enemyUnderProbe) Enter({side * 5, 0}, 1);
    if (c.left != c.right)
        Block(c.tag, c.layer, right ? c.left : -c.right, right ? c.right : -c.left, c.bottom, c.top);
    Build();
    // Earlier findings, to see whether this probe changed them.
    constexpr float kEarlier = 42;
    bool& hole = right ? bot.ai->LavaDroite : bot.ai->LavaGauche;
    bool& ground = right ? bot.ai->SolDroite : bot.ai->SolGauche;
    float& distance = right ? bot.ai->DistSolDroite : bot.ai->DistSolGauche;
    hole = true;
    ground = true;
    distance = kEarlier;
    eng::Log::Clear();

    bot.ai->bots();

    if (c.changed) {
        EXPECT_EQ(hole, c.hole);
        EXPECT_EQ(ground, c.ground);
        EXPECT_NEAR(distance, c.distance, 1e-3f);
    } else {
        EXPECT_TRUE(hole && ground);
        EXPECT_EQ(distance, kEarlier);
    }
    EXPECT_EQ(eng::Log::Contains("nothing"), c.nothingBelow);
}

INSTANTIATE_TEST_SUITE_P(Ground, bots_probe,
                         ::testing::Combine(::testing::ValuesIn(ProbeCases()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Right" : "Left");
                         });

// ---- Sight ----

// What stands between a bot at x = 0 and a red enemy at x = 20.
struct SightCase {
    const char* name;
    const char* tag = nullptr;  // a map piece from x = 8 to 9, unless null
    int layer = kMap;
    bool teamMateBetween = false;
    bool visible = true;
    bool seeGround = false, seeHazard = false;
};

void PrintTo(const SightCase& c, std::ostream* os) {
    *os << c.name;
}

class bots_sight : public BotTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(bots_sight, SeesThroughAllButGroundAndHazards) {
    const SightCase& c = GetParam();
    Fighter bot = Enter({0, 0}, 0, 2);
    Enter({20, 0}, 1);
    if (c.teamMateBetween) Enter({8.5f, 0}, 0);
    if (c.tag) Block(c.tag, c.layer, 8, 9, 0, 5);
    Build();
    bot.ai->TimeNoSee = 3;

    bot.ai->bots();

    EXPECT_EQ(bot.ai->See, c.visible);
    EXPECT_EQ(bot.ai->SeeSol, c.seeGround);
    EXPECT_EQ(bot.ai->SeeLava, c.seeHazard);
    if (c.seeHazard) {
        EXPECT_NEAR(bot.ai->DistLava, 8, 1e-3f);
    }
    // Sight resets the count of lost seconds; a failed test adds one scan period.
    EXPECT_NEAR(bot.ai->TimeNoSee, c.visible ? 0 : 3 + bot.ai->ScanRate, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Between, bots_sight,
    ::testing::Values(
        SightCase{.name = "Nothing"}, SightCase{.name = "TeamMate", .teamMateBetween = true},
        SightCase{.name = "WallTaggedMur", .tag = "mur"},
        SightCase{.name = "UntaggedMapPiece", .tag = "Untagged"},
        SightCase{.name = "Ground", .tag = "sol", .visible = false, .seeGround = true},
        SightCase{.name = "Hazard", .tag = "Untagged", .layer = kEnd, .visible = false, .seeHazard = true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Target choice ----

struct Other {
    float x;
    int team;
    bool hidden = false;  // a ground pillar stands just in front of it
};

struct ChoiceCase {
    const char* name;
    std::vector<Other> others;  // entered in this order, after the bot (team 0)
    int chosen;                 // index in `others`
    bool see;
    // Scan periods of lost sight at the end of the scan: every failed test adds one, a test that
    // succeeds resets the count.
    int lostScans;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class bots_target : public BotTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(bots_target, NearestVisibleEnemyNeverATeamMate) {
    const ChoiceCase& c = GetParam();
    Fighter bot = Enter({0, 0}, 0, 2);
    std::vector<Fighter> others;
    for (const Other& o : c.others) {
        others.push_back(Enter({o.x, 0}, o.team));
        if (o.hidden) {
            const float front = o.x > 0 ? o.x - 3 : o.x + 3;
            Block("sol", kMap, front - 0.5f, front + 0.5f, 0, 10);
        }
    }
    Build();
    bot.ai->angleAbilityLimit = 0;

    bot.ai->bots();

    const auto& targets = referee->targets;
    ASSERT_LT(static_cast<std::size_t>(bot.ai->target), targets.size());
    EXPECT_EQ(targets[static_cast<std::size_t>(bot.ai->target)],
              others[static_cast<std::size_t>(c.chosen)].pd);
    EXPECT_EQ(bot.ai->See, c.see);
    EXPECT_NEAR(bot.ai->TimeNoSee, c.lostScans * bot.ai->ScanRate, 1e-5f);
    // The bot steers by the chosen one.
    const Vec2 toChosen = others[static_cast<std::size_t>(c.chosen)].Chest() - bot.Chest();
    if (bot.ai->State != 3) {
        EXPECT_EQ(bot.ai->dir, toChosen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fighters, bots_target,
    ::testing::Values(ChoiceCase{"NearestInSight", {{-40, 2}, {20, 1}}, 1, true, 0},
                      ChoiceCase{"NearestHiddenNextInSight", {{20, 1, true}, {-40, 2}}, 1, true, 0},
                      ChoiceCase{"NoneInSightTheFarthest", {{-40, 2, true}, {20, 1, true}}, 0, false, 2},
                      ChoiceCase{"EqualDistancesTheFirstListed", {{-20, 3}, {20, 1}}, 0, true, 0},
                      ChoiceCase{"TeamMateNearerAndInTheWay", {{10, 0}, {30, 1}}, 1, true, 0},
                      ChoiceCase{"TeamMateNearerEnemyHidden", {{-6, 0}, {30, 2, true}}, 1, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

using bots_no_enemy = BotTest;

// Team-mates only: nobody to fight, so the bot centres its stick and, outside survival, stops.
TEST_F(bots_no_enemy, OnlyTeamMatesLeftStopsTheBot) {
    Fighter bot = Enter({0, 0}, 2, 2);
    Enter({10, 0}, 2);
    Build();
    bot.pd->direction = {0.5f, 0.5f};
    bot.pd->dirPower = {0.5f, 0.5f};
    ASSERT_TRUE(bot.ai->IsInvoking("bots"));

    bot.ai->bots();

    EXPECT_EQ(bot.pd->direction, Vec2{});
    EXPECT_EQ(bot.pd->dirPower, Vec2(0.5f, 0.5f)) << "the ability aim keeps the last real aim";
    EXPECT_FALSE(bot.ai->IsInvoking("bots"));
}

}  // namespace
}  // namespace bots_test

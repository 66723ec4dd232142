// The bot's decision tree, one situation per row: a bot and an enemy are put in the test arena
// with holes, hazards, walls and ground around them, and one scan must leave the stick the
// situation calls for. The firing step is switched off (no angle is narrow enough) so that the
// table reads the decision alone; firing has its own tests.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "bot_fixture.h"

namespace bots_test {
namespace {

using game::layers::kEnd;
using game::layers::kMap;

// The sticks of the decision tree.
constexpr Vec2 kUpRight{0.17f, 0.98f}, kUpLeft{-0.17f, 0.98f};
constexpr Vec2 kRight{1, 0}, kLeft{-1, 0};
constexpr Vec2 kSteepRight{0.13076923f, 0.75384617f}, kSteepLeft{-0.13076923f, 0.75384617f};
constexpr Vec2 kHopRight{0.2f, 0.4f}, kHopLeft{-0.2f, 0.4f};
constexpr Vec2 kClimbRight{0.5f, 0.87f}, kClimbLeft{-0.5f, 0.87f};
// What the stick held before the scan; rows expecting it check that the bot left it alone.
constexpr Vec2 kKept{0.3f, -0.3f};

struct BlockDef {
    const char* tag;
    int layer;
    float left, right, bottom, top;
};

// Pieces of scenery the rows share. The bot stands at x = 0 with its chest at body height; its
// ground probes start five units to either side at that height.
constexpr BlockDef kHazardRight{"Untagged", kEnd, 3, 7, 0, 0.5f};
constexpr BlockDef kHazardLeft{"Untagged", kEnd, -7, -3, 0, 0.5f};
// Ground 0.25 below a probe: a step as high as the fighter, which counts as a wall.
constexpr BlockDef kStepRight{"sol", kMap, 3, 7, 0, 2.2f};
constexpr BlockDef kStepLeft{"sol", kMap, -7, -3, 0, 2.2f};
// Ground pillars that hide an enemy standing behind them at x = +-20.
constexpr BlockDef kPillarRight{"sol", kMap, 10, 11, 0, 10};
constexpr BlockDef kPillarLeft{"sol", kMap, -11, -10, 0, 10};
// A tall pillar for the bot to stand on (feet at y = 12): the enemy below is hidden by its top.
constexpr BlockDef kPerch{"sol", kMap, -3, 3, 0, 12};
constexpr Vec2 kOnPerch{0, 12};

struct DecisionCase {
    const char* name;
    std::vector<BlockDef> blocks;
    Vec2 enemy;  // the enemy's feet; the bot's are at `bot`
    std::vector<Vec2> sticks;
    int state = 0;              // 0: no branch number is written
    const char* log = nullptr;  // the diagnostic line of the branch, if any
    Vec2 bot{0, 0};
    bool botGrounded = true, enemyGrounded = true;
    bool wallSeenRight = false, wallSeenLeft = false;  // from earlier scans
    float headVx = 0;
};

void PrintTo(const DecisionCase& c, std::ostream* os) {
    *os << c.name;
}

// An enemy standing on the floor at squared distance d2 on the side sign.
Vec2 LevelAt(float d2, float side) {
    return {side * std::sqrt(d2), 0};
}

std::vector<DecisionCase> Cases() {
    return {
        // Too close or close: straight away or straight at it, whatever is around.
        {.name = "TooCloseBacksOff", .blocks = {kHazardRight}, .enemy = {1.5f, 0}, .sticks = {kLeft}},
        {.name = "CloseWalksStraightAtIt",
         .blocks = {kHazardRight, kHazardLeft},
         .enemy = {3, 3},
         .sticks = {{0.70710677f, 0.70710677f}}},

        // A hole on the right.
        {.name = "HoleRightEnemyRightInTheAirWalksAway",
         .blocks = {kHazardRight},
         .enemy = {25, 0},
         .sticks = {kLeft},
         .state = 1,
         .log = "test_7",
         .enemyGrounded = false},
        {.name = "HoleRightEnemyLeftNearWalksAtIt",
         .blocks = {kHazardRight},
         .enemy = {-12, 9},
         .sticks = {{-0.8f, 0.6f}},
         .state = 1},
        {.name = "HoleRightEnemyLeftFarWalksAway",
         .blocks = {kHazardRight},
         .enemy = {-20, 0},
         .sticks = {kLeft},
         .state = 1,
         .log = "test_7"},
        {.name = "HoleRightWallLeftClimbsOut",
         .blocks = {kHazardRight, kStepLeft},
         .enemy = {-25, 0},
         .sticks = {kUpLeft},
         .state = 1},
        {.name = "HoleRightInTheAirHeadsForStandingEnemy",
         .blocks = {kHazardRight},
         .enemy = {24, 7},
         .sticks = {{0.96f, 0.28f}},
         .state = 1,
         .log = "test_7",
         .botGrounded = false},
        {.name = "HoleRightHiddenBetweenHolesWalksAtIt",
         .blocks = {kHazardRight, kHazardLeft, kPillarRight},
         .enemy = {20, 0},
         .sticks = {kRight},
         .state = 1,
         .log = "test_9"},
        {.name = "HoleRightHiddenEnemyBelowHops",
         .blocks = {kPerch, {"Untagged", kEnd, 4, 6, 0, 0.5f}},
         .enemy = {4, 0},
         .sticks = {kHopRight},
         .state = 1,
         .bot = kOnPerch},

        // A hole on the left: the mirror.
        {.name = "HoleLeftHiddenEnemyWalksAway",
         .blocks = {kHazardLeft, kPillarLeft},
         .enemy = {-20, 0},
         .sticks = {kRight},
         .state = 2,
         .log = "test_7 b"},
        {.name = "HoleLeftWallRightClimbsOut",
         .blocks = {kHazardLeft, kStepRight},
         .enemy = {25, 0},
         .sticks = {kUpRight},
         .state = 2},
        {.name = "HoleLeftHiddenEnemyBelowHops",
         .blocks = {kPerch, {"Untagged", kEnd, -6, -4, 0, 0.5f}},
         .enemy = {-4, 0},
         .sticks = {kHopLeft},
         .state = 2,
         .bot = kOnPerch},

        // Across a hole, both on the floor: the chase stick steepens as the enemy gets nearer.
        {.name = "ChaseLeft500",
         .blocks = {kHazardLeft},
         .enemy = LevelAt(500, -1),
         .sticks = {kSteepLeft},
         .state = 2,
         .log = "test_7 b"},
        {.name = "ChaseLeft1000",
         .blocks = {kHazardLeft},
         .enemy = LevelAt(1000, -1),
         .sticks = {{-0.17f, 0.98f}},
         .state = 2,
         .log = "test_7 b"},
        {.name = "ChaseLeft1500",
         .blocks = {kHazardLeft},
         .enemy = LevelAt(1500, -1),
         .sticks = {{-0.34f, 0.94f}},
         .state = 2,
         .log = "test_7 b"},
        {.name = "ChaseLeft2000",
         .blocks = {kHazardLeft},
         .enemy = LevelAt(2000, -1),
         .sticks = {{-0.5f, 0.87f}},
         .state = 2,
         .log = "test_7 b"},
        {.name = "ChaseLeft3000",
         .blocks = {kHazardLeft},
         .enemy = LevelAt(3000, -1),
         .sticks = {{-0.64f, 0.77f}},
         .state = 2,
         .log = "test_7 b"},
        {.name = "ChaseRight500",
         .blocks = {kHazardRight},
         .enemy = LevelAt(500, 1),
         .sticks = {kSteepRight},
         .state = 1,
         .log = "test_7"},
        {.name = "ChaseRight1500",
         .blocks = {kHazardRight},
         .enemy = LevelAt(1500, 1),
         .sticks = {{0.34f, 0.94f}},
         .state = 1,
         .log = "test_7"},

        // Out of sight between two walls: a jump either way.
        {.name = "BoxedInJumps",
         .blocks = {kStepRight, kStepLeft, kPillarRight},
         .enemy = {20, 0},
         .sticks = {kUpRight, kUpLeft},
         .state = 4},

        // Out of sight, the sight line ending on a hazard: flee a near one, jump a far one.
        {.name = "NearHazardOnSightLineFlees",
         .blocks = {{"Untagged", kEnd, 8, 9, 0, 5}},
         .enemy = {20, 0},
         .sticks = {kLeft},
         .state = 6},
        {.name = "FarHazardOnSightLineJumpsRight",
         .blocks = {{"Untagged", kEnd, 30, 31, 0, 5}},
         .enemy = {40, 0},
         .sticks = {kUpRight},
         .state = 6},
        {.name = "FarHazardOnSightLineJumpsLeft",
         .blocks = {{"Untagged", kEnd, -31, -30, 0, 5}},
         .enemy = {-40, 0},
         .sticks = {kUpLeft},
         .state = 6},

        // Out of sight behind ground, next to a wall: a steep climb towards the enemy.
        {.name = "HiddenNextToWallClimbsRight",
         .blocks = {kStepRight, kPillarRight},
         .enemy = {20, 0},
         .sticks = {kSteepRight},
         .state = 6},
        {.name = "HiddenNextToWallClimbsLeft",
         .blocks = {kStepLeft, kPillarLeft},
         .enemy = {-20, 0},
         .sticks = {kSteepLeft},
         .state = 6},

        // Out of sight behind ground on open floor: steered by remembered walls and momentum.
        // Enemy above, mostly sideways, too far to jump at.
        {.name = "AboveSidewaysWallRightGoesLeft",
         .blocks = {{"sol", kMap, 25, 35, 19, 20}},
         .enemy = {30, 20},
         .sticks = {kLeft},
         .state = 6,
         .log = "test_1",
         .wallSeenRight = true},
        {.name = "AboveSidewaysWallLeftGoesRight",
         .blocks = {{"sol", kMap, 25, 35, 19, 20}},
         .enemy = {30, 20},
         .sticks = {kRight},
         .state = 6,
         .wallSeenLeft = true},
        {.name = "AboveSidewaysRunningLeftGoesLeft",
         .blocks = {{"sol", kMap, 25, 35, 19, 20}},
         .enemy = {30, 20},
         .sticks = {kLeft},
         .state = 6,
         .log = "test_2",
         .headVx = -5},
        {.name = "AboveSidewaysRunningRightGoesRight",
         .blocks = {{"sol", kMap, 25, 35, 19, 20}},
         .enemy = {30, 20},
         .sticks = {kRight},
         .state = 6,
         .headVx = 5},
        {.name = "AboveSidewaysStillKeepsStick",
         .blocks = {{"sol", kMap, 25, 35, 19, 20}},
         .enemy = {30, 20},
         .sticks = {kKept},
         .state = 6},
        // Enemy above, mostly overhead.
        {.name = "OverheadWallRightGoesLeft",
         .blocks = {{"sol", kMap, 5, 15, 34, 35}},
         .enemy = {10, 35},
         .sticks = {kLeft},
         .state = 6,
         .log = "test_2",
         .wallSeenRight = true},
        {.name = "OverheadWallLeftGoesRight",
         .blocks = {{"sol", kMap, 5, 15, 34, 35}},
         .enemy = {10, 35},
         .sticks = {kRight},
         .state = 6,
         .wallSeenLeft = true},
        {.name = "OverheadRunningLeftGoesLeft",
         .blocks = {{"sol", kMap, 5, 15, 34, 35}},
         .enemy = {10, 35},
         .sticks = {kLeft},
         .state = 6,
         .log = "test_3",
         .headVx = -5},
        {.name = "OverheadStillKeepsStick",
         .blocks = {{"sol", kMap, 5, 15, 34, 35}},
         .enemy = {10, 35},
         .sticks = {kKept},
         .state = 6},
        // Enemy below.
        {.name = "BelowWallRightGoesLeft",
         .blocks = {kPerch},
         .enemy = {10, 0},
         .sticks = {kLeft},
         .state = 6,
         .log = "test_4",
         .bot = kOnPerch,
         .wallSeenRight = true},
        {.name = "BelowWallLeftGoesRight",
         .blocks = {kPerch},
         .enemy = {10, 0},
         .sticks = {kRight},
         .state = 6,
         .bot = kOnPerch,
         .wallSeenLeft = true},
        {.name = "BelowKeepsStick",
         .blocks = {kPerch},
         .enemy = {10, 0},
         .sticks = {kKept},
         .state = 6,
         .bot = kOnPerch},
        // Enemy level with the bot.
        {.name = "LevelRunningRightGoesRight",
         .blocks = {kPillarRight},
         .enemy = {20, 0},
         .sticks = {kRight},
         .state = 6,
         .headVx = 5},
        {.name = "LevelRunningLeftGoesLeft",
         .blocks = {kPillarRight},
         .enemy = {20, 0},
         .sticks = {kLeft},
         .state = 6,
         .log = "test_5",
         .headVx = -5},
        {.name = "LevelStillKeepsStick",
         .blocks = {kPillarRight},
         .enemy = {20, 0},
         .sticks = {kKept},
         .state = 6},
    };
}

bool Near(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

std::string Show(Vec2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

// The diagnostic lines of the decision tree written since the last clear.
std::vector<std::string> BranchLogs() {
    std::vector<std::string> out;
    for (const auto& l : eng::Log::Lines())
        if (l.text.starts_with("test_")) out.push_back(l.text);
    return out;
}

class bots_decision : public BotTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(bots_decision, OneScanSetsTheStick) {
    const DecisionCase& c = GetParam();
    Fighter bot = Enter(c.bot, 0, 2);
    Fighter enemy = Enter(c.enemy, 1);
    for (const BlockDef& b : c.blocks) Block(b.tag, b.layer, b.left, b.right, b.bottom, b.top);
    Build();
    ASSERT_EQ(referee->targets.size(), 2u) << "both fighters joined the referee's list";
    bot.ai->angleAbilityLimit = 0;
    bot.pd->DirectionHaut = c.botGrounded ? 1 : 0;
    enemy.pd->DirectionHaut = c.enemyGrounded ? 1 : 0;
    bot.ai->LastMurDroite = c.wallSeenRight;
    bot.ai->LastMurGauche = c.wallSeenLeft;
    bot.pd->tete->SetVelocity({c.headVx, 0});
    bot.pd->direction = kKept;
    bot.pd->JoystickTouch = false;
    eng::Log::Clear();

    bot.ai->bots();

    const Vec2 stick = bot.pd->direction;
    EXPECT_TRUE(std::any_of(c.sticks.begin(), c.sticks.end(), [&](Vec2 s) { return Near(stick, s); }))
        << "stick " << Show(stick);
    EXPECT_EQ(bot.ai->State, c.state);
    const std::vector<std::string> logs = BranchLogs();
    if (c.log)
        EXPECT_EQ(logs, std::vector<std::string>{c.log});
    else
        EXPECT_TRUE(logs.empty()) << logs.front();
    // The scan holds the stick and hands it over as a human's would be.
    EXPECT_TRUE(bot.pd->JoystickTouch);
    EXPECT_EQ(bot.pd->directionJoy, stick);
    EXPECT_EQ(bot.pd->dirPower, stick);
}

INSTANTIATE_TEST_SUITE_P(Situations, bots_decision, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

using bots_approach = BotTest;

// In sight with open floor both sides, the bot closes in along a line that wanders up to a
// quarter turn either side of the straight one, and keeps changing.
TEST_F(bots_approach, ClosesInAlongAWanderingLine) {
    Fighter bot = Enter({0, 0}, 0, 2);
    Fighter enemy = Enter({30, 0}, 1);
    Build();
    bot.ai->angleAbilityLimit = 0;
    const Vec2 straight = enemy.Chest() - bot.Chest();
    float lowest = 0, highest = 0;
    for (int scan = 0; scan < 300; ++scan) {
        bot.ai->bots();
        ASSERT_EQ(bot.ai->State, 3);
        const float deviation = bot.ai->angleDirVar;
        ASSERT_GE(deviation, -90.0f);
        ASSERT_LE(deviation, 90.0f);
        const Vec2 expected = straight.Rotated(deviation).Normalized();
        ASSERT_TRUE(Near(bot.pd->direction, expected))
            << Show(bot.pd->direction) << " for a deviation of " << deviation;
        lowest = std::min(lowest, deviation);
        highest = std::max(highest, deviation);
    }
    EXPECT_LT(lowest, -45.0f);
    EXPECT_GT(highest, 45.0f);
}

struct LostCase {
    const char* name;
    float side;
    BlockDef pillar;
    Vec2 climb;
};

void PrintTo(const LostCase& c, std::ostream* os) {
    *os << c.name;
}

class bots_lost_sight : public BotTest, public ::testing::WithParamInterface<LostCase> {};

// Failed sight tests add up; past 15 s the bot climbs towards its target until it sees it again.
TEST_P(bots_lost_sight, ClimbsTowardsTheTargetAfterFifteenSeconds) {
    const LostCase& c = GetParam();
    Fighter bot = Enter({0, 0}, 0, 2);
    Enter({c.side * 20, 0}, 1);
    eng::GameObject* pillar =
        Block(c.pillar.tag, c.pillar.layer, c.pillar.left, c.pillar.right, c.pillar.bottom, c.pillar.top);
    Build();
    bot.ai->angleAbilityLimit = 0;
    bot.pd->DirectionHaut = 1;
    bot.pd->direction = kKept;
    int scans = 0;
    while (bot.ai->TimeNoSee <= 15 && scans < 500) {
        bot.ai->bots();
        ++scans;
        if (bot.ai->TimeNoSee <= 15) {
            ASSERT_TRUE(Near(bot.pd->direction, kKept)) << "scan " << scans;
        }
    }
    EXPECT_NEAR(scans, 150, 1) << "a level-2 bot adds 0.1 s per failed test";
    EXPECT_TRUE(Near(bot.pd->direction, c.climb)) << Show(bot.pd->direction);
    bot.ai->bots();
    EXPECT_TRUE(Near(bot.pd->direction, c.climb)) << "still lost, still climbing";

    pillar->SetActive(false);
    bot.ai->bots();
    EXPECT_EQ(bot.ai->TimeNoSee, 0);
    EXPECT_EQ(bot.ai->State, 3) << "in sight again: back to closing in";
}

INSTANTIATE_TEST_SUITE_P(Sides, bots_lost_sight,
                         ::testing::Values(LostCase{"Right", 1, kPillarRight, kClimbRight},
                                           LostCase{"Left", -1, kPillarLeft, kClimbLeft}),
                         [](const auto& info) { return std::string(info.param.name); });

using bots_memory = BotTest;

// A wall met once is remembered for the match: it still steers the bot after it is gone.
TEST_F(bots_memory, AWallSeenOnceStillSteersAfterItIsGone) {
    Fighter bot = Enter(kOnPerch, 0, 2);
    Enter({10, 0}, 1);
    Block("sol", kMap, -3, 3, 0, 12);
    // Ground 0.25 below the right probe: a wall beside the perch.
    eng::GameObject* wall = Block("sol", kMap, 4, 6, 0, 14.2f);
    Build();
    bot.ai->angleAbilityLimit = 0;
    bot.pd->DirectionHaut = 1;

    bot.ai->bots();
    EXPECT_TRUE(Near(bot.pd->direction, kSteepRight)) << "beside the wall: " << Show(bot.pd->direction);
    EXPECT_TRUE(bot.ai->LastMurDroite);

    wall->SetActive(false);
    bot.pd->direction = kKept;
    eng::Log::Clear();
    bot.ai->bots();
    EXPECT_TRUE(Near(bot.pd->direction, kLeft)) << "the remembered wall: " << Show(bot.pd->direction);
    EXPECT_TRUE(eng::Log::Contains("test_4"));
}

}  // namespace
}  // namespace bots_test

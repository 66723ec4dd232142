// How a bot fires: on a scan whose stick points close enough at the enemy it may schedule a
// release, by its level's chance; the release centres the stick with no finger on it, which is
// what makes an armed weapon fire.
#include <cmath>
#include <ostream>
#include <string>

#include "bot_fixture.h"
#include "weapons/framework/weapon_bases.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/melee/sword/sword_template.h"
#include "weapons/weapon_registry.h"

namespace bots_test {
namespace {

// An enemy at squared distance 16: the bot walks straight at it, so its stick points exactly at
// the enemy on every scan.
constexpr Vec2 kStraightAhead{4, 0};

struct ChanceCase {
    int level;
    float fireChance;  // per scan aimed at the enemy
};

class bots_fire_chance : public BotTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(bots_fire_chance, AimedScansScheduleAReleaseByTheLevelsChance) {
    const ChanceCase& c = GetParam();
    Fighter bot = Enter({0, 0}, 0, c.level);
    Enter(kStraightAhead, 1);
    Build();
    constexpr int kScans = 3000;
    int releases = 0, randomSticks = 0;
    for (int scan = 0; scan < kScans; ++scan) {
        bot.ai->bots();
        if (bot.ai->IsInvoking("ActiveAb")) ++releases;
        bot.ai->CancelInvoke("ActiveAb");
        const Vec2 stick = bot.pd->direction;
        if (stick != Vec2{1, 0}) {
            ++randomSticks;
            ASSERT_LE(stick.Length(), 1.0f);
            EXPECT_EQ(bot.pd->dirPower, stick) << "the ability aims where the bot moves";
        }
    }
    EXPECT_NEAR(releases / float(kScans), c.fireChance, 0.03f);
    // Now and then the stick is thrown to a random point, so that the bot is no straight line.
    EXPECT_NEAR(randomSticks / float(kScans), 0.1f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Levels, bots_fire_chance,
                         ::testing::Values(ChanceCase{0, 6 / 50.0f}, ChanceCase{1, 11 / 50.0f},
                                           ChanceCase{2, 41 / 50.0f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Scenes whose stick is fixed: its angle to the enemy direction decides whether a bot may fire.
struct AngleCase {
    const char* name;
    int level;
    Vec2 enemy;
    bool holeRight;
    bool fires;
};

void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.name;
}

class bots_fire_angle : public BotTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(bots_fire_angle, ReleasesOnlyWithinTheLevelsAngle) {
    const AngleCase& c = GetParam();
    Fighter bot = Enter({0, 0}, 0, c.level);
    Fighter enemy = Enter(c.enemy, 1);
    if (c.holeRight) Hazard(3, 7, 0, 0.5f);
    Build();
    bot.pd->DirectionHaut = 1;
    enemy.pd->DirectionHaut = 1;
    int releases = 0;
    for (int scan = 0; scan < 300; ++scan) {
        bot.ai->bots();
        if (bot.ai->IsInvoking("ActiveAb")) ++releases;
        bot.ai->CancelInvoke("ActiveAb");
    }
    if (c.fires)
        EXPECT_GT(releases, 0);
    else
        EXPECT_EQ(releases, 0);
}

// Across the hole on the right the chase stick is (0.34, 0.94), 70 degrees off the enemy, at
// squared distance 1500, and (0.64, 0.77), 50 degrees off, at 3000. Backing off is 180 degrees.
INSTANTIATE_TEST_SUITE_P(Sticks, bots_fire_angle,
                         ::testing::Values(AngleCase{"Level0Straight", 0, kStraightAhead, false, true},
                                           AngleCase{"Level0BackingOff", 0, {1.5f, 0}, false, false},
                                           AngleCase{"Level0At70", 0, {std::sqrt(1500.0f), 0}, true, true},
                                           AngleCase{"Level1At70", 1, {std::sqrt(1500.0f), 0}, true, false},
                                           AngleCase{"Level1At50", 1, {std::sqrt(3000.0f), 0}, true, true},
                                           AngleCase{"Level2At50", 2, {std::sqrt(3000.0f), 0}, true, false},
                                           AngleCase{"Level2Straight", 2, kStraightAhead, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReleaseCase {
    const char* name;
    float distance;  // to the enemy when the bot last scanned
    bool released;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class bots_release : public BotTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The release lets go of the stick only while the enemy is within squared distance 300.
TEST_P(bots_release, CentresTheStickWithNoFingerOnIt) {
    const ReleaseCase& c = GetParam();
    Fighter bot = Enter({0, 0}, 0, 2);
    Enter({c.distance, 0}, 1);
    Build();
    bot.ai->bots();
    const Vec2 held = bot.pd->direction;
    ASSERT_TRUE(bot.pd->JoystickTouch);

    bot.ai->ActiveAb();

    if (c.released) {
        EXPECT_EQ(bot.pd->direction, Vec2{});
        EXPECT_FALSE(bot.pd->JoystickTouch);
    } else {
        EXPECT_EQ(bot.pd->direction, held);
        EXPECT_TRUE(bot.pd->JoystickTouch);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, bots_release,
                         ::testing::Values(ReleaseCase{"Close", 4, true},
                                           ReleaseCase{"JustInside", std::sqrt(290.0f), true},
                                           ReleaseCase{"JustOutside", std::sqrt(310.0f), false}),
                         [](const auto& info) { return std::string(info.param.name); });

class bots_weapon : public BotTest {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        game::RegisterWeaponTemplates(*world);
    }
};

// A bot armed with a sword, near an enemy, makes the sword dash by itself: the weapon fires on
// a tick when the bot has centred its stick and taken its finger off.
TEST_F(bots_weapon, ItsReleaseFiresARealWeapon) {
    Fighter bot = Enter({0, 0}, 0, 2);
    Enter(kStraightAhead, 1);
    auto* weaponObject = world->Instantiate(game::kSwordTemplate, bot.root);
    auto* sword = dynamic_cast<game::WeaponController*>(weaponObject->GetComponent<game::WEAPON_CLASS>());
    ASSERT_NE(sword, nullptr);
    sword->InitWeapon(bot.pd->mainsR[0], 0, bot.pd, 0, 0);
    Build();

    int fired = 0;
    int cooldown = sword->TimeAbilityActive;
    for (int tick = 0; tick < 8 * kTicksPerSecond; ++tick) {
        Step();
        if (sword->TimeAbilityActive > cooldown) {
            ++fired;
            EXPECT_EQ(bot.pd->direction, Vec2{}) << "tick " << tick;
            EXPECT_FALSE(bot.pd->JoystickTouch) << "tick " << tick;
        }
        cooldown = sword->TimeAbilityActive;
    }
    EXPECT_GE(fired, 2);
}

}  // namespace
}  // namespace bots_test

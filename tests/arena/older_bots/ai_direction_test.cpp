// The older weighted bot and its danger forwarder: the draw's weights, the weapon classes, the
// 0.8 s cadence of the stick it writes, when it lets go so that a weapon fires, whom it follows
// in survival mode, and avoiding danger.
#include <set>
#include <string>
#include <vector>

#include "arena/older_bots/ai_manaj.h"
#include "arena/older_bots/older_bots_fixture.h"
#include "fighter/markers.h"

namespace {

using namespace older_bots_test;
using game::AiDirection;

// ---- Weights ----

struct WeightCase {
    int level;
    // The two switches that choose the set of weights; isNear moves 5 from jump to shield in the
    // pairs below.
    bool shieldRule, isNear;
    // The expected weights. They are shares of a draw and need not add up to 100.
    int cherche, random, shield, jump;
};

class older_bot_weights : public ::testing::TestWithParam<WeightCase> {};

TEST_P(older_bot_weights, FollowWanderShieldAndJumpByLevelRuleAndDistance) {
    const WeightCase& c = GetParam();
    // WeightsFor is called on the class and needs no bot or scene, which is why this suite uses a
    // plain Test.
    const AiDirection::Weights w = AiDirection::WeightsFor(c.level, c.shieldRule, c.isNear);
    EXPECT_EQ(w.cherche, c.cherche);
    EXPECT_EQ(w.random, c.random);
    EXPECT_EQ(w.shield, c.shield);
    EXPECT_EQ(w.jump, c.jump);
}

// With the shield rule these rows add up to 100, without it to 90. Under the rule, going from
// level 0 to 5 raises cherche from 30 to 55 and cuts random from 50 to 25, so a higher level
// follows more and wanders less.
INSTANTIATE_TEST_SUITE_P(Levels, older_bot_weights,
                         ::testing::Values(WeightCase{5, false, false, 50, 15, 10, 15},  // sum 90
                                           WeightCase{5, false, true, 50, 15, 15, 10},
                                           WeightCase{5, true, false, 55, 25, 5, 15},
                                           WeightCase{5, true, true, 55, 25, 10, 10},
                                           WeightCase{0, true, false, 30, 50, 0, 20},
                                           WeightCase{10, false, true, 80, 0, 10, 0}));

TEST_F(OlderBotTest, TheScanTakesTheRulesWeightsAndDropsShieldAndJumpInSurvivalMode) {
    // Chooses the weights without the shield rule, the rows that add up to 90 in the table above.
    gm->EnergyShield = false;
    const Fighter human = Enter({-20, 0}, 0);
    const Fighter bot = Enter({20, 0}, 1);
    AiDirection* one = AddAiDirection(bot, true, &human);
    const Fighter other = Enter({0, 0}, 2);
    AiDirection* survival = AddAiDirection(other, false);
    Build();
    Step(4);  // both set up; the first scan ran at 0.06 s
    EXPECT_FALSE(one->AI_SurvivalMode);
    // The level is changed only after the first scan, and lul() is then called by hand so that the
    // weights are worked out again for level 5.
    one->Level = 5;
    one->lul();
    // The human is 40 units off, so the far row applies: 50 + 15 + 10 + 15 = 90.
    EXPECT_EQ(one->R_Cherche + one->R_Random + one->R_Shield + one->R_Jump, 90);
    EXPECT_EQ(one->R_Shield, 10);
    EXPECT_TRUE(survival->AI_SurvivalMode);
    EXPECT_EQ(survival->Level, AiDirection::kDefaultLevel);
    // Follow and wander keep the values of the level 5 row. Only shield and jump drop to 0, so the
    // weights add up to 65 here.
    EXPECT_EQ(survival->R_Cherche, 50);
    EXPECT_EQ(survival->R_Random, 15);
    EXPECT_EQ(survival->R_Shield, 0);
    EXPECT_EQ(survival->R_Jump, 0);
}

// ---- Weapon classes ----

struct ClassCase {
    // weaponR is a weapon number, with 0 for random; secondPick is a template index, with -1 for
    // no known pick.
    int weaponR, secondPick;
    bool range, close, escape;
};

class older_bot_weapon : public OlderBotTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(older_bot_weapon, TheHeldWeaponsNumberGivesItsClasses) {
    const ClassCase& c = GetParam();
    gm->weaponR = c.weaponR;
    // The human must enter first. Enter hands out slots in call order, so the bot gets slot 1, the
    // one weaponR arms.
    const Fighter human = Enter({-20, 0}, 0);
    AiDirection* ai = AddAiDirection(Enter({20, 0}, 1), true, &human);
    // Set before Build() and the delayed weapon check. It matters only when weaponR is 0.
    ai->SecondPick = c.secondPick;
    Build();
    Step(3);  // past 0.05 s
    EXPECT_EQ(ai->Range, c.range);
    EXPECT_EQ(ai->Close, c.close);
    EXPECT_EQ(ai->Escape, c.escape);
}

// The classes are independent flags: weapon 1 is both close and escape, weapon 2 only close, and
// weapon 41 has none.
INSTANTIATE_TEST_SUITE_P(
    Weapons, older_bot_weapon,
    ::testing::Values(ClassCase{1, -1, false, true, true}, ClassCase{2, -1, false, true, false},
                      ClassCase{3, -1, true, false, true}, ClassCase{4, -1, true, false, false},
                      ClassCase{37, -1, false, true, true}, ClassCase{40, -1, true, false, false},
                      ClassCase{41, -1, false, false, false},
                      // Random: the arena set-up's pick for slot 1 (template index 4 is weapon 5).
                      ClassCase{0, 4, true, false, true},
                      // Random with no pick known: no class.
                      ClassCase{0, -1, false, false, false}));

TEST_F(OlderBotTest, InSurvivalTheBotLeavesItsWeaponClassesAlone) {
    gm->Survival = true;
    // Weapon 3 gives Range and Escape in the table above, so finding no class here is due to
    // survival mode and not to the weapon.
    gm->weaponR = 3;
    // The bot is added as a one-player bot, yet gm->Survival alone is enough to put it in survival
    // mode.
    AiDirection* ai = AddAiDirection(Enter({20, 0}, 1), true);
    Build();
    Step(3);
    EXPECT_TRUE(ai->AI_SurvivalMode);
    EXPECT_FALSE(ai->Range || ai->Close || ai->Escape);
}

// ---- Cadence ----

TEST_F(OlderBotTest, TheStickIsWrittenEveryPointEightSecondsFromTheStart) {
    const Fighter human = Enter({-20, 0}, 0);
    const Fighter bot = Enter({20, 0}, 1);
    AiDirection* ai = AddAiDirection(bot, true, &human);
    ai->Level = 0;  // never lets go: only the scans write
    Build();
    // A marker that no scan can write, since a written stick is at most 1 long.
    const Vec2 untouched{9, 9};
    bot.pd->direction = untouched;
    std::vector<float> writes;
    // 180 ticks are 3.6 s. Scans 0.8 s apart that start within the first tenth of a second fit in
    // five times; the sixth would come after 4 s.
    for (int tick = 0; tick < 180; ++tick) {
        Step();
        if (bot.pd->direction != untouched) {
            writes.push_back(Now());
            // What a scan writes: a stick of at most unit length, the raw stick times 4.
            EXPECT_LE(bot.pd->direction.Length(), 1.0001f);
            EXPECT_NEAR(bot.pd->directionJoy.x, bot.pd->direction.x * 4, 1e-5f);
            EXPECT_NEAR(bot.pd->directionJoy.y, bot.pd->direction.y * 4, 1e-5f);
            // Put back after each write, so that the next scan is noticed even if it writes the
            // same stick again.
            bot.pd->direction = untouched;
        }
    }
    ASSERT_EQ(writes.size(), 5u);
    // A scan can only run on a tick, so it may be seen up to one tick away from its exact time.
    for (std::size_t i = 0; i < writes.size(); ++i)
        EXPECT_NEAR(writes[i], AiDirection::kFirstScan + AiDirection::kScanRate * static_cast<float>(i),
                    kTick + 1e-4f);
}

// ---- Letting go ----

struct ReleaseCase {
    const char* name;
    int weapon;
    // Units between the bot and the human, who stands at the origin.
    float distance;
    // avoiding is set by hand as IsAvoiding; releases is whether WeaponAbility should let go of
    // the stick.
    bool avoiding, releases;
};

class older_bot_release : public OlderBotTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(older_bot_release, TheBotLetsGoByItsWeaponsClass) {
    const ReleaseCase& c = GetParam();
    gm->weaponR = c.weapon;
    const Fighter human = Enter({0, 0}, 0);
    const Fighter bot = Enter({c.distance, 0}, 1);
    AiDirection* ai = AddAiDirection(bot, true, &human);
    Build();
    Step(3);  // set up, first scan done
    // Stops the timed scans, which would otherwise write the stick and flags while the test sets
    // them.
    ai->CancelInvoke();
    ai->Level = 10;  // the level test always passes
    // One scan by hand works out `near` for this distance. Delayed calls are cancelled again after
    // it, so that nothing it may have scheduled gets in the way of the direct call below.
    ai->lul();
    ai->CancelInvoke();
    // Distances are compared squared: 8 units give 64 and 20 give 400.
    EXPECT_EQ(ai->near, c.distance * c.distance < AiDirection::kNear2);
    ai->IsAvoiding = c.avoiding;
    ai->IsFollowing = true;
    // DirPlayer is the stick to come back to after letting go. It differs from the current (-1,
    // 0), so a restored stick cannot be confused with one that never changed.
    ai->DirPlayer = {0.6f, 0.8f};
    bot.pd->direction = {-1, 0};
    bot.pd->JoystickTouch = true;
    ai->WeaponAbility();
    // When the class does not allow it, WeaponAbility must leave both the following and the stick
    // as they were.
    if (!c.releases) {
        EXPECT_TRUE(ai->IsFollowing);
        EXPECT_EQ(bot.pd->direction, Vec2(-1, 0));
        return;
    }
    EXPECT_FALSE(ai->IsFollowing);
    EXPECT_EQ(bot.pd->direction, Vec2(0, 0));
    EXPECT_FALSE(bot.pd->JoystickTouch);
    // Six ticks are 0.12 s, just past the 0.1 s wait.
    Step(6);  // 0.1 s later the kept stick comes back
    EXPECT_EQ(bot.pd->direction, Vec2(0.6f, 0.8f));
    EXPECT_TRUE(bot.pd->JoystickTouch);
}

// Each class has its own condition: close needs the human near, range lets go from afar, escape
// does so while avoiding. The last two rows show that avoiding or nearness alone, without a class,
// releases nothing.
INSTANTIATE_TEST_SUITE_P(Classes, older_bot_release,
                         ::testing::Values(ReleaseCase{"CloseNear", 2, 8, false, true},
                                           ReleaseCase{"CloseFar", 2, 20, false, false},
                                           ReleaseCase{"RangeFar", 4, 20, false, true},
                                           ReleaseCase{"EscapeAvoiding", 6, 20, true, true},
                                           ReleaseCase{"NoClassAvoiding", 41, 20, true, false},
                                           ReleaseCase{"NoWeaponNear", 41, 8, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OlderBotTest, ABotBelowTheDrawNeverLetsGo) {
    gm->weaponR = 4;  // ranged: would let go whenever
    const Fighter human = Enter({0, 0}, 0);
    const Fighter bot = Enter({20, 0}, 1);
    AiDirection* ai = AddAiDirection(bot, true, &human);
    Build();
    Step(3);
    ai->CancelInvoke();
    ai->Level = 0;
    // Letting go depends on a random draw against the level, so one try would prove little; at
    // level 0 none of the fifty may pass.
    for (int i = 0; i < 50; ++i) {
        // Both values are set again each round, so every call starts from a bot that is following
        // with its stick held.
        ai->IsFollowing = true;
        bot.pd->direction = {1, 0};
        ai->WeaponAbility();
        EXPECT_EQ(bot.pd->direction, Vec2(1, 0));
    }
}

// ---- Whom it follows ----

TEST_F(OlderBotTest, ASurvivalModeBotOnlyEverFollowsTheFirstOrTheSecondMarker) {
    // Markers in creation order: left, right, above; the bot itself comes last.
    Enter({-20, 0}, 0);
    Enter({20, 0}, 2);
    Enter({0, 30}, 3);
    const Fighter bot = Enter({0, 0}, 1);
    AiDirection* ai = AddAiDirection(bot, false);
    Build();
    Step(2);
    // The list holds the bot's own marker too, as the fourth entry. The first two are the fighters
    // on the left and on the right.
    ASSERT_EQ(ai->OtherStickman.size(), 4u);
    // From here on only the calls in the loop scan, and no physics step moves the fighters.
    ai->CancelInvoke();
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        ai->lul();
        // A scan may also draw wandering, which says nothing about whom the bot follows.
        if (!ai->IsFollowing) continue;
        const Vec2 d = bot.pd->direction;
        ASSERT_NEAR(d.Length(), 1, 1e-3f);
        ASSERT_LT(std::fabs(d.y), 0.1f) << "followed the third marker";
        // The sign of x tells the targets apart: left is the first marker, right the second.
        seen.insert(d.x < 0 ? 0 : 1);
    }
    // Both must turn up, so a bot that kept to one of them would fail as well.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(OlderBotTest, TheOnePlayerBotFollowsTheHumanWithASpreadThatNarrowsWithItsLevel) {
    const Fighter human = Enter({-20, 0}, 0);
    const Fighter bot = Enter({20, 0}, 1);
    AiDirection* ai = AddAiDirection(bot, true, &human);
    Build();
    Step(2);
    ai->CancelInvoke();
    ai->Level = 10;
    int follows = 0;
    for (int i = 0; i < 200; ++i) {
        ai->lul();
        if (!ai->IsFollowing) continue;
        ++follows;
        // 40 units away, a spread of at most 30 / 290 per axis turns the aim by little.
        EXPECT_LT(bot.pd->direction.x, -0.99f);
        // The followed stick is also kept in DirPlayer, the value WeaponAbility brings back after
        // a release.
        EXPECT_EQ(ai->DirPlayer, bot.pd->direction);
    }
    // Guards against a loop that skipped every round and so checked nothing.
    EXPECT_GT(follows, 0);
}

// ---- Avoiding danger ----

TEST_F(OlderBotTest, TheForwarderTurnsTheBotAwayForOnePointTwoSecondsOnceLaunched) {
    const Fighter human = Enter({-20, 0}, 0);
    const Fighter bot = Enter({20, 0}, 1);
    AiDirection* ai = AddAiDirection(bot, true, &human);
    auto* manaj = bot.pd->gameObject()->AddComponent<game::AiManaj>();
    // The forwarder passes the danger on to this bot; without the link it has nobody to tell.
    manaj->playerJaune = ai;
    Build();
    Step(10);  // 0.2 s: not launched yet
    // Sent before the launch, so it must be dropped and not kept for later.
    manaj->OnAvoidDanger({0, 1});
    EXPECT_FALSE(ai->IsAvoiding);

    Step(20);  // 0.6 s
    ASSERT_TRUE(manaj->launch);
    // Set by hand so that the stop two lines further down can be seen, whatever the last scan
    // drew.
    ai->IsFollowing = true;
    // The given direction becomes the stick as it is; (0.8, 0.6) already has length 1.
    manaj->OnAvoidDanger({0.8f, 0.6f});
    EXPECT_TRUE(ai->IsAvoiding);
    EXPECT_FALSE(ai->IsFollowing) << "without an escape weapon it stops following";
    EXPECT_EQ(bot.pd->direction, Vec2(0.8f, 0.6f));
    // The scans in between keep the avoiding stick.
    Step(55);
    EXPECT_TRUE(ai->IsAvoiding);
    EXPECT_EQ(bot.pd->direction, Vec2(0.8f, 0.6f));
    // Makes 65 ticks, or 1.3 s, since the danger was reported.
    Step(10);  // past 1.2 s
    EXPECT_FALSE(ai->IsAvoiding);
}

TEST_F(OlderBotTest, AnEscapeWeaponKeepsFollowingWhenToldToAvoid) {
    // Weapon 1 is in the close and escape classes; the ASSERT below makes sure the class is set
    // before the rule is tried.
    gm->weaponR = 1;
    const Fighter human = Enter({-20, 0}, 0);
    AiDirection* ai = AddAiDirection(Enter({20, 0}, 1), true, &human);
    Build();
    Step(3);
    ASSERT_TRUE(ai->Escape);
    ai->IsFollowing = true;
    // Called directly, without a forwarder. It marks the bot as avoiding, and the escape class
    // decides whether following goes on.
    ai->WaitForAvoid();
    EXPECT_TRUE(ai->IsFollowing);
    EXPECT_TRUE(ai->IsAvoiding);
}

TEST_F(OlderBotTest, ABotWithoutItsFighterOrHumanDoesNothing) {
    auto* o = world->CreateObject("Lonely");
    // Playdir, PlayerOne and playerJaune all stay null, so each entry point has to check them
    // before use.
    auto* ai = o->AddComponent<AiDirection>();
    auto* manaj = o->AddComponent<game::AiManaj>();
    Build();
    // Two seconds, enough for the first scans and for the forwarder's launch to run without a
    // fighter.
    Step(100);
    manaj->OnAvoidDanger({1, 0});
    ai->IsFollowing = true;
    // With a ranged weapon and level 10 the call gets past the class and level conditions, as far
    // as the point where it would touch the missing fighter.
    ai->Range = true;
    ai->Level = 10;
    ai->WeaponAbility();
    ai->afterAbility();
    // There is no result to compare: the test passes if none of the calls above crashed.
    SUCCEED();
}

}  // namespace

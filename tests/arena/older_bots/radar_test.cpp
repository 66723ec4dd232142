// The older bot's radar: the histogram its sensors fill, the direction it chooses once per
// revolution, following the last enemy seen, and the sensor points themselves in a scene.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "arena/older_bots/detect_ai_test.h"
#include "arena/older_bots/older_bots_fixture.h"
#include "arena/older_bots/radar_detect.h"
#include "arena/older_bots/radar_template.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace older_bots_test;
using game::radarDetect;

class RadarTest : public OlderBotTest {
  protected:
    // Leaves the radar started, with its columns filled. dirPlay is set before Build() so that the
    // start already sees the fighter; null gives a radar that steers nobody.
    radarDetect* AddRadar(game::PlayerDirection* pd = nullptr) {
        auto* r = world->CreateObject("Radar")->AddComponent<radarDetect>();
        r->dirPlay = pd;
        Build();
        return r;
    }
    // The histogram is stored as a curve: key i is column i, and the key's value is the column's
    // weight.
    static float Value(const radarDetect& r, int column) {
        return r.radarVisual.keys[static_cast<std::size_t>(column)].value;
    }
    // Turns the radar's arm to an angle without a tick.
    static void Aim(radarDetect& r, float degrees) { r.transform().SetRotation(degrees); }
};

// ---- The histogram ----

TEST_F(RadarTest, StartsWithTwentyColumnsOfWeightOne) {
    radarDetect* r = AddRadar();
    ASSERT_EQ(r->radarVisual.length(), radarDetect::kColumns);
    for (int i = 0; i < radarDetect::kColumns; ++i) {
        // The keys are spread over 0 to 0.95 in steps of 0.05, one for each of the twenty columns.
        EXPECT_NEAR(r->radarVisual.keys[static_cast<std::size_t>(i)].time, 0.05f * static_cast<float>(i),
                    1e-6f);
        EXPECT_EQ(Value(*r, i), 1);
    }
    // A curve that already has its keys is not doubled.
    auto* again = world->CreateObject("Radar2")->AddComponent<radarDetect>();
    // The keys are copied in before Build(), so the start finds a full curve and must add nothing.
    again->radarVisual = r->radarVisual;
    Build();
    EXPECT_EQ(again->radarVisual.length(), radarDetect::kColumns);
}

struct Reading {
    float angle;
    // weight is the sensor's nearness to the torso, higher being nearer; kind is one of the
    // radarDetect constants.
    int weight, kind;
};
struct HistogramCase {
    const char* name;
    std::vector<Reading> readings;
    // The only column that may hold a value, or -1 when no reading should count.
    int column;
    float value;
    // Whether FollowAI is set after the readings. The first that opens a column sets it, whatever
    // its kind.
    bool follow;
};

class radar_histogram : public RadarTest, public ::testing::WithParamInterface<HistogramCase> {};

// ReceiveRadar takes the column from the arm's present angle. It counts a reading only when that
// column differs from the last one, so later readings in the same column are ignored.
TEST_P(radar_histogram, OnlyTheReadingThatOpensAColumnCountsByItsKindAndNearness) {
    const HistogramCase& c = GetParam();
    radarDetect* r = AddRadar();
    // Brings the columns from their starting 1 down to 0, which the comparison below relies on.
    r->ResetRadar();
    for (const Reading& rd : c.readings) {
        Aim(*r, rd.angle);
        r->ReceiveRadar(rd.weight, rd.kind);
    }
    // Checks the whole histogram, so a value that landed in a neighbouring column as well would
    // show.
    for (int i = 0; i < radarDetect::kColumns; ++i) EXPECT_EQ(Value(*r, i), i == c.column ? c.value : 0) << i;
    EXPECT_EQ(r->FollowAI, c.follow);
    // With no column opened there is no last position to compare.
    if (c.column >= 0) {
        EXPECT_EQ(r->radarXPos, static_cast<int>(c.readings.back().angle / 18));
    }
}

// An enemy counts 5 times the weight, a hazard -5 times and ground -1 times: a near enemy gives 6
// * 5 = 30, a hazard at weight 4 gives -20. The column is the angle divided by 18 and cut to a
// whole number, so 55 gives 3, 100 gives 5 and 359 gives 19.
INSTANTIATE_TEST_SUITE_P(
    Readings, radar_histogram,
    ::testing::Values(
        // 18 degrees a column; weight 6 is the sensor nearest the torso.
        HistogramCase{"NearEnemy", {{55, 6, radarDetect::kEnemy}}, 3, 30, true},
        HistogramCase{"FarEnemy", {{55, 1, radarDetect::kEnemy}}, 3, 5, true},
        HistogramCase{"Hazard", {{100, 4, radarDetect::kHazard}}, 5, -20, true},
        HistogramCase{"Ground", {{200, 1, radarDetect::kGround}}, 11, -1, true},
        HistogramCase{"NearGround", {{359, 6, radarDetect::kGround}}, 19, -6, true},
        HistogramCase{
            "SecondReadingOfAColumn",
            {{55, 6, radarDetect::kEnemy}, {60, 6, radarDetect::kHazard}, {70, 5, radarDetect::kEnemy}},
            3,
            30,
            true},
        // The radar starts on column 0: a first reading there opens nothing.
        HistogramCase{"FirstColumnAtTheStart", {{5, 6, radarDetect::kEnemy}}, -1, 0, false},
        HistogramCase{
            "WeightOutOfRange", {{55, 7, radarDetect::kEnemy}, {75, -1, radarDetect::kEnemy}}, -1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadarTest, GroundReadingsAreLoggedWithTheirWeight) {
    radarDetect* r = AddRadar();
    // 200 degrees is column 11, away from the starting column 0, so the reading opens a column and
    // is not passed over.
    Aim(*r, 200);
    r->ReceiveRadar(4, radarDetect::kGround);
    EXPECT_TRUE(eng::Log::Contains("Radar Weight = 4"));
}

// ---- The choice ----

struct ChoiceCase {
    const char* name;
    // Only the columns that differ from `rest`; ChooseDirection takes the highest value among all
    // twenty.
    std::vector<std::pair<int, float>> columns;  // column, value
    float rest;                                  // the other columns' value
    // More than one angle means a tie, in which each of them must be chosen at some time.
    std::set<int> angles;                        // the angles it may choose
};

class radar_choice : public RadarTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The stick is the chosen angle's unit vector plus the bias (Devx, Devy), normalised and
// multiplied by ability. For column 7 the angle is 126: (-0.588, 0.809) plus (1, 0) is (0.412,
// 0.809), which comes out as about (0.908, 1.782) at ability 2.
TEST_P(radar_choice, SteersTowardTheHeaviestColumnWithTheAimBiasAndLength) {
    const ChoiceCase& c = GetParam();
    const Fighter f = Enter({0, 0}, 0);
    radarDetect* r = AddRadar(f.pd);
    f.pd->Devx = 1;
    f.pd->Devy = 0;
    f.pd->ability = 2;
    std::set<int> chosen;
    // Forty rounds give a tie ample chance to fall both ways.
    for (int round = 0; round < 40; ++round) {
        // Refilled each round, so that every choice starts from the same histogram.
        for (auto& key : r->radarVisual.keys) key.value = c.rest;
        for (auto [column, value] : c.columns)
            r->radarVisual.keys[static_cast<std::size_t>(column)].value = value;
        r->ChooseDirection();
        const int angle = static_cast<int>(r->SetAngleTest);
        chosen.insert(angle);
        const Vec2 aim = Vec2{1, 0}.Rotated(static_cast<float>(angle));
        // The raw stick is the aim times 4, without the bias or the ability.
        EXPECT_NEAR(f.pd->directionJoy.x, aim.x * 4, 1e-4f);
        EXPECT_NEAR(f.pd->directionJoy.y, aim.y * 4, 1e-4f);
        const Vec2 want = (aim + Vec2{1, 0}).Normalized() * 2;
        EXPECT_NEAR(f.pd->direction.x, want.x, 1e-4f);
        EXPECT_NEAR(f.pd->direction.y, want.y, 1e-4f);
    }
    // An exact set: in a tie both angles must turn up, and no other angle may.
    EXPECT_EQ(chosen, c.angles);
}

// A column's angle is its index times 18, so 7 gives 126 and a tie of 2 and 9 gives 36 or 162. In
// AllAgainst every value is negative and -1 is the best, so a search that started from 0 would
// find nothing.
INSTANTIATE_TEST_SUITE_P(
    Histograms, radar_choice,
    ::testing::Values(ChoiceCase{"OneBest", {{7, 25}, {12, 10}, {15, -30}}, 0, {126}},
                      // The best column wins even when it comes first and is worth less than later
                      // indexes.
                      ChoiceCase{"FirstIsBest", {{0, 3}, {1, 2}, {2, 1}}, 0, {0}},
                      ChoiceCase{"Tie", {{2, 20}, {9, 20}}, 0, {36, 162}},
                      ChoiceCase{"AllAgainst", {{0, -5}, {1, -5}, {2, -1}, {3, -6}}, -12, {36}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- One choice per revolution, then following ----

TEST_F(RadarTest, ChoosesOncePerRevolutionAndFollowsTheLastEnemySeenInBetween) {
    const Fighter f = Enter({0, 0}, 0);
    const Fighter enemy = Enter({3, 4}, 1);
    radarDetect* r = AddRadar(f.pd);
    // Nine degrees a tick makes a full turn every 40 ticks.
    r->rotSpeed = 9;
    std::vector<int> choices;
    int step = r->Step;
    for (int tick = 1; tick <= 160; ++tick) {  // four turns
        Step();
        // Step goes from 0 to 1 on the tick of a choice, so the change is recorded and not the
        // state, which lasts longer than one tick.
        if (r->Step == 1 && step == 0) choices.push_back(tick);
        step = r->Step;
        // The radar rides on the torso.
        // The radar rides on the torso (where it was before this tick's physics).
        EXPECT_NEAR(r->transform().position().x, f.pd->corpsR->position().x, 0.5f);
    }
    // The first tick of the sweep chooses, then every time the arm passes 0 degrees again.
    EXPECT_EQ(choices, (std::vector<int>{1, 40, 80, 120, 160}));

    // Seen: the stick heads for the enemy's body, cut to unit length or less.
    r->Follow = enemy.chest();
    r->FollowAI = true;
    // Without a bias and with ability 1, the stick is simply the unit direction to the enemy.
    f.pd->Devx = f.pd->Devy = 0;
    f.pd->ability = 1;
    r->transform().SetRotation(100);  // far from a choice
    // 1 means that this turn's choice has been made, so the next tick follows the enemy and does
    // not choose again.
    r->Step = 1;
    Step();
    const Vec2 to = Vec2(enemy.chest()->transform().position()) - f.pd->corpsR->position();
    // The offset is divided by 1.1 until it is at most 1 long, then multiplied by 4. At a distance
    // of 5 that takes 17 divisions, 1.1 to the 17th being about 5.05, and leaves about 0.99, or
    // 3.96 after the multiplication.
    EXPECT_NEAR(f.pd->directionJoy.Length(),
                4 * to.Length() / std::pow(1.1f, std::ceil(std::log(to.Length()) / std::log(1.1f))), 0.05f);
    EXPECT_NEAR(f.pd->direction.x, to.Normalized().x, 0.02f);
    EXPECT_NEAR(f.pd->direction.y, to.Normalized().y, 0.02f);
}

TEST_F(RadarTest, FollowingWithNoEnemySeenWritesNothing) {
    const Fighter f = Enter({0, 0}, 0);
    radarDetect* r = AddRadar(f.pd);
    // Three ticks at the usual 9 degrees end at 127, well before the arm passes 0, so no choice
    // writes the stick either.
    r->transform().SetRotation(100);
    r->Step = 1;
    // Following is switched on while Follow is still null, the state a ground or hazard reading
    // can leave behind.
    r->FollowAI = true;
    f.pd->direction = {0.5f, 0.5f};
    Step(3);
    EXPECT_EQ(f.pd->direction, Vec2(0.5f, 0.5f));
    // Without a fighter at all the radar only turns.
    auto* lone = world->CreateObject("Lone")->AddComponent<radarDetect>();
    lone->FollowAI = true;
    Build();
    Step(3);
    // Three ticks at 9 degrees each.
    EXPECT_NEAR(lone->RotPos, 27, 1e-3f);
}

// ---- The sensor points ----

struct SensorCase {
    const char* name;
    const char* tag;
    int layer;
    bool sees;
    // kind is what should be reported to the radar; blindTicks is how long the sensor's collider
    // stays off after that.
    int kind, blindTicks;
    eng::Color colour;
};

class radar_sensor : public RadarTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(radar_sensor, ASensorTellsItsRadarWhatItMetThenGoesBlindForAFewTicks) {
    const SensorCase& c = GetParam();
    radarDetect* r = AddRadar();
    auto* thing = world->CreateObject("Thing");
    thing->SetTag(c.tag);
    thing->SetLayer(c.layer);
    // The thing and the sensor share one spot, so they touch on the first step.
    thing->transform().SetPosition({30, 20, 0});
    thing->AddComponent<eng::BoxCollider2D>()->SetSize({2, 2});

    auto* o = world->CreateObject("DetectAITest", r->gameObject());
    o->transform().SetPosition({30, 20, 0});
    o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    auto* cc = o->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(0.4f);
    // A trigger reports the contact without pushing anything.
    cc->SetTrigger(true);
    auto* sp = o->AddComponent<eng::SpriteRenderer>();
    sp->color = game::DetectAITest::kRestColour;
    auto* sensor = o->AddComponent<game::DetectAITest>();
    sensor->Weight = 4;
    sensor->Team = 0;
    sensor->sourceRadar = r;
    sensor->cc = cc;
    sensor->sp = sp;
    // A resting sensor is disabled and is enabled by what it meets, so enabled() tells below
    // whether it saw anything.
    sensor->SetEnabled(false);
    // The sensor is a child of the radar, and a turning radar would carry it away from the thing.
    r->rotSpeed = 0;
    Build();
    Step();

    // The line is ordered from the torso outwards: the highest weight has slot 0, and each lower
    // weight comes one further on.
    const int slot = radarDetect::kMaxWeight - sensor->Weight;
    // Something of no interest leaves the sensor at rest, its slot empty and the radar without a
    // target.
    if (!c.sees) {
        EXPECT_FALSE(sensor->enabled());
        EXPECT_EQ(r->percLine[static_cast<std::size_t>(slot)], radarDetect::kEmpty);
        EXPECT_FALSE(r->Follow);
        return;
    }
    EXPECT_EQ(r->percLine[static_cast<std::size_t>(slot)], c.kind);
    EXPECT_EQ(sp->color, c.colour);
    EXPECT_TRUE(sensor->enabled());
    // The collider is off for the blind ticks, so the same thing is not reported again at once.
    EXPECT_FALSE(cc->enabled());
    EXPECT_TRUE(sensor->SolDetect);
    // Compares two truths: Follow must be the thing when it is an enemy, and must not be for
    // ground or a hazard.
    EXPECT_EQ(r->Follow == thing, c.kind == radarDetect::kEnemy);
    // Out of reach, the sensor rests again once its blind ticks are over (within reach it would
    // see the thing again as soon as its collider is back).
    thing->transform().SetPosition({-30, 20, 0});
    // Stops one tick short to check the last blind tick; the single step after it must bring the
    // sensor back to rest.
    Step(c.blindTicks - 1);
    EXPECT_TRUE(sensor->enabled());
    Step(1);
    EXPECT_FALSE(sensor->enabled());
    EXPECT_TRUE(cc->enabled());
    EXPECT_EQ(sp->color, game::DetectAITest::kRestColour);
}

// Ground is known by its tag, so the same map layer without a tag is ignored; hazards and bodies
// are known by their layer. The sensor is on team 0, which makes kBody[2] an enemy and kBody[0]
// its own side. Ground blinds it for 2 ticks, the others for 5.
INSTANTIATE_TEST_SUITE_P(
    Things, radar_sensor,
    ::testing::Values(
        SensorCase{"Ground", "sol", game::layers::kMap, true, radarDetect::kGround, 2, {0, 0, 0, 0.5f}},
        SensorCase{"Wall", "mur", game::layers::kMap, true, radarDetect::kGround, 2, {0, 0, 0, 0.5f}},
        SensorCase{"Hazard", "Untagged", game::layers::kEnd, true, radarDetect::kHazard, 5, {1, 0, 0, 0.5f}},
        SensorCase{
            "EnemyBody", "Untagged", game::layers::kBody[2], true, radarDetect::kEnemy, 5, {0, 1, 0, 0.5f}},
        SensorCase{"OwnTeamsBody", "Untagged", game::layers::kBody[0], false, 0, 0, {}},
        SensorCase{"UntaggedMapPiece", "Untagged", game::layers::kMap, false, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first argument is the sensor's own team and the second the layer it met. Only team 0 puts
// the layer in its line.
TEST(radar_sensor_log, EachTeamNamesTheOthersItMeets) {
    EXPECT_EQ(game::DetectAITest::EnemyLine(0, 11), "NOT BLUE TEAM Layer =11");
    EXPECT_EQ(game::DetectAITest::EnemyLine(1, 8), "NOT YELLOW TEAM");
    EXPECT_EQ(game::DetectAITest::EnemyLine(2, 8), "NOT GREEN TEAM");
    EXPECT_EQ(game::DetectAITest::EnemyLine(3, 8), "NOT PURPLE TEAM");
}

// ---- A match with the older bots ----

TEST_F(OlderBotTest, AMatchOfOlderBotsWritesSticksAndFillsTheRadar) {
    const Fighter human = Enter({-15, 0}, 0);
    const Fighter weighted = Enter({15, 0}, 1);
    const Fighter radarBot = Enter({0, 0}, 2);
    game::AiDirection* ai = AddAiDirection(weighted, true, &human);
    radarDetect* radar = game::BuildRadar(*world, radarBot.pd, 2);
    ASSERT_NE(radar, nullptr);
    // One sensor for each weight from 1 to 6, the range used in the histogram cases.
    EXPECT_EQ(radar->gameObject()->GetComponentsInChildren<game::DetectAITest>(true).size(), 6u);
    Build();
    bool radarSawGround = false, radarSawEnemy = false;
    std::set<int> angles;
    // 250 ticks are 5 s, time for several scans of the weighted bot.
    for (int tick = 0; tick < 250; ++tick) {
        Step();
        // Enemies only add to a column, so a value below 0 must come from a ground or hazard
        // reading.
        for (const auto& key : radar->radarVisual.keys) radarSawGround |= key.value < 0;
        radarSawEnemy |= static_cast<bool>(radar->Follow);
        angles.insert(static_cast<int>(radar->SetAngleTest));
        const Vec2 d = weighted.pd->direction;
        ASSERT_LE(d.Length(), 1.0001f);
        // A touched stick must point somewhere. Letting go clears the touch together with the
        // direction, so a zero stick is allowed only then.
        if (weighted.pd->JoystickTouch) {
            ASSERT_GT(d.Length(), 0);
        }
        // The radar bot's stick is scaled by ability, so its limit is that value and not 1.
        ASSERT_LE(radarBot.pd->direction.Length(), radarBot.pd->ability + 1e-3f);
    }
    EXPECT_EQ(ai->Level, 0) << "the one-player bot keeps its template's level";
    EXPECT_TRUE(radarSawGround);
    EXPECT_TRUE(radarSawEnemy);
    // Angles come from whole columns of 18 degrees, so anything else would mean a stick not chosen
    // from the histogram. The starting 0 passes too.
    for (int a : angles) EXPECT_EQ(a % 18, 0) << a;
}

}  // namespace

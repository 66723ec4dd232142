// The wind that grows while it blows, its gusts, and the station: warnings taken at the movers'
// exact counts on every physics step, and the alarms that follow the trains.
#include "arena/hazards/gare_manager.h"
#include "arena/hazards/hazard_pieces.h"
#include "arena/hazards/hazards_fixture.h"
#include "arena/hazards/wind_effect.h"
#include "editor/maps/movible_object.h"
#include "platform/render/sprite_renderer.h"

namespace {

using hazards_test::CaseName;
using hazards_test::HazardWorld;

// Checks hazards that act by tick counts: wind whose force builds up while it is on, a fan that
// alternates lulls and gusts, and a station whose danger zones and alarms answer to two trains.
// The wind tests switch objects on and off and compare the force or the push after a known number
// of steps. The station tests mostly use a hand-wired manager with two tracks, where index 0 is
// the upper and index 1 the lower, so that mover counts and train positions can be set directly.
// The last test runs the assembled station to see the order of events.
class wind : public HazardWorld {};

TEST_F(wind, ItGrowsEveryTickFromNothingEachTimeItIsSwitchedOn) {
    auto* o = world->CreateObject("Wind");
    o->AddComponent<eng::BoxCollider2D>()->SetTrigger(true);
    auto* ae = o->AddComponent<eng::AreaEffector2D>();
    // A non-zero start value, so the later check for 0 proves that switching on clears the force
    // and does not just leave it alone.
    ae->forceMagnitude = 5;
    auto* we = o->AddComponent<game::windEffect>();
    we->ae = ae;
    Step();
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(we->windPower, 0);
    EXPECT_EQ(ae->forceMagnitude, 0);
    for (int ticks : {1, 6, 70}) {
        SCOPED_TRACE(ticks);
        o->SetActive(false);
        o->SetActive(true);
        Step(ticks);
        EXPECT_EQ(we->windPower, static_cast<float>(ticks));
        // The force gains a seventh of a unit per tick and is negative: 70 ticks give -10.
        EXPECT_FLOAT_EQ(ae->forceMagnitude, -static_cast<float>(ticks) / 7);
    }
}

TEST_F(wind, AFanBlowsFightersAlongItsGustAndRestsBetweenGusts) {
    for (float dir : {1.0f, -1.0f}) {
        SCOPED_TRACE(dir);
        auto* root = world->CreateObject("Arena");
        auto* fan = game::pieces::Fan(*world, root, {0, 0}, 16, dir);
        auto* gust = fan->GetComponent<game::GustCycle>();
        StandIn f = Fighter({dir * 8, 2.6f});
        Step();
        EXPECT_FALSE(gust->wind->activeSelf()) << "a match starts in a lull";
        // The Step above was the first tick of the lull, so this completes exactly lullTicks and
        // the wind has just come on.
        Step(gust->lullTicks - 1);
        ASSERT_TRUE(gust->wind->activeSelf());
        // A fighter's own controls keep its body awake; the stand-in has none.
        f.hp->corps->WakeUp();
        Step(gust->gustTicks / 2);
        EXPECT_GT(f.hp->corps->velocity().x * dir, 0.5f) << "pushed away from the fan";
        // The remainder is found by subtraction so that an odd length is not cut short: 75 would
        // split into 37 and 38.
        Step(gust->gustTicks - gust->gustTicks / 2);
        EXPECT_FALSE(gust->wind->activeSelf()) << "the gust ends";
        EXPECT_EQ(f.hp->Hp, 1) << "wind does not hurt";
        world->Destroy(root);
        world->Destroy(f.hp->gameObject());
        Step();
    }
}

// ---- GareManager ----

class station : public HazardWorld {
  protected:
    // Wires two complete tracks by hand. The manager exists before its references are filled in,
    // so no step may run until this loop has finished.
    void SetUp() override {
        HazardWorld::SetUp();
        auto* o = world->CreateObject("Gare");
        gare = o->AddComponent<game::GareManager>();
        for (int i = 0; i < 2; ++i) {
            auto* train = world->CreateObject(i == 0 ? "Train1" : "Train2");
            auto* mo = train->AddComponent<game::MovibleObject>();
            auto* zone = world->CreateObject(i == 0 ? "ZoneDangeHaut" : "ZoneDangeBas");
            // Zones begin switched off, so a zone found active later must have been lit by the
            // manager.
            zone->SetActive(false);
            auto* alarm = world->CreateObject(i == 0 ? "AlarmeHaut" : "AlarmeBas");
            // Two renderers on each alarm, because the colour has to reach all of an alarm's
            // sprites and not just the first.
            alarm->AddComponent<eng::SpriteRenderer>();
            alarm->AddComponent<eng::SpriteRenderer>();
            (i == 0 ? gare->Train1 : gare->Train2) = train;
            (i == 0 ? gare->TainHaut : gare->TainBas) = mo;
            (i == 0 ? gare->ZoneDangeHaut : gare->ZoneDangeBas) = zone;
            (i == 0 ? gare->AlarmeHaut : gare->AlarmeBas) = alarm;
        }
    }
    game::MovibleObject& Mover(int i) const { return i == 0 ? *gare->TainHaut : *gare->TainBas; }
    eng::GameObject& Zone(int i) const { return i == 0 ? *gare->ZoneDangeHaut : *gare->ZoneDangeBas; }
    game::GareManager* gare = nullptr;
};

// A mover's state with both of its counts, and whether that combination should light the zone.
struct WarnCase {
    const char* name;
    int state, time1, time2;
    bool warns;
};

class station_warn : public station, public ::testing::WithParamInterface<WarnCase> {};

// Asks the predicate directly without stepping, so the counts stay exactly as written. The count
// that matters belongs to the running phase, time1 in state 1 and time2 in state 2, and only exact
// equality with 900 warns. Having the idle count at 900 is not enough, and neither is a pause.
TEST_P(station_warn, TheDangerZoneLightsAtTheCountOfARunningPhaseOnly) {
    const WarnCase& c = GetParam();
    for (int track = 0; track < 2; ++track) {
        SCOPED_TRACE(track);
        game::MovibleObject& mo = Mover(track);
        mo.preset = true;
        mo.state = c.state;
        mo.time1Actual = c.time1;
        mo.time2Actual = c.time2;
        EXPECT_EQ(game::GareManager::Warns(mo), c.warns);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, station_warn,
                         ::testing::Values(WarnCase{"out at 900", 1, 900, 0, true},
                                           WarnCase{"back at 900", 2, 0, 900, true},
                                           WarnCase{"out at 901", 1, 901, 900, false},
                                           WarnCase{"out at 899", 1, 899, 900, false},
                                           WarnCase{"back with the out count at 900", 2, 900, 5, false},
                                           WarnCase{"paused at 900", 3, 900, 900, false}),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST_F(station, TheWarningIsTakenOnEveryPhysicsStepEvenWhenAFrameRunsSeveral) {
    for (int track = 0; track < 2; ++track) {
        game::MovibleObject& mo = Mover(track);
        mo.preset = true;
        mo.state = 1;
        // Phases of 1000 ticks leave room for the whole test to stay inside one run.
        mo.time1Max = mo.time2Max = 1000;
        mo.timePauseMax = 10;
        // Into phase 1 with the count a little above the warning; the lower one starts in phase 2.
        mo.state = track == 0 ? 1 : 2;
        // The count falls by one per step, so after 16 steps it is at 887. A check made once per
        // frame would see 903 and then 887, and would miss 900.
        mo.time1Actual = mo.time2Actual = 903;
    }
    // Frames of a third of a second: 16 steps each; the count passes 900 inside the first one.
    world->Frame(1.0 / 3.0);
    EXPECT_TRUE(Zone(0).activeSelf());
    EXPECT_TRUE(Zone(1).activeSelf());

    // Once only per run: switched off, it stays off for the rest of the run.
    Zone(0).SetActive(false);
    Zone(1).SetActive(false);
    // Over 300 further steps bring the count down to about 550. The same phase is still running
    // and 900 is not met again, so nothing may relight the zones.
    for (int i = 0; i < 20; ++i) world->Frame(1.0 / 3.0);
    EXPECT_FALSE(Zone(0).activeSelf());
    EXPECT_FALSE(Zone(1).activeSelf());
}

struct AlarmCase {
    float x;
    bool danger;
};

// Only the sideways position counts and the limit of 80 is included: at (-80, 12) the straight
// distance is about 80.9, yet the alarm is red.
TEST_F(station, EachAlarmIsRedWhileItsTrainIsWithinReach) {
    const AlarmCase cases[] = {{-300, false}, {-80.5f, false}, {-80, true},
                               {0, true},     {79.9f, true},   {81, false}};
    for (const AlarmCase& c : cases) {
        SCOPED_TRACE(c.x);
        gare->Train1->transform().SetPosition({c.x, 12});
        // The second train mirrors the first, so each row tests both sides of the limit at once.
        gare->Train2->transform().SetPosition({-c.x, 3});
        Step();
        for (const eng::GameObject* alarm : {gare->AlarmeHaut.get(), gare->AlarmeBas.get()})
            for (const auto* sr : alarm->GetComponents<eng::SpriteRenderer>())
                EXPECT_EQ(sr->color, c.danger ? game::GareManager::kDanger : game::GareManager::kSafe);
    }
}

TEST_F(station, TheBuiltStationWarnsBeforeEachTrainComesAndTheBandGoesOffAfter) {
    // The hand-wired manager goes first, leaving the assembled station as the one under test.
    world->Destroy(gare->gameObject());
    auto* root = world->CreateObject("Arena");
    auto* built = game::pieces::Station(*world, root, 6, 14, 50)->GetComponent<game::GareManager>();
    ASSERT_TRUE(built && built->Train1 && built->Train2 && built->ZoneDangeHaut && built->ZoneDangeBas);
    Step();
    // -1 means not seen yet; otherwise each holds the first tick of its event.
    int warned = -1, arrived = -1, bandOff = -1;
    // The loop ends when the band goes off, or after 1300 ticks (26 s) if it never does. A band
    // that went off before the train came would leave arrived at -1 and fail the order check.
    for (int t = 1; t <= 1300 && bandOff < 0; ++t) {
        Step();
        if (warned < 0 && built->ZoneDangeHaut->activeSelf()) warned = t;
        if (arrived < 0 && std::fabs(built->Train1->transform().position().x) <= game::GareManager::kFarX)
            arrived = t;
        if (warned >= 0 && !built->ZoneDangeHaut->activeSelf()) bandOff = t;
    }
    ASSERT_GT(warned, 0);
    ASSERT_GT(arrived, warned) << "the warning comes first";
    // 100 ticks are two seconds of game time.
    EXPECT_GT(arrived - warned, 100) << "with time to get out of the way";
    EXPECT_GT(bandOff, arrived);
    EXPECT_FALSE(built->ZoneDangeBas->activeSelf()) << "the lower train waits its turn";
}

}  // namespace

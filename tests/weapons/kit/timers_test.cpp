// Timers that put effect objects away: a life counted in ticks, and a delay after each contact.
#include "weapons/kit/timers.h"

#include <gtest/gtest.h>

#include "support/kit_fixture.h"

namespace {

class TimerTest : public kit_test::KitTest {};

// Ticks until the object is inactive, at most `limit`.
int TicksToDeactivate(eng::World& w, eng::GameObject* o, int limit) {
    for (int i = 1; i <= limit; ++i) {
        w.RunFixedFrames(1);
        if (!o->activeSelf()) return i;
    }
    return -1;
}

TEST_F(TimerTest, DestroyInTimeCountsTicksFromSwitchOn) {
    struct Case {
        int timeToDesactive;
        int setAfterEnabling;
        int ticks;
    };
    const Case cases[] = {
        {30, 0, 30},
        {1, 0, 1},
        {0, 0, 1},      // nothing left to live: goes on the first tick
        {30, -10, 40},  // a spawner lengthening one life
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeToDesactive);
        auto* timer = Make<game::DestroyInTime>("Timed");
        timer->timeToDesactive = c.timeToDesactive;
        world->Frame(0);
        timer->time = c.setAfterEnabling;
        EXPECT_EQ(TicksToDeactivate(*world, timer->gameObject(), 100), c.ticks);
        EXPECT_EQ(timer->time, 0);
    }
}

TEST_F(TimerTest, DestroyInTimeStartsAfreshEachTimeItIsSwitchedOn) {
    auto* timer = Make<game::DestroyInTime>("Timed");
    timer->timeToDesactive = 30;
    world->Frame(0);
    Step(20);
    // Put away early by something else, then reused: a whole life again.
    timer->gameObject()->SetActive(false);
    timer->gameObject()->SetActive(true);
    EXPECT_EQ(TicksToDeactivate(*world, timer->gameObject(), 100), 30);
    // Switching only the component off and on resets it too.
    timer->gameObject()->SetActive(true);
    Step(25);
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    EXPECT_EQ(TicksToDeactivate(*world, timer->gameObject(), 100), 30);
}

TEST_F(TimerTest, DestroyOnHitSchedulesOneCallPerContact) {
    auto* hit = Make<game::DestroyOnHit>("Shot");
    world->Frame(0);
    eng::Collision2D contact;
    hit->OnCollisionEnter2D(contact);
    Step(4);
    EXPECT_TRUE(hit->gameObject()->activeSelf());  // 0.1 s is 5 ticks
    hit->OnCollisionEnter2D(contact);
    Step(1);
    EXPECT_FALSE(hit->gameObject()->activeSelf());
    // The second contact's call is still due.
    EXPECT_TRUE(hit->IsInvoking("desactivate"));
}

TEST_F(TimerTest, DestroyOnHitForgetsCallsOfAnEarlierFlight) {
    auto* hit = Make<game::DestroyOnHit>("Shot");
    hit->TimeDestroy = 0.2f;
    world->Frame(0);
    hit->OnCollisionEnter2D(eng::Collision2D{});
    Step(2);
    // Put away and fired again before the call came due.
    hit->gameObject()->SetActive(false);
    hit->gameObject()->SetActive(true);
    Step(20);
    EXPECT_TRUE(hit->gameObject()->activeSelf());
}

TEST_F(TimerTest, DestroyOnHitWithARealContact) {
    Weightless();
    auto* o = world->CreateObject("Shot");
    auto* rb = FloatingBody(o, {0, 1.5f});
    o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
    o->AddComponent<game::DestroyOnHit>();
    world->Frame(0);
    rb->SetVelocity({0, -20});
    int ticks = 0;
    while (o->activeSelf() && ticks < 50) {
        Step();
        ++ticks;
    }
    EXPECT_FALSE(o->activeSelf());
    EXPECT_LT(ticks, 20);
}

TEST_F(TimerTest, TimedObjectsAreLeftAloneByTheFightersLift) {
    auto* timer = Make<game::DestroyInTime>("Timed");
    EXPECT_TRUE(game::securl::Exempt(*timer->gameObject()));
}

}  // namespace

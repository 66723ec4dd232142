// Game time, delayed calls by name and resumable routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"

namespace {

// Records what the world calls on it: named calls with the game time at which they ran, and a
// count of fixed steps.
class Timer : public eng::Behaviour<Timer> {
  public:
    std::vector<std::pair<std::string, double>> calls;
    int steps = 0;
    void Ping() { calls.push_back({"Ping", eng::Time::time()}); }
    void Pong() { calls.push_back({"Pong", eng::Time::time()}); }
    // Calls queued by name arrive here as text. Only the names in this table reach a member, which
    // the NoSuchMethod case below relies on.
    bool CallMethod(std::string_view m) override {
        return eng::Dispatch(this, m, {{"Ping", &Timer::Ping}, {"Pong", &Timer::Pong}});
    }

  protected:
    void FixedUpdate() override { ++steps; }
};

// A coroutine keeps its own copy of the pointer, not of the vector, so the vector must live as
// long as the routine can still be resumed.
eng::Routine WaitThenMark(std::vector<double>* marks, float seconds, int times) {
    for (int i = 0; i < times; ++i) {
        co_await eng::WaitForSeconds(seconds);
        marks->push_back(eng::Time::time());
    }
}

// Counts before it waits, so starting it already gives 1. It has no end of its own and runs until
// its owner stops it.
eng::Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await eng::NextFrame();
    }
}

class TimingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        timer = world.CreateObject("timer")->AddComponent<Timer>();
        // Runs the world once with no time passed, so each test begins with a component that has
        // been through a frame.
        world.Frame(0);
    }
    eng::World world;
    // Points into world. A test that destroys the object must not use it afterwards.
    Timer* timer = nullptr;
};

TEST_F(TimingTest, FixedStepsFollowGameTimeAndTheFrameCap) {
    struct Case {
        double scale;
        double frame;
        int frames;
        int steps;
    } cases[] = {
        {1.0, 0.02, 50, 50},  // one step per 0.02 s frame
        {0.5, 0.02, 50, 25},  // half speed
        {0.0, 0.02, 50, 0},   // stopped
        {1.0, 1.0, 3, 50},    // a 1 s frame counts as 1/3 s of game time
    };
    for (auto& c : cases) {
        timer->steps = 0;
        world.clock.timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i) world.Frame(c.frame);
        // One step either way is allowed: repeated sums of 0.02 may round to just under or over a
        // step, and the clock runs on from one case to the next. In the last case 3 frames of 1/3
        // s make 1 s, which is 50 steps of 0.02 s.
        EXPECT_NEAR(timer->steps, c.steps, 1) << "scale " << c.scale << " frame " << c.frame;
    }
}

TEST_F(TimingTest, DelayedCallsRunOnScaledTimeInDueOrder) {
    // Queued with the later one first, so the order of queueing cannot pass for the order in which
    // they are due.
    timer->Invoke("Pong", 0.1f);
    timer->Invoke("Ping", 0.05f);
    world.clock.timeScale = 0;
    world.RunFixedFrames(100);
    EXPECT_TRUE(timer->calls.empty());  // a stopped clock calls nothing
    world.clock.timeScale = 0.5;
    world.RunFixedFrames(5);  // 0.05 s of game time
    ASSERT_EQ(timer->calls.size(), 1u);
    EXPECT_EQ(timer->calls[0].first, "Ping");
    // Five more frames at half speed bring game time to 0.1 s, when Pong is due.
    world.RunFixedFrames(5);
    ASSERT_EQ(timer->calls.size(), 2u);
    EXPECT_EQ(timer->calls[1].first, "Pong");
    EXPECT_NEAR(timer->calls[1].second, 0.1, 1e-6);
}

TEST_F(TimingTest, OneSlowFrameKeepsDelayedCallsInOrderBetweenSteps) {
    std::vector<std::string> order;
    // All three fall due inside one frame of 0.3 s, which is below the 1/3 s cap, and they are
    // queued in neither due order nor its reverse.
    timer->Invoke("b", 0.25f, [&] { order.push_back("b"); });
    timer->Invoke("a", 0.05f, [&] { order.push_back("a"); });
    timer->Invoke("c", 0.15f, [&] { order.push_back("c"); });
    world.Frame(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(TimingTest, RepeatingCancelAndIsInvoking) {
    timer->InvokeRepeating("Ping", 0.0f, 0.1f);
    EXPECT_TRUE(timer->IsInvoking("Ping"));
    world.RunFixedFrames(25);  // 0.5 s: calls at 0, 0.1, ... 0.5
    EXPECT_EQ(timer->calls.size(), 6u);
    timer->CancelInvoke("Ping");
    EXPECT_FALSE(timer->IsInvoking("Ping"));
    world.RunFixedFrames(25);
    EXPECT_EQ(timer->calls.size(), 6u);
    timer->Invoke("Ping", 1);
    timer->Invoke("Pong", 1);
    // Without a name it drops every waiting call, here both Ping and Pong.
    timer->CancelInvoke();
    EXPECT_FALSE(timer->IsInvoking());
}

TEST_F(TimingTest, DelayedCallsReachADisabledComponentButNotADestroyedOne) {
    timer->Invoke("Ping", 0.04f);
    timer->SetEnabled(false);
    world.RunFixedFrames(3);
    EXPECT_EQ(timer->calls.size(), 1u);
    // SetUp emptied the log, so the message looked for below can only come from this test.
    timer->Invoke("NoSuchMethod", 0.0f);
    world.RunFixedFrames(1);
    EXPECT_TRUE(eng::Log::Contains("Trying to Invoke method: timer.NoSuchMethod couldn't be called."));

    auto* other = world.CreateObject("other")->AddComponent<Timer>();
    bool ran = false;
    other->Invoke("x", 0.02f, [&] { ran = true; });
    world.Destroy(other->gameObject());
    world.RunFixedFrames(3);
    EXPECT_FALSE(ran);
}

TEST_F(TimingTest, RoutinesWaitScaledSecondsAndStopWhenSwitchedOff) {
    std::vector<double> marks;
    timer->StartCoroutine(WaitThenMark(&marks, 0.1f, 3));
    world.clock.timeScale = 0.5;
    // The first of three waits ends here. The remaining two need 0.2 s, and each of the 20-frame
    // runs below lasts 0.4 s, so a routine that went on while off, or resumed when switched on
    // again, would add marks.
    world.RunFixedFrames(10);  // 0.1 s of game time
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0], 0.1, 1e-6);
    world.clock.timeScale = 1;
    timer->gameObject()->SetActive(false);
    world.RunFixedFrames(20);
    timer->gameObject()->SetActive(true);
    world.RunFixedFrames(20);
    EXPECT_EQ(marks.size(), 1u);  // switching off ended the routine for good
}

TEST_F(TimingTest, FrameRoutinesResumeOncePerFrameAndEndWithTheirObject) {
    int frames = 0;
    timer->StartCoroutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);  // runs to its first wait at once
    world.RunFixedFrames(10);
    EXPECT_EQ(frames, 11);
    world.clock.timeScale = 0;  // frame waits still count frames
    world.RunFixedFrames(5);
    EXPECT_EQ(frames, 16);
    world.Destroy(timer->gameObject());
    world.RunFixedFrames(5);
    EXPECT_EQ(frames, 16);
}

}  // namespace

// The dagger: its two-stage dash (the throw of every body of the wielder, the two brakes, the
// stage cycle and its long cooldown), short runs, the blade's facing, the trail, and the push
// along the wielder's own velocity, which must not run away.
#include "weapons/melee/dagger/dagger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dagger_probe.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/dagger/dagger_template.h"

namespace {

constexpr int kDagger = 12;

class DaggerTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        me = Enter({0, 20}, 0, 0);
        cont = dynamic_cast<game::DaggerCont*>(ArmNumber(me, kDagger, 0));
        ASSERT_NE(cont, nullptr);
        dash = cont->GetComponent<game::DaggerDash>();
        ASSERT_NE(dash, nullptr);
        probe = world->CreateObject("Probe")->AddComponent<dagger_test::AfterWeapons>();
        probe->dagger = cont;
        // Started: its start counter runs.
        Step();
    }

    std::vector<eng::Vec2> Velocities() const {
        std::vector<eng::Vec2> v;
        for (const auto& rb : cont->rigid) v.push_back(rb->velocity());
        return v;
    }

    // A tick of a dash: the ticks it left, the velocities at its start (after the previous step)
    // and right after the dash acted.
    struct Tick {
        int t;
        std::vector<eng::Vec2> before, after;
    };
    // One dash along aim, fired by a push and release of the stick, to the end of its run. When
    // `meanwhile` is given, every body is set moving at it on the tick before the throw.
    std::vector<Tick> Dash(eng::Vec2 aim, std::optional<eng::Vec2> meanwhile = {}) {
        WaitReady(*cont);
        Push(me, aim);
        me.pd->direction = {};
        me.pd->directionJoy = {};
        me.pd->JoystickTouch = false;
        const int duration = cont->weapData->ActiveDuration[0];
        std::vector<Tick> run;
        for (int k = 0; k < duration + 3; ++k) {
            if (meanwhile && !run.empty() && run.back().t == 19 + 1)
                for (const auto& rb : cont->rigid) rb->SetVelocity(*meanwhile);
            std::vector<eng::Vec2> before = Velocities();
            Step();
            // The tick that fires may come before the dash's first.
            if (probe->left > duration - 1) continue;
            run.push_back({probe->left, std::move(before), probe->velocities});
            if (probe->left <= 0) break;
        }
        return run;
    }
    static const Tick* Leaving(const std::vector<Tick>& run, int t) {
        for (const Tick& k : run)
            if (k.t == t) return &k;
        return nullptr;
    }
    static bool AllAt(const std::vector<eng::Vec2>& v, eng::Vec2 want) {
        for (eng::Vec2 x : v)
            if (x.x != want.x || x.y != want.y) return false;
        return !v.empty();
    }
    static bool Halved(const Tick& k) {
        if (k.after == k.before) return false;
        for (std::size_t i = 0; i < k.after.size(); ++i)
            if (k.after[i].x != k.before[i].x * 0.5f || k.after[i].y != k.before[i].y * 0.5f) return false;
        return true;
    }

    weapons_test::Fighter me;
    game::DaggerCont* cont = nullptr;
    game::DaggerDash* dash = nullptr;
    dagger_test::AfterWeapons* probe = nullptr;
};

TEST_F(DaggerTest, BindingGathersEveryBodyOfTheWielderAndRetunesTheImpactBurst) {
    const auto bodies = me.root->GetComponentsInChildren<eng::Rigidbody2D>();
    ASSERT_EQ(cont->rigid.size(), bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(cont->rigid[i].get(), bodies[i]);
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), cont->rbDagger), bodies.end()) << "its own body too";
    ASSERT_TRUE(cont->colWeap && cont->colWeap->impact);
    EXPECT_FLOAT_EQ(cont->colWeap->impact->forceMagnitude, 1006);
    auto* reach = cont->colWeap->impact->GetComponent<eng::CircleCollider2D>();
    ASSERT_NE(reach, nullptr);
    EXPECT_FLOAT_EQ(reach->radius(), 1.2f);
    Step();
    EXPECT_EQ(cont->sp->color, game::DaggerWeaponData().col[0]) << "the first stage's colour from the start";
}

// Each dash sets (not adds) the velocity of every body to the aim times the stage's speed on the
// tick that leaves 19, then halves every velocity on the ticks that leave 10 and 5, and touches
// them on no other tick.
TEST_F(DaggerTest, TheDashThrowsEveryBodyAlongTheAimThenBrakesTwice) {
    struct Case {
        eng::Vec2 aim;
        float speed;
    };
    const Case stages[] = {{eng::Vec2{0.6f, 0.8f}, 35}, {eng::Vec2{-1, 0}, 60}, {eng::Vec2{0, -1}, 35}};
    for (const Case& c : stages) {
        SCOPED_TRACE(c.speed);
        // Whatever the fighter was doing: thrown sideways just before.
        const auto run = Dash(c.aim, eng::Vec2{-20, 7});
        ASSERT_EQ(static_cast<int>(run.size()), game::DaggerWeaponData().ActiveDuration[0]);
        for (const Tick& k : run) {
            if (k.t == 19) {
                EXPECT_TRUE(AllAt(k.after, c.aim * c.speed));
            } else if (k.t == 10 || k.t == 5) {
                EXPECT_TRUE(Halved(k)) << "brake leaving " << k.t;
            } else {
                EXPECT_EQ(k.after, k.before) << "tick leaving " << k.t;
            }
        }
    }
}

// The stages alternate: the first stage's cooldown is the data's, the second's is 200 whatever
// the data says; when a cooldown ends the blade shows the colour of the stage that comes next,
// and the second stage leaves the blade white until then.
TEST_F(DaggerTest, StagesAlternateAndTheSecondLeavesTheLongCooldown) {
    const game::WeaponData& authored = game::DaggerWeaponData();
    const int run = authored.ActiveDuration[0];
    const game::WeaponData longer{{run}, {300}, authored.col};
    for (const game::WeaponData* data : {&authored, &longer}) {
        SCOPED_TRACE(data->Cooldown[0]);
        SetUp();
        cont->weapData = data;
        struct Expect {
            int stageAfter;
            int cooldown;
            eng::Color readyColour;
        };
        const Expect cycle[] = {{1, data->Cooldown[0], data->col[1]},
                                {0, 200, data->col[0]},
                                {1, data->Cooldown[0], data->col[1]},
                                {0, 200, data->col[0]}};
        for (std::size_t k = 0; k < std::size(cycle); ++k) {
            SCOPED_TRACE("dash " + std::to_string(k + 1));
            Dash({1, 0});
            EXPECT_EQ(cont->numberOfUlt, cycle[k].stageAfter);
            EXPECT_EQ(cont->TimeAbilityActiveMax, cycle[k].cooldown);
            if (cycle[k].stageAfter == 0) {
                // Set on the tick that left 5, and counted down since.
                EXPECT_EQ(cont->TimeAbilityActive, 200 - 5);
                EXPECT_EQ(cont->sp->color, eng::Color::White());
            } else {
                EXPECT_EQ(cont->sp->color, eng::Color(0.8f, 0.8f, 0.8f, 1));
            }
            Step(cont->TimeAbilityActive);
            EXPECT_EQ(cont->TimeAbilityActive, 0);
            EXPECT_EQ(cont->sp->color, cycle[k].readyColour);
        }
    }
}

// Short runs: the throw needs 20 ticks; the stage moves on only on the tick that leaves 5.
TEST_F(DaggerTest, ShortRunsSkipTheThrowOrTheStage) {
    struct Case {
        int duration;
        bool throws;
        int brakes;
        bool advances;
    };
    const Case cases[] = {{20, true, 2, true}, {19, false, 2, true}, {10, false, 1, true},
                          {6, false, 1, true}, {5, false, 0, false}, {3, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        SetUp();
        const game::WeaponData data{{c.duration}, {100}, game::DaggerWeaponData().col};
        cont->weapData = &data;
        const eng::Vec2 aim{0, 1};
        // Moving, so that a brake shows.
        WaitReady(*cont);
        for (const auto& rb : cont->rigid) rb->SetVelocity({4, -3});
        const auto run = Dash(aim);
        EXPECT_EQ(static_cast<int>(run.size()), c.duration);
        int throws = 0, brakes = 0;
        for (const Tick& k : run) {
            throws += AllAt(k.after, aim * 35);
            brakes += Halved(k);
        }
        EXPECT_EQ(throws > 0, c.throws);
        EXPECT_EQ(brakes, c.brakes);
        EXPECT_EQ(cont->numberOfUlt, c.advances ? 1 : 0);
    }
}

TEST_F(DaggerTest, TheBladeFacesTheSideTheAimClearlyPointsTo) {
    struct Case {
        float x;
        bool flipped;
    };
    // In order: a clear side turns it, anything within 0.1 of upright leaves it.
    const Case cases[] = {{-0.5f, true},  {0.05f, true},  {0.1f, true}, {-0.1f, true},
                          {0.11f, false}, {-0.1f, false}, {0, false},   {-0.11f, true}};
    for (const Case& c : cases) {
        Push(me, {c.x, 0.9f});
        EXPECT_EQ(cont->sp->flipX, c.flipped) << c.x;
    }
}

TEST_F(DaggerTest, TheTrailIsMadeOnceOnTheBladeShownAtEachDashAndPutsItselfAway) {
    Dash({1, 0});
    ASSERT_TRUE(dash->Flow);
    eng::GameObject* trail = dash->Flow.get();
    EXPECT_EQ(trail->transform().parent(), &cont->transform());
    EXPECT_EQ(trail->transform().localPosition(), eng::Vec3{});
    Step(game::dagger::kTrailTicks);
    EXPECT_FALSE(trail->activeSelf()) << "the trail puts itself away";
    WaitReady(*cont);
    Push(me, {-1, 0});
    Release(me);
    EXPECT_EQ(dash->Flow.get(), trail);
    EXPECT_TRUE(trail->activeSelf());
    int trails = 0;
    world->ForEachObject([&](eng::GameObject& o) { trails += o.name() == game::kDaggerTrailTemplate; });
    EXPECT_EQ(trails, 1);
}

// The wielder is pushed along its own velocity, which makes it quick, but only below the speed
// limit: nothing else slows a fighter flying with no gravity, and a push that feeds the speed it
// follows would run away.
TEST_F(DaggerTest, ThePushAlongTheWieldersVelocityStopsAtTheLimit) {
    struct Case {
        float start;
        bool grows;
    };
    const float limit = game::DaggerCont::kCarrySpeedLimit;
    const Case cases[] = {{limit * 0.6f, true}, {limit * 0.95f, true}, {limit * 1.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SetUp();
        gm->Gravity = false;  // nor the fighter's own gravity
        for (const auto& rb : cont->rigid) rb->SetVelocity({0, c.start});
        // The speed of the whole fighter: its momentum over its mass.
        const auto speed = [this] {
            eng::Vec2 momentum{};
            float mass = 0;
            for (const auto& rb : cont->rigid) {
                momentum += rb->velocity() * rb->mass();
                mass += rb->mass();
            }
            return (momentum / mass).Length();
        };
        float top = 0;
        for (int k = 0; k < 5 * 50; ++k) {
            Step();
            top = std::max(top, speed());
        }
        if (c.grows) {
            EXPECT_GT(top, c.start * 1.02f) << "pushed along";
            EXPECT_LT(top, limit * 1.05f) << "but not past the limit";
        } else {
            EXPECT_LE(top, c.start * 1.001f) << "no push above the limit";
        }
    }
}

}  // namespace

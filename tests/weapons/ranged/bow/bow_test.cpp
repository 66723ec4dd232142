// The bow: its volleys (at once after a wait, then every 50 ticks, the arms drawing before each),
// an empty quiver, the multishot with the stick let go, and how an arrow is taken away by what it
// touches first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bow_fixture.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "platform/physics/physics.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"

namespace {

using bow_test::BowFixture;
namespace bp = weapons_test::bp;

TEST_F(BowFixture, HeldStickShootsAtOnceThenEveryFiftyTicksDrawingBeforeEach) {
    // The counter charges through the start whatever the stick does.
    Step(game::WeaponController::kStartTicks);
    ASSERT_GT(bow->CoolDownShoot, 55);
    const eng::Vec2 aim = eng::Vec2{0.3f, 0.95f}.Normalized();
    std::vector<int> shots;
    int draws = 0;
    for (int t = 0; t < 260; ++t) {
        const int counter = bow->CoolDownShoot;
        const bool running = shot->enabled();
        const auto before = Flying();
        Push(archer, aim);
        const bool drew = archer.pd->direction.x < aim.x * 0.5f;
        if (Left(before)) shots.push_back(t);
        draws += drew;
        SCOPED_TRACE("tick " + std::to_string(t) + ", counter " + std::to_string(counter));
        // The arms draw while a volley runs and its counter, before the volley's own increment,
        // is above 30 and at most 55: 31 to 49 between arrows, 50 when a run starts at the
        // threshold; never on the wait's higher counter, nor on the charge between two runs.
        // A run that starts in a tick takes its first step in that tick or the next (as the
        // engine orders the two components), after the controller's increment of that tick.
        const bool drawable = counter > 30 && counter <= 55;
        if (!running && shot->enabled()) {
            EXPECT_TRUE(!drew || (counter + 1 > 30 && counter + 1 <= 55));
        } else {
            EXPECT_EQ(drew, running && drawable);
        }
    }
    ASSERT_GE(shots.size(), 5u);
    EXPECT_LE(shots[0], 1) << "the first push shoots on its tick or the next";
    for (std::size_t k = 1; k < shots.size(); ++k) EXPECT_EQ(shots[k] - shots[k - 1], 50) << k;
    EXPECT_GE(draws, 19 * 2) << "the arrows of the first run are drawn for 19 ticks each";
    EXPECT_EQ(sounds->Count("whoosh"), static_cast<int>(shots.size()));
}

TEST_F(BowFixture, AnEmptyQuiverShootsAndSoundsNothingButStartsTheCountAgain) {
    Weightless();
    Step(game::WeaponController::kStartTicks);
    Push(archer, {1, 0});
    Push(archer, {1, 0});
    ASSERT_TRUE(shot->FirstTime);
    // Every arrow flying, far away.
    for (std::size_t k = 0; k < shot->bullets.size(); ++k) {
        eng::GameObject* a = shot->bullets[k]->gameObject();
        a->SetActive(true);
        shot->bullets[k]->SetPosition({200 + 5 * static_cast<float>(k), 100});
        shot->bullets[k]->SetVelocity({});
    }
    sounds->Clear();
    int restarts = 0, left = 0;
    for (int t = 0; t < 60; ++t) {
        const int counter = bow->CoolDownShoot;
        const auto before = Flying();
        Push(archer, {1, 0});
        left += Left(before);
        restarts += bow->CoolDownShoot < counter;
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(sounds->Count("whoosh"), 0);
    EXPECT_EQ(restarts, 1) << "the count starts again at the due shot";
}

TEST_F(BowFixture, MultishotShootsEverySixteenTicksWithTheStickLetGoAndKeepsTheArcherLimp) {
    Step(game::WeaponController::kStartTicks);
    Flick(archer, {0.6f, 0.8f});
    ASSERT_TRUE(bow->multishot);
    ASSERT_TRUE(shot->enabled());
    std::vector<int> shots;
    for (int t = 0; shot->enabled() && t < 200; ++t) {
        const auto before = Flying();
        Release(archer);
        if (Left(before)) shots.push_back(t);
        if (!shot->enabled()) break;
        SCOPED_TRACE(t);
        for (game::Pied* p : archer.pd->pieds) EXPECT_FALSE(p->enabled());
        for (game::Jambe* j : archer.pd->jambes) EXPECT_FALSE(j->enabled());
        for (game::Equilibre* e : archer.pd->corps) EXPECT_FALSE(e->enabled());
    }
    ASSERT_GE(shots.size(), 5u);
    for (std::size_t k = 1; k < shots.size(); ++k) EXPECT_EQ(shots[k] - shots[k - 1], 16) << k;
    // The run is over: the archer stands again, the bow back to single shots.
    for (game::Pied* p : archer.pd->pieds) EXPECT_TRUE(p->enabled());
    for (game::Jambe* j : archer.pd->jambes) EXPECT_TRUE(j->enabled());
    for (game::Equilibre* e : archer.pd->corps) EXPECT_TRUE(e->enabled());
    EXPECT_FALSE(bow->multishot);
    EXPECT_FLOAT_EQ(bow->reduce, 1);
    EXPECT_FLOAT_EQ(bow->knockback, game::ChargedShooter::kKnockbackAfter);
}

// ---- Arrows ----

class ArrowTest : public weapons_test::WeaponsTest {
  protected:
    // An arrow of team 0 flying far above the arena, weightless.
    game::arrow* Loose() {
        eng::GameObject* obj = world->Instantiate(game::kArrowTemplate);
        obj->GetComponent<game::Effect>()->Init(nullptr, nullptr, 0);
        auto* rb = obj->GetComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetPosition({0, 300});
        rb->SetVelocity({5, 0});
        Step();
        return obj->GetComponent<game::arrow>();
    }
    // A contact of the arrow with that object.
    static void Touch(game::arrow& a, eng::GameObject& other) {
        eng::Collision2D c;
        c.gameObject = &other;
        c.rigidbody = other.GetComponent<eng::Rigidbody2D>();
        a.OnCollisionEnter2D(c);
    }
    // Ticks from the contact to the arrow being gone.
    int TicksToGo(const game::arrow& a) {
        int n = 0;
        while (a.gameObject()->activeSelf() && n < 100) {
            Step();
            ++n;
        }
        return n;
    }
};

TEST_F(ArrowTest, WhatItTouchesFirstSetsWhenItGoes) {
    const weapons_test::Fighter enemy = Enter({10, 0}, 1, 1);
    auto* shield = world->CreateObject("Shield");
    shield->SetTag("arme");
    shield->SetLayer(game::layers::kWeapon[1]);
    auto* ground = world->CreateObject("Floor");
    ground->SetTag("sol");
    ground->SetLayer(game::layers::kMap);
    auto* wall = world->CreateObject("Side");
    wall->SetTag("mur");
    wall->SetLayer(game::layers::kMap);
    struct Case {
        const char* what;
        eng::GameObject* first;
        bool destroyOnHit;
        int ticks;
        bool pinned;
    };
    const Case cases[] = {
        {"a weapon, quick", shield, true, 4, false},
        {"a weapon, slow", shield, false, 11, false},
        {"the ground, quick", ground, true, 2, false},
        {"the ground, slow", ground, false, 2, false},
        {"a wall", wall, false, 2, false},
        {"a limb", enemy.Part(bp::kArm1), true, 9, true},
        {"a head", enemy.Part(bp::kHead), false, 9, true},
        {"a weak point", enemy.Part(bp::kChest), true, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::arrow* a = Loose();
        a->DestroyOnHit = c.destroyOnHit;
        Touch(*a, *c.first);
        EXPECT_TRUE(a->HasTouch);
        EXPECT_EQ(a->TouchBody, c.pinned);
        if (c.pinned) {
            EXPECT_TRUE(a->joint->enabled());
            EXPECT_EQ(a->joint->connectedBody(), c.first->GetComponent<eng::Rigidbody2D>());
            EXPECT_FALSE(a->cl->enabled());
        }
        // A later contact changes nothing of a countdown that runs.
        Touch(*a, *ground);
        EXPECT_EQ(TicksToGo(*a), c.ticks);
        EXPECT_EQ(a->rb->constraints(), eng::FreezeNone);
        world->Destroy(a->gameObject());
    }
}

TEST_F(ArrowTest, APinnedPartIsSlowedUntilTheArrowGoes) {
    const weapons_test::Fighter enemy = Enter({10, 0}, 1, 1);
    struct Case {
        bp::Part part;
        float whilePinned;
    };
    for (const Case c :
         {Case{bp::kChest, game::arrow::kWeakPointDrag}, Case{bp::kHead, game::arrow::kPinnedDrag}}) {
        SCOPED_TRACE(c.part);
        eng::Rigidbody2D* part = enemy.Body(c.part);
        game::arrow* a = Loose();
        Touch(*a, *part->gameObject());
        EXPECT_FLOAT_EQ(part->drag(), c.whilePinned);
        EXPECT_FLOAT_EQ(a->rb->drag(), game::arrow::kPinnedDrag);
        TicksToGo(*a);
        EXPECT_FLOAT_EQ(part->drag(), game::arrow::kDragAfter);
        EXPECT_FALSE(a->joint->enabled());
    }
}

TEST_F(ArrowTest, AnArrowThatTouchesNothingTurnsAlongItsFlightUntilItsLifeEnds) {
    game::arrow* a = Loose();
    a->rb->SetVelocity({0, -5});
    Step();
    // Drawn along +y: a fall straight down turns it head down.
    EXPECT_NEAR(a->transform().rotation(), 180, 1);
    int ticks = 2;
    while (a->gameObject()->activeSelf() && ticks < 1000) {
        Step();
        ++ticks;
    }
    EXPECT_EQ(ticks, game::bow::kArrowLife);
}

}  // namespace

// The portals: a lone one does nothing and looks closed; a pair carries a fighter whole (held
// intangible and stiff for 9 ticks, with no bounce back), stops a fast faller, carries a marked
// object alone, gives back exactly what a trip took, and a portal still giving a fighter back
// outlives its life until it has. The shots alternate and each opens its own portal.
#include <gtest/gtest.h>

#include <vector>

#include "fighter/char_hp.h"
#include "platform/physics/physics.h"
#include "portal_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/kit/timers.h"

namespace {

using portal_test::PortalFixture;
namespace bp = weapons_test::bp;

constexpr eng::Vec2 kFar{10, 12};

eng::Vec2 Chest(const weapons_test::Fighter& f) {
    return f.Body(bp::kChest)->position();
}

TEST_F(PortalFixture, OnlyAnOpenPairCarriesAndHurtsALonePortalLooksClosed) {
    struct Case {
        const char* what;
        bool partnerOpen;
    };
    const Case cases[] = {{"a lone portal", false}, {"an open pair", true}};
    float x = -20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const weapons_test::Fighter enemy = Enter({x, 0}, 1, 1);
        x += 15;
        Step(5);
        const eng::Vec2 before = Chest(enemy);
        Open(before, kFar, true, c.partnerOpen);
        Step(3);
        const bool carried = std::fabs(Chest(enemy).x - kFar.x) < 3 && Chest(enemy).y > 5;
        EXPECT_EQ(carried, c.partnerOpen) << "chest at " << Chest(enemy).x << ", " << Chest(enemy).y;
        EXPECT_EQ(enemy.Health() < 1, c.partnerOpen);
        EXPECT_EQ(PortalAt(0).PortalFermer->activeSelf(), !c.partnerOpen);
        EXPECT_FLOAT_EQ(PortalAt(0).DegatZone->DAMAGE, c.partnerOpen ? game::Portal::kEdgeDamage : 0);
        // Gone, and the edge ready again (a lone portal's harmless touches start its wait too).
        enemy.root->SetActive(false);
        Step(40);
    }
}

TEST_F(PortalFixture, ACarriedFighterIsHeldNineTicksAndNeitherPortalTakesItBackFor50) {
    const weapons_test::Fighter enemy = Enter({-20, 0}, 1, 1);
    Step(5);
    Open(Chest(enemy), kFar);
    // The trip comes with the contacts, after the portals' own step of that tick.
    Step();
    game::Portal& entry = PortalAt(0);
    game::Portal& exit = PortalAt(1);
    EXPECT_EQ(entry.TimeRecup, game::Portal::kFighterRefusal);
    EXPECT_EQ(exit.TimeRecup, game::Portal::kFighterRefusal);
    const auto colliders = enemy.root->GetComponentsInChildren<eng::Collider2D>();
    const auto bodies = enemy.root->GetComponentsInChildren<eng::Rigidbody2D>();
    // Held through the 8 ticks after the trip, given back on the 9th.
    for (int t = 1; t < 9; ++t) {
        SCOPED_TRACE(t);
        Step();
        for (auto* c : colliders) EXPECT_FALSE(c->enabled()) << c->gameObject()->name();
        for (auto* rb : bodies) EXPECT_TRUE(rb->freezeRotation()) << rb->gameObject()->name();
        EXPECT_GT(entry.TimeUndoRotation, 0);
    }
    Step();
    for (auto* c : colliders) EXPECT_TRUE(c->enabled()) << c->gameObject()->name();
    for (auto* rb : bodies) EXPECT_FALSE(rb->freezeRotation()) << rb->gameObject()->name();
    // Standing in the exit portal, it is not carried back while the pair refuses contacts.
    const eng::Vec2 arrived = Chest(enemy);
    Step(game::Portal::kFighterRefusal - 12);
    EXPECT_LT((Chest(enemy) - arrived).Length(), 8) << "bounced back";
    EXPECT_GT(exit.TimeRecup, 0);
}

TEST_F(PortalFixture, AFighterFallingFasterThan15ArrivesStopped) {
    Weightless();
    struct Case {
        float fall;
        bool stopped;
    };
    const Case cases[] = {{-20, true}, {-16, true}, {-10, false}, {-4, false}};
    float x = -25;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fall);
        const weapons_test::Fighter enemy = Enter({x, 20}, 1, 1);
        x += 12;
        Step();
        for (auto* rb : enemy.root->GetComponentsInChildren<eng::Rigidbody2D>()) rb->SetVelocity({0, c.fall});
        Open(Chest(enemy) + eng::Vec2(0, -0.3f), {x + 30, 25});
        Step(2);
        const float vy = enemy.Body(bp::kPelvis)->velocity().y;
        if (c.stopped)
            EXPECT_GT(vy, -3);
        else
            EXPECT_NEAR(vy, c.fall, 3);
        Step(60);
        enemy.root->SetActive(false);
    }
}

TEST_F(PortalFixture, AMarkedObjectIsCarriedAloneOnlyWhileItsMarkIsOn) {
    Weightless();
    struct Case {
        const char* what;
        bool markOn;
    };
    const Case cases[] = {{"a thrown weapon in flight", true}, {"a weapon whose mark is off", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* thrown = world->CreateObject("Thrown");
        thrown->SetLayer(game::layers::kAbility[1]);
        thrown->transform().SetPosition({-10, 8, 0});
        auto* rb = thrown->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        thrown->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
        thrown->AddComponent<game::teleportable>()->SetEnabled(c.markOn);
        Step();
        Open({-10, 8}, kFar);
        Step(2);
        EXPECT_EQ((rb->position() - kFar).Length() < 0.5f, c.markOn);
        EXPECT_EQ(PortalAt(1).TimeRecup > 0, c.markOn);
        // The entry portal does not refuse after an object.
        EXPECT_EQ(PortalAt(0).TimeRecup, 0);
        EXPECT_FALSE(rb->freezeRotation());
        world->Destroy(thrown);
        Step(20);
    }
}

TEST_F(PortalFixture, ATripGivesBackOnlyWhatItTook) {
    const weapons_test::Fighter enemy = Enter({-20, 0}, 1, 1);
    Step(5);
    // A collider already off (a part made intangible by something else) and a pinned body.
    eng::Collider2D* off = enemy.Collider(bp::kHand2);
    off->SetEnabled(false);
    eng::Rigidbody2D* pinned = enemy.Body(bp::kFoot1);
    pinned->SetConstraints(eng::FreezePositionX | eng::FreezeRotation);
    Open(Chest(enemy), kFar);
    Step(12);
    EXPECT_FALSE(off->enabled());
    EXPECT_TRUE(enemy.Collider(bp::kHand1)->enabled());
    EXPECT_EQ(pinned->constraints(), eng::FreezePositionX | eng::FreezeRotation);
    EXPECT_EQ(enemy.Body(bp::kHead)->constraints(), eng::FreezeNone);
}

TEST_F(PortalFixture, TheFigureIsWholeTwentyTicksAfterATrip) {
    const weapons_test::Fighter enemy = Enter({-20, 0}, 1, 1);
    Step(5);
    Open(Chest(enemy), kFar);
    Step(20);
    ExpectWhole(enemy);
    EXPECT_LT(std::fabs(Chest(enemy).x - kFar.x), 3);
}

TEST_F(PortalFixture, APortalStillGivingAFighterBackClosesOnlyAfter) {
    const weapons_test::Fighter enemy = Enter({-20, 0}, 1, 1);
    Step(5);
    Open(Chest(enemy), kFar);
    game::Portal& entry = PortalAt(0);
    // Its life ends on the tick after the trip, while the fighter is held.
    entry.time = entry.timeToDesactive - 2;
    Step();
    ASSERT_GT(entry.TimeUndoRotation, 0);
    int closedAt = -1;
    for (int t = 1; t < 20 && closedAt < 0; ++t) {
        Step();
        if (!entry.gameObject()->activeSelf()) closedAt = t;
    }
    // Held through tick 8, given back at 9, the counter at 0 on tick 10: closed on tick 11.
    EXPECT_EQ(closedAt, 11);
    EXPECT_TRUE(enemy.Collider(bp::kChest)->enabled());
}

TEST_F(PortalFixture, TheShotsAlternateAndEachOpensItsOwnPortalWhereItEnds) {
    Weightless();
    const int expected[] = {1, 0, 1, 0};
    for (int k : expected) {
        SCOPED_TRACE(k);
        gunner.pd->dirPower = {1, 0};
        shots->activated(game::portal_gun::kShotTicks, gunner.pd, 0, 0);
        EXPECT_EQ(shots->portalNum, k);
        eng::Rigidbody2D* shot = shots->bullets[static_cast<std::size_t>(k)];
        EXPECT_TRUE(shot->gameObject()->activeSelf());
        eng::Vec2 last = shot->position();
        for (int t = 0; t < game::portal_gun::kShotLife + 5 && shot->gameObject()->activeSelf(); ++t) {
            last = shot->position();
            Step();
        }
        ASSERT_FALSE(shot->gameObject()->activeSelf());
        game::Portal& opened = PortalAt(k);
        EXPECT_TRUE(opened.gameObject()->activeSelf());
        EXPECT_LT((eng::Vec2(opened.transform().position()) - last).Length(), 1.5f);
    }
}

}  // namespace

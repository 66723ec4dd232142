// The boomerang: the catch window, what a hit does to the flight (for every enemy team), the
// speed cap, and a scripted fight in which a throw hurts an enemy and comes back to the hand.
#include "weapons/ranged/boomerang/boomerang.h"

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/boomerang/boomerang_template.h"

namespace {

using game::BoomerangLaunch;
using weapons_test::Fighter;

// Follows one boomerang from throw to catch by reading the launch component's counters and the
// body's speed and layer. SetUp waits out the start ticks, so each test begins with a weapon that
// can be thrown by a flick. Several tests then place the body by hand, set a counter or report a
// made-up contact, which isolates one rule of the flight from the rest. A new throw needs the last
// one caught and the weapon ready again, so a test that throws repeatedly has to bring the
// boomerang home in between.
constexpr int kBoomerang = 8;

class BoomerangTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        holder = Enter({-20, 0}, 0, 0);
        boom = static_cast<game::BoomerangCont*>(ArmNumber(holder, kBoomerang, 0));
        ASSERT_NE(boom, nullptr);
        launch = boom->GetComponent<BoomerangLaunch>();
        ASSERT_NE(launch, nullptr);
        Step(game::WeaponController::kStartTicks);
    }
    void Throw(eng::Vec2 aim) {
        Flick(holder, aim);
        // A failure here leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(launch->Flying());
    }
    eng::Vec2 Hand() const { return boom->rbAttached->position(); }
    // A contact on a part of that layer and tag, at the boomerang.
    void Touch(const char* tag, int layer) {
        eng::Collision2D c = ContactWith(tag, layer);
        // The contact carries one point, at the boomerang's own position, in place of what the
        // physics would report for a real hit.
        c.contacts.push_back({boom->Rb->position(), {1, 0}});
        launch->OnCollisionEnter2D(c);
    }

    Fighter holder;
    game::BoomerangCont* boom = nullptr;
    BoomerangLaunch* launch = nullptr;
};

TEST_F(BoomerangTest, NoCatchWithinTwentyTicksHoweverClose) {
    Weightless();
    Throw({0, 1});
    const auto* telep = boom->GetComponent<game::teleportable>();
    EXPECT_TRUE(telep->enabled()) << "portals may move it in flight";
    EXPECT_FLOAT_EQ(boom->colWeap->DAMAGE, BoomerangLaunch::kFlightDamage);
    for (int t = 1; t <= BoomerangLaunch::kCatchAfter; ++t) {
        // Held half a unit from the hand before each tick, near enough to be caught, so only the
        // flight count prevents it. With kCatchAfter at 20, the first 20 ticks must keep it flying
        // and the 21st ends the flight.
        boom->Rb->SetPosition(Hand() + eng::Vec2{0.5f, 0});
        Step();
        ASSERT_TRUE(launch->Flying()) << "caught at flight tick " << t;
    }
    boom->Rb->SetPosition(Hand() + eng::Vec2{0.5f, 0});
    Step();
    EXPECT_FALSE(launch->Flying()) << "caught at flight tick 21";
    EXPECT_FALSE(launch->enabled());
    EXPECT_FALSE(telep->enabled());
    EXPECT_FLOAT_EQ(boom->colWeap->DAMAGE, BoomerangLaunch::kHandDamage);
    EXPECT_FLOAT_EQ(boom->colWeap->chocpowerWeapon, BoomerangLaunch::kHandKnock);
    EXPECT_EQ(boom->TimeAbilityActive, 0) << "the catch ends a longer cooldown";
    // Without this the zero above would prove little: the full cooldown has to be longer than the
    // 21 ticks flown, or it could have run out by itself.
    EXPECT_GT(boom->TimeAbilityActiveMax, BoomerangLaunch::kCatchAfter + 1);
}

TEST_F(BoomerangTest, AHitOnAnyEnemyTeamSendsItThroughFightersAndBack) {
    Weightless();
    struct Case {
        const char* what;
        const char* tag;
        int layer;
        int kickIn;
    };
    // One body layer for each enemy team, each with a different body tag, must give the same
    // result. A weapon differs only in the count set for the next kick.
    const Case cases[] = {
        {"team 1's body", "membre", game::layers::kBody[1], BoomerangLaunch::kKickAfterBody},
        {"team 2's body", "tete", game::layers::kBody[2], BoomerangLaunch::kKickAfterBody},
        {"team 3's body", "pointfaible", game::layers::kBody[3], BoomerangLaunch::kKickAfterBody},
        {"a weapon", "arme", game::layers::kWeapon[1], BoomerangLaunch::kKickEvery},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Throw({1, 0});
        Step(6);
        // Taken before the contact, so that the kick shows as a loss of forward speed, whatever
        // speed the throw had reached.
        const eng::Vec2 before = boom->Rb->velocity();
        Touch(c.tag, c.layer);
        EXPECT_EQ(boom->gameObject()->layer(), game::layers::kIntangible);
        EXPECT_EQ(launch->TimeRepear, BoomerangLaunch::kIntangibleTicks);
        EXPECT_EQ(launch->timeRecoverBoomerang, c.kickIn);
        EXPECT_EQ(launch->timeToRetakeBoomerang, BoomerangLaunch::kHitFlight);
        // The kick is towards the hand, which is behind the boomerang.
        Step();
        EXPECT_LT(boom->Rb->velocity().x, before.x - 1) << "kicked back";
        // Through fighters for 18 ticks in all, then on the weapon layer again.
        Step(16);
        // The tick of the kick and these 16 make 17, so it still passes through fighters. The 18th
        // tick gives it back its initial layer.
        EXPECT_EQ(boom->gameObject()->layer(), game::layers::kIntangible);
        Step();
        EXPECT_EQ(boom->gameObject()->layer(), boom->InitialLayer);
        // Kept at the hand until the catch window opens, which ends this flight before the next
        // case throws again.
        while (launch->Flying()) {
            boom->Rb->SetPosition(Hand());
            Step();
        }
        WaitReady(*boom);
    }
}

TEST_F(BoomerangTest, AHitLateInTheFlightKeepsItsCount) {
    Weightless();
    // Pairs of the count before and after a hit. A count below 18 is raised to 18 and a later one
    // stays: 1 becomes 18, but 30 remains 30, so a hit never sets the flight back.
    const int counts[][2] = {{0, 18}, {1, 18}, {17, 18}, {18, 18}, {19, 19}, {30, 30}};
    Throw({1, 0});
    for (const auto& c : counts) {
        SCOPED_TRACE(c[0]);
        launch->timeToRetakeBoomerang = c[0];
        Touch("membre", game::layers::kBody[1]);
        EXPECT_EQ(launch->timeToRetakeBoomerang, c[1]);
    }
}

TEST_F(BoomerangTest, SpeedAboveFiftyIsCutByAThirdEachTick) {
    Weightless();
    Throw({1, 0});
    // Pairs of the speed before and after one tick. Up to 50 it is left alone; above that two
    // thirds remain, so 51 falls to 34 and 90 to 60.
    const float speeds[][2] = {{30, 30}, {49, 49}, {51, 34}, {90, 60}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s[0]);
        // Placed level with the hand and to its side, so a pull towards the hand acts along x and
        // the speed along y shows the cut alone, within the tolerance of 0.3.
        boom->Rb->SetPosition(Hand() + eng::Vec2{3, 0});
        boom->Rb->SetVelocity({0, s[0]});
        // Started over for each speed, so the count does not build up over the four passes.
        launch->timeToRetakeBoomerang = 0;
        Step();
        EXPECT_NEAR(boom->Rb->velocity().y, s[1], 0.3f);
    }
}

TEST_F(BoomerangTest, InHandItHangsOnTheSideOfTheAim) {
    Push(holder, {1, 0});
    EXPECT_EQ(boom->hj->anchor(), game::BoomerangCont::kGripRight);
    Push(holder, {-1, 0});
    EXPECT_FLOAT_EQ(boom->hj->anchor().x, -game::BoomerangCont::kGripRight.x);
    // Straight up keeps the last side.
    Push(holder, {0.05f, 1});
    // An x of 0.05 leans slightly to the right, yet the grip stays on the left: so small a
    // sideways part must not swap the sides.
    EXPECT_FLOAT_EQ(boom->hj->anchor().x, -game::BoomerangCont::kGripRight.x);
}

// An enemy stands ahead: the throw hits it (health by the touched part's tag), turns back and is
// caught in the hand again, the weapon ready at once.
TEST_F(BoomerangTest, AThrowHurtsTheEnemyAndComesBackToTheHand) {
    Fighter enemy = Enter({-12, 0}, 1, 1);
    Step(5);
    const eng::Vec2 to = enemy.pd->corpsR->position() - boom->Rb->position();
    Throw(to.Normalized());
    float farthest = 0;
    bool hit = false;
    int caughtAt = -1;
    for (int t = 0; t < 300 && caughtAt < 0; ++t) {
        Step();
        hit = hit || enemy.Health() < 1;
        // Measured from the hand's present place, since the holder can move during the flight.
        farthest = std::max(farthest, (boom->Rb->position() - Hand()).Length());
        // The first tick without flight ends the loop. If no catch comes within 300 ticks the
        // value stays -1 and the assert below fails.
        if (!launch->Flying()) caughtAt = t;
    }
    EXPECT_TRUE(hit) << "the enemy was hurt";
    EXPECT_LT(enemy.Health(), 1);
    EXPECT_GT(farthest, 5) << "it flew away from the hand";
    ASSERT_GE(caughtAt, 0) << "caught again";
    EXPECT_EQ(boom->TimeAbilityActive, 0);
    EXPECT_FLOAT_EQ(holder.Health(), 1);
}

}  // namespace

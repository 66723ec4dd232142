// Pieces that move by their own cycles: the piston's out, back and pause phases, the swinging
// plank's swings and the turning bar's wait, all counted in physics ticks.
#include <cmath>

#include "arena/hazards/block_pieces.h"
#include "arena/hazards/hazards_fixture.h"
#include "arena/objects/piston_move.h"
#include "arena/objects/rotating_pieces.h"

namespace {

using hazards_test::HazardWorld;

// Runs a piston head, a swinging plank and a turning bar through their cycles and checks them at
// exact physics ticks. The first Step after a piece is created both starts it and runs one tick,
// so that tick counts toward the first phase. The counting tests use a bare head with chosen phase
// lengths, while the later piston tests take the assembled piece from game::pieces and watch where
// its head goes. The speed of the swing and of the bar is read back only after the start, because
// its sign may have changed by then.
class moving : public HazardWorld {
  protected:
    // A kinematic body turned by angle, driven by a piston mover with these phases.
    game::PistonMove* Piston(float angle, int out, int back, int pause) {
        auto* o = world->CreateObject("Head");
        o->transform().SetRotation(angle);
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetBodyType(eng::BodyType::Kinematic);
        o->AddComponent<eng::BoxCollider2D>();
        auto* pm = o->AddComponent<game::PistonMove>();
        pm->rb = rb;
        // Out at 5 and back at -2 differ in size as well as sign, so a velocity check can tell the
        // two phases apart.
        pm->Moove1 = 5;
        pm->Moove2 = -2;
        pm->time1Max = out;
        pm->time2Max = back;
        pm->timePauseMax = pause;
        return pm;
    }
};

TEST_F(moving, APistonGoesOutComesBackAndRestsForItsCounts) {
    struct Case {
        int out, back, pause;
    } cases[] = {{4, 6, 3}, {1, 1, 1}, {10, 3, 0}, {2, 2, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pause);
        game::PistonMove* pm = Piston(0, c.out, c.back, c.pause);
        Step();  // starts: the pause comes first
        // Ticks spent in each state over two cycles, the first pause included.
        int ticks[4] = {0, 0, 0, 0};
        std::vector<int> states;
        // A pause of 0 still takes one tick, because the state has to run once before it can hand
        // over. The case {10, 3, 0} therefore cycles in 1 + 10 + 3 = 14 ticks.
        const int pauseTicks = std::max(1, c.pause);
        const int cycle = pauseTicks + c.out + c.back;
        // The first tick already ran: its state is the pause.
        ++ticks[3];
        states.push_back(3);
        for (int t = 1; t < 2 * cycle; ++t) {
            // The state is read before the step, so a tick is credited to the phase it ran in and
            // not to the phase it may have switched to at its end.
            const int before = pm->state;
            Step();
            ++ticks[before];
            states.push_back(before);
        }
        EXPECT_EQ(ticks[1], 2 * c.out);
        EXPECT_EQ(ticks[2], 2 * c.back);
        EXPECT_EQ(ticks[3], 2 * pauseTicks);
        EXPECT_EQ(states.front(), 3);
        // Indexes 0 to pauseTicks - 1 hold the pause. With a pause of 3 the first tick out is at
        // index 3.
        EXPECT_EQ(states[static_cast<std::size_t>(pauseTicks)], 1) << "out right after the pause";
        world->Destroy(pm->gameObject());
        Step();
    }
}

TEST_F(moving, APistonPushesAlongItsOwnAxisAndLeavesTheVelocityInThePause) {
    for (float angle : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(angle);
        game::PistonMove* pm = Piston(angle, 3, 4, 3);
        const eng::Vec2 axis = eng::Vec2{1, 0}.Rotated(angle);
        Step(4);  // the pause, then the first tick out
        ASSERT_EQ(pm->state, 1);
        EXPECT_NEAR(pm->rb->velocity().x, axis.x * 5, 1e-3);
        EXPECT_NEAR(pm->rb->velocity().y, axis.y * 5, 1e-3);
        // Ticks 5 and 6 finish the three ticks out and tick 7 is the first one back. Ticks 8 to 10
        // then use up the return, and the state already reads 3 at the end of tick 10.
        Step(3);  // out done, back under way
        ASSERT_EQ(pm->state, 2);
        EXPECT_NEAR(pm->rb->velocity().x, axis.x * -2, 1e-3);
        Step(3);
        ASSERT_EQ(pm->state, 3);
        pm->rb->SetVelocity({0.25f, 0.5f});
        // Two of the three pause ticks, so the piston has not begun to set its outward speed
        // again.
        Step(2);
        EXPECT_EQ(pm->rb->velocity(), eng::Vec2(0.25f, 0.5f)) << "the pause leaves it alone";
        world->Destroy(pm->gameObject());
        Step();
    }
}

TEST_F(moving, APresetPistonKeepsItsStateAndThePistonRootPutsTheHeadBack) {
    game::PistonMove* pm = Piston(0, 5, 5, 5);
    // With preset the start keeps the state and count given here and skips the opening pause. The
    // count runs down: 2 becomes 1 on the first step, and reaching 0 on the second switches to the
    // pause.
    pm->preset = true;
    pm->state = 2;
    pm->time2Actual = 2;
    Step();
    EXPECT_EQ(pm->state, 2);
    Step();
    EXPECT_EQ(pm->state, 3);

    game::pieces::BlockLook look{eng::Color::White(), eng::Color::White(), eng::Color::White()};
    auto* piston = game::pieces::Piston(*world, world->CreateObject("Arena"), look, {0, 0}, 0);
    auto* init = piston->GetComponent<game::PistonInit>();
    Step(130);
    // No step runs between this displacement and the check, so it is the switching on of the piece
    // that resets the head, not a later tick.
    init->PistonMovible->transform().SetLocalPosition({3, 0, 0});
    piston->SetActive(false);
    piston->SetActive(true);
    EXPECT_EQ(init->PistonMovible->transform().localPosition(), game::PistonInit::kRestPosition);
}

TEST_F(moving, TheBuiltPistonReachesOutAndComesBackToRestOnItsHousing) {
    game::pieces::BlockLook look{eng::Color::White(), eng::Color::White(), eng::Color::White()};
    auto* piston = game::pieces::Piston(*world, world->CreateObject("Arena"), look, {0, 0}, 90);
    auto* head = piston->GetComponent<game::PistonInit>()->PistonMovible.get();
    auto* pm = head->GetComponent<game::PistonMove>();
    Step();
    float highest = 0;
    // One whole cycle counted from the tick after the start ends in the same phase it began in,
    // which is why the head can be expected back at rest.
    const int cycle = pm->timePauseMax + pm->time1Max + pm->time2Max;
    for (int t = 0; t < cycle; ++t) {
        Step();
        highest = std::max(highest, head->transform().position().y);
    }
    EXPECT_NEAR(highest, pm->Moove1 * 0.02f * static_cast<float>(pm->time1Max), 0.3f);
    // The housing is turned by 90 degrees, so the rest offset along its local x appears as world
    // y.
    EXPECT_NEAR(head->transform().position().y, game::PistonInit::kRestPosition.x, 0.2f) << "back at rest";
    EXPECT_NEAR(head->transform().position().x, 0, 1e-3) << "held on its axis";
}

// ---- rotationCycle and roundGo ----

TEST_F(moving, TheSideIsDrawnFromMinusFiveToFourAndAPositiveDrawTurnsTheOtherWay) {
    int seen[10] = {};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        eng::Random::Seed(seed);
        // 99 lies outside the allowed range, so a draw that failed to write sens would be caught.
        int sens = 99;
        const float speed = game::DrawTurnSide(2, sens);
        ASSERT_GE(sens, -5);
        ASSERT_LE(sens, 4);
        // Shifts -5..4 to the indexes 0..9. The assertions above leave the test before a bad draw
        // could index outside the array.
        ++seen[sens + 5];
        // Zero counts as not positive: the six draws -5 to 0 keep the speed and the four draws 1
        // to 4 negate it.
        EXPECT_EQ(speed, sens > 0 ? -2.0f : 2.0f);
    }
    for (int n : seen) EXPECT_GT(n, 0);
}

TEST_F(moving, ASwingTurnsSeventyFiveTicksThenOneHundredFiftyEachWay) {
    for (bool withBody : {false, true}) {
        SCOPED_TRACE(withBody);
        auto* o = world->CreateObject("Swing");
        if (withBody) {
            o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
            o->AddComponent<eng::BoxCollider2D>()->SetSize({6, 0.5f});
        }
        auto* rc = o->AddComponent<game::rotationCycle>();
        rc->turnSpeed = 0.5f;
        Step();  // starts, and the first tick turns
        // Only the size of the speed is fixed at 0.5; the sign found here decides which way the
        // angles below are expected to go.
        const float v = rc->turnSpeed;
        ASSERT_EQ(std::fabs(v), 0.5f);
        auto angle = [&] { return o->transform().signedRotation(); };
        Step(74);
        EXPECT_NEAR(angle(), 75 * v, 1e-2);
        Step();  // tick 151: the turn reverses, no turn this tick
        EXPECT_EQ(rc->time, 0);
        EXPECT_NEAR(angle(), 75 * v, 1e-2);
        EXPECT_EQ(rc->turnSpeed, -v);
        // At half a degree per tick, 150 ticks cover 75 degrees, from 37.5 on one side to 37.5 on
        // the other. The first swing starts in the middle and so needs half as many.
        Step(150);
        EXPECT_NEAR(angle(), -75 * v, 1e-2);
        Step();
        Step(150);
        EXPECT_NEAR(angle(), 75 * v, 1e-2);
        world->Destroy(o);
        Step();
    }
}

TEST_F(moving, ATurningBarWaitsThreeSecondsThenTurnsForGood) {
    auto* o = world->CreateObject("Rotor");
    o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    o->AddComponent<eng::BoxCollider2D>()->SetSize({8, 0.5f});
    auto* rg = o->AddComponent<game::roundGo>();
    rg->turnSpeed = 1.2f;
    // 150 ticks of 0.02 s make the three seconds, and the angle has to be exactly 0 through the
    // last of them.
    Step(150);
    EXPECT_EQ(o->transform().rotation(), 0);
    const float v = rg->turnSpeed;
    Step();
    EXPECT_NEAR(o->transform().signedRotation(), v, 1e-3);
    Step(99);
    // One turning tick and 99 more give 100 * 1.2 = 120 degrees either way, wrapped in the same
    // way as the angle it is compared with.
    EXPECT_NEAR(o->transform().signedRotation(), eng::math::WrapSigned(100 * v), 1e-2);
}

}  // namespace

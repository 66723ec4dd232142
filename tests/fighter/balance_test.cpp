// Balance: righting speed from the tilt, the short way round, and balance stun.
#include <cmath>

#include "fighter/equilibre.h"
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

using fighter_balance = FighterTest;

struct TiltCase {
    float tilt;
    float expected;  // degrees per second
};

class fighter_righting_speed : public ::testing::TestWithParam<TiltCase> {};

TEST_P(fighter_righting_speed, TurnsBackTowardUprightTheShortWay) {
    const TiltCase& c = GetParam();
    EXPECT_NEAR(game::Equilibre::RightingSpeed(c.tilt), c.expected, 0.5f) << "tilt " << c.tilt;
}

const float kTen = 5000 * std::sin(5 * eng::kDeg2Rad);  // about 436

INSTANTIATE_TEST_SUITE_P(
    Tilts, fighter_righting_speed,
    ::testing::Values(TiltCase{0, 0}, TiltCase{10, -kTen}, TiltCase{-10, kTen},
                      // A body that turned over once reads 370 or 350: still the short way.
                      TiltCase{370, -kTen}, TiltCase{350, kTen}, TiltCase{-350, -kTen}, TiltCase{710, kTen},
                      TiltCase{180, -5000}, TiltCase{-179, 5000 * std::sin(89.5f * eng::kDeg2Rad)}));

// One free body with balance, weightless.
class fighter_balance_body : public FighterTest {
  protected:
    void SetUp() override {
        FighterTest::SetUp();
        Weightless();
        auto* o = world->CreateObject("balance body");
        o->transform().SetPosition(eng::Vec3(kSky));
        body = o->AddComponent<eng::Rigidbody2D>();
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1});
        balance = o->AddComponent<game::Equilibre>();
        Step();
    }
    eng::Rigidbody2D* body = nullptr;
    game::Equilibre* balance = nullptr;
};

// The righting speed is read before the step that carries out the previous tick's turn, so a
// lone body swings about upright a few times before it settles.
TEST_F(fighter_balance_body, ABodyThatTurnedOverOnceIsRightedTheShortWay) {
    body->SetRotation(360 + 40);
    float lowest = 1e9f, highest = -1e9f;
    for (int t = 0; t < 100; ++t) {
        Step();
        lowest = std::min(lowest, body->rotation());
        highest = std::max(highest, body->rotation());
    }
    EXPECT_NEAR(body->rotation(), 360, 1.0f);
    EXPECT_GT(lowest, 300.0f) << "it must not unwind the full turn";
    EXPECT_LT(highest, 420.0f);
}

TEST_F(fighter_balance_body, BalanceStunSuspendsTheRightingUntilItDecays) {
    body->SetRotation(60);
    balance->stun = 136;
    Step(5);
    EXPECT_NEAR(body->rotation(), 60, 1.0f);
    EXPECT_LT(balance->stun, 136);
    // (s - 1) / 1.1 per tick: from 136 it falls below 1 after 28 ticks.
    Step(40);
    EXPECT_LT(balance->stun, 1);
    Step(100);
    EXPECT_NEAR(body->rotation(), 0, 1.0f);
}

TEST_F(fighter_balance, AFighterTippedOverStandsBackUp) {
    Fighter f = Spawn(game::test_arena::kSpawn + eng::Vec2{0, 1}, 0, 70);
    Step(5 * 50);
    EXPECT_LT(f.TorsoTilt(), 30.0f);
    EXPECT_GT(f.Pos(bp::kHead).y, 2.0f);
}

}  // namespace
}  // namespace fighter_test

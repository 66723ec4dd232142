// The magic lamp and the iron hand: the lamp's next power, the iron hand's flame puffs, its
// locked turn and its flight.
#include "legacy/lamp.h"

#include "fighter/player_direction.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

std::string PowerName(int power) {
    switch (power) {
        case PowerTrio::kFire:
            return "Fire";
        case PowerTrio::kFlight:
            return "Flight";
        default:
            return "Laser";
    }
}

// The fixture serves TEST_P and TEST_F alike. Only the TEST_P cases may call GetParam, since a
// plain TEST_F has no parameter.
class LampTest : public LegacyBench, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-lamp");
        lamp = &Script<Lamp>();
        PastFirstAttackDelay();
        InTheAir();
    }
    // Red and violet are components, so their game object is asked, while green is itself the
    // object that is switched on.
    bool Out(int power) {
        switch (power) {
            case PowerTrio::kFire:
                return lamp->red->gameObject()->activeSelf();
            case PowerTrio::kFlight:
                return lamp->green->activeSelf();
            default:
                return lamp->violet->gameObject()->activeSelf();
        }
    }
    Lamp* lamp = nullptr;
};

TEST_P(LampTest, NeverDrawsAgainThePowerJustFiredWhileItsObjectIsOut) {
    const int power = GetParam();
    // One draw could differ by luck. If repeats were allowed at even odds among three powers,
    // twelve draws would all miss the fired one with a chance of (2/3)^12, under one percent.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        eng::Random::Seed(seed);
        // Clearing the cooldown and setting the power by hand lets every seed fire the same power
        // without waiting out the last shot.
        lamp->Cooldown = 0;
        lamp->StatePower = power;
        Flick({1, 0});
        ASSERT_TRUE(Out(power)) << "its object is out";
        // By now StatePower holds the next power, drawn on the tick that fired the current one.
        EXPECT_NE(lamp->StatePower, power) << "seed " << seed;
        EXPECT_EQ(lamp->Indic->color, PowerTrio::kUsed);
        EXPECT_EQ(lamp->Cooldown,
                  power == PowerTrio::kFlight ? PowerTrio::kFlightCooldown : PowerTrio::kCooldown);
    }
}

INSTANTIATE_TEST_SUITE_P(Powers, LampTest,
                         ::testing::Values(PowerTrio::kFire, PowerTrio::kFlight, PowerTrio::kLaser),
                         [](const auto& info) { return PowerName(info.param); });

TEST_F(LampTest, TheFireballLeavesAlongTheFlickAndKicksTheLampAlongIt) {
    lamp->StatePower = PowerTrio::kFire;
    Flick({0, 1});
    EXPECT_GT(lamp->red->velocity().y, 10);
    EXPECT_LT((lamp->red->position() - lamp->rb->position()).Length(), 1.5f) << "from the lamp";
    EXPECT_GT(lamp->rb->velocity().y, 5) << "the kick along the shot";
    EXPECT_TRUE(lamp->flametrow);
}

// ---------------- IronHand ----------------

TEST(IronHandFlight, ItsDirectionIsAgainstTheHubsAimAndZeroWithNoHub) {
    // AgainstAim needs only a hub, so this test builds one on its own, without a world or a scene.
    game::PlayerDirection hub;
    hub.direction = {0.6f, -0.8f};
    EXPECT_EQ(PowerTrio::AgainstAim(&hub), (eng::Vec2{-0.6f, 0.8f}));
    EXPECT_EQ(PowerTrio::AgainstAim(nullptr), eng::Vec2{});
}

class IronHandTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-iron-hand");
        hand = &Script<IronHand>();
        PastFirstAttackDelay();
        InTheAir();
    }
    IronHand* hand = nullptr;
};

TEST_F(IronHandTest, TheFlamePuffsAtEvery15TicksFrom135To45AndItsTurnIsLockedUntil125) {
    hand->StatePower = PowerTrio::kFire;
    Flick({1, 0});
    ASSERT_TRUE(hand->Flamme->activeSelf());
    EXPECT_EQ(hand->rb->constraints(), eng::FreezeRotation);
    std::vector<int> puffs;
    eng::Vec2 last = hand->FlammeEffect->position();
    // Cooldown is the clock here: each Step is followed by reading its new value, so a puff is
    // recorded under the count left after the tick that made it.
    while (hand->Cooldown > 0) {
        Step();
        // A puff starts again from the hand: the fireball jumps back farther than it flies in a tick.
        const eng::Vec2 now = hand->FlammeEffect->position();
        if (hand->FlammeEffect->gameObject()->activeSelf() && (now - last).Length() > 1.2f)
            puffs.push_back(hand->Cooldown);
        // The last position is updated even while the fireball is hidden, so the distance always
        // covers a single tick.
        last = now;
        // The comparison is strict: at kUnlockAt itself the hand must already be free to turn.
        if (hand->Cooldown > IronHand::kUnlockAt) {
            EXPECT_TRUE(hand->rb->freezeRotation()) << hand->Cooldown;
        } else {
            EXPECT_FALSE(hand->rb->freezeRotation()) << hand->Cooldown;
        }
    }
    EXPECT_EQ(puffs, (std::vector<int>{135, 120, 105, 90, 75, 60, 45}));
    EXPECT_FALSE(hand->flametrow);
    EXPECT_FALSE(hand->FlammeEffect->gameObject()->activeSelf()) << "the puff of 30 is taken back";
}

TEST_F(IronHandTest, TheFlightLiftsAStickPointedDownUntilCooldown20EvenWithTheStickAtRest) {
    hand->StatePower = PowerTrio::kFlight;
    const float before = Position(carrier, bp::kChest).y;
    Flick({0, -1});
    ASSERT_TRUE(hand->Flight);
    EXPECT_EQ(hand->Cooldown, PowerTrio::kFlightCooldown);
    EXPECT_TRUE(hand->Propulsion->activeSelf());
    // Flick has already let go of the stick, so the whole loop runs with it at rest. The chest
    // must still rise because the flight goes against the kept downward direction.
    while (hand->Cooldown > IronHand::kFlightEndsAt) {
        EXPECT_LT(hand->Power.y, -0.99f) << "the flick's direction is kept";
        Step();
    }
    EXPECT_GT(Position(carrier, bp::kChest).y - before, 5);
    EXPECT_FALSE(hand->Flight);
    EXPECT_FALSE(hand->Propulsion->activeSelf());
}

TEST_F(IronHandTest, AFlightWithNoHubSetFliesWithoutADirection) {
    // Taking the hub away must not stop the power: the flight still starts, with a zero direction.
    hand->DirIronHand = nullptr;
    hand->StatePower = PowerTrio::kFlight;
    Flick({0, -1});
    EXPECT_TRUE(hand->Flight);
    EXPECT_EQ(hand->FlightDir, eng::Vec2{});
}

// Unlike the lamp, the iron hand may draw the power it has just fired. The loop does not reseed,
// so the draws follow on from the bench's fixed seed and the result is repeatable.
TEST_F(IronHandTest, ItCanDrawTheSamePowerAgain) {
    int repeats = 0;
    for (int i = 0; i < 12; ++i) {
        hand->Cooldown = 0;
        // The chained assignment resets the power and remembers it, so each round starts from the
        // laser.
        const int before = hand->StatePower = PowerTrio::kLaser;
        Flick({1, 0});
        if (hand->StatePower == before) ++repeats;
    }
    EXPECT_GT(repeats, 0);
}

}  // namespace
}  // namespace legacy_test

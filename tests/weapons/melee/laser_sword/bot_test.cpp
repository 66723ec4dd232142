// Two strong bots holding laser swords on the test arena. Bots throw wherever they happen to aim,
// into walls, the ground or the air: every throw is caught within its bound, back on the hinge,
// the weapon layer and the held gravity, in the hand; and both shots and the throw fire.
//
// RA_DUEL_SEEDS sets the number of matches (default 1, as CI runs it; each lasts 60 s).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "laser_sword_fixture.h"
#include "state/layers.h"

namespace {

using game::LaserswordLaunch;
using laser_sword_test::LaserSwordFixture;
namespace ls = game::laser_sword;

class LaserSwordBots : public LaserSwordFixture {};

TEST_F(LaserSwordBots, EveryThrowIsCaughtAndAllThreeAbilitiesFire) {
    constexpr int kTicks = 60 * 50;
    const int bound = static_cast<int>(LaserswordLaunch::kCatchBound);
    std::array<int, 3> fired{};
    int throws = 0, caughtNear = 0;
    for (int match = 1; match <= BotMatches(); ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        std::array<weapons_test::Fighter, 2> bots;
        const std::array<game::LaserswordCont*, 2> swords =
            StartBotMatch<game::LaserswordCont>(match, laser_sword_test::kLaserSword, bots);
        ASSERT_TRUE(swords[0] && swords[1]);
        std::array<int, 2> out{}, cooldown{};
        for (int tick = 0; tick < kTicks; ++tick) {
            Step();
            for (std::size_t i = 0; i < 2; ++i) {
                const game::LaserswordCont& s = *swords[i];
                if (s.TimeAbilityActive > cooldown[i]) ++fired[static_cast<std::size_t>(s.AbilityActive)];
                cooldown[i] = s.TimeAbilityActive;
                const auto* launch = dynamic_cast<const LaserswordLaunch*>(s.Abilities[ls::kThrow]);
                if (launch->enabled()) {
                    if (out[i] == 0) ++throws;
                    ++out[i];
                    ASSERT_LE(out[i], bound + 1) << "a sword out past its bound";
                } else if (out[i] > 0) {
                    caughtNear += out[i] <= bound;
                    out[i] = 0;
                    ASSERT_TRUE(s.hj->enabled()) << "back on the hand";
                    ASSERT_EQ(s.gameObject()->layer(), game::layers::kWeapon[i]);
                    ASSERT_FLOAT_EQ(s.Rb->gravityScale(), LaserswordLaunch::kHeldGravity);
                }
            }
        }
    }
    std::printf(
        "laser sword bots: fired force %d, electric %d, throw %d; %d throws, %d caught before the bound\n",
        fired[0], fired[1], fired[2], throws, caughtNear);
    for (std::size_t n = 0; n < 3; ++n) EXPECT_GT(fired[n], 0) << "ability " << n;
    EXPECT_GT(throws, 0);
}

}  // namespace

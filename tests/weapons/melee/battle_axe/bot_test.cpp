// Two strong bots holding battle axes on the test arena. Bots throw wherever they happen to aim,
// into walls, the ground or the air: every throw comes back to the hand, pulled in or, when it
// cannot come back, caught at the bound, so no cooldown stays held at 50 for the rest of the
// match; and all three abilities fire.
//
// RA_DUEL_SEEDS sets the number of matches (default 1, as CI runs it; each lasts 60 s).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "battle_axe_fixture.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using battle_axe_test::BattleAxeFixture;
using game::BattleAxeLaunch;
namespace ba = game::battle_axe;

class BattleAxeBots : public BattleAxeFixture {};

TEST_F(BattleAxeBots, EveryThrowComesBackAndAllThreeAbilitiesFire) {
    constexpr int kTicks = 60 * 50;
    const int duration = game::BattleAxeWeaponData().ActiveDuration[ba::kThrow];
    const int bound = duration + BattleAxeLaunch::kCatchBound;
    std::array<int, 3> fired{};
    int throws = 0, pulledIn = 0, longest = 0;
    for (int match = 1; match <= BotMatches(); ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        std::array<weapons_test::Fighter, 2> bots;
        const std::array<game::BattleAxedCont*, 2> axes =
            StartBotMatch<game::BattleAxedCont>(match, battle_axe_test::kBattleAxe, bots);
        ASSERT_TRUE(axes[0] && axes[1]);
        std::array<int, 2> out{}, cooldown{};
        for (int tick = 0; tick < kTicks; ++tick) {
            Step();
            for (std::size_t i = 0; i < 2; ++i) {
                const game::BattleAxedCont& a = *axes[i];
                if (a.TimeAbilityActive > cooldown[i]) ++fired[static_cast<std::size_t>(a.AbilityActive)];
                cooldown[i] = a.TimeAbilityActive;
                const auto* launch = dynamic_cast<const BattleAxeLaunch*>(a.Abilities[ba::kThrow]);
                if (launch->Throw) {
                    if (out[i] == 0) ++throws;
                    ++out[i];
                    ASSERT_LE(out[i], bound) << "an axe out past the bound";
                } else if (out[i] > 0) {
                    // Pulled in: caught before the bound forced it.
                    if (out[i] < bound) ++pulledIn;
                    longest = std::max(longest, out[i]);
                    out[i] = 0;
                }
            }
        }
    }
    std::printf(
        "battle-axe bots: fired hit %d, throw %d, wind %d; %d throws, %d pulled in, the rest caught "
        "at the bound; longest out %d ticks\n",
        fired[0], fired[1], fired[2], throws, pulledIn, longest);
    for (std::size_t n = 0; n < 3; ++n) EXPECT_GT(fired[n], 0) << "ability " << n;
    EXPECT_GT(throws, 0);
}

}  // namespace

// Two strong bots holding shields on the test arena. Bots throw wherever they happen to aim, into
// walls, the ground or the air: every throw comes back to the hand by the end of its run, back
// on the hinge, the weapon layer and the held mass; every grow gives the shield its size back; and
// all three abilities fire.
//
// RA_DUEL_SEEDS sets the number of matches (default 1, as CI runs it; each lasts 60 s).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "shield_fixture.h"
#include "state/layers.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using game::ShieldLaunch;
using shield_test::ShieldFixture;
namespace sh = game::shield;

class ShieldBots : public ShieldFixture {};

TEST_F(ShieldBots, EveryThrowComesBackEveryGrowShrinksAndAllThreeAbilitiesFire) {
    constexpr int kTicks = 60 * 50;
    const int run = game::ShieldWeaponData().ActiveDuration[sh::kThrow];
    std::array<int, 3> fired{};
    int throws = 0, pulledIn = 0, grows = 0;
    for (int match = 1; match <= BotMatches(); ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        std::array<weapons_test::Fighter, 2> bots;
        const std::array<game::ShieldCont*, 2> shields =
            StartBotMatch<game::ShieldCont>(match, shield_test::kShield, bots);
        ASSERT_TRUE(shields[0] && shields[1]);
        std::array<int, 2> out{}, cooldown{};
        std::array<bool, 2> growing{};
        for (int tick = 0; tick < kTicks; ++tick) {
            Step();
            for (std::size_t i = 0; i < 2; ++i) {
                const game::ShieldCont& s = *shields[i];
                if (s.TimeAbilityActive > cooldown[i]) ++fired[static_cast<std::size_t>(s.AbilityActive)];
                cooldown[i] = s.TimeAbilityActive;
                const auto* launch = dynamic_cast<const ShieldLaunch*>(s.Abilities[sh::kThrow]);
                if (launch->enabled()) {
                    if (out[i] == 0) ++throws;
                    ++out[i];
                    ASSERT_LE(out[i], run) << "a shield out past its run";
                } else if (out[i] > 0) {
                    if (out[i] < run) ++pulledIn;
                    out[i] = 0;
                    ASSERT_TRUE(s.hj->enabled()) << "back on the hand";
                    ASSERT_EQ(s.gameObject()->layer(), game::layers::kWeapon[i]);
                    ASSERT_FLOAT_EQ(s.Rb->mass(), ShieldLaunch::kHeldMass);
                }
                const bool grown = s.Abilities[sh::kGrow]->enabled();
                if (growing[i] && !grown) {
                    ++grows;
                    ASSERT_FLOAT_EQ(s.transform().localScale().x, 1) << "the grown shield shrank back";
                }
                growing[i] = grown;
            }
        }
    }
    std::printf(
        "shield bots: fired grow %d, throw %d, wave %d; %d throws, %d pulled in, the rest caught "
        "at the run's end; %d grows\n",
        fired[0], fired[1], fired[2], throws, pulledIn, grows);
    for (std::size_t n = 0; n < 3; ++n) EXPECT_GT(fired[n], 0) << "ability " << n;
    EXPECT_GT(throws, 0);
}

}  // namespace

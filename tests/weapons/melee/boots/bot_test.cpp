// Two strong bots in boots on the test arena. Bots kick wherever they happen to aim: into the air,
// the ground, walls or the other bot. After every kick the bot gets its feet, balance and legs back
// by the end of the run at the latest, and stands up again.
//
// RA_DUEL_SEEDS sets the number of matches (default 1, as CI runs it; each lasts 60 s).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "boots_fixture.h"
#include "platform/core/random.h"

namespace {

using boots_test::BootsFixture;
namespace bp = weapons_test::bp;

class BootsBots : public BootsFixture {
  protected:
    // The kick's limp is over: all on, or, for a bot crouching (its stick pulled down), all that
    // crouching leaves on (the balance of the hips).
    static bool KickLimpOver(const weapons_test::Fighter& f) {
        if (!f.pd->GoDown) return Standing(f);
        for (std::size_t k = 1; k < f.pd->corps.size(); ++k)
            if (!f.pd->corps[k]->enabled()) return false;
        return true;
    }
};

TEST_F(BootsBots, ABootedBotStandsUpAfterEveryKick) {
    constexpr int kTicks = 60 * 50;
    // Ticks after a kick's end within which the bot is up again: its head well above its hips.
    constexpr int kStandWithin = 150;
    constexpr float kUpright = 1.0f;
    int kicks = 0, stoodUp = 0, downAtEnd = 0;
    for (int match = 1; match <= BotMatches(); ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        std::array<weapons_test::Fighter, 2> bots;
        const std::array<game::BootsCont*, 2> pairs =
            StartBotMatch<game::BootsCont>(match, boots_test::kBoots, bots);
        ASSERT_TRUE(pairs[0] && pairs[1]);
        std::array<bool, 2> kicking{};
        std::array<int, 2> sinceEnd{-1, -1};
        for (int tick = 0; tick < kTicks; ++tick) {
            Step();
            for (std::size_t i = 0; i < 2; ++i) {
                const weapons_test::Fighter& b = bots[i];
                if (b.hp->death) continue;
                const bool now = Kick(*pairs[i])->enabled();
                if (now && !kicking[i]) ++kicks;
                if (!now && kicking[i]) {
                    EXPECT_TRUE(KickLimpOver(b)) << "bot " << i << " limp past its kick, tick " << tick;
                    downAtEnd += !KickLimpOver(b);
                    sinceEnd[i] = 0;
                }
                kicking[i] = now;
                if (sinceEnd[i] < 0 || now) continue;
                if (b.Body(bp::kHead)->position().y - b.Body(bp::kPelvis)->position().y > kUpright) {
                    ++stoodUp;
                    sinceEnd[i] = -1;
                } else if (++sinceEnd[i] > kStandWithin) {
                    ADD_FAILURE() << "bot " << i << " still down " << kStandWithin
                                  << " ticks after a kick, tick " << tick;
                    sinceEnd[i] = -1;
                }
            }
        }
    }
    std::printf("boots bots: %d kicks, stood up after %d, limp at a kick's end %d\n", kicks, stoodUp,
                downAtEnd);
    EXPECT_GT(kicks, 0);
}

}  // namespace

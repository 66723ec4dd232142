// Two strong bots in boots on the test arena. Bots kick wherever they happen to aim: into the air,
// the ground, walls or the other bot. After every kick the bot gets its feet, balance and legs back
// by the end of the run at the latest, and stands up again.
//
// RA_DUEL_SEEDS sets the number of matches (default 1, as CI runs it; each lasts 60 s).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "boots_fixture.h"
#include "fighter/bot_ai.h"
#include "fighter/stickman_manag.h"
#include "platform/core/random.h"

namespace {

using boots_test::BootsFixture;
namespace bp = weapons_test::bp;

int Matches() {
    const char* s = std::getenv("RA_DUEL_SEEDS");
    return s ? std::max(1, std::atoi(s)) : 1;
}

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
    for (int match = 1; match <= Matches(); ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        SetUp();
        eng::Random::Seed(static_cast<std::uint64_t>(match));
        gm->HealthBar = true;
        world->CreateObject("StickmanManag")->AddComponent<game::StickmanManag>();
        std::array<weapons_test::Fighter, 2> bots{Enter({-12, 0}, 0, 0), Enter({12, 0}, 1, 1)};
        std::array<game::BootsCont*, 2> pairs{};
        std::array<bool, 2> kicking{};
        std::array<int, 2> sinceEnd{-1, -1};
        for (std::size_t i = 0; i < 2; ++i) {
            auto* ai = bots[i].pd->gameObject()->AddComponent<game::BotAi>();
            ai->level = 2;
            pairs[i] = Wear(bots[i], static_cast<int>(i));
            ASSERT_NE(pairs[i], nullptr);
        }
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

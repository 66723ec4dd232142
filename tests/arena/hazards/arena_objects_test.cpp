// The built-in arenas carry the arena objects: every layout reads without error, and each kind of
// object stands in at least one arena, built and wired as a map needs it.
#include <map>
#include <string>

#include "arena/arena_layouts.h"
#include "arena/bumper.h"
#include "arena/hazards/gare_manager.h"
#include "arena/hazards/hazards_fixture.h"
#include "arena/hazards/time_bomb.h"
#include "arena/hazards/trap.h"
#include "arena/hazards/wind_effect.h"
#include "arena/map_table.h"
#include "arena/objects/blink_block.h"
#include "arena/objects/block_des.h"
#include "arena/objects/block_repul.h"
#include "arena/objects/break_block.h"
#include "arena/objects/chute_bloc.h"
#include "arena/objects/piston_move.h"
#include "arena/objects/rotating_pieces.h"
#include "arena/objects/small.h"
#include "fighter/endgame.h"

namespace {

using hazards_test::HazardWorld;

// Builds the built-in arenas one after another in the same physics world, checks that each layout
// text reads without an error, and tallies which component types turn up in them. The tally spans
// the whole loop, so a kind may be missing from some arenas as long as one has it. The other test
// leaves the world alone and feeds short layout strings to the parser, comparing how many pieces
// come back and whether an error is set.
class built_in_arenas : public HazardWorld {};

template <class T>
int Count(const eng::GameObject* root) {
    return static_cast<int>(root->GetComponentsInChildren<T>(true).size());
}

TEST_F(built_in_arenas, EveryObjectKindStandsInSomeArenaAndEveryLayoutReads) {
    // Holds the number of arenas that contain a kind, not the number of objects: an arena with
    // three bumpers adds 1.
    std::map<std::string, int> arenas;
    for (int n = 1; n <= game::kArenaTemplateCount; ++n) {
        SCOPED_TRACE(n);
        std::string error;
        // Only the error matters here, so the pieces are dropped; BuildArena below takes the arena
        // number, not this result.
        game::ParseLayout(game::ArenaLayout(n), error);
        EXPECT_EQ(error, "");
        eng::GameObject* root = game::BuildArena(*world, n);
        // Stops the test on null, because the searches below go through root.
        ASSERT_TRUE(root);
        const std::map<std::string, int> found{
            {"endgame", Count<game::endgame>(root)},
            {"bumper", Count<game::bumper>(root)},
            {"Trap", Count<game::Trap>(root)},
            {"TimeBomb", Count<game::TimeBomb>(root)},
            {"windEffect", Count<game::windEffect>(root)},
            {"GareManager", Count<game::GareManager>(root)},
            {"blinkBlock", Count<game::blinkBlock>(root)},
            {"small", Count<game::small>(root)},
            {"chutebloc", Count<game::chutebloc>(root)},
            {"breakBlock", Count<game::breakBlock>(root)},
            {"BlockDes", Count<game::BlockDes>(root)},
            {"PistonMove", Count<game::PistonMove>(root)},
            {"PistonInit", Count<game::PistonInit>(root)},
            {"rotationCycle", Count<game::rotationCycle>(root)},
            {"roundGo", Count<game::roundGo>(root)},
            {"blockrepul", Count<game::blockrepul>(root)},
        };
        for (const auto& [kind, count] : found)
            if (count > 0) ++arenas[kind];
        // A station's trains hit like the arena's boundary.
        for (auto* gare : root->GetComponentsInChildren<game::GareManager>(true)) {
            // Both trains must be there before the next two lines reach through them, so a station
            // with a missing train ends the test.
            ASSERT_TRUE(gare->Train1 && gare->Train2);
            EXPECT_TRUE(gare->Train1->GetComponent<game::endgame>());
            EXPECT_TRUE(gare->Train2->GetComponent<game::endgame>());
        }
        world->Destroy(root);
        Step();
    }
    // These names must match the keys of found above. A name that was never tallied reads as 0
    // through operator[] and fails by name, and EXPECT lets one run report all the missing kinds.
    for (const char* kind : {"endgame", "bumper", "Trap", "TimeBomb", "windEffect", "GareManager",
                             "blinkBlock", "small", "chutebloc", "breakBlock", "BlockDes", "PistonMove",
                             "PistonInit", "rotationCycle", "roundGo", "blockrepul"})
        EXPECT_GT(arenas[kind], 0) << kind;
}

TEST_F(built_in_arenas, AMalformedObjectEndsTheReadingWithThePiecesBeforeIt) {
    // pieces counts what was read before the end or the error. In the last row f gets three
    // numbers where the second row gives it four, so reading stops there with an error and only
    // the g piece before it remains. Letter case matters: g takes three numbers and G takes two.
    struct Case {
        const char* text;
        std::size_t pieces;
        bool error;
    } cases[] = {
        {"g -10 10 0 m 2 0 t 0 5", 3, false},
        {"f -5 0 10 1 G 6 14", 2, false},
        {"c -2 2 5 x 0 0 2 d 0 0 4", 3, false},
        {"P 0 1 90 S 0 8 10 R 0 12 6 X -2 2 1 B 0 4 3 h 0 4 6", 6, false},
        {"m 2", 0, true},
        {"g -10 10 0 f 0 0 10", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto pieces = game::ParseLayout(c.text, error);
        EXPECT_EQ(pieces.size(), c.pieces);
        EXPECT_EQ(!error.empty(), c.error);
    }
}

}  // namespace

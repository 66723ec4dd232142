// A fighter's colours at the start of a match: its colour code in battles without team-mates, in
// survival and in the boss fight, plain team colours when team-mates fight together, and the
// companion caps repeating the body colours they stand for.
#include "arena/looks/set_colour.h"

#include <array>
#include <string>

#include "fighter/colour_code.h"
#include "platform/render/style.h"
#include "support/looks_fixture.h"

namespace looks_test {
namespace {

namespace cc = game::colour_code;

// Paints four fighters through SetColour and compares the colour of each body sprite with either
// its slot's colour code or its team's colour. Paint is the entry point: it writes the mode,
// types, teams and codes into the game state, spawns one fighter per slot, stores their sprites
// and then starts SetColour for one frame. Body and Companion read the live renderers through
// those stored sprites, so they mean something only after Paint. One test varies mode and teams
// with uniform codes, the other gives each sprite of slot 0 its own character and checks the
// companions against the bodies.
class ColourTest : public LooksTest {
  protected:
    // Four fighters painted by SetColour once the scene starts, from the given set-up.
    void Paint(int mode, std::array<int, 4> type, std::array<int, 4> team, std::array<std::string, 4> codes) {
        gm->Mode = mode;
        gm->TypePl = type;
        gm->TeamPl = team;
        std::array<eng::GameObject*, 4> roots{};
        for (int s = 0; s < 4; ++s) {
            gm->ColorOf(s) = codes[static_cast<std::size_t>(s)];
            roots[static_cast<std::size_t>(s)] = Spawn(s, {10.0f * static_cast<float>(s), 50}).root;
        }
        for (int s = 0; s < 4; ++s)
            sprites[static_cast<std::size_t>(s)] =
                game::FindFighterSprites(roots[static_cast<std::size_t>(s)]);
        // Comes after the game state and all four roots are in place, because SetColour takes the
        // roots and the one frame below is all the time it gets to paint.
        setColour = game::SetUpSetColour(*world, roots);
        Frames(1);
    }
    eng::Color Body(int slot, int i) const {
        return sprites[static_cast<std::size_t>(slot)].body[static_cast<std::size_t>(i)]->color;
    }
    eng::Color Companion(int slot, int k) const {
        return sprites[static_cast<std::size_t>(slot)].companions[static_cast<std::size_t>(k)]->color;
    }
    // An unknown character fails the test here but still returns a colour, so callers must not
    // pass one on purpose.
    static eng::Color Palette(char c) {
        eng::Color col;
        EXPECT_TRUE(cc::PaletteColor(c, col)) << c;
        return col;
    }

    std::array<game::FighterSprites, 4> sprites;
    game::SetColour* setColour = nullptr;
};

// Each code repeats one character, so its first character gives the expected colour of all the
// slot's sprites, and the four characters differ so that swapped slots show up.
const std::array<std::string, 4> kCodes{"99999999999", "55555555555", "77777777777", "bbbbbbbbbbb"};

TEST_F(ColourTest, CodesOrTeamColoursByModeAndTeams) {
    struct Case {
        const char* name;
        int mode;
        std::array<int, 4> type, team;
        bool teamGame;
    };
    // In the empty-slot case slots 0 and 2 share team 0, but slot 2 has type -1, so no team game
    // is expected.
    const Case cases[] = {
        {"four fighters in two teams", 4, {0, 1, 1, 1}, {1, 1, 2, 2}, true},
        {"one against one", 1, {0, 1, -1, -1}, {0, 1, 2, 3}, false},
        {"survival with a team-mate", 5, {0, 0, -1, -1}, {0, 0, 2, 3}, true},
        {"the boss fight with a team-mate", 6, {0, 0, 2, -1}, {0, 0, 2, 3}, true},
        {"an empty slot on a fighter's team", 2, {0, 0, -1, -1}, {0, 1, 0, 3}, false},
        {"the map editor", -1, {0, -1, -1, -1}, {0, 1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Paint(c.mode, c.type, c.team, kCodes);
        EXPECT_EQ(setColour->teamGame, c.teamGame);
        // Modes 1 to 4 use the codes only without team-mates, while 5 and up use them regardless.
        // Mode 4 with teams 1, 1, 2, 2 gives team colours, mode 6 with a team-mate still gives
        // codes, and mode -1 gives team colours.
        const bool codes = (c.mode >= 1 && c.mode <= 4 && !c.teamGame) || c.mode >= 5;
        for (int s = 0; s < 4; ++s) {
            const eng::Color want = codes ? Palette(kCodes[static_cast<std::size_t>(s)][0])
                                          : eng::style::kTeam[c.team[static_cast<std::size_t>(s)]];
            for (int i = 0; i < cc::kLength; ++i)
                EXPECT_EQ(Body(s, i), want) << "slot " << s << " sprite " << i;
        }
    }
}

TEST_F(ColourTest, EachCharacterPaintsItsSpriteAndTheCompanionsRepeatTheirs) {
    // Every character a different colour, and an unknown one at index 4.
    Paint(1, {0, 1, -1, -1}, {0, 1, 2, 3}, {"0123x56789A", "99999999999", "ABCDEFabcde", "f0f0f0f0f0f"});
    // The 'x' at index 4 has no palette entry, so that sprite is expected in the colour of team 0,
    // slot 0's team.
    const std::string code = "0123x56789A";
    const eng::Color scene = eng::style::kTeam[0];
    for (int i = 0; i < cc::kLength; ++i)
        EXPECT_EQ(Body(0, i), i == 4 ? scene : Palette(code[static_cast<std::size_t>(i)])) << i;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < cc::kLength; ++k)
            EXPECT_EQ(Companion(s, k), Body(s, cc::kCompanionSource[static_cast<std::size_t>(k)]))
                << "slot " << s << " companion " << k;
    // "99999999999": all cyan, companion 10 repeating sprite 3.
    for (int i = 0; i < cc::kLength; ++i) EXPECT_EQ(Body(1, i), eng::Color(0, 1, 1, 1));
    EXPECT_EQ(Companion(1, 10), Body(1, 3));
}

}  // namespace
}  // namespace looks_test

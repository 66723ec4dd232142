/*
 * Holds the built-in arenas as short texts and turns them into scene objects. ParseLayout splits a
 * text into pieces, a letter with its numbers, and BuildArena walks them in order, has
 * ArenaBuilder make each one and gathers the bounds as it goes. When the walk is done, these
 * bounds and the spawn points give the camera's view and the width of the backdrop, so both have
 * to come last. RegisterArenaTemplates ties this to the world by name, and an arena is built when
 * its template's callback runs.
 */
#include "arena/arena_layouts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "arena/arena_builder.h"
#include "arena/map_table.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/style.h"

namespace game {

namespace {

// theme is an index into kThemes and is used unchecked, so it has to be 0 to 7. In layout a letter
// is followed by its numbers: "p -12 12 8" is a platform from x -12 to 12 with its top at 8. Rows
// stand in template order. Too many rows for kArenaTemplateCount fail to compile, while too few
// would leave a null layout, which ArenaLayout cannot turn into a string_view.
struct Arena {
    int theme;
    const char* layout;
};

// The main path between spawns 0 and 1 is always walkable (flat ground, gentle ramps, bridges);
// hazards lie beside it, below its edges or above it. Arenas whose map hides every border
// (Map28, Map29, Map39) are closed by walls, so that nobody falls out of them for ever.
// clang-format off
constexpr std::array<Arena, kArenaTemplateCount> kArenas{{
    /* 1 */ {3, "g -40 40 0 l -62 -40 -1.5 l 40 62 -1.5 p -12 12 8 o 0 15 1.6 s -26 0 s 26 0 s -12 0 s 12 0"},
    /* 2 */ {0, "g -45 -15 0 r -15 0 -5 3 g -5 5 3 r 5 3 15 0 g 15 45 0 w -46 -6 14 w 46 -6 14 p -32 -22 7 p 22 32 7 "
                "b -44 -38 0 b 38 44 0 s -28 0 s 28 0 s -18 0 s 18 0"},
    /* 3 */ {0, "g -50 50 0 p -38 -26 6 p -6 6 11 p 26 38 6 w -51 -6 10 w 51 -6 10 m -18 0 m 18 0 t 0 11 s -30 0 s 30 0 s -10 0 s 10 0"},
    /* 4 */ {7, "g -36 -8 0 r -8 0 0 -2 r 0 -2 8 0 g 8 36 0 K -5 5 15 l -54 -36 -2 l 36 54 -2 p -22 -12 7 p 12 22 7 "
                "s -24 0 s 24 0 s -14 0 s 14 0"},
    /* 5 */ {0, "g -30 30 0 r -44 -4 -30 0 r 30 0 44 -4 p -20 -8 7 p 8 20 7 p -6 6 13 s -22 0 s 22 0 s -34 -1.7 s 34 -1.7"},
    /* 6 */ {2, "g -48 48 0 p -40 -30 6 p 30 40 6 p -18 18 12 K -14 14 22 w -49 -6 12 w 49 -6 12 x -32 6 2 x 32 6 2 "
                "X -46 -39 1.4 X 39 46 1.4 "
                "s -24 0 s 24 0 s -8 0 s 8 0"},
    /* 7 */ {0, "g -26 26 0 r -40 5 -26 0 r 26 0 40 5 g -52 -40 5 g 40 52 5 b -50 -44 5 b 44 50 5 p -8 8 8 "
                "s -18 0 s 18 0 s -32 2.2 s 32 2.2"},
    /* 8 */ {7, "g -44 -18 0 p -18 -8 0 g -8 8 0 p 8 18 0 g 18 44 0 l -18 -8 -5 l 8 18 -5 o -13 8 1.6 o 13 8 1.6 "
                "o 0 15 2 p -44 -34 9 p 34 44 9 s -28 0 s 28 0 s -4 0 s 4 0"},
    /* 9 */ {4, "g -34 34 0 l -56 -34 -3 l 34 56 -3 p -52 -40 4 p 40 52 4 p -10 10 9 o -24 14 1.4 o 24 14 1.4 "
                "B -30 -22 6 B 22 30 6 h -4 4 15 "
                "s -20 0 s 20 0 s -6 0 s 6 0"},
    /* 10 */ {1, "g -50 -20 0 r -20 0 -10 -3 g -10 10 -3 r 10 -3 20 0 g 20 50 0 p -6 6 6 b -4 4 -3 w -51 -6 9 w 51 -6 9 "
                 "s -32 0 s 32 0 s -16 -1.2 s 16 -1.2"},
    /* 11 */ {7, "g -40 -22 0 p -22 -14 0 l -22 -14 -4 r -14 0 -6 3 g -6 6 3 r 6 3 14 0 p 14 22 0 l 14 22 -4 "
                 "g 22 40 0 k -40 -34 0 k 34 40 0 p -30 -20 8 p 20 30 8 s -30 0 s 30 0 s -3 3 s 3 3"},
    /* 12 */ {5, "g -42 42 0 b -42 -36 0 b 36 42 0 p -30 -20 9 p 20 30 9 o 0 12 2 l -60 -42 -2 l 42 60 -2 "
                 "s -24 0 s 24 0 s -12 0 s 12 0"},
    /* 13 */ {7, "g -38 38 0 r -52 8 -38 0 r 38 0 52 8 p -14 14 10 K -10 10 20 s -24 0 s 24 0 s -8 0 s 8 0"},
    /* 14 */ {0, "g -46 46 0 p -36 -24 6 p -12 0 12 p 0 12 12 p 24 36 6 p -6 6 20 w -47 -6 30 w 47 -6 30 f -33 0 14 1 f 33 0 14 -1 "
                 "s -30 0 s 30 0 s -14 0 s 14 0"},
    /* 15 */ {6, "g -36 36 0 w -37 -6 18 w 37 -6 18 p -36 -26 8 p 26 36 8 o -12 10 1.5 o 12 10 1.5 b -3 3 0 "
                 "s -20 0 s 20 0 s -10 0 s 10 0"},
    /* 16 */ {2, "g -30 30 0 r -46 4 -30 0 r 30 0 46 4 p -10 10 9 o 0 18 2 R -20 13 7 R 20 13 7 c -26 -20 7 c 20 26 7 s -22 0 s 22 0 s -36 2.5 s 36 2.5"},
    /* 17 */ {4, "g -40 -4 0 g 4 40 0 p -6 6 4 l -4 4 -4 p -30 -18 9 p 18 30 9 s -22 0 s 22 0 s -32 0 s 32 0"},
    /* 18 */ {3, "g -44 -7 0 g 7 44 0 p -7 7 0 l -7 7 -3 l -64 -44 -2 l 44 64 -2 p -8 8 9 p -34 -24 7 p 24 34 7 "
                 "s -28 0 s 28 0 s -16 0 s 16 0"},
    /* 19 */ {4, "g -38 38 0 p -26 -14 7 p 14 26 7 p -6 6 14 o -34 10 1.4 o 34 10 1.4 w -39 -6 8 w 39 -6 8 P -38 1.2 0 "
                 "P 38 1.2 180 "
                 "s -24 0 s 24 0 s -8 0 s 8 0"},
    /* 20 */ {3, "g -34 34 0 r -48 -6 -34 0 r 34 0 48 -6 l -66 -48 -7 l 48 66 -7 p -8 8 8 "
                 "s -20 0 s 20 0 s -8 0 s 8 0"},
    /* 21 */ {5, "g -4 26 0 w -5 -6 16 w 27 -6 16 p 4 18 8 s 2 0 s 20 0 s 7 0 s 15 0"},
    /* 22 */ {4, "g -46 46 0 p -34 -22 8 p 22 34 8 p -10 10 13 o -16 20 1.6 o 16 20 1.6 b -46 -40 0 b 40 46 0 "
                 "s -28 0 s 28 0 s -14 0 s 14 0"},
    /* 23 */ {5, "g -36 36 0 r -50 6 -36 0 r 36 0 50 6 p -20 -8 8 p 8 20 8 o 0 14 1.8 s -24 0 s 24 0 s -10 0 s 10 0"},
    /* 24 */ {0, "g -50 -26 5 r -26 5 -16 1.5 g -16 16 1.5 r 16 1.5 26 5 g 26 50 5 p -10 10 10 p -44 -34 13 "
                 "p 34 44 13 b -3 3 1.5 s -36 5 s 36 5 s -8 1.5 s 8 1.5"},
    /* 25 */ {4, "g -40 40 0 l -58 -40 -2 l 40 58 -2 K -20 20 24 p -30 -18 8 p 18 30 8 o 0 10 1.6 "
                 "s -24 0 s 24 0 s -10 0 s 10 0"},
    /* 26 */ {2, "g -42 -12 0 r -12 0 0 4 r 0 4 12 0 g 12 42 0 p -36 -26 7 p 26 36 7 w -43 -6 10 w 43 -6 10 "
                 "s -26 0 s 26 0 s -16 0 s 16 0"},
    /* 27 */ {0, "g -46 -20 0 r -20 0 -10 1.5 g -10 10 1.5 r 10 1.5 20 0 g 20 46 0 p -6 6 11 p -40 -30 8 "
                 "p 30 40 8 o -26 15 1.5 o 26 15 1.5 s -32 0 s 32 0 s -14 0 s 14 0"},
    /* 28 */ {6, "g -40 40 0 p -30 -18 8 p 18 30 8 p -10 10 16 p -30 -18 24 p 18 30 24 w -41 -6 40 w 41 -6 40 "
                 "b -40 -34 0 b 34 40 0 s -24 0 s 24 0 s -10 0 s 10 0"},
    /* 29 */ {3, "g -36 36 0 l -36 -28 0.3 l 28 36 0.3 w -37 -6 32 w 37 -6 32 p -24 -12 8 p 12 24 8 K -8 8 20 "
                 "s -20 0 s 20 0 s -8 0 s 8 0"},
    /* 30 */ {0, "g -42 42 0 r -56 4 -42 0 r 42 0 56 4 p -16 16 9 o -28 14 1.5 o 28 14 1.5 "
                 "s -26 0 s 26 0 s -12 0 s 12 0"},
    /* 31 */ {1, "g -38 38 0 k -38 -32 0 k 32 38 0 p -24 -12 7 p 12 24 7 w -39 -6 12 w 39 -6 12 d -18 7 4 d 18 7 4 "
                 "s -22 0 s 22 0 s -8 0 s 8 0"},
    /* 32 */ {2, "g -50 50 0 p -40 -30 7 p -20 -10 14 p 10 20 14 p 30 40 7 p -5 5 22 b -50 -44 0 b 44 50 0 G 7.1 14.1 "
                 "s -34 0 s 34 0 s -18 0 s 18 0"},
    /* 33 */ {7, "g -40 40 0 r -54 -4 -40 0 r 40 0 54 -4 l -72 -54 -5 l 54 72 -5 p -12 12 10 o -22 8 1.3 o 22 8 1.3 "
                 "s -24 0 s 24 0 s -10 0 s 10 0"},
    /* 34 */ {1, "g -46 -14 0 g -14 14 -2.5 g 14 46 0 r -16 0 -14 -2.5 r 14 -2.5 16 0 k -46 -40 0 k 40 46 0 "
                 "p -36 -24 8 p 24 36 8 p -8 8 9 b -4 4 -2.5 s -30 0 s 30 0 s -10 -2.5 s 10 -2.5"},
    /* 35 */ {4, "g -38 38 0 p -30 -20 8 p 20 30 8 o -10 16 1.8 o 10 16 1.8 w -39 -6 14 w 39 -6 14 S 0 8 10 "
                 "s -24 0 s 24 0 s -10 0 s 10 0"},
    /* 36 */ {6, "g -44 -9 0 g 9 44 0 g -9 9 -5 k -9 9 -5 p -9 9 0 p -6 6 8 p -36 -26 10 p 26 36 10 "
                 "s -28 0 s 28 0 s -18 0 s 18 0"},
    /* 37 */ {7, "g -36 36 0 r -48 6 -36 0 r 36 0 48 6 p -8 8 9 l -70 -48 4 l 48 70 4 o 0 18 1.8 "
                 "s -22 0 s 22 0 s -10 0 s 10 0"},
    /* 38 */ {3, "g -40 40 0 l -60 -40 -2 l 40 60 -2 p -28 -16 9 p 16 28 9 p -6 6 18 K -30 30 30 "
                 "s -24 0 s 24 0 s -10 0 s 10 0"},
    /* 39 */ {5, "g -30 30 0 w -31 -6 46 w 31 -6 46 b -30 -24 0 b 24 30 0 p -22 -10 8 p 10 22 8 p -6 6 16 "
                 "p -24 -12 24 p 12 24 24 p -6 6 32 o 0 40 2 s -18 0 s 18 0 s -6 0 s 6 0"},
    /* 40 */ {2, "g -48 -30 0 r -30 0 -20 -3 g -20 20 -3 r 20 -3 30 0 g 30 48 0 w -49 -6 10 w 49 -6 10 "
                 "p -12 12 5 o -16 7 1.2 o 16 7 1.2 p -40 -30 8 p 30 40 8 s -36 0 s 36 0 s -10 -3 s 10 -3"},
    /* 41 */ {5, "g -60 70 0 l -78 -60 -2 l 70 92 -2 p -44 -30 8 p -10 20 10 p 40 56 8 o 5 20 2 "
                 "s -30 0 s 40 0 s -12 0 s 22 0"},
}};
// clang-format on

// ground, its top, walls, pads, backdrop hills
const std::array<ArenaTheme, 8> kThemes{{
    {eng::Color::Rgb8(104, 78, 58), eng::Color::Rgb8(112, 196, 84), eng::Color::Rgb8(128, 128, 142),
     eng::Color::Rgb8(255, 200, 40), eng::Color::Rgb8(78, 128, 98), false, Decor::Tree},  // meadow
    {eng::Color::Rgb8(196, 140, 84), eng::Color::Rgb8(240, 204, 128), eng::Color::Rgb8(168, 116, 78),
     eng::Color::Rgb8(60, 200, 255), eng::Color::Rgb8(206, 158, 118), false, Decor::Cactus},  // desert
    {eng::Color::Rgb8(104, 124, 158), eng::Color::Rgb8(238, 246, 255), eng::Color::Rgb8(146, 166, 198),
     eng::Color::Rgb8(255, 90, 160), eng::Color::Rgb8(176, 196, 226), true, Decor::Pine},  // snow
    {eng::Color::Rgb8(62, 52, 58), eng::Color::Rgb8(156, 74, 52), eng::Color::Rgb8(92, 82, 88),
     eng::Color::Rgb8(255, 200, 40), eng::Color::Rgb8(92, 52, 52), true, Decor::Rock},  // volcano
    {eng::Color::Rgb8(62, 62, 104), eng::Color::Rgb8(136, 124, 224), eng::Color::Rgb8(84, 84, 124),
     eng::Color::Rgb8(80, 240, 200), eng::Color::Rgb8(52, 52, 92), false, Decor::Crystal},  // night
    {eng::Color::Rgb8(226, 136, 178), eng::Color::Rgb8(255, 232, 242), eng::Color::Rgb8(198, 108, 158),
     eng::Color::Rgb8(90, 220, 255), eng::Color::Rgb8(236, 168, 206), false, Decor::Lollipop},  // candy
    {eng::Color::Rgb8(80, 90, 106), eng::Color::Rgb8(172, 182, 198), eng::Color::Rgb8(112, 122, 138),
     eng::Color::Rgb8(255, 150, 30), eng::Color::Rgb8(70, 80, 100), true, Decor::Lamp},  // metal
    {eng::Color::Rgb8(72, 92, 52), eng::Color::Rgb8(62, 172, 72), eng::Color::Rgb8(102, 82, 62),
     eng::Color::Rgb8(255, 220, 60), eng::Color::Rgb8(42, 102, 62), false, Decor::Palm},  // jungle
}};

// How many numbers follow a letter. Case matters: 'k' is standing spikes and 'K' hanging ones, 's'
// a spawn and 'S' a swing. BuildArena indexes the values without checking their number, so a count
// here must cover the highest index its case uses there. A new piece needs an entry in both
// switches.
int ValueCount(char kind) {
    switch (kind) {
        case 'r':
            return 4;
        case 's':
        case 'm':
        case 't':
        case 'G':
            return 2;
        case 'f':
            return 4;
        case 'c':
        case 'x':
        case 'd':
        case 'P':
        case 'S':
        case 'R':
        case 'X':
        case 'B':
        case 'h':
            return 3;
        case 'g':
        case 'p':
        case 'w':
        case 'b':
        case 'l':
        case 'k':
        case 'K':
        case 'o':
            return 3;
        // Tells ParseLayout that the letter is unknown; it stops there with an error.
        default:
            return -1;
    }
}

// The top of the highest ground or ramp under x (the fallback when none is there).
float SurfaceAt(const std::vector<LayoutPiece>& pieces, float x, float fallback) {
    // A mark for "nothing found", far below any arena's ground. The return tests against -1e8
    // instead of the exact value, so any real surface passes.
    float best = -1e9f;
    for (const LayoutPiece& pc : pieces) {
        const auto& v = pc.values;
        // Both ends count as inside, so a point on the joint of two blocks is tested against both
        // and gets the higher top. Platforms are not looked at: a spawn beneath one stays on the
        // ground.
        if (pc.kind == 'g' && x >= std::min(v[0], v[1]) && x <= std::max(v[0], v[1]))
            best = std::max(best, v[2]);
        // The height follows the slope in a straight line. On the ramp "r -44 -4 -30 0" a spawn at
        // x -34 is 10/14 of the way along, so its height is -4 + 4 * 10/14, about -1.14.
        if (pc.kind == 'r' && x >= std::min(v[0], v[2]) && x <= std::max(v[0], v[2]))
            best = std::max(best, v[1] + (v[3] - v[1]) * (x - v[0]) / (v[2] - v[0]));
    }
    return best > -1e8f ? best : fallback;
}

// Scenery on the wider ground blocks, at places fixed by the block: four on a long one, two on
// a medium one, none on the narrow ones.
void AddScenery(ArenaBuilder& b, float x0, float x1, float y, int templateNumber) {
    // The places are fractions of the block's width. "g -40 40 0" is 80 wide and gets scenery at x
    // -35.2, -9.6, 12.8 and 36.
    const float w = std::fabs(x1 - x0);
    const std::vector<float> places = w >= 40   ? std::vector<float>{0.06f, 0.38f, 0.66f, 0.95f}
                                      : w >= 14 ? std::vector<float>{0.12f, 0.88f}
                                                : std::vector<float>{};
    // The seed depends on the template and the fraction, not on the block, so two blocks of one
    // arena with the same set of places get scenery of matching sizes.
    for (float f : places) b.Scenery(x0 + (x1 - x0) * f, y, templateNumber * 31 + static_cast<int>(f * 100));
}

}  // namespace

// Reads "g -45 -15 0" as kind 'g' with the values -45, -15 and 0. On a mistake it sets error and
// returns the pieces read so far. It does not clear error on success, so the caller has to pass in
// an empty string.
std::vector<LayoutPiece> ParseLayout(std::string_view text, std::string& error) {
    std::vector<LayoutPiece> pieces;
    // A string_view need not end in a zero character, but the loop below and strtof both rely on
    // one, hence the copy.
    std::string s(text);
    const char* p = s.c_str();
    while (*p) {
        while (*p == ' ') ++p;
        // Spaces at the end of the text lead here. Without this test the terminating zero would be
        // taken for a piece letter and p would move beyond the string.
        if (!*p) break;
        LayoutPiece piece;
        piece.kind = *p++;
        const int n = ValueCount(piece.kind);
        // A surplus number also ends up here: in "g 1 2 3 4" the 4 is read as the next piece's
        // letter and reported as unknown.
        if (n < 0) {
            error = std::string("unknown piece '") + piece.kind + "'";
            return pieces;
        }
        for (int i = 0; i < n; ++i) {
            char* end = nullptr;
            // strtof skips leading spaces itself and leaves end at p when it finds no number, as
            // when the next letter comes too early. It follows the C locale, so the layouts count
            // on a point as the decimal mark.
            const float v = std::strtof(p, &end);
            if (end == p) {
                error = std::string("piece '") + piece.kind + "' lacks a number";
                return pieces;
            }
            piece.values.push_back(v);
            p = end;
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Template numbers start at 1, table rows at 0. A number outside the table gives an empty text,
// which parses to no pieces and no error.
std::string_view ArenaLayout(int templateNumber) {
    if (templateNumber < 1 || templateNumber > kArenaTemplateCount) return {};
    return kArenas[static_cast<std::size_t>(templateNumber - 1)].layout;
}

// Falls back to theme 0 for a number outside the table, so the result can still be used as an
// index into kThemes.
int ArenaThemeIndex(int templateNumber) {
    if (templateNumber < 1 || templateNumber > kArenaTemplateCount) return 0;
    return kArenas[static_cast<std::size_t>(templateNumber - 1)].theme;
}

// Returns null for a number outside the table. A layout with a mistake is logged and still built
// from the pieces before it, so an arena that ends early points to its text.
eng::GameObject* BuildArena(eng::World& world, int templateNumber) {
    if (templateNumber < 1 || templateNumber > kArenaTemplateCount) return nullptr;
    std::string error;
    const auto pieces = ParseLayout(ArenaLayout(templateNumber), error);
    if (!error.empty()) eng::Log::Error(ArenaTemplateName(templateNumber) + ": " + error);

    auto* root = world.CreateObject(ArenaTemplateName(templateNumber));
    auto* frame = root->AddComponent<ArenaFrame>();
    // The builder keeps references to world and root but a copy of the theme. Its running count
    // starts anew here, so pieces are numbered per arena.
    ArenaBuilder b(world, root, kThemes[static_cast<std::size_t>(ArenaThemeIndex(templateNumber))]);

    // The bounds start inside out, so the first piece sets both sides. There are two sets: this
    // one covers most kinds of piece and gives the view's top and the backdrop's width, while the
    // next covers ground and ramps and gives the view's sides and bottom.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    float groundMinX = 1e9f, groundMaxX = -1e9f, groundMinY = 1e9f;
    // Takes tops, not undersides: a block's depth is allowed for later, when the view's bottom is
    // worked out.
    auto ground = [&](float x0, float x1, float y0, float y1) {
        groundMinX = std::min({groundMinX, x0, x1});
        groundMaxX = std::max({groundMaxX, x0, x1});
        groundMinY = std::min({groundMinY, y0, y1});
    };
    auto extend = [&](float x0, float x1, float y0, float y1) {
        minX = std::min({minX, x0, x1});
        maxX = std::max({maxX, x0, x1});
        minY = std::min({minY, y0, y1});
        maxY = std::max({maxY, y0, y1});
    };
    int spawns = 0;
    for (const LayoutPiece& pc : pieces) {
        const auto& v = pc.values;
        switch (pc.kind) {
            case 'g':
                b.Ground(v[0], v[1], v[2]);
                // Scenery goes on flat ground alone; ramps get none, as it stands upright at a
                // single height.
                AddScenery(b, v[0], v[1], v[2], templateNumber);
                extend(v[0], v[1], v[2], v[2]);
                ground(v[0], v[1], v[2], v[2]);
                break;
            case 'r':
                b.Ramp(v[0], v[1], v[2], v[3]);
                // A ramp lists x0, y0, x1, y1, but extend and ground take both x values first,
                // hence the order 0, 2, 1, 3.
                extend(v[0], v[2], v[1], v[3]);
                ground(v[0], v[2], v[1], v[3]);
                break;
            case 'p':
                b.Platform(v[0], v[1], v[2]);
                extend(v[0], v[1], v[2], v[2]);
                break;
            case 'w':
                b.Wall(v[0], v[1], v[2]);
                // The 1 is half the wall's width in the builder, so the two change together. A
                // wall's top can set the view's height: in arena 39 the walls reach 46, above the
                // bumper's 42, and the view ends at 51.
                extend(v[0] - 1, v[0] + 1, v[1] + 6, v[2]);
                break;
            case 'b':
                // A piece without an extend call has no say in the view or the backdrop. A pad
                // needs none when it lies in ground that has been counted.
                b.Pad(v[0], v[1], v[2]);
                break;
            case 'l':
                b.Lava(v[0], v[1], v[2]);
                // Lava widens the backdrop but not the view's sides, which follow the ground and
                // the spawns. Arena 1 has lava out to 62 on both sides, yet its view ends at 45.
                extend(v[0], v[1], v[2], v[2]);
                break;
            case 'k':
            case 'K':
                b.Spikes(v[0], v[1], v[2], pc.kind == 'K');
                extend(v[0], v[1], v[2], v[2]);
                break;
            case 'o':
                b.Bumper(v[0], v[1], v[2]);
                // The radius counts in height only, so that the view's top clears the bumper;
                // sideways its centre is enough.
                extend(v[0], v[0], v[1] - v[2], v[1] + v[2]);
                break;
            case 'm':
                b.Mine(v[0], v[1]);
                break;
            case 't':
                b.Bomb(v[0], v[1]);
                break;
            case 'f':
                b.Fan(v[0], v[1], v[2], v[3]);
                break;
            case 'G':
                b.Station(v[0], v[1]);
                break;
            case 'c':
                b.Crumbling(v[0], v[1], v[2]);
                extend(v[0], v[1], v[2], v[2]);
                break;
            case 'x':
                b.Crate(v[0], v[1], v[2]);
                break;
            case 'd':
                b.Pillar(v[0], v[1], v[2]);
                extend(v[0], v[0], v[1], v[1] + v[2]);
                break;
            case 'P':
                b.Piston(v[0], v[1], v[2]);
                break;
            case 'S':
                b.Swing(v[0], v[1], v[2]);
                break;
            case 'R':
                b.Rotor(v[0], v[1], v[2]);
                // The bar turns about its middle, so it can reach half its length above and below:
                // "R -20 13 7" covers heights 9.5 to 16.5.
                extend(v[0], v[0], v[1] - v[2] * 0.5f, v[1] + v[2] * 0.5f);
                break;
            case 'X':
                b.Repeller(v[0], v[1], v[2]);
                break;
            case 'B':
                b.Blinking(v[0], v[1], v[2]);
                extend(v[0], v[1], v[2], v[2]);
                break;
            case 'h':
                b.Shrinking(v[0], v[1], v[2]);
                extend(v[0], v[1], v[2], v[2]);
                break;
            case 's':
                // The first four spawns fill the frame in the order of the text, and further ones
                // are ignored. With fewer, the rest keep the defaults of ArenaFrame. The height in
                // the text is a fallback, used when no ground or ramp lies under x. SurfaceAt
                // searches the whole parsed list, so a spawn may come before its ground.
                if (spawns < 4)
                    frame->spawns[static_cast<std::size_t>(spawns++)] = {v[0], SurfaceAt(pieces, v[0], v[1])};
                break;
            default:
                break;
        }
    }
    // The view: the ground and the fighters with room around them, up to the highest piece.
    float left = groundMinX - 5, right = groundMaxX + 5;
    // Keeps at least 14 units of room beside each fighter's start, which matters when a spawn is
    // close to the end of the ground.
    for (eng::Vec2 s : frame->spawns) {
        left = std::min(left, s.x - 14);
        right = std::max(right, s.x + 14);
    }
    // Blocks and ramps reach 6 below their tops, so 7 leaves a unit of sky beneath the lowest.
    // Without ground or ramp groundMinY would still be 1e9, so a layout needs at least one of
    // them.
    const float top = maxY + 5, bottom = groundMinY - 7;
    frame->viewCenter = {(left + right) * 0.5f, (top + bottom) * 0.5f};
    // viewSize is half the height, so the half width is converted for a 16:9 picture and the
    // larger of the two wins. Arena 1 spans x -45 to 45 and y -7 to 21.6: half the height is 14.3,
    // but the width asks for 45 * 9 / 16 = 25.3, which is used.
    frame->viewSize = std::max((top - bottom) * 0.5f, (right - left) * 0.5f * 9.0f / 16.0f);
    // The backdrop stands just behind the spawns' ground, so that below the arena is sky.
    float horizon = 1e9f;
    // Taking the lowest spawn and going 1.5 below it hides the foot of the hills behind the ground
    // there. Spawns at height 0 put the base at -1.5.
    for (eng::Vec2 s : frame->spawns) horizon = std::min(horizon, s.y);
    // The map table goes by map number, not template number, so the number is converted first. The
    // row's sky colour lets the hills fade into that map's own sky; without a row the shared
    // horizon colour stands in.
    const MapRow* row = FindMapRow(MapNumberOfTemplate(templateNumber));
    b.Backdrop(minX, maxX, horizon - 1.5f, templateNumber, row ? row->skyEnd : eng::style::kSkyHorizon);
    return root;
}

// The callback runs later, when the loop variable is gone, so n is captured by value. Nothing is
// built here.
void RegisterArenaTemplates(eng::World& world) {
    for (int n = 1; n <= kArenaTemplateCount; ++n)
        world.RegisterTemplate(ArenaTemplateName(n), [n](eng::World& w) { return BuildArena(w, n); });
}

}  // namespace game

/*
 * Keeps one backdrop look per map number in a fixed table and makes the polygons that draw it.
 * LookOfMap hands out a row, and the builder then feeds sizes drawn from ShapeRandom into the
 * shape functions, which return outlines around a foot at x = 0. ClipAbove cuts such an outline at
 * a height. Only ShapeRandom's state changes between calls, so the same seed and the same order of
 * calls give the same shapes.
 */
#include "arena/backdrop/backdrop_looks.h"

#include <array>
#include <cmath>

namespace game::backdrop {

namespace {
using eng::Color;

// The eight families of arena ground, each with its own silhouettes.
Look Meadow() {
    // The values follow the field order of Look: the two flags are snowCaps, then volcano.
    // Swapping those fields in the struct would swap them here without a compile error.
    return {
        FarShape::Domes, MidShape::Hills, TreeShape::Round, Color::Rgb8(70, 140, 96), false, false, 2.3f, {}};
}
Look Desert() {
    return {FarShape::Mesas,
            MidShape::Dunes,
            TreeShape::Cactus,
            Color::Rgb8(214, 150, 100),
            false,
            false,
            2.25f,
            {}};
}
Look Alpine() {
    return {
        FarShape::Peaks, MidShape::Ridge, TreeShape::Pine, Color::Rgb8(150, 170, 205), true, false, 2.4f, {}};
}
Look Volcanic() {
    return {
        FarShape::Peaks, MidShape::Ridge, TreeShape::Spike, Color::Rgb8(96, 50, 54), false, true, 2.5f, {}};
}
Look Night() {
    // The ratio divides the sum of two sky colours: 2 would give their average, while 2.6 gives
    // about 77% of it, the darkest trees of the eight families.
    return {
        FarShape::Spires, MidShape::Hills, TreeShape::Pine, Color::Rgb8(56, 56, 104), false, false, 2.6f, {}};
}
Look Candy() {
    return {FarShape::Domes,
            MidShape::Hills,
            TreeShape::Lollipop,
            Color::Rgb8(236, 150, 200),
            true,
            false,
            2.2f,
            {}};
}
Look Metal() {
    return {FarShape::Towers,
            MidShape::Blocks,
            TreeShape::Chimney,
            Color::Rgb8(84, 96, 120),
            false,
            false,
            2.5f,
            {}};
}
Look Jungle() {
    return {
        FarShape::Karst, MidShape::Hills, TreeShape::Palm, Color::Rgb8(40, 110, 70), false, false, 2.4f, {}};
}

Look WithRocks(Look l, std::vector<float> xs) {
    l.rocks = std::move(xs);
    return l;
}

// The index is the map number, so a row added or dropped in the middle shifts all later maps. Row
// 21 only holds its place.
const std::array<Look, 42>& Table() {
    // By map number, matching each arena's ground. Map 0's lava shores get rising rocks.
    static const std::array<Look, 42> table = {
        WithRocks(Volcanic(), {-35, 35}),  // 0
        Meadow(),
        Meadow(),
        Jungle(),
        Meadow(),
        Alpine(),
        Meadow(),
        Jungle(),
        Night(),
        Desert(),  // 1-9
        Jungle(),
        Candy(),
        Jungle(),
        Night(),
        Metal(),
        Alpine(),
        Meadow(),
        Volcanic(),
        Night(),  // 10-18
        Volcanic(),
        Candy(),  // 19-20
        Look{},   // 21
        Night(),
        Candy(),
        Meadow(),
        Night(),
        Alpine(),
        Meadow(),
        Metal(),
        Volcanic(),
        Desert(),  // 22-30
        Meadow(),
        Alpine(),
        Jungle(),
        Desert(),
        Night(),
        Metal(),
        Jungle(),
        Volcanic(),
        Candy(),  // 31-39
        Alpine(),
        Candy(),  // 40-41
    };
    return table;
}
}  // namespace

// The pointer leads into the static table, so it stays valid after the call and the caller must
// not delete it.
const Look* LookOfMap(int mapNumber) {
    if (mapNumber < 0 || mapNumber >= 42 || mapNumber == 21) return nullptr;
    return &Table()[static_cast<std::size_t>(mapNumber)];
}

float ShapeRandom::Range(float lo, float hi) {
    // Unsigned overflow wraps by definition. Each call advances the state, so an added or
    // reordered call changes the shapes drawn after it.
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, which keeps t from 0 to just under 1.
    const float t = static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * t;
}

std::vector<eng::Vec2> PeakShape(float width, float height, float lean, float below) {
    // The sides run from the foot's corners to a blunt top, carried on down to `below`.
    const float half = width * 0.5f;
    const float top = lean * half;
    // Height must not be 0. With width 20, height 10, lean 0.2 and below 5, top is 2 and k is 0.5,
    // so the feet lie at -16 and 14.
    const float k = below / height;
    return {{-half - (half + top) * k, -below},
            {half + (half - top) * k, -below},
            {top + width * 0.05f, height},
            {top - width * 0.04f, height}};
}

std::vector<eng::Vec2> ClipAbove(const std::vector<eng::Vec2>& shape, float y) {
    // One plane of a polygon clipper: keep the points above y and the crossings of the edges.
    std::vector<eng::Vec2> out;
    const std::size_t n = shape.size();
    for (std::size_t i = 0; i < n; ++i) {
        const eng::Vec2 a = shape[i], b = shape[(i + 1) % n];
        const bool aIn = a.y >= y, bIn = b.y >= y;
        if (aIn) out.push_back(a);
        // The ends lie on different sides of y, so their heights differ and the divisor is never
        // 0. From 2 to 6 with y = 3 the crossing is at 0.25.
        if (aIn != bIn) out.push_back(eng::Vec2::Lerp(a, b, (y - a.y) / (b.y - a.y)));
    }
    if (out.size() < 3) out.clear();
    return out;
}

std::vector<eng::Vec2> DomeShape(float width, float height, float below) {
    std::vector<eng::Vec2> pts{{width * 0.5f, -below}};
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        // Runs from 0 to pi, right to left, so the 13 arc points join the two foot corners in
        // counterclockwise order.
        const float a = eng::kPi * static_cast<float>(i) / kSteps;
        pts.push_back({std::cos(a) * width * 0.5f, std::sin(a) * height});
    }
    pts.push_back({-width * 0.5f, -below});
    return pts;
}

std::vector<eng::Vec2> MesaShape(float width, float height, float below) {
    const float half = width * 0.5f;
    return {{-half, -below},        {half, -below},          {half * 0.8f, height * 0.6f},
            {half * 0.62f, height}, {-half * 0.58f, height}, {-half * 0.78f, height * 0.62f}};
}

}  // namespace game::backdrop

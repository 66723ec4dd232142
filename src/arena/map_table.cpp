/*
 * Holds the fixed settings of the built-in maps in one constant table, where a row's position is
 * the map number and the template number is a separate value inside it. FindMapRow is the checked
 * way in, from map number to row, and MapNumberOfTemplate searches through it for the reverse.
 * ArenaTemplateName turns a row's template number into the name of the arena template.
 */
#include "arena/map_table.h"

#include <array>

namespace game {

namespace {
using eng::Color;
using eng::Vec3;

// Takes channels from 0 to 255, while F below takes them as fractions where 1 is full; the table
// mixes both, so C8(200, 200, 210) and F(0.8f, 0.8f, 0.8f) are similar greys.
constexpr Color C8(int r, int g, int b) {
    return Color::Rgb8(r, g, b);
}
constexpr Color F(float r, float g, float b) {
    return Color(r, g, b);
}

// The defaults describe the plain case: clouds, no moon and untouched borders. The sky's scale and
// position stay unset unless WithSky adds them.
MapRow Row(int templ, Color start, Color end, bool clouds = true, Moon moon = Moon::None,
           BorderEdit borders = BorderEdit::None) {
    MapRow r;
    r.templateNumber = templ;
    r.skyStart = start;
    r.skyEnd = end;
    r.clouds = clouds;
    r.moon = moon;
    r.borders = borders;
    return r;
}
// Works on its own copy of the row and returns it, so it can wrap a Row call inside the table.
// Without a position, as for template 39, skyPosition stays empty and only the scale is given.
MapRow WithSky(MapRow r, Vec3 scale, std::optional<Vec3> position = std::nullopt) {
    r.skyScale = scale;
    r.skyPosition = position;
    return r;
}

constexpr bool kNoClouds = false;

// Order matters: inserting or moving a row renumbers the maps after it. Position and template
// often differ, as map 5 builds template 16 and map 15 builds template 6. Too many rows fail to
// compile, but too few compile and leave default rows at the end, which FindMapRow reports as
// null. The table is built on the first call and lives until the program ends, so pointers to its
// rows stay valid.
const std::array<MapRow, kBuiltInMapCount>& Table() {
    static const std::array<MapRow, kBuiltInMapCount> table = {
        Row(1, C8(41, 34, 34), C8(200, 150, 150), kNoClouds),
        Row(2, C8(60, 60, 250), C8(150, 150, 160)),
        Row(3, C8(60, 60, 250), C8(200, 200, 210)),
        Row(4, C8(50, 140, 50), C8(100, 100, 100), kNoClouds),
        Row(5, C8(60, 60, 250), C8(200, 200, 210)),
        Row(16, F(0.7f, 0.7f, 0.7f), F(0.4f, 0.4f, 0.8f), kNoClouds),
        Row(7, F(0.2f, 0.4f, 0.85f), F(0.78f, 0.78f, 0.82f)),
        Row(8, F(0, 0.4f, 0), F(0.8f, 0.8f, 0.8f)),
        Row(9, C8(17, 50, 210), C8(200, 100, 210)),
        Row(10, C8(60, 60, 250), C8(200, 200, 210)),
        Row(11, C8(50, 140, 50), C8(100, 100, 100), kNoClouds),
        Row(12, C8(76, 16, 70), C8(255, 80, 100), kNoClouds),
        Row(13, C8(50, 140, 50), F(0.7f, 0.2f, 0.5f), kNoClouds),
        Row(17, F(0.8f, 0.1f, 0.3f), C8(50, 190, 50), kNoClouds),
        Row(15, F(0.6f, 0.6f, 0.6f), F(0.7f, 0.7f, 0.7f), kNoClouds),
        Row(6, F(0, 0, 0.3f), F(0.8f, 0.9f, 1)),
        Row(14, F(0, 0.4f, 0), F(0.8f, 0.8f, 0.8f), kNoClouds, Moon::None, BorderEdit::TopUp20),
        Row(18, C8(60, 30, 50), C8(150, 100, 100), kNoClouds),
        Row(19, C8(70, 70, 170), C8(200, 150, 190)),
        Row(20, C8(41, 34, 34), C8(200, 150, 150), kNoClouds),
        WithSky(Row(21, C8(79, 58, 79), C8(120, 66, 66), kNoClouds), {1, 28.4f, 1}, Vec3{11, 13.9f, 27.9f}),
        MapRow{},  // 21: replaced by a random draw, never built
        Row(22, F(0.25882354f, 0.28627452f, 1.1210762f), C8(0, 114, 95), true, Moon::Full),
        Row(23, F(0.3f, 0.2f, 0.6f), F(0, 0.63f, 0.58f)),
        Row(24, F(0.3f, 0.48f, 0.87f), F(0.6f, 0.7f, 1)),
        Row(25, F(0.7f, 0.2f, 0.9f), F(0, 0.7f, 0.8f), true, Moon::Half),
        Row(26, F(0, 0.447f, 1), F(0.8039f, 0.921f, 0.996f)),
        Row(27, C8(71, 125, 254), C8(200, 200, 210)),
        WithSky(Row(28, F(0.2f, 0.4f, 0.9f), F(0.6f, 0.7f, 0.9f), kNoClouds, Moon::None, BorderEdit::AllOff),
                {50, 548, 1}, Vec3{11, 116, 27.9f}),
        Row(29, C8(60, 30, 50), C8(150, 100, 100), kNoClouds, Moon::None, BorderEdit::AllOff),
        Row(31, C8(41, 34, 34), C8(200, 150, 150), kNoClouds),
        Row(30, C8(60, 60, 250), C8(200, 200, 210), true, Moon::Full),
        Row(32, F(0.066f, 0.294098f, 1), F(1, 1, 1), true, Moon::None, BorderEdit::TopUp20),
        Row(33, C8(0, 61, 130), C8(0, 209, 76), true, Moon::Full),
        Row(34, F(0, 0.381f, 0.98f), F(0.435f, 0.822f, 0.953f), true, Moon::None, BorderEdit::BottomOff),
        Row(35, C8(2, 75, 147), C8(109, 132, 255), true, Moon::Full),
        Row(36, F(0.0849f, 0.0849f, 0.0849f), F(0.161f, 0.482f, 0.726f), true, Moon::Half),
        Row(37, F(0.021f, 0, 0.678f), F(0, 0.962f, 0.032f), true, Moon::Half),
        Row(38, F(0.2f, 0.05f, 0.05f), C8(132, 62, 62), true, Moon::Full, BorderEdit::TopAtBottomOff),
        WithSky(Row(39, F(0, 0.4f, 1), F(1, 1, 1), true, Moon::None, BorderEdit::AllOff), {5, 420, 1}),
        Row(40, C8(0, 41, 255), C8(150, 228, 255)),
        Row(41, C8(106, 0, 99), C8(30, 194, 255), true, Moon::Full, BorderEdit::Widened),
    };
    return table;
}
}  // namespace

const MapRow* FindMapRow(int mapNumber) {
    if (mapNumber < 0 || mapNumber >= kBuiltInMapCount) return nullptr;
    const MapRow& r = Table()[static_cast<std::size_t>(mapNumber)];
    // The default row at 21 has template number 0, so it comes back as null just like a number out
    // of range.
    return r.templateNumber > 0 ? &r : nullptr;
}

// No range check: any number gives a name, whether or not such a template exists.
std::string ArenaTemplateName(int templateNumber) {
    return "Map" + std::to_string(templateNumber);
}

// A linear search that returns the lowest matching map number: template 30 gives 31, and template
// 31 gives 30. Template 0 gives -1, because FindMapRow hides the default row.
int MapNumberOfTemplate(int templateNumber) {
    for (int n = 0; n < kBuiltInMapCount; ++n)
        if (const MapRow* r = FindMapRow(n); r && r->templateNumber == templateNumber) return n;
    return -1;
}

}  // namespace game

// The arena table: for every map number, the arena template it builds, its sky colours and
// what it changes around the arena (clouds, a moon, the sky line's size, the borders).
#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"

namespace game {

// Built-in arenas: map numbers 0 to 41 (21 draws one at random). Saved maps follow from 42.
inline constexpr int kBuiltInMapCount = 42;
inline constexpr int kRandomMap = 21;
inline constexpr int kFirstSavedMap = 42;
// Arena templates "Map1" .. "Map41".
inline constexpr int kArenaTemplateCount = 41;

enum class Moon { None, Full, Half };

// What a map does to the four borders (0 left, 1 right, 2 top, 3 bottom).
enum class BorderEdit {
    None,
    TopUp20,         // border 2 moved 20 up along its own axes
    AllOff,          // every border deactivated
    BottomOff,       // border 3 deactivated
    TopAtBottomOff,  // border 2 at (3.7, 66.5, 0), border 3 deactivated
    Widened,         // borders 0 and 1 moved out, 2 raised, 2 and 3 stretched
};

struct MapRow {
    int templateNumber = 0;  // n of "Map<n>"; 0 when the number builds no arena
    eng::Color skyStart, skyEnd;
    bool clouds = true;
    Moon moon = Moon::None;
    std::optional<eng::Vec3> skyScale, skyPosition;
    BorderEdit borders = BorderEdit::None;
};

// The row of a built-in map number (0..41); null for 21 and numbers outside.
const MapRow* FindMapRow(int mapNumber);
// "Map<n>".
std::string ArenaTemplateName(int templateNumber);
// The map number whose row uses that template, or -1.
int MapNumberOfTemplate(int templateNumber);

}  // namespace game

/*
 * Works out the home menu's decisions from plain values, keeping no state between calls. Most
 * functions return their result; ApplyModeDefaults instead edits the slot arrays handed to it.
 * LevelOf rests on the fighter code's PlayerLevel and LevelBarStart, so the display follows the
 * same level curve.
 */
#include "frontend/menu/menu_logic.h"

#include "fighter/stickman_manag.h"

namespace game::menu_logic {

StartTest CheckStart(const std::array<int, 4>& type, const std::array<int, 4>& team, bool survival,
                     int mode) {
    // The first active slot's team is the reference, and a later active slot with another team
    // proves two teams. Kinds {0, 1, -1, -1} with teams {0, 1, 0, 0} may start; with teams {0, 0,
    // 0, 0} only survival or the boss mode may.
    int active = 0, reference = -1;
    bool twoTeams = false;
    for (int s = 0; s < 4; ++s) {
        if (type[s] == kNone) continue;
        if (active == 0)
            reference = team[s];
        else if (team[s] != reference)
            twoTeams = true;
        ++active;
    }
    StartTest r;
    r.twoPlayerSurvival = survival && active == 2;
    r.start = (active >= 1 && (twoTeams || survival)) || mode == kModeBoss;
    return r;
}

int LevelGate(int mode) {
    if (mode == kModeThree) return 5;
    if (mode == kModeFour) return 10;
    return 0;
}

namespace {
// "Keep a bot": a slot that holds a bot keeps it, anything else takes the value given.
int KeepBot(int kind, int otherwise) {
    return kind >= 1 && kind <= 3 ? kind : otherwise;
}
}  // namespace

// Modes 3 and 4 leave the teams alone, and an unknown mode changes nothing.
void ApplyModeDefaults(int mode, int previousMode, std::array<int, 4>& type, std::array<int, 4>& team) {
    switch (mode) {
        case kModeOneVsOne:
            team[0] = 0;
            team[1] = 1;
            type[0] = KeepBot(type[0], kHuman);
            type[1] = KeepBot(type[1], 1);
            type[2] = type[3] = kNone;
            break;
        case kModeTwoHumans:
            team[0] = 0;
            team[1] = 1;
            // Pressing the same mode again keeps the kinds chosen since; only arriving from
            // another mode resets them.
            if (previousMode != kModeTwoHumans) type[0] = type[1] = kHuman;
            type[2] = type[3] = kNone;
            break;
        case kModeThree:
            type[0] = KeepBot(type[0], kHuman);
            type[1] = KeepBot(type[1], kHuman);
            type[2] = KeepBot(type[2], 1);
            type[3] = kNone;
            break;
        case kModeFour:
            type[0] = KeepBot(type[0], kHuman);
            type[1] = KeepBot(type[1], kHuman);
            type[2] = KeepBot(type[2], 1);
            type[3] = KeepBot(type[3], 1);
            break;
        case kModeSurvival:
            if (previousMode != kModeSurvival) {
                type = {kHuman, kNone, kNone, kNone};
                team[0] = team[1] = 0;
            }
            break;
        case kModeBoss:
            // Right after survival the survival slots stay (the boss mode's own number is 6).
            if (previousMode != kModeSurvival) type = {kHuman, kNone, kNone, kNone};
            break;
        default:
            break;
    }
}

// With 3 saved maps, stepping down from 0 lands on 44, the last of them.
int MapMinus(int map, int savedMaps) {
    --map;
    if (map < 0) map = savedMaps + kLastBuiltInMap;
    return map;
}

int MapPlus(int map, int savedMaps) {
    ++map;
    // With 3 saved maps 44 is still valid and 45 wraps to 0; with none, 42 wraps.
    if (map > kLastBuiltInMap && map > savedMaps + kLastBuiltInMap) map = 0;
    return map;
}

int SurvivalMinus(int course) {
    // From -1 this gives -2; from -2 the step to -3 is out of range, so it gives -1.
    return course - 1 >= -2 ? course - 1 : -1;
}

int SurvivalPlus(int course) {
    return course + 1 < 0 ? course + 1 : -2;
}

int ClampStoredMap(int map, int savedMaps) {
    // With 3 saved maps, 44 stays as it is and 50 becomes 43.
    return map > savedMaps + kLastBuiltInMap ? savedMaps + kLastBuiltInMap - 1 : map;
}

int SavedMapFontSize(std::string_view name) {
    // Integer division: 9 characters give 14, and more than 130 give 0.
    return name.empty() ? 0 : 130 / static_cast<int>(name.size());
}

LevelDisplay LevelOf(int exp) {
    LevelDisplay d;
    d.level = PlayerLevel(exp);
    d.expNextLevelTot = LevelBarStart(d.level + 1);
    d.expLastLevelTot = LevelBarStart(d.level);
    d.expNextLevel = d.expNextLevelTot - exp;
    const int span = d.expNextLevelTot - d.expLastLevelTot;
    // With bar ends 100 and 200, 150 points fill 0.5. The casts keep the fraction, and the span
    // test avoids a division by zero.
    d.fill = span > 0 ? static_cast<float>(exp - d.expLastLevelTot) / static_cast<float>(span) : 0.0f;
    return d;
}

}  // namespace game::menu_logic

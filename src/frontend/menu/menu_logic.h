// The home menu's rules that need no scene: the start test, the slot defaults of the six mode
// buttons, the drop-down encodings of a slot's kind, the volume slider mappings, the map
// selector's stepping and the level display's numbers. MenuManager applies them to the game
// state; tests check them as tables.
#pragma once

#include <array>
#include <string_view>

namespace game::menu_logic {

// Slot kinds as the game state keeps them in TypePl.
inline constexpr int kNone = -1, kHuman = 0;
// Modes: 1 one against one, 2 two humans, 3 and 4 fighters, 5 survival, 6 boss fight.
inline constexpr int kModeOneVsOne = 1, kModeTwoHumans = 2, kModeThree = 3, kModeFour = 4;
inline constexpr int kModeSurvival = 5, kModeBoss = 6;
// Built-in arenas 0..41 (21 random); saved maps follow from 42.
inline constexpr int kLastBuiltInMap = 41, kFirstSavedMap = 42;
inline constexpr int kRandomArena = 21;

struct StartTest {
    bool start = false;
    bool twoPlayerSurvival = false;  // survival with exactly two active slots
};
// A match may start with at least one active slot in two teams (or in survival), and a boss
// fight whatever the slots.
StartTest CheckStart(const std::array<int, 4>& type, const std::array<int, 4>& team, bool survival, int mode);

// The level a mode button asks for (0: none).
int LevelGate(int mode);
// Writes the slot defaults of a mode button (param 0) into type and team; previousMode is the
// game state's mode before the button writes it.
void ApplyModeDefaults(int mode, int previousMode, std::array<int, 4>& type, std::array<int, 4>& team);

// Drop-down values. Page 0 lists none, human, bot levels 1 to 3; page 1 none and bot levels.
inline int KindFromPage0(int value) {
    return value - 1;
}
inline int Page0Value(int kind) {
    return kind + 1;
}
inline int KindFromPage1(int value) {
    return value == 0 ? kNone : value;
}
// A human in slot 2 or 3 shows as the first bot level (page 1 has no human entry).
inline int Page1Value(int kind) {
    return kind > 0 ? kind : kind + 1;
}

// Volumes: music 0..0.2 and effects 0..0.25 over sliders 0..1.
inline float MusicFromSlider(float v) {
    return v / 5;
}
inline float MusicSlider(float volume) {
    return volume * 5;
}
inline float EffectsFromSlider(float v) {
    return v * 0.25f;
}
inline float EffectsSlider(float volume) {
    return volume * 4;
}

// The map selector's arrows over arenas 0..41 and the saved maps after them (wrapping), and
// over the two survival courses -1 and -2 (alternating).
int MapMinus(int map, int savedMaps);
int MapPlus(int map, int savedMaps);
int SurvivalMinus(int course);
int SurvivalPlus(int course);
// A stored map number past the last saved map falls back (to saved maps + 40).
int ClampStoredMap(int map, int savedMaps);
// The caption size of a saved map's name: 130 over its length (0 for an empty name).
int SavedMapFontSize(std::string_view name);

// The level display: experience totals at the current and the next level, and the bar's fill.
struct LevelDisplay {
    int level = 0;
    int expLastLevelTot = 0, expNextLevelTot = 0, expNextLevel = 0;
    float fill = 0;
};
LevelDisplay LevelOf(int exp);

}  // namespace game::menu_logic

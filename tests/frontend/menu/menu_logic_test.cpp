// The menu's rules as tables: the start test, the slot defaults of the mode buttons, the
// drop-down encodings, the volume mappings, the map selector's stepping and the level display.
#include "frontend/menu/menu_logic.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace game::menu_logic;
using Slots = std::array<int, 4>;

// A start needs at least two filled slots whose teams differ. Survival needs just one filled slot,
// and mode 6 starts whatever the slots and teams hold. The two-player flag is set for exactly two
// filled slots in survival, so the row with three starts without it.
TEST(MenuLogic, StartTestNeedsTwoTeamsOutsideSurvivalAndBoss) {
    struct Case {
        const char* what;
        // Both arrays are indexed by slot. A type of -1 is an empty slot, 0 a human and 1 or more
        // a bot level; the team entry keeps a number even when its slot is empty, so it must be
        // ignored there.
        Slots type, team;
        bool survival;
        int mode;
        bool start, twoPlayerSurvival;
    };
    const Case cases[] = {
        {"human against bot", {0, 1, -1, -1}, {0, 1, 2, 3}, false, 1, true, false},
        {"one active slot", {0, -1, -1, -1}, {0, 1, 2, 3}, false, 1, false, false},
        {"all active slots in one team", {0, 1, 2, -1}, {2, 2, 2, 0}, false, 3, false, false},
        {"the empty slot's team does not count", {0, 1, -1, -1}, {1, 1, 0, 0}, false, 4, false, false},
        {"a later slot in another team", {-1, 0, 1, 1}, {0, 3, 3, 1}, false, 4, true, false},
        {"no slot at all", {-1, -1, -1, -1}, {0, 1, 2, 3}, false, 2, false, false},
        {"survival alone", {0, -1, -1, -1}, {0, 0, 2, 3}, true, 5, true, false},
        {"survival with two", {0, 0, -1, -1}, {0, 0, 2, 3}, true, 5, true, true},
        {"survival with three", {0, 0, 1, -1}, {0, 0, 0, 3}, true, 5, true, false},
        {"survival with nobody", {-1, -1, -1, -1}, {0, 0, 2, 3}, true, 5, false, false},
        {"boss with every slot empty", {-1, -1, -1, -1}, {0, 1, 2, 3}, false, 6, true, false},
        {"boss with one team", {0, 1, -1, -1}, {0, 0, 2, 3}, false, 6, true, false},
    };
    for (const Case& c : cases) {
        const StartTest r = CheckStart(c.type, c.team, c.survival, c.mode);
        EXPECT_EQ(r.start, c.start) << c.what;
        EXPECT_EQ(r.twoPlayerSurvival, c.twoPlayerSurvival) << c.what;
    }
}

TEST(MenuLogic, ModeButtonsWriteTheirSlotDefaults) {
    struct Case {
        const char* what;
        // The mode being left matters as well as the new one: modes 2 and 5 keep their slot kinds
        // when chosen again, and mode 6 keeps them when it follows mode 5.
        int mode, previousMode;
        Slots type, team, wantType, wantTeam;
    };
    // In "one against one keeps bots", slots 0 and 1 keep kinds 3 and 2 while slots 2 and 3 are
    // emptied. Teams 0 and 1 are written to the first two slots, and the last two keep their old 2
    // and 1. The rows for modes 3 and 4 leave the teams as they were and fill an empty slot with
    // bot level 1.
    const Case cases[] = {
        {"one against one from defaults", 1, 0, {0, 1, -1, -1}, {0, 1, 2, 3}, {0, 1, -1, -1}, {0, 1, 2, 3}},
        {"one against one keeps bots", 1, 4, {3, 2, 1, 1}, {3, 3, 2, 1}, {3, 2, -1, -1}, {0, 1, 2, 1}},
        {"one against one turns humans", 1, 2, {0, 0, -1, -1}, {0, 1, 2, 3}, {0, 1, -1, -1}, {0, 1, 2, 3}},
        {"two humans after another mode", 2, 1, {2, 1, 1, -1}, {1, 0, 2, 3}, {0, 0, -1, -1}, {0, 1, 2, 3}},
        {"two humans again keeps kinds", 2, 2, {0, 3, 1, 1}, {1, 0, 2, 3}, {0, 3, -1, -1}, {0, 1, 2, 3}},
        {"three fighters", 3, 1, {0, 1, -1, 0}, {2, 2, 1, 0}, {0, 1, 1, -1}, {2, 2, 1, 0}},
        {"three fighters keep bots", 3, 4, {2, 3, 2, 1}, {0, 1, 2, 3}, {2, 3, 2, -1}, {0, 1, 2, 3}},
        {"four fighters", 4, 1, {0, 1, -1, -1}, {0, 1, 2, 3}, {0, 1, 1, 1}, {0, 1, 2, 3}},
        {"four fighters keep bots", 4, 4, {3, 0, 2, 0}, {0, 1, 2, 3}, {3, 0, 2, 1}, {0, 1, 2, 3}},
        {"survival after a battle", 5, 1, {0, 1, -1, -1}, {2, 3, 2, 3}, {0, -1, -1, -1}, {0, 0, 2, 3}},
        {"survival again keeps its slots", 5, 5, {0, 0, -1, -1}, {0, 1, 2, 3}, {0, 0, -1, -1}, {0, 1, 2, 3}},
        {"boss after a battle", 6, 3, {0, 1, 1, -1}, {0, 1, 2, 3}, {0, -1, -1, -1}, {0, 1, 2, 3}},
        {"boss right after survival", 6, 5, {0, 0, -1, -1}, {0, 0, 2, 3}, {0, 0, -1, -1}, {0, 0, 2, 3}},
        {"boss after boss resets", 6, 6, {0, 0, -1, -1}, {0, 1, 2, 3}, {0, -1, -1, -1}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // ApplyModeDefaults changes the arrays it is given, so it works on copies and the const
        // table stays intact.
        Slots type = c.type, team = c.team;
        ApplyModeDefaults(c.mode, c.previousMode, type, team);
        EXPECT_EQ(type, c.wantType) << c.what;
        EXPECT_EQ(team, c.wantTeam) << c.what;
    }
    // The gate is the level a mode asks for; 0 means open from the beginning.
    EXPECT_EQ(LevelGate(3), 5);
    EXPECT_EQ(LevelGate(4), 10);
    for (int mode : {1, 2, 5, 6}) EXPECT_EQ(LevelGate(mode), 0) << mode;
}

TEST(MenuLogic, DropDownValuesEncodeTheSlotKind) {
    // Page 0: none, human, bot levels 1 to 3. Page 1: none, bot levels 1 to 3.
    const int kinds[] = {-1, 0, 1, 2, 3};
    // Page 0 has a separate value for each kind, one above the kind itself, so going there and
    // back must lose nothing.
    for (int kind : kinds) EXPECT_EQ(KindFromPage0(Page0Value(kind)), kind) << kind;
    EXPECT_EQ(Page0Value(-1), 0);
    EXPECT_EQ(Page0Value(0), 1);
    EXPECT_EQ(Page0Value(3), 4);
    struct Case {
        int kind, page1Value;
    };
    // A human in slot 2 or 3 shows as the first bot level.
    const Case page1[] = {{-1, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const Case& c : page1) EXPECT_EQ(Page1Value(c.kind), c.page1Value) << c.kind;
    // Human is left out of the way back: on page 1 it shares value 1 with bot level 1, and value 1
    // reads back as the bot.
    const Case back[] = {{-1, 0}, {1, 1}, {2, 2}, {3, 3}};
    for (const Case& c : back) EXPECT_EQ(KindFromPage1(c.page1Value), c.kind) << c.page1Value;
}

TEST(MenuLogic, VolumeSlidersMapToTheirRanges) {
    struct Case {
        float slider, music, effects;
    };
    // A full slider gives 0.2 for music and 0.25 for effects, and the steps between are linear.
    // Each row is checked in both directions, so the two mappings must stay exact inverses.
    const Case cases[] = {{0, 0, 0}, {0.5f, 0.1f, 0.125f}, {1, 0.2f, 0.25f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MusicFromSlider(c.slider), c.music) << c.slider;
        EXPECT_FLOAT_EQ(EffectsFromSlider(c.slider), c.effects) << c.slider;
        EXPECT_FLOAT_EQ(MusicSlider(c.music), c.slider) << c.slider;
        EXPECT_FLOAT_EQ(EffectsSlider(c.effects), c.slider) << c.slider;
    }
    // The stored defaults show at half the music slider and half the effects slider.
    EXPECT_FLOAT_EQ(MusicSlider(0.1f), 0.5f);
    EXPECT_FLOAT_EQ(EffectsSlider(0.125f), 0.5f);
}

TEST(MenuLogic, MapArrowsWrapOverArenasAndSavedMaps) {
    struct Case {
        int saved, from, minus, plus;
    };
    // Built-in arenas are 0 to 41 and saved maps follow from 42, so the last number is 41 plus the
    // saved count. With three saved maps, minus from 0 wraps to 44 and plus from 44 returns to 0.
    const Case cases[] = {
        {0, 0, 41, 1},   {0, 41, 40, 0},  {0, 21, 20, 22}, {3, 0, 44, 1},
        {3, 41, 40, 42}, {3, 42, 41, 43}, {3, 44, 43, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapMinus(c.from, c.saved), c.minus) << c.saved << " maps, from " << c.from;
        EXPECT_EQ(MapPlus(c.from, c.saved), c.plus) << c.saved << " maps, from " << c.from;
    }
    // The survival courses alternate.
    EXPECT_EQ(SurvivalMinus(-1), -2);
    // The courses use negative numbers, apart from the battle maps, and with two of them either
    // arrow leads to the other.
    EXPECT_EQ(SurvivalMinus(-2), -1);
    EXPECT_EQ(SurvivalPlus(-1), -2);
    EXPECT_EQ(SurvivalPlus(-2), -1);
    // A stored map past the last saved map falls back; one on the list stays.
    EXPECT_EQ(ClampStoredMap(45, 3), 43);
    // With three saved maps 44 is the last valid number, so 45 drops to 43, one before the end.
    // With none saved the end is 41, and 42 drops to 40.
    EXPECT_EQ(ClampStoredMap(44, 3), 44);
    EXPECT_EQ(ClampStoredMap(42, 0), 40);
    EXPECT_EQ(ClampStoredMap(21, 0), 21);
    EXPECT_EQ(SavedMapFontSize("01"), 65);
    EXPECT_EQ(SavedMapFontSize("my_map1"), 18);
    // Longer names get a smaller size, and the empty name is an edge case that must give 0.
    EXPECT_EQ(SavedMapFontSize(""), 0);
}

TEST(MenuLogic, LevelDisplayAgreesWithTheRewardsFormula) {
    struct Case {
        int exp, level, last, next;
    };
    // Level = integer part of 0.3 x sqrt(exp); a level's start = integer part of (level / 0.3)^2.
    const Case cases[] = {{0, 0, 0, 11},      {11, 0, 0, 11},       {12, 1, 11, 44},
                          {300, 5, 277, 400}, {1111, 9, 899, 1111}, {1112, 10, 1111, 1344}};
    for (const Case& c : cases) {
        const LevelDisplay d = LevelOf(c.exp);
        EXPECT_EQ(d.level, c.level) << c.exp;
        EXPECT_EQ(d.expLastLevelTot, c.last) << c.exp;
        EXPECT_EQ(d.expNextLevelTot, c.next) << c.exp;
        // This reaches 0 for 11 and 1111, one point before the level rises, so nothing may assume
        // that some experience is always left to earn.
        EXPECT_EQ(d.expNextLevel, c.next - c.exp) << c.exp;
        EXPECT_GE(d.fill, 0.0f) << c.exp;
        EXPECT_LE(d.fill, 1.0f) << c.exp;
    }
}

}  // namespace

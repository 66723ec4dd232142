// The home menu's start-up, its mode buttons and the start of a match, the editor and home.
#include <string>

#include "frontend/menu/menu_logic.h"
#include "menu_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/store/save_game.h"
#include "platform/ui/graphic.h"

namespace menu_test {
namespace {

// The menu is loaded twice: once to get a game state, then again after that state was filled as a
// played series would leave it. The second load must keep the map, corrected if needed, and clear
// the victories and the match count.
TEST_F(MenuTest, StartUpTakesTheStoredSetUpAndStartsANewSeries) {
    struct Case {
        // savedMaps is how many numbered map files are written, storedMap the number in the game
        // state before the reload, and menuMap what the selector must then hold.
        int savedMaps, storedMap, menuMap;
    };
    // A stored map past the last saved map falls back to the second-to-last number.
    const Case cases[] = {{3, 45, 43}, {3, 44, 44}, {0, 42, 40}, {0, 7, 7}};
    for (const Case& c : cases) {
        // Each case needs a fresh store: the third expects no saved map although the two before it
        // wrote three.
        TearDown();
        SetUp();
        for (int i = 1; i <= c.savedMaps; ++i) SaveMap("0" + std::to_string(i) + ".fun");
        // Files that are not maps do not shift the numbering.
        SaveMap("notes.txt");
        // This one has the map ending, yet it must not be counted either, as the size check below
        // expects the numbered maps from 01 on alone.
        SaveMap("00.fun");
        eng::Preferences::SetFloat("music", 0.1f);
        eng::Preferences::SetFloat("se", 0.125f);
        Start();
        // These are set after the first start, so that only the reload below can act on them. The
        // game state outlives the scene, which is why gm stays usable afterwards.
        gm->map = c.storedMap;
        gm->VictoryPl = {3, 1, 0, 2};
        gm->nombreParty = 5;
        world->LoadScene(0);
        Run(0.3);
        // The reload built a new menu, so the fixture's pointer has to be fetched again before it
        // is used.
        menu = world->FindObjectOfType<game::MenuManager>(true);
        EXPECT_EQ(static_cast<int>(menu->saveMaps.size()), c.savedMaps) << c.storedMap;
        EXPECT_EQ(menu->mapBattle, c.menuMap) << c.savedMaps << " maps, stored " << c.storedMap;
        EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(gm->nombreParty, 0);
        // The stored 0.1 and 0.125 are half of the top volumes 0.2 and 0.25, so both sliders stand
        // in the middle.
        EXPECT_FLOAT_EQ(menu->musicBar->value(), 0.5f);
        EXPECT_FLOAT_EQ(menu->seBar->value(), 0.5f);
        EXPECT_FLOAT_EQ(menu->source->volume(), 0.1f);
        // Setting the sliders from code with the audio panel closed makes no sample beep.
        EXPECT_EQ(CountPlayed("bip"), 0);
    }
}

TEST_F(MenuTest, LevelGatesFollowTheExperience) {
    struct Case {
        int exp, level;
        bool fourShown, lockThree, lockFour;
    };
    // The rows sit around the gates: 299 gives 0.3 x 17.29, level 5, which opens three fighters
    // but not four. 1111 is still level 9 and 1112 is the first value of level 10, where the last
    // lock goes. The button for four is already shown, locked, at level 5.
    const Case cases[] = {{0, 0, false, true, true},
                          {299, 5, true, false, true},
                          {1111, 9, true, false, true},
                          {1112, 10, true, false, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The experience has to be stored before Start, because level, locks and bar are checked
        // right after start-up.
        eng::Preferences::SetInt("exp", c.exp);
        Start();
        EXPECT_EQ(gm->level, c.level) << c.exp;
        EXPECT_EQ(Shown(menu->player4But), c.fourShown) << c.exp;
        EXPECT_EQ(menu->LocksLevel[0]->activeSelf(), c.lockThree) << c.exp;
        EXPECT_EQ(menu->LocksLevel[1]->activeSelf(), c.lockFour) << c.exp;
        EXPECT_EQ(menu->LevelAff[0]->text, std::to_string(c.level));
        const auto d = game::menu_logic::LevelOf(c.exp);
        EXPECT_FLOAT_EQ(menu->LevelBar->fillAmount, d.fill) << c.exp;
        EXPECT_EQ(menu->expNextLevel, d.expNextLevel) << c.exp;
    }
}

TEST_F(MenuTest, ALockedModeOnlyPlaysTheWrongSound) {
    // 0.3 x sqrt(200) is 4.24, just under the gate of 5 for three fighters.
    eng::Preferences::SetInt("exp", 200);  // level 4
    Start();
    // The options panel is opened first to show that a refused mode button still closes it, though
    // it changes neither the mode nor the page.
    menu->Option();
    ASSERT_TRUE(Shown(menu->OptionPannel));
    const int modeBefore = gm->Mode;
    Mode("Player3Button");
    EXPECT_EQ(CountPlayed("wrong"), 1);
    EXPECT_EQ(gm->Mode, modeBefore);
    EXPECT_FALSE(Shown(menu->OptionPannel));
    EXPECT_TRUE(Shown("Modes"));
    EXPECT_FALSE(Shown(menu->MapModeSelection));
}

TEST_F(MenuTest, ModeButtonsOpenTheModeScreenWithTheirSlots) {
    struct Case {
        const char* button;
        int mode;
        std::array<int, 4> type;
        // Teams and the page switch belong to the modes with three or four fighters. The
        // left-handed button is missing only with two humans, and the map half only in mode 6.
        bool teams, leftHanded, mapHalf, pageSwitch, survival;
    };
    const Case cases[] = {
        {"Player1Button", 1, {0, 1, -1, -1}, false, true, true, false, false},
        {"Player2Button", 2, {0, 0, -1, -1}, false, false, true, false, false},
        // The kind handlers then offer it to one human among the first two slots.
        {"Player3Button", 3, {0, 1, 1, -1}, true, true, true, true, false},
        {"Player4Button", 4, {0, 1, 1, 1}, true, true, true, true, false},
        {"SurvivalButton", 5, {0, -1, -1, -1}, false, true, true, false, true},
        {"anime", 6, {0, -1, -1, -1}, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        eng::Preferences::SetInt("exp", 1200);  // level 10: every mode is open
        Start();
        Mode(c.button);
        EXPECT_EQ(gm->Mode, c.mode) << c.button;
        EXPECT_EQ(gm->TypePl, c.type) << c.button;
        EXPECT_EQ(gm->Survival, c.survival) << c.button;
        // On page 0 the drop-down value is the kind plus one, so an empty second slot, -1, shows
        // as 0.
        EXPECT_EQ(menu->DropDownGauche->value(), c.type[0] + 1) << c.button;
        EXPECT_EQ(menu->DropDownDroite->value(), c.type[1] + 1) << c.button;
        EXPECT_EQ(Shown(menu->TeamOptionGauche), c.teams) << c.button;
        EXPECT_EQ(Shown(menu->LeftUserButton), c.leftHanded) << c.button;
        EXPECT_EQ(Shown(menu->MapModeSelection_2), c.mapHalf) << c.button;
        EXPECT_EQ(Shown(menu->SwitckStick), c.pageSwitch) << c.button;
        EXPECT_TRUE(Shown(menu->MapModeSelection)) << c.button;
        EXPECT_TRUE(Shown(menu->home)) << c.button;
        EXPECT_FALSE(Shown("Modes")) << c.button;
        // The second fighter's panel is shown only if its slot is filled, so survival and mode 6
        // open without it.
        EXPECT_EQ(Shown(menu->PLayer2Selection), c.type[1] != -1) << c.button;
        EXPECT_EQ(menu->Page, 0) << c.button;
    }
}

TEST_F(MenuTest, BossModeKeepsTheSurvivalSlotsOnlyRightAfterSurvival) {
    Start();
    Mode("SurvivalButton");
    menu->DropDownDroite->SetValue(1);  // slot 1 becomes a human
    ASSERT_EQ(gm->TypePl, (std::array<int, 4>{0, 0, -1, -1}));
    Mode("anime");
    EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, 0, -1, -1}));
    EXPECT_EQ(gm->TeamPl[0], 0);
    EXPECT_EQ(gm->TeamPl[1], 1);
    // A battle in between makes the previous mode 1 instead of 5, so mode 6 now falls back to one
    // human alone.
    Mode("Player1Button");
    Mode("anime");
    EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, -1, -1, -1}));
}

TEST_F(MenuTest, GoHandsTheSetUpOverAndLoadsTheArena) {
    Start();
    Mode("Player1Button");
    menu->mapBattle = 22;  // an arena that always has health bars
    // Health bars are switched off here, yet the game state must end up with them on: the arena
    // overrides the player's choice.
    menu->BarreDeVie = false;
    menu->LeftUser = true;
    Obj("Go")->GetComponent<eng::Button>()->Click();
    // The change of scene waits behind the black cover: after 0.6 s the cover is up and the menu
    // is still active, and after 1.2 s the arena has loaded.
    Run(0.6);
    EXPECT_TRUE(Shown(menu->blackCubeImage));
    EXPECT_EQ(world->activeSceneIndex(), 0);
    Run(0.6);
    EXPECT_EQ(world->activeSceneName(), "duel");
    EXPECT_EQ(gm->map, 22);
    EXPECT_TRUE(gm->HealthBar);
    EXPECT_TRUE(gm->LeftUser);
    EXPECT_EQ(gm->Mode, 1);
    // Everything was stored for the next run.
    EXPECT_EQ(eng::Preferences::GetInt("mode"), 1);
    EXPECT_EQ(eng::SaveGame::LoadInts("type"), (std::vector<int>{0, 1, -1, -1}));
}

TEST_F(MenuTest, GoRefusesASetUpThatCannotStart) {
    Start();
    Mode("Player1Button");
    menu->DropDownDroite->SetValue(0);  // slot 1 empty: one fighter alone
    ASSERT_EQ(gm->TypePl[1], -1);
    Obj("Go")->GetComponent<eng::Button>()->Click();
    // A valid set-up reaches its arena within 1.2 s, so waiting 2 s would also catch a late load.
    Run(2);
    EXPECT_EQ(world->activeSceneIndex(), 0);
    EXPECT_FALSE(Shown(menu->blackCubeImage));
    // Survival with two fighters is a survival for two.
    Mode("SurvivalButton");
    // Value 1 is a human, which makes two filled slots. Their teams are not compared in survival,
    // and checkStart also sets the two-player flag in the game state.
    menu->DropDownDroite->SetValue(1);
    EXPECT_TRUE(menu->checkStart());
    EXPECT_TRUE(gm->TwoPlayerSurvival);
}

// The player taps HOME on the mode screen of each battle mode and lands on the main page.
TEST_F(MenuTest, TappingHomeOnTheModeScreenReturnsToTheMainPage) {
    for (const char* button : {"Player1Button", "Player2Button", "SurvivalButton"}) {
        SCOPED_TRACE(button);
        Start();
        Mode(button);
        // The menu ignores taps for its first 0.7 s, so the tap on HOME has to come later.
        Run(1);
        ASSERT_TRUE(Shown("home"));
        Tap("home", 0.5);
        EXPECT_EQ(world->activeSceneName(), "Menu");
        // HOME loads the menu scene again, so the old pointer is replaced. The scene name is the
        // same before and after; it is the page checks below that show the mode screen was left.
        menu = world->FindObjectOfType<game::MenuManager>(true);
        EXPECT_TRUE(Shown("Modes"));
        EXPECT_FALSE(Shown("home"));
    }
}

TEST_F(MenuTest, HomeAndTheEditorLeaveWithTheSetUpStored) {
    Start();
    Mode("Player2Button");
    // Set by hand so that the reset in homeButton can be seen; it happens within the call, before
    // the scene changes.
    gm->TwoPlayerSurvival = true;
    menu->homeButton();
    EXPECT_FALSE(gm->TwoPlayerSurvival);
    Run(0.1);
    EXPECT_EQ(world->activeSceneName(), "Menu");
    EXPECT_EQ(eng::Preferences::GetInt("mode"), 2);
    Run(1);
    menu = world->FindObjectOfType<game::MenuManager>(true);
    // A new visit starts on the main page.
    EXPECT_TRUE(Shown("Modes"));
    menu->mapEdit();
    Run(0.1);
    EXPECT_EQ(world->activeSceneName(), "Editor");
    // Leaving for the editor sets the mode to -1, a value that must not reach the store, or the
    // next run would lose the mode last played.
    EXPECT_EQ(gm->Mode, -1);
    EXPECT_EQ(eng::Preferences::GetInt("mode"), 2);  // stored before the mode became -1
    EXPECT_FALSE(gm->LeftUser);
    EXPECT_FALSE(gm->Survival);
}

TEST_F(MenuTest, TheRulesPanelReplacesTheModeScreenAndComesBackToIt) {
    Start();
    Mode("Player1Button");
    Obj("Parameter")->GetComponent<eng::Button>()->Click();
    Run(0.2);
    ASSERT_TRUE(menu->ParamPanel) << "the rules panel is part of the menu";
    EXPECT_TRUE(Shown(menu->ParamPanel));
    EXPECT_FALSE(Shown(menu->MapModeSelection));
    EXPECT_FALSE(Shown(menu->PLayer1Selection));
    EXPECT_FALSE(Shown(menu->Dropdowns[0]));
    // Changed while the panel is open, to show at the end that returnParam stores the rules as
    // well as bringing the mode screen back.
    gm->jumpForce = 250;
    menu->returnParam();
    Run(0.7);
    EXPECT_FALSE(Shown(menu->ParamPanel));
    EXPECT_TRUE(Shown(menu->MapModeSelection));
    EXPECT_EQ(menu->Page, 0);
    // The slots came back as they were, with their panels.
    EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, 1, -1, -1}));
    EXPECT_TRUE(Shown(menu->PLayer1Selection));
    EXPECT_TRUE(Shown(menu->PLayer2Selection));
    EXPECT_TRUE(Shown(menu->Weapon1Button));
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("jumpForce"), 250);
}

}  // namespace
}  // namespace menu_test

// The mode screen's slots and switches: the tap latch, the left-handed and random-same-weapon
// switches, outlines, teams, the page switch and its drop-down encodings, and health bars.
#include "fighter/colour_code.h"
#include "frontend/menu/menu_select.h"
#include "menu_fixture.h"
#include "platform/ui/graphic.h"

namespace menu_test {
namespace {

TEST_F(MenuTest, TapsCountWhenTheyEndAndThenPauseForAFifthOfASecond) {
    Start();
    Mode("Player1Button");
    // The left-handed switch: its own branch leaves the latch to the dispatch.
    const bool before = menu->LeftUser;
    Tap("Left Handed Option", 0);
    EXPECT_NE(menu->LeftUser, before);
    Tap("Left Handed Option", 0);  // 0.04 s later: ignored
    EXPECT_NE(menu->LeftUser, before);
    Run(0.2);
    Tap("Left Handed Option", 0);
    EXPECT_EQ(menu->LeftUser, before);
    // The heart toggle, after the pause.
    Run(0.2);
    const bool bars = menu->BarreDeVie;
    Tap("Coeur1", 0);
    EXPECT_NE(menu->BarreDeVie, bars);
    EXPECT_EQ(Shown(menu->CoeurActive), !bars);
    EXPECT_EQ(Shown(menu->CoeurDesactive), bars);
    // A touch that ends away from every tap target does nothing, and a finger that picks from an
    // open drop-down's list does not reach what lies under the list.
    Run(0.2);
    menu->DropDownGauche->Show();
    Tap("Coeur1", 0);
    EXPECT_NE(menu->BarreDeVie, bars);
}

TEST_F(MenuTest, TheLeftHandedOptionIsOfferedToOneHumanAgainstABot) {
    struct Case {
        int left, right;  // drop-down values on page 0: 0 none, 1 human, 2.. bots
        bool offered;
    };
    const Case cases[] = {{1, 2, true},  {2, 1, true}, {1, 1, false},
                          {2, 3, false}, {1, 0, true}, {0, 0, false}};
    Start();
    Mode("Player2Button");
    for (const Case& c : cases) {
        menu->DropDownGauche->SetValue(c.left);
        menu->DropDownDroite->SetValue(c.right);
        EXPECT_EQ(Shown(menu->LeftUserButton), c.offered) << c.left << " " << c.right;
    }
    menu->DropDownGauche->SetValue(1);
    menu->DropDownDroite->SetValue(2);
    Run(0.3);
    ASSERT_TRUE(Shown(menu->LeftUserButton));
    const bool was = menu->LeftUser;
    Tap("Left Handed Option", 0.3);
    EXPECT_NE(menu->LeftUser, was);
    EXPECT_EQ(Shown(menu->LeftUserAffichage[1]), menu->LeftUser);
    EXPECT_EQ(Shown(menu->LeftUserAffichage[0]), !menu->LeftUser);
}

TEST_F(MenuTest, TheRandomSameWeaponSwitchNeedsEveryActiveSlotOnRandom) {
    struct Case {
        int mode;
        std::array<int, 4> type, weapons;
        bool offered;
    };
    const Case cases[] = {
        {1, {0, 1, -1, -1}, {0, 0, 5, 5}, true},  // the empty slots' weapons do not count
        {2, {0, 0, -1, -1}, {0, 0, 0, 0}, true},
        {1, {0, 1, -1, -1}, {0, 3, 0, 0}, false},  // one slot with a sword
        {3, {0, 1, 1, -1}, {0, 0, 0, 0}, false},   // only in modes 1 and 2
        {5, {0, -1, -1, -1}, {0, 0, 0, 0}, false},
    };
    Start();
    for (const Case& c : cases) {
        gm->Mode = c.mode;
        gm->TypePl = c.type;
        for (int s = 0; s < 4; ++s) gm->WeaponOf(s) = c.weapons[s];
        gm->RandomSameWeapon = true;
        menu->setRandButton();
        EXPECT_EQ(menu->RandSameButton->activeSelf(), c.offered) << c.mode;
        EXPECT_EQ(gm->RandomSameWeapon, c.offered) << c.mode;
        EXPECT_EQ(menu->RandSameAffichage[0]->activeSelf(), gm->RandomSameWeapon) << c.mode;
        EXPECT_EQ(menu->RandSameAffichage[1]->activeSelf(), !gm->RandomSameWeapon) << c.mode;
    }
    // A tap flips the game state's switch.
    Mode("Player1Button");
    gm->RandomSameWeapon = false;
    menu->setRandButton();
    ASSERT_TRUE(Shown(menu->RandSameButton));
    Run(0.1);
    Tap("randomSame Button", 0.3);
    EXPECT_TRUE(gm->RandomSameWeapon);
    EXPECT_TRUE(Shown(menu->RandSameAffichage[0]));
}

TEST_F(MenuTest, OutlineTapsTurnTheOutlineOnAndOff) {
    Start();
    Mode("Player1Button");
    auto outlineOn = [&](const eng::Ref<eng::GameObject>& sprite) {
        return sprite->transform().GetChild(0)->gameObject()->GetComponent<eng::Graphic>()->enabled();
    };
    struct Case {
        int before, after;
    };
    // A white outline turns off, not black.
    const Case cases[] = {{2, 0}, {0, 1}, {1, 0}};
    for (const Case& c : cases) {
        menu->outline1 = c.before;
        Tap("Outline Bleu", 0.3);
        EXPECT_EQ(menu->outline1, c.after) << c.before;
        EXPECT_EQ(outlineOn(menu->outlineBleu), c.after != 0) << c.before;
    }
    menu->outline2 = 1;
    Tap("Outline Rouge", 0.3);
    EXPECT_EQ(menu->outline2, 0);
    EXPECT_FALSE(outlineOn(menu->outlineRouge));
    // While the left drop-down's list is open the tap does nothing.
    menu->outline1 = 0;
    menu->DropDownGauche->Show();
    ASSERT_TRUE(menu->DropDownGauche->isExpanded());
    menu->checkTouch(0, 0, 0);  // nothing there
    const auto* rt = Obj("Outline Bleu")->GetComponent<eng::RectTransform>();
    const eng::Vec2 at = rt->LocalToScreen(rt->rect().center());
    menu->checkTouch(at.x, at.y, 0);
    EXPECT_EQ(menu->outline1, 0);
    // Outlined shows the style's colour: black, then white.
    menu->outline1 = 2;
    menu->Outlined(0);
    auto* limb = menu->outlineBleu->transform().GetChild(0)->gameObject()->GetComponent<eng::Graphic>();
    EXPECT_TRUE(limb->enabled());
    EXPECT_EQ(limb->color.r, 1.0f);
}

TEST_F(MenuTest, TeamButtonsSetTheShownSlotsTeam) {
    eng::Preferences::SetInt("exp", 1200);
    Start();
    Mode("Player4Button");
    Obj("TeamOptionGauche")->transform().GetChild(2)->gameObject()->GetComponent<eng::Button>()->Click();
    Run(0.2);
    EXPECT_EQ(gm->TeamPl[0], 2);
    EXPECT_TRUE(Shown(menu->TeamToggleGauche[2]));
    EXPECT_FALSE(Shown(menu->TeamToggleGauche[0]));
    EXPECT_FLOAT_EQ(menu->imageTeamGauche[2]->color.a, 1.0f);
    EXPECT_FLOAT_EQ(menu->imageTeamGauche[1]->color.a, 0.5f);
    const eng::Color green = game::MenuManager::teamCol(2);
    EXPECT_EQ(menu->textGauche->color.g, green.g);
    EXPECT_EQ(menu->textGauche->color.r, green.r);
    // On page 1 the same buttons choose for slot 2 and slot 3.
    menu->SwitchPlayer();
    menu->setTeamButtonDroite(0);
    EXPECT_EQ(gm->TeamPl[3], 0);
    EXPECT_EQ(gm->TeamPl[0], 2);
    struct Case {
        int team;
        eng::Color color;
    };
    const Case colours[] = {
        {0, {0, 1, 1, 1}}, {1, {1, 1, 0, 1}}, {2, {0, 1, 0, 1}}, {3, {1, 0, 1, 1}}, {7, {0, 0, 0, 1}}};
    for (const Case& c : colours) {
        const eng::Color got = game::MenuManager::teamCol(c.team);
        EXPECT_EQ(got.r, c.color.r) << c.team;
        EXPECT_EQ(got.g, c.color.g) << c.team;
        EXPECT_EQ(got.b, c.color.b) << c.team;
    }
}

TEST_F(MenuTest, ThePageSwitchShowsSlotsThreeAndFourWithTheBotList) {
    eng::Preferences::SetInt("exp", 1200);
    Start();
    Mode("Player4Button");
    gm->TypePl[2] = 0;  // a human in slot 2 shows as the first bot level
    Obj("SwitckStick")->GetComponent<eng::Button>()->Click();
    Run(0.2);
    EXPECT_EQ(menu->Page, 1);
    EXPECT_EQ(menu->DropDownGauche->options, menu->cpuOption);
    EXPECT_EQ(menu->DropDownGauche->value(), 1);
    EXPECT_EQ(menu->DropDownDroite->value(), 1);
    EXPECT_TRUE(Shown(menu->IconSwitch[1]));
    EXPECT_EQ(menu->textGauche->text, "PLAYER 3");
    menu->DropDownGauche->SetValue(0);
    EXPECT_EQ(gm->TypePl[2], -1);
    EXPECT_EQ(menu->textsNone[0]->text, "Stickman 3");
    EXPECT_FALSE(Shown(menu->PLayer1Selection));
    menu->DropDownGauche->SetValue(3);
    EXPECT_EQ(gm->TypePl[2], 3);
    EXPECT_TRUE(Shown(menu->PLayer1Selection));
    // The paint swatches follow the page: slots 2 and 3's paint here, 0 and 1's back on page 0.
    game::MenuSelect* ms = menu->selectObject.get();
    ASSERT_NE(ms, nullptr);
    auto swatchIs = [](const eng::Ref<eng::Image>& icon, const std::string& paint) {
        const eng::Color want = game::colour_code::PaletteColorOrWhite(paint.empty() ? ' ' : paint[0]);
        return icon && icon->color.r == want.r && icon->color.g == want.g && icon->color.b == want.b;
    };
    EXPECT_TRUE(swatchIs(menu->IconButton, ms->col_3));
    EXPECT_TRUE(swatchIs(menu->Icon2Button, ms->col_4));
    // Back to page 0: the full list and the first two slots.
    menu->SwitchPlayer();
    EXPECT_TRUE(swatchIs(menu->IconButton, ms->col_1));
    EXPECT_TRUE(swatchIs(menu->Icon2Button, ms->col_2));
    EXPECT_EQ(menu->Page, 0);
    EXPECT_EQ(menu->DropDownGauche->options, menu->playerOption);
    EXPECT_EQ(menu->DropDownGauche->value(), gm->TypePl[0] + 1);
    EXPECT_TRUE(Shown(menu->PLayer1Selection));
}

TEST_F(MenuTest, ThreeFightersHaveNoFourthSlot) {
    eng::Preferences::SetInt("exp", 1200);
    Start();
    Mode("Player3Button");
    menu->SwitchPlayer();
    EXPECT_FALSE(Shown(menu->Dropdowns[1]));
    EXPECT_FALSE(Shown(menu->textsNone[2]->gameObject()));
    EXPECT_EQ(gm->TypePl[3], -1);
    menu->SwitchPlayer();
    EXPECT_TRUE(Shown(menu->Dropdowns[1]));
    EXPECT_TRUE(Shown(menu->textsNone[2]->gameObject()));
}

TEST_F(MenuTest, SurvivalAlwaysHasHealthBars) {
    Start();
    menu->BarreDeVie = false;
    Mode("SurvivalButton");
    EXPECT_TRUE(menu->BarreDeVie);
    EXPECT_FALSE(Shown(menu->CoeurBouton));
    EXPECT_TRUE(Shown(menu->CoeurActive) || !Shown(menu->CoeurBouton));
    EXPECT_FALSE(gm->RandomSameWeapon);
}

}  // namespace
}  // namespace menu_test

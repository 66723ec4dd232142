// The menu's side of the pickers: weapon captions, the outline a whole-body colour gives, and the
// preview fighters painted from the codes.
#include "fighter/colour_code.h"
#include "frontend/menu/selection_fixture.h"
#include "platform/ui/graphic.h"

namespace menu_test {
namespace {

// A number without a caption, here 42 and -1, shows a single space at size 29 and is still stored
// for its slot, so a blank caption does not mean a refused choice.
TEST_F(SelectionTest, WeaponCaptionsAndTheirSizes) {
    StartOneVsOne();
    struct Case {
        int slot, number;
        const char* caption;
        float size;
    };
    for (Case c : {Case{0, 9, "Boxing Gloves", 17}, Case{1, 18, "Circular Saw", 20}, Case{2, 42, " ", 29},
                   Case{3, -1, " ", 29}, Case{0, 0, "Random", 29}}) {
        SCOPED_TRACE(c.number);
        menu->SetWeapon(c.slot, c.number);
        // Slots share the two captions by parity: 0 and 2 write the blue one, 1 and 3 the red one.
        eng::Text* text = (c.slot % 2 == 0 ? menu->WeaponBlueText : menu->WeaponRedText).get();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.caption);
        EXPECT_FLOAT_EQ(text->fontSize, c.size);
        EXPECT_EQ(gm->WeaponOf(c.slot), c.number) << "stored even without a caption";
    }
}

TEST_F(SelectionTest, AWholeBodyColourGivesABlackFighterAWhiteOutlineAndAnyOtherABlackOne) {
    StartOneVsOne();
    struct Case {
        const char* name;
        bool wholeBody, ini;
        int style;
        char colour;
        int styleAfter;
    };
    // Style 0 is no outline, 1 black, 2 white. Only the row with black paint over a black outline
    // goes to white (1 to 2); the other whole-body rows end at 1, even black paint that starts
    // with no outline. Painting by limb, or with ini set, leaves the style alone.
    const Case cases[] = {
        {"black on a black outline", true, false, 1, 'F', 2},
        {"red on a white outline", true, false, 2, '2', 1},
        {"black with no outline", true, false, 0, 'F', 1},
        {"red with no outline", true, false, 0, '2', 1},
        {"one limb at a time", false, false, 1, 'F', 1},
        {"a repaint by the slot handlers", true, true, 1, 'F', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ms->COLOR_ALL_1 = c.wholeBody;
        menu->outline1 = c.style;
        menu->ini = c.ini;
        const eng::Color got = menu->AssignALLColor(c.colour, 0);
        menu->ini = false;
        EXPECT_EQ(got, game::colour_code::PaletteColorOrWhite(c.colour));
        EXPECT_EQ(menu->RealBlueColor, got);
        EXPECT_EQ(menu->outline1, c.styleAfter);
        // The row's style was written straight to outline1, which redraws nothing, so the drawn
        // colour is checked only where AssignALLColor changed the style.
        if (c.styleAfter != c.style) {
            const eng::Color want = c.styleAfter == 2 ? eng::Color::White() : eng::Color::Black();
            for (auto* g : menu->outlineBleu->GetComponentsInChildren<eng::Graphic>(true)) {
                if (g->gameObject() != menu->outlineBleu.get()) {
                    EXPECT_EQ(g->color.WithAlpha(1), want);
                }
            }
        }
    }
}

TEST_F(SelectionTest, InitImagesRepaintsTheFlaggedSlotsThenAll) {
    StartOneVsOne();
    menu->color_1 = "AAAAAAAAAAA";
    // Character i paints sprite i, so the 'x' at index 4 reaches sprite 4. The code has 11
    // characters for 12 sprites; the last sprite, index 11, takes the colour of index 7.
    menu->color_2 = "2222x222222";
    auto mark = [&](std::vector<eng::Ref<eng::Image>>& sprites) {
        for (auto& s : sprites) s->color = eng::Color(0.1f, 0.2f, 0.3f, 1);
    };
    mark(menu->spritePerso1);
    mark(menu->spritePerso2);
    // With OnlyAll off, only the side whose own flag is set is repainted; the marker colour on
    // both sides shows which one was skipped.
    menu->OnlyAll = false;
    menu->OnlyRed = true;
    menu->InitImages();
    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    EXPECT_EQ(menu->spritePerso1[0]->color, eng::Color(0.1f, 0.2f, 0.3f, 1))
        << "the left side kept its colours";
    EXPECT_EQ(menu->spritePerso2[0]->color, red);
    EXPECT_EQ(menu->spritePerso2[4]->color, eng::Color::White()) << "outside the palette: white";
    EXPECT_EQ(menu->spritePerso2[11]->color, menu->spritePerso2[7]->color);
    EXPECT_TRUE(menu->OnlyAll);
    EXPECT_FALSE(menu->OnlyRed);
    // The flags are single-shot: the next repaint does both sides.
    menu->InitImages();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(menu->spritePerso1[static_cast<std::size_t>(i)]->color, blue) << i;
}

}  // namespace
}  // namespace menu_test

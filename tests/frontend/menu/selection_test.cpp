// Taps on the selection screen: a drag that scrolls chooses nothing, colours go on the whole
// fighter or on one limb, limbs take paint only when barely moved, and the previews wear the
// chosen weapon and accessory.
#include "fighter/accessories/accessory_drawings.h"
#include "frontend/menu/selection_fixture.h"
#include "frontend/menu/selection_previews.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"

namespace menu_test {
namespace {

namespace pv = game::previews;

// Skips children marked destroyed, because a replaced picture can still be in the child list until
// a later frame removes it.
int LiveChildren(const eng::GameObject* o) {
    int n = 0;
    for (eng::Transform* c : o->transform().children()) n += !c->gameObject()->isDestroyed();
    return n;
}

// Looks a limb up by path, such as "Stick Bleu/Arm2", and gives null when there is none; Touch
// then fails on the null before using it.
eng::GameObject* Limb(eng::GameObject* panel, const char* figure, const char* limb) {
    eng::Transform* t = panel->transform().Find(std::string(figure) + "/" + limb);
    return t ? t->gameObject() : nullptr;
}

TEST_F(SelectionTest, ADragThatScrollsTheGridChoosesNothing) {
    StartOneVsOne();
    Tap("weapon_G", 0.3);
    const int before = gm->weaponB;
    // Up by a third of the grid: the list scrolls under the finger.
    Touch(Item(true, 1), {0, 150});
    // Position 1 is the top of the list, so a value below 1 proves that the drag scrolled. Touch
    // brings an item to the top only when there is no drag, so that scrolling cannot be the cause
    // here.
    EXPECT_LT(ms->scroll1->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(gm->weaponB, before);
    EXPECT_TRUE(Shown(menu->Items1));
    // A tap chooses.
    ms->scroll1->SetVerticalNormalizedPosition(1);
    Run(0.1);
    Touch(Item(true, 1));
    EXPECT_EQ(gm->weaponB, 1);
    EXPECT_FALSE(Shown(menu->Items1));
    EXPECT_EQ(menu->WeaponBlueText->text, "Sword");
}

TEST_F(SelectionTest, AColourGoesOnTheWholeFighterOrOnTheTappedLimb) {
    StartOneVsOne();
    const std::string start = menu->color_1;
    // COLOR: the whole fighter.
    Tap("color_G", 0.3);
    Touch(Item(true, 10));  // 'A'
    EXPECT_EQ(menu->color_1, std::string(11, 'A'));
    EXPECT_EQ(menu->spritePerso1[3]->color, eng::Color(0, 0, 1, 1));
    // PAINT: pick red, then a limb.
    Tap("colAll_G", 0.3);
    // With the whole-body flag off, a tap on a colour item only picks the paint; color_1 changes
    // when a limb is tapped afterwards.
    EXPECT_FALSE(ms->COLOR_ALL_1);
    Touch(Item(true, 2));  // '2'
    EXPECT_EQ(menu->color_1, std::string(11, 'A')) << "picking a paint colour paints nothing yet";
    Touch(Limb(menu->PLayer1Selection.get(), "Stick Bleu", "Arm2"));
    // Arm2 is index 4 both in the colour code and in the sprite list, so character 4 turns to '2'
    // and sprite 4 to red, while its neighbour at index 3 stays blue.
    EXPECT_EQ(menu->color_1, "AAAA2AAAAAA");
    EXPECT_EQ(menu->spritePerso1[4]->color, eng::Color(1, 0, 0, 1));
    EXPECT_EQ(menu->spritePerso1[3]->color, eng::Color(0, 0, 1, 1));
}

TEST_F(SelectionTest, ALimbThatMovedTooFarBetweenPressAndReleaseIsNotPainted) {
    // A squared move of 0.15 units: under the left figure's limit (0.2), over the right one's (0.1).
    const float moved = std::sqrt(0.15f) * game::MenuSelect::kCanvasPerUnit;
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        // The fixture is rebuilt by hand so that each side starts from a fresh menu, without the
        // paint mode and picked colour of the side before.
        TearDown();
        SetUp();
        StartOneVsOne();
        Tap(left ? "colAll_G" : "colAll_D", 0.3);
        Touch(Item(left, 2));
        const std::string before = left ? menu->color_1 : menu->color_2;
        eng::GameObject* panel = (left ? menu->PLayer1Selection : menu->PLayer2Selection).get();
        eng::GameObject* figure = panel->transform().Find(left ? "Stick Bleu" : "Stick Jaune")->gameObject();
        eng::GameObject* limb = Limb(panel, figure->name().c_str(), "Leg1");
        const eng::Vec2 at = ScreenOf(limb);
        eng::Input::BeginFrame();
        eng::Input::FingerDown(++finger, at);
        world->Frame(0.02);
        // The figure drifts under the finger before it lifts.
        figure->transform().SetLocalPosition(figure->transform().localPosition() + eng::Vec3(moved, 0, 0));
        Run(0.04);
        eng::Input::BeginFrame();
        // The limb's position is read again after the drift, so the finger lifts on the limb
        // itself. The release still hits it, and only the distance from the press can decide
        // whether it is painted.
        eng::Input::FingerUp(finger, ScreenOf(limb));
        world->Frame(0.02);
        const std::string after = left ? menu->color_1 : menu->color_2;
        // Leg1 is index 7 of the code. The same squared move of 0.15 paints it on the left, where
        // the limit is 0.2, and leaves it as it was on the right, where the limit is 0.1.
        EXPECT_EQ(after[7], left ? '2' : before[7]);
    }
}

TEST_F(SelectionTest, ChoosingNoAccessoryLeavesABareHead) {
    // Every accessory is stored as unlocked before the menu starts; on a locked one the first tap
    // would try to buy it and leave the grid open instead of choosing it.
    eng::SaveGame::SaveBools("skin", std::vector<bool>(41, true));
    StartOneVsOne();
    Tap("skin_G", 0.3);
    Touch(Item(true, 8));
    EXPECT_EQ(gm->AccesorieB, 8);
    EXPECT_EQ(LiveChildren(ms->tete1.get()), 1);
    Tap("skin_G", 0.3);
    Touch(Item(true, 1));
    // Accessory 1 is the bare head: it is stored like any other choice, but the picture of
    // accessory 8 is taken away and nothing replaces it.
    EXPECT_EQ(gm->AccesorieB, 1);
    EXPECT_EQ(LiveChildren(ms->tete1.get()), 0);
}

TEST_F(SelectionTest, EveryAccessoryPictureStaysInsideItsGridItem) {
    StartOneVsOne();
    Tap("skin_G", 0.3);
    for (int n = game::accessories::kNone + 1; n <= game::accessories::kLast; ++n) {
        eng::GameObject* item = Item(true, n);
        ASSERT_NE(item, nullptr);
        eng::GameObject* picture = item->transform().GetChild(1)->gameObject();
        const auto* sp = picture->GetComponent<eng::SpritePicture>();
        ASSERT_TRUE(sp && sp->drawing) << n;
        // The box starts inside out, with its minimum above its maximum, so the first bounds added
        // replace both corners and the origin is not counted in by mistake.
        eng::Rect2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const eng::SpriteRenderer* s : sp->drawing->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
            box.Encapsulate(s->bounds().min);
            box.Encapsulate(s->bounds().max);
        }
        const float k = picture->transform().localScale().x;
        const eng::Vec2 at = picture->GetComponent<eng::RectTransform>()->anchoredPosition();
        const eng::Vec2 half = item->GetComponent<eng::RectTransform>()->rect().size() * 0.5f;
        // Bounds are in the drawing's units; scaling by k and adding the picture's position puts
        // them in the item's units, measured from its centre. With k 40 and the picture at x 3, a
        // left edge of -0.5 lands at -17.
        const eng::Vec2 lo = at + box.min * k, hi = at + box.max * k;
        EXPECT_TRUE(lo.x >= -half.x && hi.x <= half.x && lo.y >= -half.y && hi.y <= half.y)
            << "accessory " << n << " in " << half.x << "x" << half.y << " spans " << lo.x << "," << lo.y
            << " to " << hi.x << "," << hi.y;
    }
}

TEST_F(SelectionTest, PreviewsWearOneWeaponOrAPairAndRefuseUnknownNumbers) {
    StartOneVsOne();
    eng::GameObject* body = ms->corps1.get();
    // The gloves: two pictures mirrored about the body's centre line.
    pv::BuildWeapon(*ms, true, 9);
    Run(0.04);
    ASSERT_EQ(LiveChildren(body), 2);
    const float x0 = body->transform().GetChild(0)->localPosition().x;
    const float x1 = body->transform().GetChild(1)->localPosition().x;
    EXPECT_FLOAT_EQ(x0, -x1);
    // Another weapon takes both away.
    pv::BuildWeapon(*ms, true, 1);
    // These frames let the destroyed gloves leave the child list. LiveChildren would skip them
    // anyway, but GetChild(0) below must find the sword and not an old glove.
    Run(0.04);
    ASSERT_EQ(LiveChildren(body), 1);
    const pv::WeaponPlace& sword = pv::kWeaponPlaces[1];
    EXPECT_FLOAT_EQ(body->transform().GetChild(0)->localPosition().x, sword.x);
    EXPECT_FLOAT_EQ(body->transform().GetChild(0)->localRotation(), sword.rotation);
    // A number with no grid item builds nothing and says so; one off the table shows where copied.
    eng::Log::Clear();
    pv::BuildWeapon(*ms, true, 50);
    pv::BuildSkin(*ms, true, 60);
    Run(0.04);
    // An unknown number still removes what was worn before: the sword is gone although nothing
    // took its place.
    EXPECT_EQ(LiveChildren(body), 0);
    EXPECT_EQ(LiveChildren(ms->tete1.get()), 0);
    EXPECT_TRUE(eng::Log::Contains("No grid picture for weapon 50"));
    EXPECT_TRUE(eng::Log::Contains("No grid picture for accessory 60"));
    // BuildWeapon makes no picture for 50, so a copy of another weapon's picture is handed to
    // SetWeapon directly. A number off the table must leave its position as it was and keep it
    // active.
    auto* loose = world->Instantiate(Item(true, 3)->transform().GetChild(0)->gameObject(), body);
    const eng::Vec3 where = loose->transform().localPosition();
    pv::SetWeapon(*ms, *loose, 50, 1);
    EXPECT_TRUE(eng::Log::Contains("Error"));
    EXPECT_EQ(loose->transform().localPosition(), where);
    EXPECT_TRUE(loose->activeSelf());
}

TEST_F(SelectionTest, AStrayPreviewIsDrawnBackEachFrame) {
    StartOneVsOne();
    eng::GameObject* figure = menu->PLayer1Selection->transform().Find("Stick Bleu")->gameObject();
    // The figure starts at 0.2 of the width, beyond the limit of about 0.154. Each frame divides x
    // by 1.05, so after five frames it is at about 0.157 and after six at about 0.149, where the
    // pull ends.
    const float limit = game::charManip::kWidth / 6.5f;
    figure->transform().SetLocalPosition({0.2f * game::charManip::kWidth, 0, 0});
    float last = figure->transform().localPosition().x;
    int frames = 0;
    // The cap of 100 frames turns a figure that never comes back into a failed check below instead
    // of an endless loop.
    while (last > limit && frames < 100) {
        Run(0.02);
        const float x = figure->transform().localPosition().x;
        EXPECT_NEAR(x, last / 1.05f, 1e-3f);
        last = x;
        ++frames;
    }
    EXPECT_LE(last, limit);
    Run(0.1);
    EXPECT_FLOAT_EQ(figure->transform().localPosition().x, last) << "within the limit it stays";
}

}  // namespace
}  // namespace menu_test

// The selection screen of the mode screen: the two sides' grids of colours, weapons and head
// accessories, and the preview fighters whose limbs take a paint colour. A tap on a grid item
// chooses (or, on a locked weapon or accessory, tries to buy it); a tap on a limb paints it. The
// left side shows slot 0 (page 0) or 2 (page 1), the right side slot 1 or 3.
//
// Distances are canvas units (the 1280x720 reference canvas). A phone menu counts them in world
// units of a view 10 units high; its limits, a drag of less than the square root of 0.2 for a grid
// item and a squared drag below 0.1 (right figure) or 0.2 (left figure) for a limb, are here the
// same fractions of the screen: 72 canvas units to the world unit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class Image;
class ScrollRect;
}  // namespace eng

namespace game {

class MenuManager;
class MenuSelect;

// The captions of a grid's items, in item order.
struct StringList {
    std::vector<std::string> list;
};

// One grid item: the weapon or accessory number it stands for, or the palette character.
class ItemInfo : public eng::Behaviour<ItemInfo> {
  public:
    int num = 0;
    char chara = '-';
    eng::Ref<MenuSelect> ms;
    eng::Ref<eng::Image> im;
    // The item exists only for weapons and accessories (hidden and untappable among colours).
    bool add = false;
    // The item belongs to the left grid.
    bool player1 = false;

    // Its look for the kind its side's grid shows.
    void Refresh();
    // Whether the item takes a place in a grid of that kind (the colour grid has no `add` items,
    // the accessory grid only accessories 1 to the last one, and both keep "annuler").
    bool ShownFor(int kind) const;

  protected:
    void OnEnable() override;
};

// A preview fighter's limb: the index of its character in the colour code.
class memb : public eng::Behaviour<memb> {
  public:
    int num = 0;
};

// A grid's tab: when it opens, its grid shows the top for a few frames.
class activeTab : public eng::Behaviour<activeTab> {
  public:
    eng::Ref<MenuSelect> scroll2;
    bool droiteTab = false;

  protected:
    void OnEnable() override;
};

// Keeps the two preview fighters from drifting off their places: one that strays past a sixth and
// a half of the screen's width sideways, or a third of its height, is drawn back by 1/1.05 a frame.
// Distances are canvas units of the 1280x720 reference screen.
class charManip : public eng::Behaviour<charManip> {
  public:
    static constexpr float kWidth = 1280, kHeight = 720;
    eng::Ref<eng::GameObject> objectGauche, objectDroite;
    float speed = 1.05f;

  protected:
    void Update() override;
};

class MenuSelect : public eng::Behaviour<MenuSelect> {
  public:
    // World units of a phone menu to canvas units.
    static constexpr float kCanvasPerUnit = 72;
    // A grid item moved less than this between press and release is chosen (sqrt(0.2) units).
    static constexpr float kItemDrag = 0.4472136f * kCanvasPerUnit;
    // Squared drags below which a limb is painted: right and left figure (0.1 and 0.2 units²).
    static constexpr float kLimbDragRight = 0.1f * kCanvasPerUnit * kCanvasPerUnit;
    static constexpr float kLimbDragLeft = 0.2f * kCanvasPerUnit * kCanvasPerUnit;

    eng::Ref<MenuManager> menuManag;
    eng::Ref<eng::GameObject> playerParent_2, playerParent_1;
    eng::Vec2 pos1{}, pos2{};
    int SelectionType = 0, SelectionType1 = 0;
    bool COLOR_ALL_4 = true, COLOR_ALL_3 = true, COLOR_ALL_2 = true, COLOR_ALL_1 = true;
    std::string col_4 = "b", col_3 = "7", col_2 = "5", col_1 = "9";
    // The preview parts: head, body and the container of the grid items, right then left.
    eng::Ref<eng::GameObject> tete2, corps2, tab2, tete1, corps1, tab1;
    int reset2 = 0, reset1 = 0;
    eng::Ref<eng::ScrollRect> scroll2, scroll1;
    float backup2 = 1, backup1 = 1;

    void annulerDroite();
    void annulerGauche();
    void activate();
    // The slot a side shows on the current page (left: 0 or 2, right: 1 or 3).
    int SlotOf(bool left) const;
    bool& ColorAll(int slot);
    std::string& PaintColour(int slot);

    // The taps, as the frame's touches reach them (screen points).
    void Press(eng::Vec2 screen);
    void Release(eng::Vec2 screen);

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void TapItem(eng::GameObject* item, bool left);
    void TapLimb(eng::GameObject* limb, bool left);
    void ChooseColour(const ItemInfo& info, bool left);
    void ChooseWeapon(const ItemInfo& info, bool left);
    void ChooseSkin(const ItemInfo& info, bool left);
    void CloseGrid(bool left);
    void AfterChoice(bool left);
    eng::Vec2 CanvasPoint(eng::GameObject* o) const;
};

}  // namespace game

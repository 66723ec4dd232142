/*
 * Turns touches on the fighter selection screen into colour, weapon and accessory choices for the
 * left and right side. Each frame MenuSelect polls the touches: a press records the tagged object
 * under the finger and its place, and a release finds the object again, compares the two and
 * treats it as a tap if it has barely moved. A grid tap goes to the chooser for that side's
 * selection type, a limb tap paints one body part. Results go into MenuManager under a slot number
 * made from side and page, and the previews are then redrawn. ItemInfo colours the grid cells by
 * the same selection type, and activeTab asks MenuSelect to put a scroll list back.
 */
#include "frontend/menu/menu_select.h"

#include <cmath>
#include <string>

#include "fighter/accessories/accessory_drawings.h"
#include "fighter/colour_code.h"
#include "frontend/menu/menu_manager.h"
#include "frontend/menu/selection_previews.h"
#include "frontend/menu/unlockables.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "state/game_manager.h"

namespace game {

namespace {
// These strings are compared exactly with the tags and names of scene objects. Renaming a grid, a
// figure or the cancel item there without changing it here makes its taps do nothing, with no
// error.
constexpr const char* kGridTag = "buttonGrid";
constexpr const char* kLimbTag = "membre";
constexpr const char* kGridRight = "ColSelD";
constexpr const char* kGridLeft = "ColSelG";
constexpr const char* kFigureRight = "Stick Jaune";
constexpr const char* kFigureLeft = "Stick Bleu";
constexpr const char* kCancel = "annuler";
// Frames for which a scroll position is written again after a tab opens; MenuSelect::Update counts
// them down.
constexpr int kTopFrames = 5;
constexpr float kPreviewDelay = 0.2f;
const eng::Color kCancelColour{0.4f, 0.7f, 1, 1};
const eng::Color kItemBackground{0.3960785f, 0.6941177f, 0.9921569f, 1};

// The object a tap at a screen point lands on: the topmost interface object, or the nearest of its
// parents that carries a grid or limb tag.
eng::GameObject* Hit(eng::World& w, eng::Vec2 screen) {
    // The loop climbs from the topmost object through its parents and never tries what lies
    // beneath it, so an untagged panel over a grid swallows the tap.
    for (eng::GameObject* o = eng::UiSystem::Of(w).Raycast(screen); o;) {
        if (o->CompareTag(kGridTag) || o->CompareTag(kLimbTag)) return o;
        eng::Transform* p = o->transform().parent();
        o = p ? p->gameObject() : nullptr;
    }
    return nullptr;
}

std::string ParentName(const eng::GameObject& o) {
    const eng::Transform* p = o.transform().parent();
    return p ? p->gameObject()->name() : std::string{};
}
}  // namespace

// ---- ItemInfo ----

void ItemInfo::OnEnable() {
    if (!im) im = GetComponent<eng::Image>();
    Refresh();
}

// Kinds are 0 for colours, 1 for weapons and 2 for accessories. The '-' item passes for every
// kind, so it is tested first; items marked add are left out of the colours.
bool ItemInfo::ShownFor(int kind) const {
    if (chara == '-') return true;
    if (kind == 0) return !add;
    if (kind == 2) return num >= accessories::kNone && num <= accessories::kLast;
    return true;
}

void ItemInfo::Refresh() {
    const MenuSelect* s = ms.get();
    eng::Image* image = im.get();
    if (!s || !image) return;
    // The left side keeps its kind in SelectionType1 and the right side in SelectionType; TapItem
    // reads them the same way.
    const int kind = player1 ? s->SelectionType1 : s->SelectionType;
    // The accessory grid has items 1 (none) to the last accessory only.
    const bool noSkin = kind == 2 && (num < accessories::kNone || num > accessories::kLast) && chara != '-';
    if (noSkin) {
        // A cell without an accessory stays active but turns transparent and lets touches through,
        // so the grid keeps its object.
        image->color = eng::Color(0, 0, 0, 0);
        image->raycastTarget = false;
        return;
    }
    if (kind == 0) {
        eng::Color c;
        if (chara == '-')
            image->color = kCancelColour;
        else if (colour_code::PaletteColor(chara, c))
            image->color = c;
        // This comes after the palette lookup because it must override the colour just set.
        if (add) {
            image->color = eng::Color(0, 0, 0, 0);
            image->raycastTarget = false;
        }
    } else {
        image->raycastTarget = true;
        image->color = kItemBackground;
    }
}

// ---- charManip ----

void charManip::Update() {
    // An object that strays past the limits has its whole position divided by speed, once per axis
    // test per frame. With a speed of 2, an offset of 400 becomes 200, then 100, until it is
    // inside; both axes shrink together, towards the parent's origin.
    for (eng::GameObject* o : {objectGauche.get(), objectDroite.get()}) {
        if (!o) continue;
        eng::Transform& t = o->transform();
        if (std::fabs(t.localPosition().x) > kWidth / 6.5f)
            t.SetLocalPosition(t.localPosition() * (1 / speed));
        if (std::fabs(t.localPosition().y) > kHeight / 3) t.SetLocalPosition(t.localPosition() * (1 / speed));
    }
}

// ---- activeTab ----

void activeTab::OnEnable() {
    // The right tab arms reset2 and the left one reset1, matching scroll2 and scroll1 in
    // MenuSelect.
    if (MenuSelect* s = scroll2.get()) (droiteTab ? s->reset2 : s->reset1) = kTopFrames;
}

// ---- MenuSelect ----

void MenuSelect::Start() {
    // Runs by name through CallMethod, so the string must match the one tested there.
    Invoke("inst", kPreviewDelay);
    if (scroll2) backup2 = scroll2->verticalNormalizedPosition();
    if (scroll1) backup1 = scroll1->verticalNormalizedPosition();
}

void MenuSelect::Update() {
    // The starting position is written on several frames in a row, not once, so that a change made
    // to the list during those frames does not last.
    if (reset2 > 0 && scroll2) {
        scroll2->SetVerticalNormalizedPosition(backup2);
        --reset2;
    }
    if (reset1 > 0 && scroll1) {
        scroll1->SetVerticalNormalizedPosition(backup1);
        --reset1;
    }
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase == eng::TouchPhase::Began) Press(t.position);
        if (t.phase == eng::TouchPhase::Ended) Release(t.position);
    }
}

// Gives the object's origin in canvas units: dividing by the canvas scale keeps the drag limits
// the same at any screen resolution. An object that is null or has no RectTransform gives {0, 0}.
eng::Vec2 MenuSelect::CanvasPoint(eng::GameObject* o) const {
    auto* rt = o ? o->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) return {};
    const float scale = rt->canvasScale();
    const eng::Vec2 p = rt->LocalToScreen({0, 0});
    return scale > 0 ? p / scale : p;
}

// Slots 0 and 1 are left and right on any page but 1; page 1 uses 2 and 3. The right side on page
// 1 is therefore 1 + 2 = 3.
int MenuSelect::SlotOf(bool left) const {
    const int page = menuManag ? menuManag->Page : 0;
    return (left ? 0 : 1) + (page == 1 ? 2 : 0);
}

// Whether a chosen colour covers the whole fighter of this slot. Slots outside 0 to 3 are clamped,
// so the reference is always valid.
bool& MenuSelect::ColorAll(int slot) {
    bool* all[4] = {&COLOR_ALL_1, &COLOR_ALL_2, &COLOR_ALL_3, &COLOR_ALL_4};
    return *all[std::clamp(slot, 0, 3)];
}

std::string& MenuSelect::PaintColour(int slot) {
    std::string* cols[4] = {&col_1, &col_2, &col_3, &col_4};
    return *cols[std::clamp(slot, 0, 3)];
}

// Remembers the object and its position per side, for TapItem and TapLimb to compare on release. A
// press on anything untagged keeps the earlier record.
void MenuSelect::Press(eng::Vec2 screen) {
    eng::GameObject* o = Hit(world(), screen);
    if (!o) return;
    const std::string parent = ParentName(*o);
    if ((o->CompareTag(kGridTag) && parent == kGridRight) ||
        (o->CompareTag(kLimbTag) && parent == kFigureRight)) {
        playerParent_2 = o;
        pos2 = CanvasPoint(o);
    }
    if (o->CompareTag(kGridTag) && parent == kGridLeft) {
        playerParent_1 = o;
        pos1 = CanvasPoint(o);
    }
    if (o->CompareTag(kLimbTag)) {
        eng::Log::Info(parent);
        if (parent == kFigureLeft) {
            playerParent_1 = o;
            pos1 = CanvasPoint(o);
        }
    }
}

void MenuSelect::Release(eng::Vec2 screen) {
    eng::GameObject* o = Hit(world(), screen);
    if (!o) return;
    const std::string parent = ParentName(*o);
    if (o->CompareTag(kGridTag)) {
        // Happens for any release on a grid item, even one TapItem then rejects as a drag. The
        // delayed call goes to MenuManager's own method, not to MenuSelect::activate.
        if (menuManag) {
            menuManag->act = false;
            menuManag->Invoke("activate", 0.2f);
        }
        if (parent == kGridRight || parent == kGridLeft) TapItem(o, parent == kGridLeft);
    } else if (o->CompareTag(kLimbTag)) {
        if (parent == kFigureRight || parent == kFigureLeft) TapLimb(o, parent == kFigureLeft);
    }
}

void MenuSelect::TapItem(eng::GameObject* item, bool left) {
    const eng::GameObject* last = (left ? playerParent_1 : playerParent_2).get();
    // The finger must lift from the same item it pressed.
    if (last != item) return;
    // Measures how far the item moved, not the finger, so scrolling the list under the finger
    // cancels the tap.
    const eng::Vec2 moved = CanvasPoint(item) - (left ? pos1 : pos2);
    if (std::sqrt(moved.x * moved.x + moved.y * moved.y) >= kItemDrag) return;
    // Tested before ItemInfo is read, so cancelling works whatever kind the grid shows.
    if (item->name() == kCancel) {
        CloseGrid(left);
        return;
    }
    const ItemInfo* info = item->GetComponent<ItemInfo>();
    if (!info) return;
    const int kind = left ? SelectionType1 : SelectionType;
    if (kind == 0) ChooseColour(*info, left);
    if (kind == 1) ChooseWeapon(*info, left);
    if (kind == 2) ChooseSkin(*info, left);
}

void MenuSelect::ChooseColour(const ItemInfo& info, bool left) {
    MenuManager* m = menuManag.get();
    if (!m) return;
    const int s = SlotOf(left);
    const char c = info.chara;
    if (left) eng::Log::Info("skin color");
    // Kept as the brush for later limb taps, even when the whole fighter is painted now.
    PaintColour(s) = std::string(1, c);
    eng::GameObject* panel = (left ? m->PLayer1Selection : m->PLayer2Selection).get();
    if (panel) panel->SetActive(true);
    if (eng::GameObject* grid = (left ? m->Items1 : m->Items).get()) grid->SetActive(false);
    if (ColorAll(s)) {
        if (eng::GameObject* button = (left ? m->Color1Button : m->Color2Button).get())
            button->SetActive(true);
        std::string& code = m->CodeOf(s);
        // Every body part's letter is replaced, so the code keeps its length: a three-letter "abc"
        // with 'r' chosen becomes "rrr".
        for (char& ch : code) ch = c;
        m->RepaintPreview(s);
    } else if (left) {
        eng::Log::Info(std::string(1, c));
    }
    m->setcolorIcon(c, s);
    m->Play(m->ButtonPress6);
    AfterChoice(left);
}

void MenuSelect::ChooseWeapon(const ItemInfo& info, bool left) {
    MenuManager* m = menuManag.get();
    Unlockables* u = m ? m->unlocks.get() : nullptr;
    if (!m || !u) return;
    const int s = SlotOf(left);
    const int n = info.num;
    // Weapon n uses unlock flag n - 1, so 5 reads flag 4; 0 and 1 share flag 0.
    const int flag = std::max(0, n - 1);
    // Checked before the lock, so that no purchase can start for a weapon that cannot be shown.
    if (!previews::WeaponBuilt(n)) {
        // A weapon whose family is not in the game yet: neither bought nor chosen.
        eng::Log::Info("Weapon " + std::to_string(n) + " not in the game yet");
        m->Play(m->wrongSound);
        return;
    }
    // A locked weapon goes to the purchase call and returns: the grid is left open and SetWeapon
    // is not reached by this tap.
    if (!u->WeaponUnlocked(flag)) {
        u->BuyWeapon(flag, left ? 0 : 1);
        return;
    }
    if (left) eng::Log::Info("Arme deja unlocked");
    m->SetWeapon(s, n);
    if (eng::GameObject* grid = (left ? m->Items1 : m->Items).get()) grid->SetActive(false);
    if (eng::GameObject* panel = (left ? m->PLayer1Selection : m->PLayer2Selection).get())
        panel->SetActive(true);
    if (left && m->Gmanaj) {
        eng::Log::Info("arme bleu = " + std::to_string(m->Gmanaj->weaponB));
        eng::Log::Info("arme rouge = " + std::to_string(m->Gmanaj->weaponR));
    }
    m->Play(m->ButtonPress6);
    previews::BuildWeapon(*this, left, n);
    AfterChoice(left);
}

void MenuSelect::ChooseSkin(const ItemInfo& info, bool left) {
    MenuManager* m = menuManag.get();
    Unlockables* u = m ? m->unlocks.get() : nullptr;
    if (!m || !u) return;
    const int s = SlotOf(left);
    const int n = info.num;
    if (left) eng::Log::Info("skin select");
    // Accessory n uses flag n - 1, so item 1 (none) reads flag 0. As with weapons, a locked one is
    // offered for purchase and the method ends there.
    if (!u->SkinUnlocked(n - 1)) {
        u->BuySkin(n - 1, left ? 0 : 1);
        return;
    }
    if (eng::GameObject* grid = (left ? m->Items1 : m->Items).get()) grid->SetActive(false);
    m->SetSkin(s, n);
    if (eng::GameObject* panel = (left ? m->PLayer1Selection : m->PLayer2Selection).get())
        panel->SetActive(true);
    m->Play(m->ButtonPress6);
    eng::Log::Info(std::to_string(n));
    previews::BuildSkin(*this, left, n);
    AfterChoice(left);
}

void MenuSelect::AfterChoice(bool left) {
    MenuManager* m = menuManag.get();
    if (!m) return;
    m->ShowSideAfterGrid(left);
}

void MenuSelect::TapLimb(eng::GameObject* limb, bool left) {
    eng::Log::Info(limb->name());
    MenuManager* m = menuManag.get();
    const memb* part = limb->GetComponent<memb>();
    if (!m || !part) return;
    const int s = SlotOf(left);
    // With whole-fighter colouring on, single limbs cannot be painted.
    if (ColorAll(s)) return;
    const eng::GameObject* last = (left ? playerParent_1 : playerParent_2).get();
    // With no recorded press the distance is made huge, so the limit below rejects the tap.
    const eng::Vec2 moved =
        last ? CanvasPoint(const_cast<eng::GameObject*>(last)) - (left ? pos1 : pos2) : eng::Vec2{1e9f, 1e9f};
    const float squared = moved.x * moved.x + moved.y * moved.y;
    if (!left) eng::Log::Info(std::to_string(squared));
    // The limits are compared with the squared distance, unlike kItemDrag: a move of {3, 4} counts
    // as 25 here but as 5 in TapItem.
    if (squared >= (left ? kLimbDragLeft : kLimbDragRight)) return;
    std::string& code = m->CodeOf(s);
    const std::string& paint = PaintColour(s);
    // num indexes the letter of this body part in the colour code. A number outside the code, or a
    // slot with no colour chosen yet, leaves the code unchanged.
    if (part->num >= 0 && part->num < static_cast<int>(code.size()) && !paint.empty())
        code[static_cast<std::size_t>(part->num)] = paint[0];
    m->RepaintPreview(s);
    m->Play(m->ButtonPress5);
}

// Leaves the grid without touching colour, weapon or accessory: hides it, shows the side's panel
// again and lets MenuManager restore the rest of the side.
void MenuSelect::CloseGrid(bool left) {
    MenuManager* m = menuManag.get();
    if (!m) return;
    if (eng::GameObject* grid = (left ? m->Items1 : m->Items).get()) grid->SetActive(false);
    if (eng::GameObject* panel = (left ? m->PLayer1Selection : m->PLayer2Selection).get())
        panel->SetActive(true);
    m->ShowSideAfterGrid(left);
    m->Play(m->ButtonPress6);
}

void MenuSelect::annulerDroite() {
    CloseGrid(false);
}
void MenuSelect::annulerGauche() {
    CloseGrid(true);
}

void MenuSelect::activate() {
    if (menuManag) menuManag->act = true;
}

// Entry point for calls made by name, such as the delayed one from Start. The preview builder is a
// free function taking this object, so it is handled apart from the table of member functions; a
// new method called by name needs an entry here.
bool MenuSelect::CallMethod(std::string_view method) {
    if (method == "inst") {
        previews::inst(*this);
        return true;
    }
    return eng::Dispatch(this, method,
                         {{"annulerDroite", &MenuSelect::annulerDroite},
                          {"annulerGauche", &MenuSelect::annulerGauche},
                          {"activate", &MenuSelect::activate}});
}

}  // namespace game

// MenuManager: the weapon, accessory and colour pickers of the mode screen's two sides, the weapon
// captions, and the preview fighters painted from the slots' colour codes.
#include "fighter/colour_code.h"
#include "frontend/menu/menu_manager.h"
#include "frontend/menu/unlockables.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "state/game_manager.h"
#include "weapons/weapon_registry.h"

namespace game {

namespace {
// Runs the weapon, accessory and colour grids for both sides of the mode screen and paints the
// preview fighters. Slots 0 and 2 belong to the left side, 1 and 3 to the right; MenuSelect tells
// which slot a side is editing. OpenGrid hides the side's normal controls and fits the shared
// items to the chosen kind, and ShowSideAfterGrid brings the controls back. Weapon and accessory
// choices go to the game state, while colours are read from one code string per slot, letter by
// letter, in InitImages. The numbers here are the kinds passed to OpenGrid.
constexpr int kWeapons = 1, kColours = 0, kSkins = 2;
constexpr float kHalf = 0.5f;
constexpr char kBlack = 'F';
// Values of outline1 to outline4. AssignALLColor moves a slot between them, and its result for
// black depends on the value found.
constexpr int kNoOutline = 0, kBlackOutline = 1, kWhiteOutline = 2;

void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void ShowAll(const MenuManager::ObjectList& list, bool on) {
    for (const auto& o : list) Show(o, on);
}
void SetAlpha(const std::vector<eng::Ref<eng::Image>>& list, float a) {
    for (const auto& img : list)
        if (img) img->color = img->color.WithAlpha(a);
}
// The outline of a side's preview takes a tap only in whole-body mode.
void SetOutlineTappable(const MenuManager::ObjectRef& panel, bool left, bool on) {
    // The child is found by name, so after a rename this does nothing and gives no message.
    eng::Transform* t = panel ? panel->transform().Find(left ? "Outline Bleu" : "Outline Rouge") : nullptr;
    if (!t) return;
    if (auto* img = t->gameObject()->GetComponent<eng::Image>()) img->raycastTarget = on;
}
// Colours the pictures of an outline without switching it on or off.
void ColourOutline(const MenuManager::ObjectRef& o, eng::Color c) {
    if (!o) return;
    // The graphic on the outline object itself is skipped, and each coloured picture keeps its own
    // alpha.
    for (auto* g : o->GetComponentsInChildren<eng::Graphic>(true))
        if (g->gameObject() != o.get()) g->color = c.WithAlpha(g->color.a);
}
}  // namespace

// Returns a reference, so writing to the result changes the slot's code. An out-of-range slot is
// clamped: -1 gives slot 0 and 7 gives slot 3.
std::string& MenuManager::CodeOf(int slot) {
    std::string* codes[4] = {&color_1, &color_2, &color_3, &color_4};
    return *codes[std::clamp(slot, 0, 3)];
}

// ---- Opening a grid ----

void MenuManager::OpenGrid(bool left, int kind) {
    MenuSelect* ms = selectObject.get();
    Unlockables* u = unlocks.get();
    // Without the selection object nothing opens. Without the unlockables the grid still opens,
    // but locks and scroll restores are left out.
    if (!ms) return;
    const int slot = ms->SlotOf(left);
    // A grid opened anew starts at its top: the restores of an earlier purchase are over.
    if (u) (left ? u->scrollGaucheUpdate : u->scrollDroiteUpdate) = -1;
    if (kind == kWeapons && u) left ? u->SetWeaponLocksGauche() : u->SetWeaponLocksDroite();
    if (kind == kSkins && u) left ? u->SetSkinLocksGauche() : u->SetSkinLocksDroite();
    if (kind == kColours) {
        // Opening the colour grid turns whole-body mode on for the slot, and the side's buttons go
        // to half alpha to show it. OpenPaint has to undo this afterwards.
        ms->ColorAll(slot) = true;
        SetAlpha(left ? AllColorButton1 : AllColorButton2, kHalf);
    }
    (left ? ms->SelectionType1 : ms->SelectionType) = kind;
    Show(left ? Items1 : Items, true);
    Show(left ? PLayer1Selection : PLayer2Selection, false);
    ShowPickers(left, false);
    Show(Parameter, false);
    // Index 0 is the left side and 1 the right; with fewer than two entries neither is touched.
    if (Dropdowns.size() > 1) Show(Dropdowns[left ? 0 : 1], false);
    Show(home, false);
    ShowAll(left ? weaponB : weaponR, kind == kWeapons);
    ShowAll(left ? skinB : skinR, kind == kSkins);
    // The mode screen holds both sides: only the map half gives way to the grids.
    Show(MapModeSelection_2, false);
    if (randomOption.size() > 1) Show(randomOption[left ? 0 : 1], kind == kWeapons);
    if (kind == kColours)
        SetOutlineTappable(left ? PLayer1Selection : PLayer2Selection, left, ms->ColorAll(slot));
    // The items take the look of the kind now shown.
    if (eng::GameObject* grid = (left ? Items1 : Items).get())
        for (ItemInfo* item : grid->GetComponentsInChildren<ItemInfo>(true)) {
            // Both sides' items serve all kinds, so each opening sets them on or off afresh;
            // Refresh then follows the SelectionType stored above.
            item->gameObject()->SetActive(item->ShownFor(kind));
            item->Refresh();
        }
    Play(ButtonPress2);
    // The name setters count differently from the kinds: weapons 1 becomes 0, skins 2 becomes 1,
    // colours 0 becomes 2.
    const int names = kind == kWeapons ? 0 : kind == kSkins ? 1 : 2;
    left ? SetNameIconGauche(names) : SetNameIconDroite(names);
}

void MenuManager::OpenPaint(bool left) {
    MenuSelect* ms = selectObject.get();
    if (!ms) return;
    const int slot = ms->SlotOf(left);
    ms->ColorAll(slot) = false;
    OpenGrid(left, kColours);
    // Opening a colour grid puts the slot in whole-body mode: painting takes it out again.
    ms->ColorAll(slot) = false;
    // Reads the flag just cleared, so it must come after it: the buttons return to full alpha and
    // the outline stops taking taps.
    SetAllColor(slot);
    SetOutlineTappable(left ? PLayer1Selection : PLayer2Selection, left, false);
}

// Takes 0 for weapons, 1 for skins and 2 for colours; another type leaves title and captions as
// they were. Captions are filled up to the shorter of the two lists, so surplus icons keep their
// old text.
void MenuManager::SetNameIconDroite(int type) {
    const StringList* names = type == 2   ? &colorName
                              : type == 1 ? &skinName
                              : type == 0 ? &weaponName
                                          : nullptr;
    if (!names) return;
    if (textTitleDroite) textTitleDroite->text = type == 2 ? "Colors" : type == 1 ? "Skins" : "Weapons";
    for (std::size_t i = 0; i < TextIconsDroite.size() && i < names->list.size(); ++i)
        if (TextIconsDroite[i]) TextIconsDroite[i]->text = names->list[i];
}

void MenuManager::SetNameIconGauche(int type) {
    const StringList* names = type == 2   ? &colorName
                              : type == 1 ? &skinName
                              : type == 0 ? &weaponName
                                          : nullptr;
    if (!names) return;
    if (textTitleGauche) textTitleGauche->text = type == 2 ? "Colors" : type == 1 ? "Skins" : "Weapons";
    for (std::size_t i = 0; i < TextIconsGauche.size() && i < names->list.size(); ++i)
        if (TextIconsGauche[i]) TextIconsGauche[i]->text = names->list[i];
}

// The side's own controls return at once, but home, Parameter and the map halves are shared and
// wait until both grids are closed. The caller therefore has to hide its grid first: if the left
// one closes while the right is open, the home button stays hidden.
void MenuManager::ShowSideAfterGrid(bool left) {
    ShowPickers(left, true);
    if (Dropdowns.size() > 1) Show(Dropdowns[left ? 0 : 1], true);
    const bool open = (Items && Items->activeSelf()) || (Items1 && Items1->activeSelf());
    if (!open) {
        Show(home, true);
        Show(Parameter, true);
        Show(MapModeSelection, true);
        Show(MapModeSelection_2, true);
    }
}

// ---- Choices ----

void MenuManager::SetWeapon(int slot, int n) {
    const WeaponCaption caption = WeaponCaptionOf(n);
    // Slots 0 and 2 share the blue caption; other values fall to the red one. The range test below
    // guards the game state alone.
    eng::Text* text = (slot == 0 || slot == 2) ? WeaponBlueText.get() : WeaponRedText.get();
    if (text) {
        text->text = std::string(caption.text);
        text->fontSize = static_cast<float>(caption.size);
    }
    if (Gmanaj && slot >= 0 && slot <= 3) Gmanaj->WeaponOf(slot) = n;
    for (eng::Text* t : {WeaponBlueText.get(), WeaponRedText.get()})
        if (t) t->color = eng::Color::White();
    // Called by name after 0.03 s, so renaming setRandButton would break this without a compile
    // error.
    Invoke("setRandButton", 0.03f);
}

void MenuManager::SetSkin(int slot, int n) {
    if (Gmanaj && slot >= 0 && slot <= 3) Gmanaj->AccessoryOf(slot) = n;
}

// ---- Colours ----

void MenuManager::SetAllColor(int slot) {
    // Does not change the mode: it brings the buttons' alpha and the outline's tap target into
    // line with the slot's ColorAll flag, so callers set the flag first.
    const MenuSelect* ms = selectObject.get();
    if (!ms || slot < 0 || slot > 3) return;
    // ColorAll is called on a non-const object, hence the cast; the flag is only read here.
    const bool all = const_cast<MenuSelect*>(ms)->ColorAll(slot);
    const bool left = slot % 2 == 0;
    SetAlpha(left ? AllColorButton1 : AllColorButton2, all ? kHalf : 1.0f);
    SetOutlineTappable(left ? PLayer1Selection : PLayer2Selection, left, all);
}

// These four take no slot: the number in the name is the slot plus one.
void MenuManager::SetAllColor1() {
    SetAllColor(0);
}
void MenuManager::SetAllColor2() {
    SetAllColor(1);
}
void MenuManager::SetAllColor3() {
    SetAllColor(2);
}
void MenuManager::SetAllColor4() {
    SetAllColor(3);
}

// Besides returning the palette colour it records it as the slot's real colour and, in whole-body
// mode, restyles the side's outline. With several letters painted in a row, the last one stays
// recorded.
eng::Color MenuManager::AssignALLColor(char c, int slot) {
    const eng::Color colour = colour_code::PaletteColorOrWhite(c);
    eng::Color* real[4] = {&RealBlueColor, &RealRedColor, &RealGreenColor, &RealVioletColor};
    // Must come before the arrays of four are indexed.
    if (slot < 0 || slot > 3) return colour;
    *real[slot] = colour;
    // While ini is set the colour is recorded but the outline is left alone.
    if (ini) return colour;
    MenuSelect* ms = selectObject.get();
    if (!ms || !ms->ColorAll(slot)) return colour;
    int* styles[4] = {&outline1, &outline2, &outline3, &outline4};
    const ObjectRef& outline = slot % 2 == 0 ? outlineBleu : outlineRouge;
    // Black gets a white outline unless the slot had none yet. From style 0, a first 'F' gives 1,
    // a black outline, and a second 'F' gives 2, a white one; a different letter returns it to 1.
    if (c == kBlack && *styles[slot] != kNoOutline) {
        *styles[slot] = kWhiteOutline;
        ColourOutline(outline, eng::Color::White());
    } else {
        *styles[slot] = kBlackOutline;
        ColourOutline(outline, eng::Color::Black());
    }
    return colour;
}

void MenuManager::InitImages() {
    auto paint = [this](std::vector<eng::Ref<eng::Image>>& sprites, const std::string& code, int slot) {
        // Letter i paints sprite i, and the shorter of code and sprite list ends the loop.
        for (std::size_t i = 0; i < code.size() && i < sprites.size(); ++i)
            if (sprites[i]) sprites[i]->color = AssignALLColor(code[i], slot);
        // The last preview sprite copies the colour of the mirror sprite, so this has to follow
        // the loop that paints it.
        if (sprites.size() > colour_code::kPreviewSprites - 1 && sprites[colour_code::kPreviewMirror] &&
            sprites[colour_code::kPreviewSprites - 1])
            sprites[colour_code::kPreviewSprites - 1]->color = sprites[colour_code::kPreviewMirror]->color;
    };
    // Page 0 previews slots 0 and 1, another page slots 2 and 3. Both use the same two sprite
    // sets, the first for the left side and the second for the right.
    if (Page == 0) {
        if (OnlyRed || OnlyAll) paint(spritePerso2, color_2, 1);
        if (OnlyBlue || OnlyAll) paint(spritePerso1, color_1, 0);
    } else {
        if (OnlyGreen || OnlyAll) paint(spritePerso1, color_3, 2);
        if (OnlyPurple || OnlyAll) paint(spritePerso2, color_4, 3);
    }
    // A restriction lasts for one call; the next plain call paints both sides again.
    OnlyAll = true;
    OnlyBlue = OnlyRed = OnlyGreen = OnlyPurple = false;
}

// Limits the following InitImages to one slot. A slot that is not on the current page paints
// nothing: slot 2 on page 0 sets OnlyGreen, which that branch does not test.
void MenuManager::RepaintPreview(int slot) {
    OnlyAll = false;
    OnlyBlue = slot == 0;
    OnlyRed = slot == 1;
    OnlyGreen = slot == 2;
    OnlyPurple = slot == 3;
    InitImages();
}

void MenuManager::setcolorIcon(char c, int slot) {
    const eng::Color colour = colour_code::PaletteColorOrWhite(c);
    const bool left = slot == 0 || slot == 2;
    // Slots other than 0 to 3 leave both icons unchanged.
    if (!left && slot != 1 && slot != 3) return;
    eng::Image* icon = (left ? IconButton : Icon2Button).get();
    eng::Image* icons = (left ? IconButtons : Icon2Buttons).get();
    if (icon) icon->color = colour;
    // Keeps the alpha this image already has, whereas the single icon above takes the palette
    // colour whole.
    if (icons) icons->color = colour.WithAlpha(icons->color.a);
}

}  // namespace game

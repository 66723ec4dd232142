// MenuManager: the player slots shown two at a time, their kinds and teams, the page switch and
// the match switches (health bars, left-handed layout, outlines, random same weapon).
#include "frontend/menu/menu_logic.h"
#include "frontend/menu/menu_manager.h"
#include "frontend/menu/selection_previews.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widgets.h"
#include "state/game_manager.h"

namespace game {

namespace {
// An unset reference is skipped, so callers need not check whether a scene has the object.
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// A missing index or an unset text is ignored, so short lists do no harm.
void SetText(const MenuManager::TextList& texts, std::size_t i, const std::string& s) {
    if (i < texts.size() && texts[i]) texts[i]->text = s;
}
// The drawn outline of a side's preview fighter: the pictures under its object, or its sprite.
void SetOutlineShown(const eng::Ref<eng::GameObject>& o, bool on, const eng::Color* color) {
    if (!o) return;
    for (auto* g : o->GetComponentsInChildren<eng::Graphic>(true)) {
        // The object's own picture is left alone; only the pictures below it make up the outline.
        if (g->gameObject() == o.get()) continue;
        g->SetEnabled(on);
        // Takes the new colour but keeps each picture's transparency, whereas the sprite below
        // takes the colour whole. A null colour changes visibility only.
        if (color) g->color = color->WithAlpha(g->color.a);
    }
    if (auto* s = o->GetComponent<eng::SpriteRenderer>()) {
        s->SetEnabled(on);
        if (color) s->color = *color;
    }
}
}  // namespace

// Cyan, yellow, green and magenta for teams 0 to 3; other numbers give black.
eng::Color MenuManager::teamCol(int num) {
    switch (num) {
        case 0:
            return {0, 1, 1, 1};
        case 1:
            return {1, 1, 0, 1};
        case 2:
            return {0, 1, 0, 1};
        case 3:
            return {1, 0, 1, 1};
        default:
            return {0, 0, 0, 1};
    }
}

void MenuManager::ShowPickers(bool left, bool on) {
    // Pointers to the members, with row 0 for the left side, so no reference is copied.
    const ObjectRef* buttons[2][4] = {{&Color1Button, &Weapon1Button, &Skin1Button, &Part1Button},
                                      {&Color2Button, &Weapon2Button, &Skin2Button, &Part2Button}};
    for (const ObjectRef* b : buttons[left ? 0 : 1]) Show(*b, on);
}

void MenuManager::ActivateIconsGauche(bool on) {
    ShowPickers(true, on);
}
void MenuManager::ActivateIconsDroite(bool on) {
    ShowPickers(false, on);
}

void MenuManager::StickmanStateGauche(int value) {
    SetSide(true, value);
}
void MenuManager::StickmanStateDroite(int value) {
    SetSide(false, value);
}

// One side's kind change: the slot shown on that side takes the chosen kind, and its panel and
// pickers show only for a fighter.
void MenuManager::SetSide(bool left, int value) {
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    act = false;
    Invoke("activate", 0.2f);
    // Left and right give slots 0 and 1 on page 0, and 2 and 3 on page 1.
    const int slot = (left ? 0 : 1) + (Page == 1 ? 2 : 0);
    // `textsNone` holds two texts for each side: 0 and 1 for the left, 2 and 3 for the right. They
    // are written in pairs.
    const std::size_t nameIndex = left ? 0 : 2;
    eng::Text* title = left ? textGauche.get() : textDroite.get();
    const std::string emptyName = "Stickman " + std::to_string(slot + 1);
    if (Page == 1) {
        if (title) title->color = teamCol(gm->TeamPl[slot]);
        left ? setTeamButtonGauche(gm->TeamPl[slot]) : setTeamButtonDroite(gm->TeamPl[slot]);
        // The two pages offer different option lists, so the same dropdown value can mean another
        // kind and each page has its own conversion.
        gm->TypePl[slot] = menu_logic::KindFromPage1(value);
    } else {
        gm->TypePl[slot] = menu_logic::KindFromPage0(value);
        if (title) title->color = teamCol(gm->TeamPl[slot]);
        left ? setTeamButtonGauche(gm->TeamPl[slot]) : setTeamButtonDroite(gm->TeamPl[slot]);
    }
    const std::string shown = gm->TypePl[slot] == menu_logic::kNone ? emptyName : "";
    SetText(textsNone, nameIndex, shown);
    SetText(textsNone, nameIndex + 1, shown);
    if (Page == 0) {
        // One human among the first two slots: the left-handed layout is offered.
        const bool oneHuman = (gm->TypePl[0] == 0) != (gm->TypePl[1] == 0);
        // Kind 0 is a human. Two humans, or none, make both comparisons equal and hide the button;
        // exactly one shows it with the stored choice.
        if (oneHuman) {
            Show(LeftUserButton, true);
            SetLeftOption(LeftUser);
        } else {
            Show(LeftUserButton, false);
        }
        if (!left) eng::Log::Info(oneHuman ? "1 player" : "not 1 player");
    }
    const ObjectRef& panel = left ? PLayer1Selection : PLayer2Selection;
    // Value 0 is the "none" entry. The side is hidden, its name is written back, and the looks
    // below are not touched.
    if (value < 1) {
        ShowPickers(left, false);
        Show(panel, false);
        SetText(textsNone, nameIndex, emptyName);
        SetText(textsNone, nameIndex + 1, emptyName);
        return;
    }
    ShowPickers(left, true);
    Show(panel, true);
    Outlined(slot);
    // The slot's looks: its weapon caption and its colours, painted without touching the outline.
    SetWeapon(slot, gm->WeaponOf(slot));
    if (MenuSelect* ms = selectObject.get()) ms->ColorAll(slot) = true;
    SetAllColor(slot);
    // `ini` is raised for the InitImages call alone. An early return added between these lines
    // would leave it up.
    ini = true;
    InitImages();
    ini = false;
    // Repeated after InitImages, so that the slot's own colours are the last ones applied.
    SetAllColor(slot);
}

// Shows the choice and also stores it: the chosen picture is opaque and the others half
// transparent, and the team goes to the slot this side shows on the current page. `Page` must
// therefore be right before the call.
void MenuManager::setTeamButtonGauche(int num) {
    GameManager* gm = Gmanaj.get();
    for (std::size_t i = 0; i < imageTeamGauche.size(); ++i)
        if (imageTeamGauche[i])
            imageTeamGauche[i]->color =
                imageTeamGauche[i]->color.WithAlpha(static_cast<int>(i) == num ? 1.0f : 0.5f);
    for (std::size_t i = 0; i < TeamToggleGauche.size(); ++i)
        Show(TeamToggleGauche[i], static_cast<int>(i) == num);
    if (gm && (Page == 0 || Page == 1)) {
        gm->TeamPl[Page == 0 ? 0 : 2] = num;
        if (textGauche) textGauche->color = teamCol(num);
    }
}

// The right side's twin of setTeamButtonGauche, storing to slot 1 on page 0 and slot 3 on page 1.
void MenuManager::setTeamButtonDroite(int num) {
    GameManager* gm = Gmanaj.get();
    for (std::size_t i = 0; i < imageTeamDroite.size(); ++i)
        if (imageTeamDroite[i])
            imageTeamDroite[i]->color =
                imageTeamDroite[i]->color.WithAlpha(static_cast<int>(i) == num ? 1.0f : 0.5f);
    for (std::size_t i = 0; i < TeamToggleDroite.size(); ++i)
        Show(TeamToggleDroite[i], static_cast<int>(i) == num);
    if (gm && (Page == 0 || Page == 1)) {
        gm->TeamPl[Page == 0 ? 1 : 3] = num;
        if (textDroite) textDroite->color = teamCol(num);
    }
}

// Flips the page, then rebuilds both sides from the stored slots. The dropdowns do part of the
// work: a value other than "none" calls the kind handlers, which end in SetSide.
void MenuManager::SwitchPlayer() {
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    // Must come first, because the option lists, the conversions and the team buttons below all
    // read `Page`.
    Page = (Page + 1) % 2;
    eng::Log::Info("SwitchPLayer__________________________________________");
    FillOptions(DropDownGauche.get(), Page == 1 ? cpuOption : playerOption);
    FillOptions(DropDownDroite.get(), Page == 1 ? cpuOption : playerOption);
    // Everything is hidden first. A side with a fighter is shown again by SetSide when its
    // dropdown value is set; a side at "none" gets no call and stays hidden.
    ShowPickers(true, false);
    ShowPickers(false, false);
    Show(PLayer1Selection, false);
    Show(PLayer2Selection, false);
    const int leftSlot = Page == 1 ? 2 : 0, rightSlot = leftSlot + 1;
    auto valueOf = [&](int kind) {
        return Page == 1 ? menu_logic::Page1Value(kind) : menu_logic::Page0Value(kind);
    };
    // Needs the list already refilled and back at its first entry. Otherwise two pages with equal
    // values would bring no notification, and the side would stay hidden.
    if (DropDownGauche) DropDownGauche->SetValue(valueOf(gm->TypePl[leftSlot]));
    if (DropDownDroite) DropDownDroite->SetValue(valueOf(gm->TypePl[rightSlot]));
    if (MenuSelect* ms = selectObject.get())
        for (int slot : {leftSlot, rightSlot}) {
            previews::InstanteSkin(*ms, slot);
            previews::InstanteWeapon(*ms, slot);
            // The paint swatches show the paint of the slots now on screen.
            const std::string& paint = ms->PaintColour(slot);
            // The swatch takes one character, so an empty paint string is passed as a blank
            // instead of being indexed.
            setcolorIcon(paint.empty() ? ' ' : paint[0], slot);
        }
    // Done here for both sides, because a side at "none" was not handled by SetSide.
    Outlined(leftSlot);
    Outlined(rightSlot);
    SetAllColor(leftSlot);
    SetAllColor(rightSlot);
    const std::string leftName =
        gm->TypePl[leftSlot] == menu_logic::kNone ? "Stickman " + std::to_string(leftSlot + 1) : "";
    const std::string rightName =
        gm->TypePl[rightSlot] == menu_logic::kNone ? "Stickman " + std::to_string(rightSlot + 1) : "";
    SetText(textsNone, 0, leftName);
    SetText(textsNone, 1, leftName);
    SetText(textsNone, 2, rightName);
    SetText(textsNone, 3, rightName);
    if (textGauche) textGauche->color = teamCol(gm->TeamPl[leftSlot]);
    if (textDroite) textDroite->color = teamCol(gm->TeamPl[rightSlot]);
    // Writes back the team just read, so the stored value stays the same and only the buttons
    // change.
    setTeamButtonGauche(gm->TeamPl[leftSlot]);
    setTeamButtonDroite(gm->TeamPl[rightSlot]);
    const bool three = gm->Mode == menu_logic::kModeThree;
    // In kModeThree the second dropdown is hidden on page 1 and comes back on page 0.
    if (Dropdowns.size() > 1) Show(Dropdowns[1], !(Page == 1 && three));
    if (three && textsNone.size() > 2 && textsNone[2]) textsNone[2]->gameObject()->SetActive(Page == 0);
    IconSwitchButton();
    Play(ButtonPress3);
}

void MenuManager::FillOptions(eng::Dropdown* dd, const std::vector<std::string>& options) {
    if (!dd) return;
    // Clearing a list starts it again at its first entry, so that the value set next tells the
    // kind handlers whenever it is not "none".
    dd->ClearOptions();
    // Done without notifying: the kind handler would take the reset for a choice and store "none"
    // in a slot of the page just opened.
    dd->SetValueWithoutNotify(0);
    dd->AddOptions(options);
}

void MenuManager::IconSwitchButton() {
    if (!IconSwitch.empty()) Show(IconSwitch[0], Page == 0);
    if (IconSwitch.size() > 1) Show(IconSwitch[1], Page == 1);
    // The side titles name the slots the page shows.
    if (textGauche) textGauche->text = Page == 1 ? "PLAYER 3" : "PLAYER 1";
    if (textDroite) textDroite->text = Page == 1 ? "PLAYER 4" : "PLAYER 2";
}

// Changes visibility only; the slot's kind is not set here. 0 is the left side and other values
// are the right.
void MenuManager::AddPlayer(int cote) {
    const bool left = cote == 0;
    Show(left ? PLayer1Selection : PLayer2Selection, true);
    ShowPickers(left, true);
    Show(left ? addPlayerGauche : addPlayerDroite, false);
}

// Entry 0 is the "off" picture and entry 1 the "on" picture. The choice itself is not stored here.
void MenuManager::SetLeftOption(bool v) {
    if (!LeftUserAffichage.empty()) Show(LeftUserAffichage[0], !v);
    if (LeftUserAffichage.size() > 1) Show(LeftUserAffichage[1], v);
}

void MenuManager::SetHealthBar(bool h) {
    Show(CoeurActive, h);
    Show(CoeurDesactive, !h);
    // Outside survival only the pictures change, and `h` is not stored here. In survival the
    // setting is forced on, whatever `h` says.
    if (Gmanaj && Gmanaj->Survival) {
        // Survival always has health bars; the toggle stays hidden until the menu loads again.
        BarreDeVie = true;
        Show(CoeurBouton, false);
    }
}

void MenuManager::SetOutline(int player, int) {
    const int styles[] = {outline1, outline2, outline3, outline4};
    if (player < 0 || player > 3) return;
    // Even slots use the left outline and odd ones the right. The colour is left as it is;
    // Outlined is the one that sets it.
    SetOutlineShown(player % 2 == 0 ? outlineBleu : outlineRouge, styles[player] != 0, nullptr);
}

// Applies the slot's stored style: 0 hides the outline, 1 shows it black and 2 white. Other styles
// leave the side as it was, including what the slot shown before left there.
void MenuManager::Outlined(int player) {
    const int styles[] = {outline1, outline2, outline3, outline4};
    if (player < 0 || player > 3) return;
    const ObjectRef& sprite = player % 2 == 0 ? outlineBleu : outlineRouge;
    const eng::Color black = eng::Color::Black(), white = eng::Color::White();
    switch (styles[player]) {
        case 0:
            SetOutlineShown(sprite, false, nullptr);
            break;
        case 1:
            SetOutlineShown(sprite, true, &black);
            break;
        case 2:
            SetOutlineShown(sprite, true, &white);
            break;
        default:
            break;
    }
}

// The order is the reverse of SetLeftOption: entry 0 is the "on" picture and entry 1 the "off"
// one.
void MenuManager::SetRandomSameWeapon(bool v) {
    if (!RandSameAffichage.empty()) Show(RandSameAffichage[0], v);
    if (RandSameAffichage.size() > 1) Show(RandSameAffichage[1], !v);
}

// Offers the shared random weapon only in modes 1 and 2, and only if every slot in use has weapon
// 0. With three fighters and weapons 0, 0 and 5, the counts are 2 and 3 and the button is hidden.
void MenuManager::setRandButton() {
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    int active = 0, random = 0;
    for (int s = 0; s < 4; ++s) {
        if (gm->TypePl[s] == menu_logic::kNone) continue;
        ++active;
        if (gm->WeaponOf(s) == 0) ++random;
    }
    if (random == active && (gm->Mode == 1 || gm->Mode == 2)) {
        eng::Log::Info("active bouton random mode =  " + std::to_string(gm->Mode));
        Show(RandSameButton, true);
    } else {
        eng::Log::Info("Desactive bouton random");
        Show(RandSameButton, false);
        // Switched off together with the button, so a hidden option cannot stay in force. The
        // pictures are refreshed after this to match.
        gm->RandomSameWeapon = false;
    }
    SetRandomSameWeapon(gm->RandomSameWeapon);
}

}  // namespace game

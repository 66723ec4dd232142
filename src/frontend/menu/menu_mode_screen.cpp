// The mode screen of the home menu: the two sides with their slot kind, team and looks, the match
// switches, the page switch, the map selector and the Go button.
#include <string>

#include "arena/map_table.h"
#include "frontend/menu/map_preview.h"
#include "frontend/menu/menu_manager.h"
#include "frontend/menu/menu_scene_parts.h"
#include "frontend/menu/menu_select.h"
#include "frontend/menu/menu_widgets.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/style.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {
namespace style = eng::style;
namespace ui = menu_ui;
using eng::Color;
using eng::Vec2;

// Builds the mode screen's objects and stores references to them in the menu, which later shows,
// hides and fills them. BuildModeScreen creates the corner buttons, the hidden screen with its map
// selector, Go button and switches, and then the two sides. BuildSide makes one side and returns
// its parts in a SideRefs, which the caller copies into the menu's left or right fields. The
// MenuSelect component has to exist before the sides, because BuildSide also writes the preview
// fighters' parts into it. Buttons reach the menu by method name, and the pickers by their object
// name.
const Color kSwitch = Color::Rgb8(46, 54, 86);
const Color kGo = Color::Rgb8(58, 190, 88);

// A switch face: an object under the tap target, shown for one state.
eng::GameObject* Face(eng::GameObject* target, const char* name, const char* text, Color color) {
    auto* face = ui::Group(target, name, {150, 64});
    ui::Label(face, "Text", text, 18, {0, 0}, color, true, {146, 60});
    return face;
}

// The position counts from the middle of the parent's bottom edge. At 156 wide, two switches at x
// -84 and 84 leave a gap of 12 between them.
eng::GameObject* Switch(eng::GameObject* parent, const char* name, Vec2 at) {
    auto* s = ui::TapTarget(parent, name, {156, 66}, kSwitch);
    ui::Place(s, {0.5f, 0}, at);
    return s;
}

// Carries one side's parts from BuildSide to BuildModeScreen, so that the building code needs no
// left and right copy of each menu field. It is only a hand-over: nothing keeps it after the copy.
struct SideRefs {
    eng::GameObject* panel;
    eng::GameObject* outline;
    eng::GameObject* dropdownObject;
    eng::Dropdown* dropdown;
    eng::Text* title;
    eng::GameObject* teamOption;
    std::vector<eng::Ref<eng::GameObject>> toggles;
    std::vector<eng::Ref<eng::Image>> images;
    // In the order weapon, skin, colour, paint; BuildModeScreen hands them to the menu's button
    // fields by these indices.
    eng::GameObject* pickers[4];
    eng::Text* names[2];
    eng::GameObject* addPlayer;
    eng::GameObject* side;
};

// Builds the left or the right side and returns its parts. Some references go straight into the
// menu and its MenuSelect, the rest are left to the caller. The panel, team row, pickers and add
// button start hidden while the empty slot's name starts visible, so a fresh side reads as a free
// slot.
SideRefs BuildSide(MenuBuild& b, eng::GameObject* parent, bool left) {
    MenuManager* m = b.menu;
    SideRefs r{};
    // This word ends the object names and also forms part of the team buttons' call names, so
    // changing it would cut those buttons off from the menu.
    const char* side = left ? "Gauche" : "Droite";
    auto* g = ui::Group(parent, left ? "SideGauche" : "SideDroite", {360, 640});
    ui::Place(g, {left ? 0.0f : 1.0f, 0.5f}, {left ? 20.0f : -20.0f, 0});
    r.side = g;

    r.title =
        ui::Label(g, "Title", left ? "PLAYER 1" : "PLAYER 2", 34, {0, 250}, style::kText, true, {340, 50});
    auto* dd = eng::ui::CreateDropdown(g, std::string("DropDown") + side, m->playerOption, {300, 56});
    ui::Rect(dd)->SetAnchoredPosition({0, 196});
    r.dropdownObject = dd;
    r.dropdown = dd->GetComponent<eng::Dropdown>();

    r.teamOption = ui::Group(g, std::string("TeamOption") + side, {300, 60});
    ui::Rect(r.teamOption)->SetAnchoredPosition({0, 134});
    for (int t = 0; t < 4; ++t) {
        // The button is made without a method because its call depends on side and team: the left
        // side's third button calls "setTeamButtonGauche2". The name has to stay one that the menu
        // answers to.
        auto* team = ui::Button(r.teamOption, "Team", "", {52, 52}, MenuManager::teamCol(t), m, nullptr);
        team->GetComponent<eng::Button>()->AddCall(m, std::string("setTeamButton") + side + std::to_string(t),
                                                   ui::kButtonDelay);
        auto* img = team->GetComponent<eng::Image>();
        img->shape = eng::ImageShape::Circle;
        // The centres fall at x -96, -32, 32 and 96, so the row is centred and the 52-wide buttons
        // stand 12 apart.
        ui::Rect(team)->SetAnchoredPosition({-96.0f + 64.0f * static_cast<float>(t), 0});
        r.images.push_back(img);
        // The mark is a child of its button. The toggles and images lists are filled in the same
        // pass, so one team number indexes both.
        auto* mark = ui::Circle(team, "Chosen", 22, {}, style::kOutline);
        r.toggles.push_back(mark->gameObject());
    }
    r.teamOption->SetActive(false);

    // The slot's panel with its preview fighter and the outline switch.
    r.panel = ui::Panel(g, left ? "PLayer1Selection" : "PLayer2Selection", {320, 270}, style::kPanel);
    ui::Rect(r.panel)->SetAnchoredPosition({0, -36});
    auto* floor = ui::Panel(r.panel, "Floor", {200, 14}, style::kGroundTop);
    ui::Rect(floor)->SetAnchoredPosition({0, -88});
    // Decoration must not catch taps meant for what lies around it.
    floor->GetComponent<eng::Image>()->raycastTarget = false;
    // The preview fighter with its outline, and the weapon's caption under it.
    const PreviewFigure figure = BuildPreviewFighter(b, r.panel, left);
    r.outline = figure.outline;
    (left ? m->spritePerso1 : m->spritePerso2) = figure.sprites;
    // selectObject must already be set here; BuildModeScreen assigns it before it builds the first
    // side.
    MenuSelect* ms = m->selectObject.get();
    (left ? ms->corps1 : ms->corps2) = figure.corps;
    (left ? ms->tete1 : ms->tete2) = figure.tete;
    auto* caption = ui::Label(r.panel, "WeaponName", "Sword", 29, {-40, -114}, style::kText, true, {220, 36});
    (left ? m->WeaponBlueText : m->WeaponRedText) = caption;
    auto* outlineSwitch = ui::TapTarget(r.panel, left ? "Outline Bleu" : "Outline Rouge", {110, 44}, kSwitch);
    ui::Place(outlineSwitch, {1, 1}, {-10, -10});
    ui::Label(outlineSwitch, "Text", "OUTLINE", 18, {0, 0}, style::kText, true, {106, 40});
    r.panel->SetActive(false);

    // The pickers: a tap on one opens the side's grid (the menu reads the tap by the name).
    const char* pickerNames[4] = {"weapon_", "skin_", "color_", "colAll_"};
    const char* pickerLabels[4] = {"WEAPON", "SKIN", "COLOR", "PAINT"};
    for (int i = 0; i < 4; ++i) {
        // The suffix tells the sides apart: "weapon_G" is the left weapon picker and "colAll_D"
        // the right paint picker. Renaming a picker would break the tap's lookup.
        const std::string name = std::string(pickerNames[i]) + (left ? "G" : "D");
        auto* p = ui::TapTarget(g, name, {84, 54}, style::kButton);
        // The COLOR and PAINT captions sit 8 higher to leave room for the swatch below them.
        ui::Label(p, "Text", pickerLabels[i], 15, {0, i >= 2 ? 8.0f : 0.0f}, style::kText, true, {80, 30});
        // The centres run -132, -44, 44, 132. With 84-wide pickers that leaves gaps of 4 and a row
        // 348 wide, just inside the 360-wide side.
        ui::Rect(p)->SetAnchoredPosition({-132.0f + 88.0f * static_cast<float>(i), -206});
        if (i == 2) {
            // COLOR: a swatch of the paint colour.
            auto* swatch = ui::Circle(p, "Icon", 16, {0, -12}, Color::White(), 2);
            // The tap has to land on the picker itself, since its name is what the menu reads, so
            // the swatch lets it through.
            swatch->raycastTarget = false;
            (left ? m->IconButton : m->Icon2Button) = swatch;
        }
        if (i == 3) {
            // PAINT: dimmed while the colour goes on the whole fighter; its swatch keeps its own alpha.
            auto* swatch = ui::Circle(p, "Icon", 16, {0, -12}, Color::White(), 2);
            swatch->raycastTarget = false;
            (left ? m->IconButtons : m->Icon2Buttons) = swatch;
            (left ? m->AllColorButton1 : m->AllColorButton2) = {p->GetComponent<eng::Image>()};
        }
        p->SetActive(false);
        r.pickers[i] = p;
    }

    // The empty slot's name; its twin rides on it (drawn over it, hidden with it).
    r.names[0] = ui::Label(g, "None", left ? "Stickman 1" : "Stickman 2", 44, {0, -36}, style::kTextDim, true,
                           {340, 70});
    r.names[1] = ui::Label(r.names[0]->gameObject(), "NoneTwin", r.names[0]->text, 44, {0, 0},
                           style::kTextDim, true, {340, 70});
    r.addPlayer = ui::Button(g, left ? "addPlayerGauche" : "addPlayerDroite", "ADD PLAYER", {240, 64},
                             style::kButton, m, left ? "AddPlayerGauche" : "AddPlayerDroite");
    ui::Rect(r.addPlayer)->SetAnchoredPosition({0, -100});
    r.addPlayer->SetActive(false);
    return r;
}

// Builds the hidden picture for one map number: a sky gradient, then a question mark, stairs or
// platforms, then the title. The number goes into the map component, which SetMap compares to
// decide which picture to show.
void Preview(eng::GameObject* box, int number) {
    auto* p = ui::Panel(box, "MapPreview", {400, 210}, Color::Clear());
    p->GetComponent<eng::Image>()->raycastTarget = false;
    p->AddComponent<map>()->MapNum = number;
    // The style's sky colours serve when the table has no row for the number. The negative
    // survival numbers are tested last, so their dusk colours win over both.
    Color top = style::kSkyTop, bottom = style::kSkyHorizon;
    if (const MapRow* row = FindMapRow(number)) {
        top = row->skyStart;
        bottom = row->skyEnd;
    }
    if (number < 0) {
        top = Color::Rgb8(40, 30, 70);
        bottom = Color::Rgb8(230, 120, 90);
    }
    // Six bands make the gradient, with t going from 0 at the top to 1 at the bottom. Each is 36
    // high but only 34 below the last, so they overlap by 2 and leave no seams.
    for (int band = 0; band < 6; ++band) {
        const float t = static_cast<float>(band) / 5.0f;
        auto* s = ui::Panel(p, "Sky", {392, 36}, Color::Lerp(top, bottom, t));
        ui::Rect(s)->SetAnchoredPosition({0, 84.0f - 34.0f * static_cast<float>(band)});
        auto* img = s->GetComponent<eng::Image>();
        img->shape = eng::ImageShape::Rect;
        img->border = 0;
        img->raycastTarget = false;
    }
    std::string title;
    if (number == kRandomMap) {
        ui::Label(p, "Mark", "?", 110, {0, 10}, style::kAccent, true, {200, 150});
        title = "RANDOM ARENA";
    } else if (number < 0) {
        // Stairs climbing to the right.
        for (int i = 0; i < 5; ++i) {
            auto* step = ui::Panel(p, "Step", {70, 16}, style::kGround);
            // Each step is 74 further right. Course -1 rises 26 a step, from y -70 to 34, and
            // course -2 only 18, from -70 to 2, so the two pictures differ.
            ui::Rect(step)->SetAnchoredPosition(
                {-150.0f + 74.0f * static_cast<float>(i),
                 -70.0f + (number == -1 ? 26.0f : 18.0f) * static_cast<float>(i)});
            step->GetComponent<eng::Image>()->raycastTarget = false;
        }
        title = "SURVIVAL COURSE " + std::to_string(-number);
    } else {
        // A ground and two platforms placed from the number, so neighbours look apart.
        auto* ground =
            ui::Panel(p, "Ground", {300 - 4.0f * static_cast<float>(number % 9), 26}, style::kGround);
        ui::Rect(ground)->SetAnchoredPosition({0, -72});
        ground->GetComponent<eng::Image>()->raycastTarget = false;
        for (int i = 0; i < 2; ++i) {
            // A fixed scatter, so an arena looks the same on each start. Number 3 gives h = 11 and
            // 64, which puts the platforms at (-71, -9) and (74, -16). The number is not negative
            // in this branch, so the remainders cannot be either.
            const int h = (number * 37 + i * 53) % 100;
            auto* plat = ui::Panel(p, "Platform", {90, 16}, style::kGroundTop);
            ui::Rect(plat)->SetAnchoredPosition(
                {(i == 0 ? -1.0f : 1.0f) * (60.0f + static_cast<float>(h % 50)),
                 -20.0f + static_cast<float>(h % 60)});
            plat->GetComponent<eng::Image>()->raycastTarget = false;
        }
        // The random entry takes a number but no arena title, so the titles close up around it:
        // the number just before kRandomMap shows as ARENA kRandomMap, and the one just after
        // keeps its own value. Number 0 is ARENA 1.
        title = "ARENA " + std::to_string(number < kRandomMap ? number + 1 : number);
    }
    ui::Label(p, "Name", title, 26, {0, 84}, style::kText, true, {390, 40});
    p->SetActive(false);
}
}  // namespace

// Builds the selector under the given parent and fills MapModeSelection_2, MapEdit and ArrowMap,
// which the menu's map methods work on.
void BuildMapSelector(MenuBuild& b, eng::GameObject* parent) {
    MenuManager* m = b.menu;
    auto* half = ui::Group(parent, "MapModeSelection_2", {440, 290});
    ui::Place(half, {0.5f, 1}, {0, -24});
    m->MapModeSelection_2 = half;
    ui::Label(half, "Caption", "CHOOSE THE ARENA", style::kSmallSize, {0, 128}, style::kTextDim, true,
              {400, 30});
    auto* box = ui::Panel(half, "MapBox", {420, 232}, style::kTrack);
    ui::Rect(box)->SetAnchoredPosition({0, -16});
    // All 44 previews are built up front, 0 to 41 and the two courses, and SetMap only switches
    // them on and off. A number without a preview leaves the box empty, so a further built-in
    // arena needs this range widened.
    for (int n = 0; n <= 41; ++n) Preview(box, n);
    Preview(box, -1);
    Preview(box, -2);
    // A saved map shows by its name, over an empty box.
    m->MapEdit.push_back(ui::Label(box, "MapEdit", "", 60, {0, 0}, style::kAccent, true, {400, 200}));
    auto* minus = ui::Button(half, "MapMinus", "<", {56, 96}, style::kButton, m, "mapMinus", 40);
    ui::Rect(minus)->SetAnchoredPosition({-190, -16});
    auto* plus = ui::Button(half, "MapPlus", ">", {56, 96}, style::kButton, m, "mapPlus", 40);
    ui::Rect(plus)->SetAnchoredPosition({190, -16});
    m->ArrowMap = {minus, plus};
}

// Builds the whole screen once and fills the menu's references. The order matters in the second
// half: the MenuSelect comes first, then the sides, then the grids, then the lookup of the preview
// figures inside the finished panels.
void BuildModeScreen(MenuBuild& b) {
    MenuManager* m = b.menu;
    // HOME and RULES hang on the canvas and not on the mode screen, so hiding the screen leaves
    // them alone; the menu switches them through their own references.
    auto* home =
        ui::Button(b.canvas, "home", "HOME", {160, 60}, Color::Rgb8(96, 104, 132), m, "homeButton", 28);
    ui::Place(home, {0, 1}, {20, -20});
    home->SetActive(false);
    m->home = home;
    auto* rules =
        ui::Button(b.canvas, "Parameter", "RULES", {160, 60}, Color::Rgb8(96, 104, 132), m, "Param", 28);
    ui::Place(rules, {1, 1}, {-20, -20});
    rules->SetActive(false);
    m->Parameter = rules;

    auto* screen = ui::Group(b.canvas, "MapModeSelection", {0, 0});
    ui::Rect(screen)->Stretch();
    screen->SetActive(false);
    m->MapModeSelection = screen;
    BuildMapSelector(b, screen);

    auto* go = ui::Button(screen, "Go", "GO!", {300, 100}, kGo, m, "Go", 52);
    ui::Place(go, {0.5f, 0}, {0, 24});

    // The match switches over the Go button.
    auto* heart = Switch(screen, "Coeur1", {-84, 140});
    m->CoeurBouton = heart;
    // Both faces lie on the same spot and are built active; which one stays on is left to the
    // menu, from the switch's state.
    m->CoeurActive = Face(heart, "CoeurActive", "HEALTH BARS\nON", style::kTeamLight[1]);
    m->CoeurDesactive = Face(heart, "CoeurDesactive", "HEALTH BARS\nOFF", style::kTextDim);
    auto* hand = Switch(screen, "Left Handed Option", {84, 140});
    m->LeftUserButton = hand;
    // Entry 0 is the right-handed face and entry 1 the left-handed one. The random weapon faces
    // below run the other way, with ON at 0 and OFF at 1, so one index rule does not fit both
    // lists.
    m->LeftUserAffichage = {Face(hand, "RightHanded", "RIGHT-HANDED", style::kText),
                            Face(hand, "LeftHanded", "LEFT-HANDED", style::kAccent)};
    // Where the page switch of modes 3 and 4 sits: the two never show together.
    auto* same = Switch(screen, "randomSame Button", {0, 224});
    m->RandSameButton = same;
    m->RandSameAffichage = {Face(same, "SameOn", "SAME RANDOM\nWEAPON: ON", style::kAccent),
                            Face(same, "SameOff", "SAME RANDOM\nWEAPON: OFF", style::kTextDim)};
    same->SetActive(false);
    auto* page =
        ui::Button(screen, "SwitckStick", "", {320, 60}, Color::Rgb8(96, 104, 132), m, "SwitchPlayer");
    ui::Place(page, {0.5f, 0}, {0, 224});
    // The button's own label is empty because these two groups carry the text. Each names the page
    // a tap leads to: entry 0 offers players 3 and 4, entry 1 the way back to 1 and 2.
    m->IconSwitch = {ui::Group(page, "ShowPage1", {320, 60}), ui::Group(page, "ShowPage0", {320, 60})};
    ui::Label(m->IconSwitch[0].get(), "Text", "SHOW PLAYERS 3 & 4  >", 22, {}, style::kText, true, {310, 50});
    ui::Label(m->IconSwitch[1].get(), "Text", "<  SHOW PLAYERS 1 & 2", 22, {}, style::kText, true, {310, 50});
    page->SetActive(false);
    m->SwitckStick = page;

    // The selection screen: the previews' parts are built with the sides, the grids after them.
    auto* selection = b.world.CreateObject("SelectionScreen")->AddComponent<MenuSelect>();
    selection->menuManag = m;
    m->selectObject = selection;
    eng::GameObject* sides[2] = {};
    // Left must come first, because textsNone and Dropdowns are filled by push_back: the left
    // names land at 0 and 1 and the right ones at 2 and 3. Swapping the passes would swap the
    // sides for code that uses those indices.
    for (bool left : {true, false}) {
        SideRefs r = BuildSide(b, screen, left);
        sides[left ? 0 : 1] = r.side;
        (left ? m->PLayer1Selection : m->PLayer2Selection) = r.panel;
        (left ? m->outlineBleu : m->outlineRouge) = r.outline;
        (left ? m->DropDownGauche : m->DropDownDroite) = r.dropdown;
        m->Dropdowns.push_back(r.dropdownObject);
        (left ? m->textGauche : m->textDroite) = r.title;
        (left ? m->TeamOptionGauche : m->TeamOptionDroite) = r.teamOption;
        (left ? m->TeamToggleGauche : m->TeamToggleDroite) = r.toggles;
        (left ? m->imageTeamGauche : m->imageTeamDroite) = r.images;
        if (left) {
            m->Weapon1Button = r.pickers[0];
            m->Skin1Button = r.pickers[1];
            m->Color1Button = r.pickers[2];
            // The Part buttons are the PAINT pickers, index 3 of the picker order in BuildSide.
            m->Part1Button = r.pickers[3];
            m->addPlayerGauche = r.addPlayer;
        } else {
            m->Weapon2Button = r.pickers[0];
            m->Skin2Button = r.pickers[1];
            m->Color2Button = r.pickers[2];
            m->Part2Button = r.pickers[3];
            m->addPlayerDroite = r.addPlayer;
        }
        m->textsNone.push_back(r.names[0]);
        m->textsNone.push_back(r.names[1]);
    }
    BuildSelectionScreen(b, sides[0], sides[1]);
    auto* keeper = selection->gameObject()->AddComponent<charManip>();
    for (bool left : {true, false}) {
        // The figure is looked up by name under its panel, so these names must match the ones
        // BuildPreviewFighter gives. If none is found, the reference becomes null.
        eng::Transform* panel = (left ? m->PLayer1Selection : m->PLayer2Selection)
                                    ->transform()
                                    .Find(left ? "Stick Bleu" : "Stick Jaune");
        (left ? keeper->objectGauche : keeper->objectDroite) = panel ? panel->gameObject() : nullptr;
    }
}

}  // namespace game

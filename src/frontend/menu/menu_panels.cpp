// The panels over the home menu: the options column, the audio panel, the three link popups,
// the quit dialog and the consent panel.
#include "frontend/menu/menu_manager.h"
#include "frontend/menu/menu_scene_parts.h"
#include "frontend/menu/menu_widgets.h"
#include "frontend/menu/param_gdpr.h"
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

// Builds the menu's panels as object trees under the overlay and stores the objects that
// MenuManager later switches, scales or fills in its members. Buttons are tied to MenuManager by
// method name, given as text, so a renamed method has to be renamed here as well. The panels start
// switched off, except the link popups, which stay active at scale zero behind a hidden backdrop.
// BuildOptionsPanel has to run before BuildConsentPanel, because the latter looks up the Privacy
// button by its path.
const Color kDim = Color(0.03f, 0.04f, 0.08f, 0.62f);
const Color kGrey = Color::Rgb8(96, 104, 132);
const Color kRed = Color::Rgb8(220, 70, 60);
const Color kGreen = Color::Rgb8(58, 170, 88);

// Hands back the panel it was given, not the new label.
eng::GameObject* Title(eng::GameObject* panel, const char* text, float y) {
    ui::Label(panel, "Title", text, style::kHeadingSize, {0, y}, style::kAccent, true, {600, 56});
    return panel;
}

// A cover over a popup: while it shrinks away, its buttons take no taps.
eng::GameObject* Cover(eng::GameObject* popup) {
    auto* c = ui::Stretched(popup, "Security", Color::Clear(), true);
    return c;
}
}  // namespace

void BuildOptionsPanel(MenuBuild& b) {
    MenuManager* m = b.menu;
    auto* panel = ui::Panel(b.overlay, "OptionPannel", {280, 470}, style::kPanel);
    // Slides in from the right edge, above the options button.
    ui::Place(panel, {1, 0}, {m->optionHiddenX, 112});
    // Counted from the right edge: -24 lies inside it, while 300 lies outside by more than the
    // panel's width of 280. ShowSettingsPannel and HideSettingsPannel slide between these two
    // values.
    m->optionShownX = -24;
    m->optionHiddenX = 300;
    // Sets the start position from the value assigned just above, since Place ran before it.
    ui::Rect(panel)->SetAnchoredPosition({m->optionHiddenX, 112});
    // One button of the column: its object name, caption, the MenuManager method it calls and its
    // colour. The object name matters too, as "Privacy" is part of the path searched in
    // BuildConsentPanel.
    struct Entry {
        const char* name;
        const char* label;
        const char* method;
        Color color;
    };
    const Entry entries[] = {{"Audio", "AUDIO", "audioSettings", style::kButton},
                             {"Youtube", "YOUTUBE", "ShowYoutubePopup", kRed},
                             {"Instagram", "INSTAGRAM", "ShowInstagramPopup", Color::Rgb8(190, 70, 160)},
                             {"TwitterButton", "TWITTER", "ShowTweeterPopup", Color::Rgb8(40, 150, 230)},
                             {"Privacy", "PRIVACY", "PrivacyButton", kGrey},
                             {"Exit", "EXIT", "quitButton", Color::Rgb8(70, 74, 96)}};
    // Six buttons 60 high at a step of 74 leave gaps of 14; their heights run 186, 112, 38, -36,
    // -110, -184.
    float y = 186;
    for (const Entry& e : entries) {
        auto* button = ui::Button(panel, e.name, e.label, {236, 60}, e.color, m, e.method, 26);
        ui::Rect(button)->SetAnchoredPosition({0, y});
        // Compared as string_view, because == on two const char* would compare addresses and not
        // text. Exit needs a second call: quitButton switches the window on and ShowQuitWindow
        // makes it grow.
        if (std::string_view(e.method) == "quitButton")
            button->GetComponent<eng::Button>()->AddCall(m, "ShowQuitWindow", ui::kButtonDelay);
        y -= 74;
    }
    panel->SetActive(false);
    m->OptionPannel = panel;
}

void BuildAudioPanel(MenuBuild& b) {
    MenuManager* m = b.menu;
    auto* panel = ui::Panel(b.overlay, "ParamMusic", {600, 360}, style::kPanel);
    Title(panel, "AUDIO", 130);
    const char* rows[2] = {"MUSIC", "EFFECTS"};
    for (int i = 0; i < 2; ++i) {
        // The music row lies at 52, the effects row at 52 - 96 = -44.
        const float y = 52.0f - 96.0f * static_cast<float>(i);
        ui::Label(panel, "Name", rows[i], style::kBodySize, {-190, y}, style::kText, true, {170, 40});
        // The gauge: a ring that fills with the volume, around the slider's start.
        auto* ringBack = ui::Circle(panel, "GaugeBack", 54, {-60, y}, style::kTrack);
        (void)ringBack;
        auto* gauge = ui::Circle(panel, i == 0 ? "MusicImage" : "SFImage", 54, {-60, y}, style::kAccent);
        gauge->filled = true;
        gauge->fillMethod = eng::FillMethod::Radial;
        // Empty until audioSettings or a slider change fills it from the real volume.
        gauge->fillAmount = 0;
        // A smaller disc in the panel's colour, made after the gauge to cover its middle, which
        // turns the filled disc into a ring.
        ui::Circle(panel, "GaugeHole", 30, {-60, y}, style::kPanel);
        auto* slider = eng::ui::CreateSlider(panel, i == 0 ? "musicBar" : "seBar", {270, 44});
        ui::Rect(slider)->SetAnchoredPosition({130, y});
        (i == 0 ? m->MusicImage : m->SFImage) = gauge;
        (i == 0 ? m->musicBar : m->seBar) = slider->GetComponent<eng::Slider>();
    }
    auto* done = ui::Button(panel, "Done", "DONE", {200, 64}, kGreen, m, "removeAudioSettings", 28);
    ui::Rect(done)->SetAnchoredPosition({0, -132});
    panel->SetActive(false);
    m->ParamMusic = panel;
}

void BuildLinkPopups(MenuBuild& b) {
    MenuManager* m = b.menu;
    // Describes one popup. The last three fields point at the MenuManager members that receive the
    // finished objects, so one loop can serve all three popups; open and hide are method names.
    struct Popup {
        const char* name;
        const char* title;
        const char* text;
        const char* open;
        const char* hide;
        Color color;
        MenuManager::ObjectRef *back, *popup, *cover;
    };
    const Popup popups[] = {
        {"youtube", "YOUTUBE", "Watch the best fights\non our channel.", "Youtube", "HideYoutubePopup", kRed,
         &m->youtubeBackImage, &m->youtubePopup, &m->youtubeSecurity},
        {"insta", "INSTAGRAM", "Pictures of the arenas\nand what comes next.", "Insta", "HideInstagramPopup",
         Color::Rgb8(190, 70, 160), &m->instaBackImage, &m->instaPopup, &m->instaSecurity},
        {"tweeter", "TWITTER", "News of the game\nand its updates.", "Twitter", "HideTweeterPopup",
         Color::Rgb8(40, 150, 230), &m->tweeterBackImage, &m->tweeterPopup, &m->tweeterSecurity},
    };
    for (const Popup& p : popups) {
        // The joined name is a temporary that lives until the end of this statement, so its
        // c_str() must not be kept. The backdrop is a sibling of the popup, not its parent, and so
        // keeps its size while the popup shrinks.
        auto* back = ui::Stretched(b.overlay, (std::string(p.name) + "BackImage").c_str(), kDim, true);
        back->SetActive(false);
        auto* popup =
            ui::Panel(b.overlay, (std::string(p.name) + "Popup").c_str(), {560, 320}, style::kPanel);
        Title(popup, p.title, 110);
        ui::Label(popup, "Text", p.text, style::kBodySize, {0, 20}, style::kText, false, {520, 100});
        auto* open = ui::Button(popup, "Open", "OPEN", {200, 64}, p.color, m, p.open, 28);
        ui::Rect(open)->SetAnchoredPosition({-110, -100});
        auto* close = ui::Button(popup, "Back", "BACK", {200, 64}, kGrey, m, p.hide, 28);
        ui::Rect(close)->SetAnchoredPosition({110, -100});
        // Made after the two buttons, to lie over them, and left on to match the closed state;
        // ShowPopup takes it away.
        auto* cover = Cover(popup);
        // Scale zero is the closed state. The popup must stay active, since ShowPopup scales it
        // but does not switch it on.
        popup->transform().SetLocalScale({0, 0, 0});
        *p.back = back;
        *p.popup = popup;
        *p.cover = cover;
    }
}

void BuildQuitDialog(MenuBuild& b) {
    MenuManager* m = b.menu;
    // The panel is a child of this dimmed window, so one flag hides both, and the scaling in
    // ShowQuitWindow makes them grow together.
    auto* window = ui::Stretched(b.overlay, "QuitWindow", kDim, true);
    auto* panel = ui::Panel(window, "QuitPanel", {560, 300}, style::kPanel);
    Title(panel, "LEAVE THE GAME?", 90);
    ui::Label(panel, "Text", "Your progress is saved.", style::kBodySize, {0, 20}, style::kTextDim, false,
              {520, 50});
    auto* yes = ui::Button(panel, "Yes", "QUIT", {200, 68}, kRed, m, "AcceptQuit", 30);
    ui::Rect(yes)->SetAnchoredPosition({-110, -80});
    auto* no = ui::Button(panel, "No", "STAY", {200, 68}, kGreen, m, "CancelQuit", 30);
    ui::Rect(no)->SetAnchoredPosition({110, -80});
    window->SetActive(false);
    m->QuitWindow = window;
}

// Needs the options panel to exist already: the Privacy button is found by path at the end, and if
// it is absent the call that grows the panel back in is left out without a message.
void BuildConsentPanel(MenuBuild& b) {
    MenuManager* m = b.menu;
    // The object "Gdp": the game state shows it at the first start where the question applies.
    auto* gdp = ui::Group(b.overlay, "Gdp", {0, 0});
    // The group is created with size zero; stretching it gives the backdrop and the panel a
    // full-size parent.
    ui::Rect(gdp)->Stretch();
    auto* back = ui::Stretched(gdp, "gdprBackImage", kDim, true);
    auto* panel = ui::Panel(gdp, "gdprMenu", {820, 470}, style::kPanel);
    Title(panel, "YOUR PRIVACY", 180);
    ui::Label(panel, "Text",
              "The game stays free thanks to advertising.\n"
              "May our ad partner use data about your device\n"
              "to show you ads that suit you better?\n"
              "You can change your answer in the options.",
              style::kBodySize, {0, 50}, style::kText, false, {780, 180});
    auto* accept = ui::Button(panel, "Accept", "ACCEPT", {280, 76}, kGreen, m, "AcceptGDPR", 30);
    ui::Rect(accept)->SetAnchoredPosition({-160, -110});
    auto* refuse = ui::Button(panel, "Refuse", "REFUSE", {280, 76}, kGrey, m, "RefuseGDPR", 30);
    ui::Rect(refuse)->SetAnchoredPosition({160, -110});
    auto* terms =
        ui::Button(panel, "Terms", "Terms of use", {220, 44}, Color::Rgb8(46, 54, 86), m, "Terms", 20);
    ui::Rect(terms)->SetAnchoredPosition({-120, -194});
    auto* privacy = ui::Button(panel, "Privacy", "Privacy policy", {220, 44}, Color::Rgb8(46, 54, 86), m,
                               "PrivacyPolicies", 20);
    ui::Rect(privacy)->SetAnchoredPosition({120, -194});
    auto* security = Cover(panel);
    // Starts off, unlike the covers of the link popups, because this panel is built at full scale
    // with its buttons ready for use.
    security->SetActive(false);

    // Sits on the group itself and gets the panel, backdrop and cover to work on. MenuManager
    // records the answer, while this component is called for the shrinking and growing.
    auto* tween = gdp->AddComponent<ParamGDPR>();
    tween->gdprMenu = panel;
    tween->gdprBackImage = back;
    tween->gdprSecurity = security;
    // Accept lets the panel shrink away before the game state switches it off; Refuse hides it at
    // once by itself, so no tween is left to run on a switched-off panel.
    accept->GetComponent<eng::Button>()->AddCall(tween, "HideGDPRMenu", ui::kButtonDelay);
    // Opened again from the options: the panel grows back in.
    if (auto* privacyOption = b.overlay->transform().Find("OptionPannel/Privacy"))
        privacyOption->gameObject()->GetComponent<eng::Button>()->AddCall(tween, "ShowGDPRMenu", 0.08f);
    gdp->SetActive(false);
    // The handle by which RefuseGDPR and PrivacyButton hide and show the whole group.
    m->gdprAff = gdp;
}

}  // namespace game

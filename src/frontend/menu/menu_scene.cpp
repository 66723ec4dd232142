#include "frontend/menu/menu_scene.h"

#include "frontend/ads/ad_glue.h"
#include "frontend/menu/menu_manager.h"
#include "frontend/menu/menu_scene_parts.h"
#include "frontend/menu/menu_widgets.h"
#include "frontend/menu/scene_fades.h"
#include "frontend/rules/rules_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/style.h"
#include "platform/ui/back_key.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_factory.h"
#include "state/game_manager.h"

namespace game {

namespace {
namespace style = eng::style;
namespace ui = menu_ui;
using eng::Color;
using eng::Vec2;

constexpr int kMenuOrder = 0, kOverlayOrder = 20, kTransitionOrder = 100;

const Color kCard[6] = {Color::Rgb8(66, 132, 245), Color::Rgb8(235, 88, 72),  Color::Rgb8(58, 170, 88),
                        Color::Rgb8(150, 84, 214), Color::Rgb8(240, 140, 40), Color::Rgb8(30, 160, 170)};

void LoadSounds(MenuManager* m) {
    auto clip = [](const char* name) { return eng::SoundBank::Get(name); };
    m->wrongSound = clip("wrong");
    m->SuccessSound = clip("success");
    m->clickSound1 = m->clickSound2 = clip("click");
    m->ButtonPress1 = m->ButtonPress2 = m->ButtonPress3 = m->ButtonPress4 = m->ButtonPress5 =
        m->ButtonPress6 = m->ButtonPress7 = clip("click");
    m->Bip1 = m->Bip2 = clip("bip");
    m->Coin = clip("coin");
}

// A mode card: a big caption, a line of what it is, and the fighters it sets against each other.
eng::GameObject* ModeCard(MenuBuild& b, eng::GameObject* parent, const char* name, const char* title,
                          const char* caption, Vec2 at, Color color, std::initializer_list<int> teams) {
    auto* card = ui::Button(parent, name, "", {300, 170}, color, b.menu, name);
    ui::Rect(card)->SetAnchoredPosition(at);
    ui::Label(card, "Title", title, 40, {0, 44}, style::kText, true);
    ui::Label(card, "Caption", caption, style::kSmallSize, {0, 6}, style::kText.WithAlpha(0.85f));
    const int n = static_cast<int>(teams.size());
    int i = 0;
    for (int team : teams) {
        const float x = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 46;
        ui::StickFigure(card, "Fighter", {x, -72}, 62, style::kTeamLight[team], static_cast<float>(i % 2));
        ++i;
    }
    return card;
}

// A lock on a card until the player's level reaches the gate: a dark band over the card's fighters
// with a padlock and the level, below the card's title and caption, which stay readable. Taps still
// reach the card.
eng::GameObject* Lock(eng::GameObject* card, int level) {
    auto* lock = ui::Group(card, "Lock", {300, 170});
    auto* band = ui::Panel(lock, "Band", {284, 72}, Color(0.05f, 0.06f, 0.1f, 1));
    ui::Rect(band)->SetAnchoredPosition({0, -45});
    auto* bandImage = band->GetComponent<eng::Image>();
    bandImage->raycastTarget = false;
    bandImage->border = 0;
    bandImage->cornerRadius = 10;
    // A padlock: the shackle's two posts and bar, then the body with its keyhole.
    const Color gold = style::kAccent;
    const float x = -92;
    auto bar = [&](const char* name, Vec2 size, Vec2 at, float radius) {
        auto* o = ui::Panel(band, name, size, gold);
        ui::Rect(o)->SetAnchoredPosition(at);
        auto* img = o->GetComponent<eng::Image>();
        img->cornerRadius = radius;
        img->border = 0;
        img->raycastTarget = false;
        return o;
    };
    for (float dx : {-11.0f, 11.0f}) bar("Post", {6, 20}, {x + dx, 10}, 3);
    bar("Bar", {28, 6}, {x, 19}, 3);
    auto* body = bar("Body", {40, 30}, {x, -8}, 7);
    body->GetComponent<eng::Image>()->border = 2;
    ui::Circle(body, "Keyhole", 8, {0, 1}, style::kOutline);
    ui::Label(band, "Caption", "UNLOCKS AT", style::kSmallSize, {34, 15}, style::kTextDim, true);
    ui::Label(band, "Level", "LEVEL " + std::to_string(level), 30, {34, -14}, gold, true);
    return lock;
}
}  // namespace

void BuildBackdrops(MenuBuild& b) {
    MenuManager* m = b.menu;
    auto* main = ui::Stretched(b.canvas, "Background", style::kMenuBackground, false);
    // Soft glows in the team colours behind the main page.
    auto* deco = ui::Stretched(b.canvas, "Background (1)", Color::Clear(), false);
    const Vec2 anchors[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int t = 0; t < 4; ++t) {
        auto* glow = ui::Circle(deco, "Glow", 620, {}, style::kTeam[t].WithAlpha(0.16f));
        ui::Place(glow->gameObject(), anchors[t],
                  {(anchors[t].x < 0.5f ? -220.0f : 220.0f), (anchors[t].y < 0.5f ? -260.0f : 260.0f)});
    }
    auto* floor = ui::Panel(deco, "Floor", {0, 120}, Color::Rgb8(28, 34, 60));
    ui::Rect(floor)->anchorMin = {0, 0};
    ui::Rect(floor)->anchorMax = {1, 0};
    ui::Rect(floor)->pivot = {0.5f, 0};
    ui::Rect(floor)->sizeDelta = {0, 120};
    floor->GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
    floor->GetComponent<eng::Image>()->border = 0;
    floor->GetComponent<eng::Image>()->raycastTarget = false;
    auto* mode = ui::Stretched(b.canvas, "Background (2)", Color::Rgb8(26, 32, 58), false);
    mode->SetActive(false);
    m->Background = {main, deco, mode};
}

void BuildMainPage(MenuBuild& b) {
    MenuManager* m = b.menu;
    // Title.
    auto* title = ui::Group(b.canvas, "Title", {900, 120});
    ui::Place(title, {0.5f, 1}, {0, -6});
    ui::Label(title, "Text", "RAGDOLL ARENA", 62, {0, 0}, style::kAccent, true, {900, 110});
    m->MainPage.push_back(title);

    // Level: a round badge with the number, the bar to the next level.
    auto* level = ui::Panel(b.canvas, "Level", {300, 84}, style::kPanel);
    ui::Place(level, {0, 1}, {20, -20});
    ui::Circle(level, "Badge", 66, {-108, 0}, style::kAccent, 3);
    m->LevelAff.push_back(
        ui::Label(level, "LevelNumber", "0", 32, {-108, 0}, style::kOutline, true, {66, 66}));
    m->LevelAff.back()->outline = false;
    ui::Label(level, "Caption", "LEVEL", style::kSmallSize, {30, 18}, style::kTextDim, true, {200, 26});
    auto* track = ui::Panel(level, "Track", {190, 20}, style::kTrack);
    ui::Rect(track)->SetAnchoredPosition({40, -14});
    track->GetComponent<eng::Image>()->cornerRadius = 10;
    track->GetComponent<eng::Image>()->raycastTarget = false;
    auto* bar = ui::Panel(track, "LevelBar", {190, 20}, style::kTeamLight[2]);
    auto* barImg = bar->GetComponent<eng::Image>();
    barImg->cornerRadius = 10;
    barImg->filled = true;
    barImg->fillAmount = 0;
    barImg->border = 0;
    barImg->raycastTarget = false;
    m->LevelBar = barImg;
    m->MainPage.push_back(level);

    // Coins.
    auto* coins = ui::Panel(b.canvas, "Coins", {220, 72}, style::kPanel);
    ui::Place(coins, {1, 1}, {-20, -26});
    auto* coin = ui::Circle(coins, "Coin", 44, {-70, 0}, style::kAccent, 3);
    ui::Circle(coin->gameObject(), "Inner", 24, {0, 0}, Color::Rgb8(255, 226, 120));
    m->CoinAff.push_back(ui::Label(coins, "CoinText", "0", 34, {26, 0}, style::kText, true, {140, 50}));
    m->MainPage.push_back(coins);

    // The six modes, two rows of three.
    auto* modes = ui::Group(b.canvas, "Modes", {960, 380});
    ui::Rect(modes)->SetAnchoredPosition({0, -10});
    ModeCard(b, modes, "Player1Button", "1 VS 1", "You against a bot", {-324, 95}, kCard[0], {0, 1});
    ModeCard(b, modes, "Player2Button", "2 PLAYERS", "Two humans, one screen", {0, 95}, kCard[1], {0, 1});
    ModeCard(b, modes, "SurvivalButton", "SURVIVAL", "How far can you go?", {324, 95}, kCard[2], {2});
    ModeCard(b, modes, "anime", "BOSS FIGHT", "Face the giant", {-324, -95}, kCard[3], {3});
    // The place of the four-fighter card until it shows (from level 5);
    // made first, so that the card is drawn over it.
    auto* frame = ui::Panel(modes, "NextMode", {300, 170}, Color::Clear());
    ui::Rect(frame)->SetAnchoredPosition({324, -95});
    frame->GetComponent<eng::Image>()->borderColor = style::kPanelBorder.WithAlpha(0.6f);
    frame->GetComponent<eng::Image>()->raycastTarget = false;
    ui::Label(frame, "Mark", "?", 72, {0, 8}, style::kPanelBorder, true);
    ui::Label(frame, "Caption", "MORE TO COME", style::kSmallSize, {0, -52}, style::kTextDim, true);
    auto* three = ModeCard(b, modes, "Player3Button", "3 FIGHTERS", "Everyone for himself", {0, -95},
                           kCard[4], {0, 1, 2});
    auto* four = ModeCard(b, modes, "Player4Button", "4 FIGHTERS", "The full arena", {324, -95}, kCard[5],
                          {0, 1, 2, 3});
    m->LocksLevel = {Lock(three, 5), Lock(four, 10)};
    m->player4But = four;
    four->SetActive(false);
    m->MainPage.push_back(modes);

    // Bottom bar: the map editor, the sibling game, audio and the options.
    auto* editor =
        ui::Button(b.canvas, "MapEditorButton", "MAP EDITOR", {260, 76}, style::kButton, m, "mapEdit", 28);
    ui::Place(editor, {0, 0}, {24, 22});
    m->MainPage.push_back(editor);
    auto* promo = ui::TapTarget(b.canvas, "Xpromo", {250, 76}, Color::Rgb8(46, 54, 86));
    ui::Place(promo, {0.5f, 0}, {0, 22});
    ui::Label(promo, "Text", "MORE GAMES", 26, {22, 0}, style::kText, true, {190, 40});
    ui::StickFigure(promo, "Icon", {-98, -25}, 50, style::kAccent);
    m->MainPage.push_back(promo);

    auto* gear =
        ui::Button(b.canvas, "OptionButton", "OPTIONS", {200, 76}, Color::Rgb8(96, 104, 132), m, nullptr);
    ui::Place(gear, {1, 0}, {-24, 22});
    auto* gearButton = gear->GetComponent<eng::Button>();
    gearButton->AddCall(m, "Option", ui::kButtonDelay);
    gearButton->AddCall(m, "ShowSettingsPannel", ui::kButtonDelay);
    auto* close =
        ui::Button(b.canvas, "CloseOptionButton", "CLOSE", {200, 76}, Color::Rgb8(96, 104, 132), m, nullptr);
    ui::Place(close, {1, 0}, {-24, 22});
    auto* closeButton = close->GetComponent<eng::Button>();
    closeButton->AddCall(m, "HideSettingsPannel", ui::kButtonDelay);
    closeButton->AddCall(m, "Option", 0.2f);
    close->SetActive(false);
    m->optionButton = {close, gear};
    // Both faces belong to the main page; Option() shows the one that fits.
    auto* faces = ui::Group(b.canvas, "OptionFaces", {0, 0});
    gear->transform().SetParent(&faces->transform(), false);
    close->transform().SetParent(&faces->transform(), false);
    ui::Rect(faces)->Stretch();
    m->MainPage.push_back(faces);

    auto* sound = ui::Button(b.canvas, "SoundButton", "AUDIO", {160, 76}, Color::Rgb8(96, 104, 132), m,
                             "audioSettings");
    ui::Place(sound, {1, 0}, {-240, 22});
    m->Sound = sound;
    m->SoundButton = {sound};
}

void BuildTransitions(MenuBuild& b) {
    MenuManager* m = b.menu;
    auto* layer = eng::ui::CreateCanvas(b.world, "TransitionCanvas", kTransitionOrder);
    // The burst from the Go button, then a black cover before the arena loads.
    auto* burst = ui::Circle(layer, "goTranzImage", 1700, {}, style::kAccent);
    ui::Place(burst->gameObject(), {0.5f, 0}, {0, -790});
    burst->gameObject()->transform().SetLocalScale({0, 0, 0});
    m->goTranzImage = burst->gameObject();
    auto* cube = ui::Stretched(layer, "blackCubeImage", Color::Rgb8(10, 10, 16), true);
    cube->SetActive(false);
    m->blackCubeImage = cube;
    auto* flash = ui::Stretched(layer, "Transition", Color::Rgb8(20, 24, 44).WithAlpha(0), false);
    flash->AddComponent<transitionInScene>();
    m->Transition = flash;
    auto* cover = ui::Stretched(layer, "TransitionScene", Color::Black(), false);
    cover->AddComponent<TransisionScene>();
    m->TransitionScene = cover;
}

// Escape (or a phone's back key) presses the way back of the screen shown, the topmost first:
// none on the consent question, STAY on the quit dialog, BACK on a link popup, DONE on the audio
// panel, CLOSE on the options, BACK on the rules, HOME on the mode screen, and on the main page the
// options' EXIT, which asks whether to leave the game.
void BuildBackKey(MenuBuild& b) {
    MenuManager* m = b.menu;
    auto* key = m->gameObject()->AddComponent<eng::BackKey>();
    auto button = [](eng::GameObject* o, const char* path) -> eng::Button* {
        eng::Transform* t = o ? o->transform().Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<eng::Button>() : nullptr;
    };
    auto own = [](const MenuManager::ObjectRef& o) { return o ? o->GetComponent<eng::Button>() : nullptr; };
    key->Add(m->gdprAff.get(), nullptr);
    key->Add(m->QuitWindow.get(), button(m->QuitWindow.get(), "QuitPanel/No"));
    for (const MenuManager::ObjectRef* popup : {&m->youtubePopup, &m->instaPopup, &m->tweeterPopup})
        key->Add(popup->get(), button(popup->get(), "Back"));
    key->Add(m->ParamMusic.get(), button(m->ParamMusic.get(), "Done"));
    key->Add(m->OptionPannel.get(), m->optionButton.empty() ? nullptr : own(m->optionButton[0]));
    key->Add(m->ParamPanel.get(), own(m->ReturnPar));
    key->Add(m->home.get(), own(m->home));
    key->Add(m->MainPage.empty() ? nullptr : m->MainPage.front().get(),
             button(m->OptionPannel.get(), "Exit"));
}

MenuManager* BuildMenuScene(eng::World& w) {
    // The persistent game state; a later copy destroys itself and the first one stays.
    w.CreateObject("GameManager")->AddComponent<GameManager>();
    auto* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->backgroundColor = style::kMenuBackground;

    auto* menuObj = w.CreateObject("MenuManager");
    auto* m = menuObj->AddComponent<MenuManager>();
    auto* music = w.CreateObject("Music");
    auto* musicSource = music->AddComponent<eng::AudioSource>();
    musicSource->clip = eng::SoundBank::Get("music_menu");
    musicSource->loop = true;
    m->source = musicSource;
    // The effects source sits on the menu's own object, where the rules panel finds it too.
    m->soundEffect = menuObj->AddComponent<eng::AudioSource>();
    LoadSounds(m);
    m->playerOption = {"None", "Human", "Bot level 1", "Bot level 2", "Bot level 3"};
    m->cpuOption = {"None", "Bot level 1", "Bot level 2", "Bot level 3"};

    MenuBuild b{w, eng::ui::CreateCanvas(w, "MenuCanvas", kMenuOrder),
                eng::ui::CreateCanvas(w, "PanelCanvas", kOverlayOrder), m};
    BuildBackdrops(b);
    BuildMainPage(b);
    BuildModeScreen(b);
    BuildOptionsPanel(b);
    BuildAudioPanel(b);
    BuildLinkPopups(b);
    BuildQuitDialog(b);
    if (auto* panel = BuildRulesPanel(w, b.overlay)) {
        m->ParamPanel = panel;
        panel->SetActive(false);
        // Its back button leaves through returnParam by itself.
        if (auto* back = panel->transform().Find("Back")) m->ReturnPar = back->gameObject();
    }
    BuildConsentPanel(b);
    BuildTransitions(b);
    BuildBackKey(b);
    BuildAdManager(w);
    return m;
}

}  // namespace game

/*
 * Runs the home menu on working copies of the game state: takeData reads them from GameManager,
 * taps change them, and TransfertData writes them back and saves before a scene is loaded. Slot
 * kinds, teams, the mode and the survival flag are instead edited in GameManager directly. Input
 * arrives as finger releases that Update matches to named objects, as calls by name through
 * CallMethod, and as widget callbacks. Two flags hold input back: Update ignores taps while act is
 * false, and mode changes wait while TransitionIncoming is set.
 */
#include "frontend/menu/menu_manager.h"

#include <cmath>
#include <filesystem>

#include "editor/maps/save_system.h"
#include "frontend/ads/ad_manager.h"
#include "frontend/menu/menu_logic.h"
#include "frontend/menu/unlockables.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "state/game_links.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr int kArenaScene = 1, kEditorScene = 2, kMenuScene = 0;

// An unset reference is skipped, so callers can switch optional panels without testing them first.
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void ShowAll(const MenuManager::ObjectList& list, bool on) {
    for (const auto& o : list) Show(o, on);
}
}  // namespace

// Stays silent when the source or the clip is missing, so callers need no test of their own.
void MenuManager::Play(const eng::ClipPtr& clip, float volume) const {
    if (soundEffect && clip) soundEffect->PlayOneShot(clip, volume);
}

// ---- Start-up ----

void MenuManager::Start() {
    // The time base: time scale 1, at most 1/3 s per frame, 0.02 s steps. Written only when it
    // differs (after a slow-motion end of match), so that the step stays exactly 0.02 s.
    eng::Time::SetTimeScale(1);
    if (std::fabs(eng::Time::maximumDeltaTime() - 0.3333333f) > 1e-6f)
        eng::Time::SetMaximumDeltaTime(0.3333333f);
    if (std::fabs(eng::Time::fixedDeltaTime() - 0.02f) > 1e-6f) eng::Time::SetFixedDeltaTime(0.02f);
    ShowAll(MainPage, true);
    // The game state is fetched a little after the start; the saved map list below is filled by
    // then, and takeData needs its size.
    Invoke("takeData", 0.1f);
    Invoke("activate", 0.7f);
    if (musicBar) musicBar->onValueChanged.push_back([this](float v) { musicChange(v); });
    if (seBar) seBar->onValueChanged.push_back([this](float v) { seChange(v); });
    // The saved maps, in the one listing the arena numbers them by.
    MapFolder::EnsureExists();
    // Only the names without folder and extension are kept. Their order matters, since the first
    // one stands for arena 42.
    saveMaps.clear();
    for (const auto& file : MapFolder::ListMapFiles())
        saveMaps.push_back(std::filesystem::path(file).stem().string());
    if (DropDownGauche) DropDownGauche->onValueChanged.push_back([this](int v) { StickmanStateGauche(v); });
    if (DropDownDroite) DropDownDroite->onValueChanged.push_back([this](int v) { StickmanStateDroite(v); });
    FillOptions(DropDownGauche.get(), playerOption);
    FillOptions(DropDownDroite.get(), playerOption);
}

// Copies the stored set-up into the menu and refreshes the widgets from it. Without a GameManager
// it stops early, and the methods that test Gmanaj then do nothing with the game state.
void MenuManager::takeData() {
    TransitionIncoming = false;
    if (auto* obj = world().Find("GameManager")) Gmanaj = obj->GetComponent<GameManager>();
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    if (unlocks) unlocks->CalcStart();
    // From here on these are the menu's own copies; a change to them reaches the game state only
    // through TransfertData.
    outline1 = gm->Outline1;
    outline2 = gm->Outline2;
    outline3 = gm->Outline3;
    outline4 = gm->Outline4;
    color_1 = gm->color1;
    color_2 = gm->color2;
    color_3 = gm->color3;
    color_4 = gm->color4;
    VolumeMusic = gm->VolumeMusic;
    VolumeSoundEffect = gm->VolumeSoundEffect;
    BarreDeVie = gm->HealthBar;
    LeftUser = gm->LeftUser;
    mapBattle = gm->map;
    mapSurvival = gm->mapSurvival;
    ColorBleu = gm->player1Skin;
    ColorRouge = gm->player2Skin;
    ColorVert = gm->player3Skin;
    ColorViolet = gm->player4Skin;
    BlueVerrou = gm->BlueVerrou;
    // Saved maps may be fewer than when the number was stored: with 2 left the last is 43, and a
    // stored 44 becomes 42.
    mapBattle = menu_logic::ClampStoredMap(mapBattle, static_cast<int>(saveMaps.size()));
    if (source) {
        // The volume is set before playing, so the music does not begin at another level.
        source->SetVolume(VolumeMusic);
        source->Play();
    }
    if (soundEffect) soundEffect->SetVolume(VolumeSoundEffect);
    // A new series of matches starts on every visit of the menu.
    gm->nombreParty = 0;
    gm->VictoryPl = {0, 0, 0, 0};
    // The audio panel is closed: setting the sliders from code makes no sample beep.
    if (musicBar) musicBar->SetValue(menu_logic::MusicSlider(VolumeMusic));
    // The sliders stretch small volumes to 0..1: a stored 0.1 sits at 0.4 for effects and at 0.5
    // for music.
    if (seBar) seBar->SetValue(menu_logic::EffectsSlider(VolumeSoundEffect));
    Outlined(0);
    Outlined(1);
    SetAllColor1();
    SetAllColor2();
    // Has to run before the level tests below, because it writes gm->level.
    levelCalc();
    showGold();
    if (gm->level >= 0 && LocksLevel.size() > 2) Show(LocksLevel[2], false);
    // Levels 5 and 10 repeat the limits of menu_logic::LevelGate, which ModeButton enforces;
    // change them together.
    if (gm->level >= 5) {
        if (!LocksLevel.empty()) Show(LocksLevel[0], false);
        Show(player4But, true);
    }
    if (gm->level >= 10 && LocksLevel.size() > 1) Show(LocksLevel[1], false);
    if (gm->level >= 8) ShowAll(UnlockLevel8, true);
}

// The level is derived from the experience total each time and stored in the game state, where the
// mode buttons' level test reads it.
void MenuManager::levelCalc() {
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    const auto d = menu_logic::LevelOf(gm->exp);
    gm->level = d.level;
    expNextLevelTot = d.expNextLevelTot;
    expLastLevelTot = d.expLastLevelTot;
    expNextLevel = d.expNextLevel;
    if (LevelBar) LevelBar->fillAmount = d.fill;
    for (auto& t : LevelAff)
        if (t) t->text = std::to_string(d.level);
}

void MenuManager::showGold() {
    if (!Gmanaj) return;
    // Pointers to the two lists let one loop fill both without copying them.
    for (auto* list : {&CoinAff, &coinAffT})
        for (auto& t : *list)
            if (t) t->text = std::to_string(Gmanaj->coins);
}

// ---- Taps ----

void MenuManager::Update() {
    // A tap counts on release. A finger that went down while a drop-down list was open is
    // remembered, and its release is swallowed, so that picking an entry does not also press
    // whatever lies beneath the list.
    const auto* open = eng::UiSystem::Of(world()).openDropdown();
    for (const auto& touch : eng::Input::touches()) {
        if (touch.phase == eng::TouchPhase::Began && open) listFingers_.push_back(touch.fingerId);
        // Cancelled touches go on as far as the list clean-up, so their finger number does not
        // linger and swallow a later tap; they never count as taps themselves.
        if (touch.phase != eng::TouchPhase::Ended && touch.phase != eng::TouchPhase::Canceled) continue;
        bool pickedFromList = false;
        for (auto it = listFingers_.begin(); it != listFingers_.end(); ++it)
            if (*it == touch.fingerId) {
                listFingers_.erase(it);
                pickedFromList = true;
                // The erase has invalidated the iterator, so the loop must end here.
                break;
            }
        if (touch.phase != eng::TouchPhase::Ended || pickedFromList || !act) continue;
        checkTouch(touch.position.x, touch.position.y, 0);
        // Also blocks a second finger lifted in the same frame: the loop goes on, but finds act
        // false.
        act = false;
        Invoke("activate", 0.2f);
    }
}

// Finds which named target was hit and runs its action. The strings must match the scene objects'
// names exactly, and a new target needs both an entry in kTargets and a test below.
void MenuManager::checkTouch(float x, float y, float) {
    // The topmost interface object under the point, or the nearest parent that is a tap target.
    static constexpr std::string_view kTargets[] = {
        "weapon_D", "color_D",  "skin_D",       "weapon_G",      "color_G",           "skin_G",
        "colAll_D", "colAll_G", "Coeur1",       "Coeur2",        "AiLevel",           "Youtube Bouton",
        "Twitter",  "insta",    "Outline Bleu", "Outline Rouge", "randomSame Button", "Left Handed Option",
        "Xpromo"};
    eng::GameObject* hit = eng::UiSystem::Of(world()).Raycast({x, y});
    std::string_view name;
    for (eng::Transform* t = hit ? &hit->transform() : nullptr; t && name.empty(); t = t->parent())
        for (auto target : kTargets)
            if (t->gameObject()->name() == target) name = target;
    if (name.empty()) return;
    // Names ending in _G pass true and those in _D false; the second argument picks the grid, 0
    // for colours, 1 for weapons, 2 for skins.
    if (name == "weapon_D" || name == "weapon_G") OpenGrid(name == "weapon_G", 1);
    if (name == "color_D" || name == "color_G") OpenGrid(name == "color_G", 0);
    if (name == "skin_D" || name == "skin_G") OpenGrid(name == "skin_G", 2);
    if (name == "colAll_D" || name == "colAll_G") OpenPaint(name == "colAll_G");
    if (name == "Coeur1" || name == "Coeur2") {
        act = false;
        Invoke("activate", 0.2f);
        Play(clickSound1);
        // Flips the menu's copy; the game state gets it with the next TransfertData.
        BarreDeVie = !BarreDeVie;
        SetHealthBar(BarreDeVie);
    }
    if (name == "AiLevel") {
        Play(clickSound1);
        // Cycles through 1 to 9: 4 becomes 5, and 9 becomes 1.
        AiLevel = AiLevel % 9 + 1;
    }
    if (name == "Youtube Bouton") Youtube();
    if (name == "Twitter") Twitter();
    if (name == "insta") Insta();
    if (name == "Outline Bleu" || name == "Outline Rouge") {
        const bool left = name == "Outline Bleu";
        eng::Dropdown* dd = left ? DropDownGauche.get() : DropDownDroite.get();
        // The drop-down's object gains the children of its list while the list is open.
        int childs = dd ? dd->gameObject()->transform().childCount() : 0;
        // Counts the open list's entries plus one more. With 2 children and 5 options that makes
        // 8, above the limit of 3, so a tap while the list is open leaves the outline alone.
        if (dd && dd->isExpanded()) childs += static_cast<int>(dd->options.size()) + 1;
        if (childs <= 3) {
            Play(clickSound1);
            if (left) eng::Log::Info("dropdown childs = " + std::to_string(childs));
            // The left side edits slot 0 and the right side slot 1; on page 1 they edit slots 2
            // and 3.
            const int slot = (left ? 0 : 1) + (Page == 1 ? 2 : 0);
            int* styles[] = {&outline1, &outline2, &outline3, &outline4};
            *styles[slot] = *styles[slot] == 0 ? 1 : 0;
            SetOutline(slot, *styles[slot]);
            Play(ButtonPress6);
        }
    }
    if (name == "randomSame Button" && Gmanaj) {
        Play(clickSound1);
        // Unlike the health bar and left-handed choices, this one is written straight into the
        // game state, hence the Gmanaj test above.
        Gmanaj->RandomSameWeapon = !Gmanaj->RandomSameWeapon;
        SetRandomSameWeapon(Gmanaj->RandomSameWeapon);
        Play(ButtonPress6);
    }
    if (name == "Left Handed Option") {
        Play(clickSound1);
        LeftUser = !LeftUser;
        SetLeftOption(LeftUser);
        Play(ButtonPress6);
    }
    if (name == "Xpromo") {
        Play(ButtonPress1);
        GameLinks::Open(GameLinks::kSibling);
    }
}

// ---- Mode buttons ----

void MenuManager::Player1Button(int param) {
    ModeButton(menu_logic::kModeOneVsOne, param);
}
void MenuManager::Player2Button(int param) {
    ModeButton(menu_logic::kModeTwoHumans, param);
}
void MenuManager::Player3Button(int param) {
    ModeButton(menu_logic::kModeThree, param);
}
void MenuManager::Player4Button(int param) {
    ModeButton(menu_logic::kModeFour, param);
}
void MenuManager::SurvivalButton(int param) {
    ModeButton(menu_logic::kModeSurvival, param);
}
// The boss fight's button, mode 6.
void MenuManager::anime(int param) {
    ModeButton(menu_logic::kModeBoss, param);
}

// Rebuilds the set-up page for a mode. With param 0, a press of the button, the slots get the
// mode's defaults; returnParam passes 1 to redraw the page with the slots as the player left them.
void MenuManager::ModeButton(int mode, int param) {
    using namespace menu_logic;
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    // Comes before the tests below, so the options panel closes even when the press is then
    // refused.
    if (mode >= kModeThree) Show(OptionPannel, false);
    if (TransitionIncoming) return;
    // At level 4, mode 3 asks for level 5, so only the refusal sound plays and the page stays as
    // it was.
    if (gm->level < LevelGate(mode)) {
        Play(wrongSound);
        return;
    }
    const bool teams = mode == kModeThree || mode == kModeFour;
    Show(TeamOptionGauche, teams);
    Show(TeamOptionDroite, teams);
    ShowAll(Dropdowns, true);
    Page = 0;
    act = false;
    Invoke("activate", 0.2f);
    if (mode == kModeSurvival) mapSurvival = -1;
    // Sets TransitionIncoming, so it has to follow the test of that flag above.
    SetTransition();
    Play(ButtonPress1);
    if (mode == kModeSurvival) {
        gm->Survival = true;
        // Survival forces the health bar on; set here, it is what SetHealthBar receives further
        // down.
        BarreDeVie = true;
        gm->RandomSameWeapon = false;
    } else {
        Show(home, true);
        Show(Parameter, true);
        gm->Survival = false;
    }
    ShowAll(MainPage, false);
    Show(home, true);
    Show(Parameter, true);
    Show(MapModeSelection, true);
    Show(MapModeSelection_2, mode != kModeBoss);
    Show(LeftUserButton, mode == kModeOneVsOne || mode == kModeBoss);
    SetHealthBar(BarreDeVie);
    SetMap(mapBattle, 0);
    Show(AiLevelButton, false);
    if (mode == kModeBoss) {
        // Done for both values of param, since ApplyModeDefaults sets no teams for the boss mode.
        gm->TeamPl[0] = 0;
        gm->TeamPl[1] = 1;
    }
    ShowAll(SoundButton, false);
    gm->TwoPlayerSurvival = false;
    // Must run before gm->Mode is overwritten below: the defaults compare the old mode with the
    // new one to tell a repeated press from a change.
    if (param == 0) ApplyModeDefaults(mode, gm->Mode, gm->TypePl, gm->TeamPl);
    // Reads the kinds after the defaults are written. Kind -1 selects entry 0, a human entry 1 and
    // bot level 2 entry 3.
    if (DropDownGauche) DropDownGauche->SetValue(Page0Value(gm->TypePl[0]));
    if (DropDownDroite) DropDownDroite->SetValue(Page0Value(gm->TypePl[1]));
    gm->Mode = mode;
    if (teams) {
        Show(SwitckStick, true);
        IconSwitchButton();
    } else {
        Show(SwitckStick, false);
    }
    // One size test covers the three indexes used inside.
    if (Background.size() > 2) {
        Show(Background[0], false);
        Show(Background[1], false);
        Show(Background[2], true);
    }
    if (mode <= kModeTwoHumans) Show(OptionPannel, false);
    SetOptionFaces();
}

// While TransitionIncoming is set, ModeButton changes no page and homeButton loads no scene.
// TransitionEnd is due half a second later.
void MenuManager::SetTransition() {
    TransitionIncoming = true;
    // Switched off and on, so that its fade runs again on every mode change.
    if (Transition) {
        Transition->SetActive(false);
        Transition->SetActive(true);
    }
    Invoke("TransitionEnd", 0.5f);
}

// ---- Rules panel ----

void MenuManager::Param() {
    // The rules panel takes the place of the set-up page, whose parts are hidden one by one here;
    // returnParam brings them back, so a part added to one belongs in the other.
    Page = 0;
    Show(PLayer1Selection, false);
    Show(PLayer2Selection, false);
    Show(MapModeSelection, false);
    Show(MapModeSelection_2, false);
    Show(home, false);
    Show(Parameter, false);
    ShowAll(Dropdowns, false);
    ShowPickers(true, false);
    ShowPickers(false, false);
    // The list may be shorter than expected or have unset entries, so each index is checked before
    // use.
    for (int i : {0, 2})
        if (static_cast<int>(textsNone.size()) > i && textsNone[i])
            textsNone[i]->gameObject()->SetActive(false);
    Show(ReturnPar, true);
    Show(ParamPanel, true);
    Play(ButtonPress6);
}

void MenuManager::returnParam() {
    Page = 0;
    Show(MapModeSelection, true);
    Show(MapModeSelection_2, true);
    Show(home, true);
    Show(Parameter, true);
    Show(PLayer1Selection, false);
    Show(PLayer2Selection, false);
    Show(ReturnPar, false);
    Show(ParamPanel, false);
    // Saves what the game state holds at this point; the menu's own copies join it only in
    // TransfertData.
    if (Gmanaj) Gmanaj->SaveParam();
    Play(ButtonPress6);
    ShowPickers(true, false);
    ShowPickers(false, false);
    for (int i : {0, 2})
        if (static_cast<int>(textsNone.size()) > i && textsNone[i])
            textsNone[i]->gameObject()->SetActive(true);
    FillOptions(DropDownGauche.get(), playerOption);
    FillOptions(DropDownDroite.get(), playerOption);
    // Replays the current mode's button with param 1, so the page is rebuilt without resetting the
    // slots. With no game state the value 0 matches no case.
    switch (Gmanaj ? Gmanaj->Mode : 0) {
        case 1:
            Player1Button(1);
            break;
        case 2:
            Player2Button(1);
            break;
        case 3:
            Player3Button(1);
            break;
        case 4:
            Player4Button(1);
            break;
        case 5:
            SurvivalButton(1);
            break;
        case 6:
            anime(1);
            break;
        default:
            break;
    }
    // Set after the mode button has run, because that puts Page back to 0.
    Page = 1;
    SwitchPlayer();
}

// ---- Match start and hand-over ----

bool MenuManager::checkStart() {
    GameManager* gm = Gmanaj.get();
    if (!gm) return false;
    const auto r = menu_logic::CheckStart(gm->TypePl, gm->TeamPl, gm->Survival, gm->Mode);
    // Each check also refreshes this flag, even when the answer is that the match may not start.
    gm->TwoPlayerSurvival = r.twoPlayerSurvival;
    return r.start;
}

// A refused set-up does nothing at all. Otherwise the burst grows for 0.5 s, the same time
// GoTransition waits before it covers the screen.
void MenuManager::Go() {
    if (!checkStart()) return;
    StartCoroutine(GoTransition(this));
    if (goTranzImage)
        eng::Tween::Scale(goTranzImage.get(), {1.4f, 1.4f, 1.4f}, 0.5f).SetEase(eng::Ease::OutCubic);
    Play(ButtonPress3);
}

// Takes the match from the Go button to the scene change: wait, cover, save skin and weapon, check
// again, hand over the set-up, then schedule the load. The arena is requested about 0.9 s after
// the press, 0.5 s here and 0.4 s in StartGameInit.
eng::Routine MenuManager::GoTransition(MenuManager* self) {
    co_await eng::WaitForSeconds(0.5f);
    Show(self->blackCubeImage, true);
    if (Unlockables* u = self->unlocks.get()) {
        u->SaveSkin();
        u->SaveWeapon();
    }
    // Checked a second time because the slots can still be changed during the wait.
    if (!self->checkStart()) {
        // The set-up changed meanwhile: the cover and the burst go again, so the menu stays usable.
        if (self->soundEffect && self->wrongSound) self->soundEffect->PlayOneShot(self->wrongSound);
        Show(self->blackCubeImage, false);
        if (self->goTranzImage) self->goTranzImage->transform().SetLocalScale({0, 0, 0});
        co_return;
    }
    if (self->TransitionIncoming) co_return;
    self->Play(self->ButtonPress1);
    // These two arenas are always played with health bars.
    if (self->mapBattle == 39 || self->mapBattle == 22) self->BarreDeVie = true;
    // Follows the health bar override, so that the forced value reaches the game state and is
    // saved with it.
    self->TransfertData();
    if (self->TransitionScene) {
        self->TransitionScene->SetActive(false);
        self->TransitionScene->SetActive(true);
    }
    self->StartGameInit();
}

void MenuManager::StartGameInit() {
    // Gives the scene transition, switched on just before, 0.4 s on screen before the arena loads.
    Invoke("ChangeScene", 0.4f);
}

void MenuManager::ChangeScene() {
    world().LoadScene(kArenaScene);
}

// The way back for what takeData copied. A setting added there needs a line here too, or its
// change is lost when the menu scene is left.
void MenuManager::TransfertData() {
    GameManager* gm = Gmanaj.get();
    if (!gm) return;
    gm->color1 = color_1;
    gm->color2 = color_2;
    gm->color3 = color_3;
    gm->color4 = color_4;
    gm->Outline1 = outline1;
    gm->Outline2 = outline2;
    gm->Outline3 = outline3;
    gm->Outline4 = outline4;
    gm->player1Skin = ColorBleu;
    gm->player2Skin = ColorRouge;
    gm->player3Skin = ColorVert;
    gm->player4Skin = ColorViolet;
    gm->VolumeMusic = VolumeMusic;
    gm->VolumeSoundEffect = VolumeSoundEffect;
    gm->BlueVerrou = BlueVerrou;
    gm->HealthBar = BarreDeVie;
    gm->LeftUser = LeftUser;
    gm->map = mapBattle;
    gm->mapSurvival = mapSurvival;
    gm->SaveParam();
}

void MenuManager::homeButton() {
    Play(ButtonPress6);
    // A press during a transition only makes the click sound and clears the two-player flag below.
    if (!TransitionIncoming && Gmanaj) {
        Show(home, false);
        Show(Parameter, false);
        Gmanaj->Survival = false;
        TransfertData();
        // Loading the menu scene again brings back its main page, as Start shows it.
        world().LoadScene(kMenuScene);
    }
    if (Gmanaj) Gmanaj->TwoPlayerSurvival = false;
}

void MenuManager::mapEdit() {
    Show(OptionPannel, false);
    SetOptionFaces();
    // The draw runs from 0 to 9, so about one opening of the editor in ten asks for an
    // interstitial; ShowVideo ignores the request if none is loaded.
    if (eng::Random::Range(0, 10) == 5) {
        if (auto* ads = AdManager::Instance()) ads->ShowVideo();
    }
    if (!Gmanaj) return;
    Gmanaj->Survival = false;
    SetHealthBar(true);
    // Changed before TransfertData, so the game state and the save both receive the cleared
    // choice.
    LeftUser = false;
    TransfertData();
    world().LoadScene(kEditorScene);
    // After the save, so that the stored mode keeps its previous value.
    Gmanaj->Mode = -1;
}

// Translates names into calls for interface buttons and delayed calls. The names this class gives
// to Invoke, such as takeData and ChangeScene, have entries in the table below; a new one should
// get its own.
bool MenuManager::CallMethod(std::string_view m) {
    // The mode buttons bound to interface buttons pass 0: the mode's default slots.
    if (m == "Player1Button") return Player1Button(0), true;
    // The comma runs the method first and then yields true, which reports the name as handled.
    if (m == "Player2Button") return Player2Button(0), true;
    if (m == "Player3Button") return Player3Button(0), true;
    if (m == "Player4Button") return Player4Button(0), true;
    if (m == "SurvivalButton") return SurvivalButton(0), true;
    if (m == "anime") return anime(0), true;
    // Side 0 is the left one and side 1 the right one.
    if (m == "AddPlayerGauche") return AddPlayer(0), true;
    if (m == "AddPlayerDroite") return AddPlayer(1), true;
    // The team number is part of the name: "setTeamButtonDroite2" calls setTeamButtonDroite(2).
    for (int t = 0; t < 4; ++t) {
        if (m == "setTeamButtonGauche" + std::to_string(t)) return setTeamButtonGauche(t), true;
        if (m == "setTeamButtonDroite" + std::to_string(t)) return setTeamButtonDroite(t), true;
    }
    // The table holds only methods without arguments; those that need one are matched by hand
    // above.
    return eng::Dispatch(this, m,
                         {{"Go", &MenuManager::Go},
                          {"homeButton", &MenuManager::homeButton},
                          {"mapEdit", &MenuManager::mapEdit},
                          {"Param", &MenuManager::Param},
                          {"returnParam", &MenuManager::returnParam},
                          {"activate", &MenuManager::activate},
                          {"takeData", &MenuManager::takeData},
                          {"TransitionEnd", &MenuManager::TransitionEnd},
                          {"ChangeScene", &MenuManager::ChangeScene},
                          {"SwitchPlayer", &MenuManager::SwitchPlayer},
                          {"setRandButton", &MenuManager::setRandButton},
                          {"mapMinus", &MenuManager::mapMinus},
                          {"mapPlus", &MenuManager::mapPlus},
                          {"Option", &MenuManager::Option},
                          {"ShowSettingsPannel", &MenuManager::ShowSettingsPannel},
                          {"HideSettingsPannel", &MenuManager::HideSettingsPannel},
                          {"audioSettings", &MenuManager::audioSettings},
                          {"removeAudioSettings", &MenuManager::removeAudioSettings},
                          {"quitButton", &MenuManager::quitButton},
                          {"ShowQuitWindow", &MenuManager::ShowQuitWindow},
                          {"CancelQuit", &MenuManager::CancelQuit},
                          {"AcceptQuit", &MenuManager::AcceptQuit},
                          {"Twitter", &MenuManager::Twitter},
                          {"Youtube", &MenuManager::Youtube},
                          {"Insta", &MenuManager::Insta},
                          {"Terms", &MenuManager::Terms},
                          {"PrivacyPolicies", &MenuManager::PrivacyPolicies},
                          {"ShowYoutubePopup", &MenuManager::ShowYoutubePopup},
                          {"HideYoutubePopup", &MenuManager::HideYoutubePopup},
                          {"ShowInstagramPopup", &MenuManager::ShowInstagramPopup},
                          {"HideInstagramPopup", &MenuManager::HideInstagramPopup},
                          {"ShowTweeterPopup", &MenuManager::ShowTweeterPopup},
                          {"HideTweeterPopup", &MenuManager::HideTweeterPopup},
                          {"AcceptGDPR", &MenuManager::AcceptGDPR},
                          {"RefuseGDPR", &MenuManager::RefuseGDPR},
                          {"PrivacyButton", &MenuManager::PrivacyButton}});
}

}  // namespace game

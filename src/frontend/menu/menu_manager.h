// The home menu: start-up, level and coins, the six mode buttons, the player slots and teams,
// the match switches, the map selector, the options, audio, links, quit dialog and consent
// answers, and the start of a match or of the map editor. Every choice goes into the persistent
// game state (GameManager), which the arena reads. The scene builder (menu_scene.h) makes the
// objects and fills the references below; the code only shows, hides, colours or fills them.
//
// The class is one component; its operations are spread over menu_manager.cpp (start-up, modes,
// match start), menu_slots.cpp (slots, teams, switches), menu_maps.cpp (map selector) and
// menu_options.cpp (options, audio, links, quit, consent) and menu_pickers.cpp (the weapon, accessory
// and colour pickers, the weapon captions and the preview fighters' colours).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/menu/menu_select.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace eng {
class AudioSource;
class Dropdown;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class GameManager;
class Unlockables;

class MenuManager : public eng::Behaviour<MenuManager> {
  public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;
    using TextList = std::vector<eng::Ref<eng::Text>>;

    // ---- Link popups (back image, popup, blocking cover) ----
    ObjectRef youtubeBackImage, youtubePopup, youtubeSecurity;
    ObjectRef instaBackImage, instaPopup, instaSecurity;
    ObjectRef tweeterBackImage, tweeterPopup, tweeterSecurity;
    // ---- Screens and transitions ----
    ObjectRef goTranzImage, blackCubeImage;
    ObjectList MainPage;
    ObjectRef MapModeSelection, MapModeSelection_2;
    ObjectRef PLayer1Selection, PLayer2Selection;
    ObjectRef Transition, TransitionScene;
    eng::Ref<GameManager> Gmanaj;
    bool TransitionIncoming = false;
    // ---- Slots' looks, copied to and from the game state ----
    int ColorBleu = 0, ColorRouge = 0, ColorVert = 0, ColorViolet = 0;
    int outline1 = 0, outline2 = 0, outline3 = 0, outline4 = 0;
    ObjectRef outlineBleu, outlineRouge;
    float VolumeMusic = 0, VolumeSoundEffect = 0;
    ObjectRef Sound;
    bool BlueVerrou = false;
    eng::Ref<eng::AudioSource> source, soundEffect;
    eng::ClipPtr wrongSound, SuccessSound, clickSound1, clickSound2, ButtonPress1, ButtonPress2, ButtonPress3,
        ButtonPress4, ButtonPress5, ButtonPress6, ButtonPress7, Bip1, Bip2, Coin;
    // ---- Match switches ----
    bool BarreDeVie = false;
    ObjectRef CoeurBouton, CoeurActive, CoeurDesactive;
    int AiLevel = 1;
    ObjectList RandSameAffichage;
    ObjectRef RandSameButton;
    bool LeftUser = false;
    ObjectList LeftUserAffichage;
    ObjectRef LeftUserButton;
    // ---- Maps ----
    int mapBattle = 21, mapSurvival = -1;
    ObjectList ArrowMap;
    // ---- Buttons and panels ----
    ObjectRef home, Parameter, ParamMusic;
    eng::Ref<eng::Slider> musicBar, seBar;
    std::string color_1, color_2, color_3, color_4;
    ObjectRef AiLevelButton;
    ObjectList SoundButton;
    ObjectRef ReturnPar, ParamPanel;
    ObjectRef Color1Button, Weapon1Button, Skin1Button, Part1Button;
    ObjectRef Color2Button, Weapon2Button, Skin2Button, Part2Button;
    bool act = false;
    bool ini = true;
    std::vector<std::string> saveMaps;
    TextList MapEdit;
    float memoSlide = 0;
    eng::Ref<eng::Image> MusicImage, SFImage;
    ObjectRef QuitWindow;
    // ---- Player slots ----
    int Page = 0;
    ObjectRef addPlayerGauche, addPlayerDroite;
    eng::Ref<eng::Dropdown> DropDownGauche, DropDownDroite;
    std::vector<std::string> playerOption, cpuOption;
    TextList textsNone;  // 0 and 1: the left slot's empty name; 2 and 3: the right slot's
    ObjectList Dropdowns;
    eng::Ref<eng::Text> textGauche, textDroite;
    ObjectRef TeamOptionGauche, TeamOptionDroite;
    ObjectList TeamToggleGauche, TeamToggleDroite;
    std::vector<eng::Ref<eng::Image>> imageTeamDroite, imageTeamGauche;
    ObjectRef SwitckStick;
    // ---- Level and coins ----
    int expNextLevel = 0, expNextLevelTot = 0, expLastLevelTot = 0;
    eng::Ref<eng::Image> LevelBar;
    TextList LevelAff, CoinAff, coinAffT;
    ObjectRef OptionPannel, gdprAff;
    ObjectList Background, LocksLevel, optionButton, IconSwitch;
    ObjectRef player4But;
    ObjectList UnlockLevel8;
    // ---- Pickers, grids and preview fighters (menu_pickers.cpp) ----
    eng::Ref<eng::Text> WeaponBlueText, WeaponRedText;
    // The right and left grids, the selection screen and the shop.
    ObjectRef Items, Items1;
    eng::Ref<MenuSelect> selectObject;
    eng::Ref<Unlockables> unlocks;
    // The weapon and accessory pictures of the right and left grids.
    ObjectList weaponR, weaponB, skinR, skinB;
    // The random-pool captions of the left (0) and right (1) grid.
    ObjectList randomOption;
    eng::Ref<eng::Image> IconButton, IconButtons, Icon2Button, Icon2Buttons;
    std::vector<eng::Ref<eng::Image>> AllColorButton1, AllColorButton2;
    // The preview fighters' 12 body sprites, left and right.
    std::vector<eng::Ref<eng::Image>> spritePerso1, spritePerso2;
    eng::Color RealBlueColor, RealRedColor, RealGreenColor, RealVioletColor;
    bool OnlyBlue = false, OnlyRed = false, OnlyGreen = false, OnlyPurple = false, OnlyAll = true;
    StringList weaponName, skinName, colorName;
    TextList TextIconsDroite, TextIconsGauche;
    eng::Ref<eng::Text> textTitleDroite, textTitleGauche;
    // Local x of the options panel when slid in and out.
    float optionShownX = 88.2f, optionHiddenX = 252.35f;

    // ---- Start-up, modes and the match (menu_manager.cpp) ----
    void Player1Button(int param);
    void Player2Button(int param);
    void Player3Button(int param);
    void Player4Button(int param);
    void SurvivalButton(int param);
    void anime(int param);
    void Go();
    void homeButton();
    void mapEdit();
    void Param();
    void returnParam();
    void activate() { act = true; }
    void takeData();
    void levelCalc();
    void showGold();
    void SetTransition();
    void TransitionEnd() { TransitionIncoming = false; }
    bool checkStart();
    void StartGameInit();
    void ChangeScene();
    void TransfertData();
    void checkTouch(float x, float y, float z);

    // ---- Slots, teams and switches (menu_slots.cpp) ----
    void StickmanStateGauche(int value);
    void StickmanStateDroite(int value);
    void setTeamButtonGauche(int num);
    void setTeamButtonDroite(int num);
    static eng::Color teamCol(int num);
    void SwitchPlayer();
    void IconSwitchButton();
    void AddPlayer(int cote);
    void ActivateIconsGauche(bool on);
    void ActivateIconsDroite(bool on);
    void SwitchSelectIconGauche(bool on) { ActivateIconsGauche(on); }
    void SwitchSelectIconDroite(bool on) { ActivateIconsDroite(on); }
    void SetLeftOption(bool v);
    void SetHealthBar(bool h);
    void SetOutline(int player, int outline);
    void Outlined(int player);
    void SetRandomSameWeapon(bool v);
    void setRandButton();

    // ---- Pickers and previews (menu_pickers.cpp) ----
    void SetWeapon(int Player1, int weaponNumber);
    void SetSkin(int Player1, int skinNumber);
    void SetAllColor1();
    void SetAllColor2();
    void SetAllColor3();
    void SetAllColor4();
    void InitImages();
    void setcolorIcon(char col, int joueur1);
    eng::Color AssignALLColor(char skinNum, int joueur1);
    void SetNameIconGauche(int type);
    void SetNameIconDroite(int type);
    // A slot's colour code (the menu's copy).
    std::string& CodeOf(int slot);
    // Repaints the preview of one slot from its code (the selection screen after a colour pick).
    void RepaintPreview(int slot);
    // After a choice or "annuler": the side's panel, pickers and drop-down, and the menu's own
    // objects once no grid is open.
    void ShowSideAfterGrid(bool left);

    // ---- Map selector (menu_maps.cpp) ----
    void mapMinus();
    void mapPlus();
    void SetMap(int NumMap, int ModeSurvie);
    void SetArrowMap(bool ArrowState);

    // ---- Options, audio, links, quit and consent (menu_options.cpp) ----
    void Option();
    void ShowSettingsPannel();
    void HideSettingsPannel();
    void audioSettings();
    void removeAudioSettings();
    void musicChange(float v);
    void seChange(float v);
    void quitButton();
    void ShowQuitWindow();
    void CancelQuit();
    void AcceptQuit();
    void Twitter();
    void Youtube();
    void Insta();
    void Terms();
    void PrivacyPolicies();
    void ShowYoutubePopup();
    void HideYoutubePopup();
    void ShowInstagramPopup();
    void HideInstagramPopup();
    void ShowTweeterPopup();
    void HideTweeterPopup();
    void AcceptGDPR();
    void RefuseGDPR();
    void PrivacyButton();

    bool CallMethod(std::string_view method) override;

    // Plays a menu sound on the effects source.
    void Play(const eng::ClipPtr& clip, float volume = 1) const;

  protected:
    void Start() override;
    void Update() override;

  private:
    // Opens a side's grid of a kind (0 colours, 1 weapons, 2 accessories) for the tap names
    // "color_", "weapon_", "skin_" and "colAll_".
    void OpenGrid(bool left, int kind);
    void OpenPaint(bool left);
    void SetAllColor(int slot);
    void ModeButton(int mode, int param);
    void SetSide(bool left, int value);
    void ShowPickers(bool left, bool on);
    static void FillOptions(eng::Dropdown* dd, const std::vector<std::string>& options);
    void SetOptionFaces();
    void ShowPopup(const ObjectRef& back, const ObjectRef& popup, const ObjectRef& cover);
    void HidePopup(const ObjectRef& back, const ObjectRef& popup, const ObjectRef& cover);
    void AnswerGDPR(int persoAd);
    void ShowSavedMapName();
    void ClearMapNames();
    static eng::Routine GoTransition(MenuManager* self);
    static eng::Routine HideLater(ObjectRef back);
    // Fingers that went down while a drop-down list was open: their end picks from the list.
    std::vector<int> listFingers_;
};

}  // namespace game

// MenuManager: the options panel, the audio panel and its volume sliders, the link popups and
// links, the quit dialog, and the answers of the consent panel.
#include "frontend/menu/menu_logic.h"
#include "frontend/menu/menu_manager.h"
#include "platform/app/app.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/store/preferences.h"
#include "platform/ui/graphic.h"
#include "platform/ui/tween.h"
#include "state/game_links.h"
#include "state/game_manager.h"

namespace game {

namespace {
// Answers the taps on the menu's options, audio, link, quit and consent buttons by switching
// objects on or off and starting tweens on them. What is open is read back from the objects'
// active flags, so a panel has to be switched before the options button's faces are set from it. A
// volume change goes to the game state, the menu's own copy and the audio source together. Object
// references may be null: Show then does nothing and Shown answers false.
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
bool Shown(const eng::Ref<eng::GameObject>& o) {
    return o && o->activeSelf();
}
}  // namespace

// Entry 0 is the face for the open panel, entry 1 the one for the closed panel. Both follow the
// panel's flag, so callers switch the panel first; a null panel counts as closed.
void MenuManager::SetOptionFaces() {
    const bool open = Shown(OptionPannel);
    if (!optionButton.empty()) Show(optionButton[0], open);
    if (optionButton.size() > 1) Show(optionButton[1], !open);
}

void MenuManager::Option() {
    if (OptionPannel) OptionPannel->SetActive(!OptionPannel->activeSelf());
    SetOptionFaces();
}

void MenuManager::ShowSettingsPannel() {
    // Moves the panel and leaves its active flag alone; Option is what switches it.
    if (OptionPannel) eng::Tween::MoveLocalX(OptionPannel.get(), optionShownX, 0.16f);
}

void MenuManager::HideSettingsPannel() {
    if (OptionPannel) eng::Tween::MoveLocalX(OptionPannel.get(), optionHiddenX, 0.16f);
}

// ---- Audio ----

void MenuManager::audioSettings() {
    // Counterpart of the test in quitButton, which keeps the dialog shut while the audio panel is
    // shown, so that the two do not lie over each other.
    if (Shown(QuitWindow)) return;
    if (MusicImage && source) MusicImage->fillAmount = menu_logic::MusicSlider(source->volume());
    if (SFImage && soundEffect) SFImage->fillAmount = menu_logic::EffectsSlider(soundEffect->volume());
    Show(ParamMusic, true);
    if (ParamMusic) {
        // Scaled to zero before the tween starts, so that the panel grows from nothing even when
        // an earlier opening left it at full size.
        ParamMusic->transform().SetLocalScale({0, 0, 0});
        eng::Tween::Scale(ParamMusic.get(), {1, 1, 1}, 0.62f).SetEase(eng::Ease::EaseOut);
    }
}

void MenuManager::removeAudioSettings() {
    eng::Log::Info("Remove Audio Settings");
    Show(ParamMusic, false);
    Show(Sound, true);
}

void MenuManager::musicChange(float v) {
    const float volume = menu_logic::MusicFromSlider(v);
    if (Gmanaj) Gmanaj->VolumeMusic = volume;
    VolumeMusic = volume;
    if (source) source->SetVolume(volume);
    // Worked out from the converted volume and not from v, so the gauge agrees with what was
    // stored.
    if (MusicImage) MusicImage->fillAmount = menu_logic::MusicSlider(volume);
}

void MenuManager::seChange(float v) {
    const float volume = menu_logic::EffectsFromSlider(v);
    if (Gmanaj) Gmanaj->VolumeSoundEffect = volume;
    VolumeSoundEffect = volume;
    if (soundEffect) soundEffect->SetVolume(volume);
    // A sample of the new loudness, only while the player moves the slider.
    if (Shown(ParamMusic) && memoSlide != volume) Play(Bip2);
    // Stored while the panel is hidden too, so a later call with the same volume plays no sample.
    memoSlide = volume;
    if (SFImage) SFImage->fillAmount = menu_logic::EffectsSlider(volume);
}

// ---- Quit dialog ----

void MenuManager::quitButton() {
    if (!Shown(ParamMusic)) Show(QuitWindow, true);
    Show(OptionPannel, false);
    SetOptionFaces();
}

// Does the growing only; quitButton switches the window on. The Exit button is wired to both
// methods.
void MenuManager::ShowQuitWindow() {
    if (!QuitWindow) return;
    QuitWindow->transform().SetLocalScale({0, 0, 0});
    eng::Tween::Scale(QuitWindow.get(), {1, 1, 0}, 0.62f).SetEase(eng::Ease::OutCirc);
}

void MenuManager::CancelQuit() {
    Show(QuitWindow, false);
}

void MenuManager::AcceptQuit() {
    // The settings changed since the last hand-over (the volumes above all) are stored first, so
    // that quitting from the menu does not lose them.
    TransfertData();
    eng::App::Quit();
}

// ---- Links ----

void MenuManager::Twitter() {
    Play(ButtonPress1);
    GameLinks::Open(GameLinks::kTwitter);
}
void MenuManager::Youtube() {
    Play(ButtonPress1);
    GameLinks::Open(GameLinks::kYoutube);
}
void MenuManager::Insta() {
    Play(ButtonPress1);
    GameLinks::Open(GameLinks::kInstagram);
}
void MenuManager::Terms() {
    // The consent panel is left as it is, so the question still waits for its answer.
    GameLinks::Open(GameLinks::kTerms);
}
void MenuManager::PrivacyPolicies() {
    GameLinks::Open(GameLinks::kPrivacy);
}

void MenuManager::ShowPopup(const ObjectRef& back, const ObjectRef& popup, const ObjectRef& cover) {
    Show(back, true);
    // The popup is not switched on here: it stays active at scale zero, and growing is what
    // reveals it.
    if (popup) eng::Tween::Scale(popup.get(), {1, 1, 1}, 0.62f).SetEase(eng::Ease::OutCubic);
    Show(cover, false);
}

void MenuManager::HidePopup(const ObjectRef& back, const ObjectRef& popup, const ObjectRef& cover) {
    // The backdrop goes after 0.4 s, the length of the shrink below, while the cover comes on at
    // once to block the buttons.
    StartCoroutine(HideLater(back));
    if (popup) eng::Tween::Scale(popup.get(), {0, 0, 0}, 0.4f).SetEase(eng::Ease::InBack);
    Show(cover, true);
}

// The reference is taken by value, so the coroutine keeps its own copy across the wait.
eng::Routine MenuManager::HideLater(ObjectRef back) {
    // Runs to its end even when the popup is shown again meanwhile.
    co_await eng::WaitForSeconds(0.4f);
    Show(back, false);
}

void MenuManager::ShowYoutubePopup() {
    ShowPopup(youtubeBackImage, youtubePopup, youtubeSecurity);
}
void MenuManager::HideYoutubePopup() {
    HidePopup(youtubeBackImage, youtubePopup, youtubeSecurity);
}
void MenuManager::ShowInstagramPopup() {
    ShowPopup(instaBackImage, instaPopup, instaSecurity);
}
void MenuManager::HideInstagramPopup() {
    HidePopup(instaBackImage, instaPopup, instaSecurity);
}
void MenuManager::ShowTweeterPopup() {
    ShowPopup(tweeterBackImage, tweeterPopup, tweeterSecurity);
}
void MenuManager::HideTweeterPopup() {
    HidePopup(tweeterBackImage, tweeterPopup, tweeterSecurity);
}

// ---- Consent ----

void MenuManager::AnswerGDPR(int persoAd) {
    // Holds the answer itself, 1 for accept and 0 for refuse, whereas "Eu" becomes 1 for both. The
    // two are saved before activateAd, so code that reads them from there on finds the new answer.
    eng::Preferences::SetInt("PersoAd", persoAd);
    if (Gmanaj) Gmanaj->Invoke("DesactiveGdpr", 0.1f);
    if (Gmanaj) Gmanaj->ActiveAd = true;
    eng::Preferences::SetInt("Eu", 1);
    eng::Preferences::Save();
    if (Gmanaj) Gmanaj->activateAd();
}

void MenuManager::AcceptGDPR() {
    AnswerGDPR(1);
}

void MenuManager::RefuseGDPR() {
    AnswerGDPR(0);
    Show(gdprAff, false);
}

void MenuManager::PrivacyButton() {
    eng::Log::Info("ACTIVE PRIVACY BUTTON");
    // Asks the question again without touching the stored answer, which changes only once Accept
    // or Refuse is tapped.
    Show(gdprAff, true);
    Show(OptionPannel, false);
    SetOptionFaces();
}

}  // namespace game

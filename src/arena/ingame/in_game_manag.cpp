/*
 * Serves the arena's menus and owns the match's clock settings. Start finds the game manager,
 * borrows the end-of-match buttons from the referee, then sets volumes, music and time steps.
 * Buttons reach the public methods by name through CallMethod. Replay and Rate do not load the
 * scene themselves: they set timeToReset, and Update counts it down frame by frame to the reload.
 */
#include "arena/ingame/in_game_manag.h"

#include "fighter/stickman_manag.h"
#include "platform/app/app.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/preferences.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"
#include "state/game_manager.h"

namespace game {

namespace {
// The menus' panel tweens. They run on unscaled time: the pause panel opens while time stands
// still.
constexpr float kOpenSeconds = 0.62f;
constexpr float kCloseSeconds = 0.4f;
// Longer frames count as a third of a second, which limits the catching up after a hitch to about
// 17 steps of 0.02 seconds.
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
constexpr float kStepSeconds = 0.02f;

// Any tween still running on the panel is cancelled first, so that a close in progress does not go
// on shrinking a panel that is being reopened.
void Open(eng::GameObject* panel) {
    if (!panel) return;
    eng::Tween::Cancel(panel);
    panel->SetActive(true);
    panel->transform().SetLocalScale({0, 0, 0});
    eng::Tween::Scale(panel, {1, 1, 1}, kOpenSeconds).SetEase(eng::Ease::EaseOut).SetUnscaledTime();
}

void Close(eng::GameObject* panel) {
    if (!panel || !panel->activeSelf()) return;
    eng::Tween::Cancel(panel);
    // The callback runs 0.4 seconds later, when the panel may be gone; hence a Ref that is tested
    // before use.
    eng::Ref<eng::GameObject> ref = panel;
    eng::Tween::Scale(panel, {0, 0, 0}, kCloseSeconds)
        .SetEase(eng::Ease::InBack)
        .SetUnscaledTime()
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

void Show(eng::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void inGameManag::Start() {
    if (auto* obj = world().Find("GameManager")) gManag = obj->GetComponent<GameManager>();
    if (!gManag) gManag = GameManager::instance;
    // The end-of-match buttons are the referee's, whichever of the two the scene built first.
    if (const auto* referee = world().FindObjectOfType<StickmanManag>(true)) {
        if (!ReplayButton) ReplayButton = referee->ReplayButton;
        if (!RateButton) RateButton = referee->RateButton;
    }
    // Has to follow the borrowing above, as it does nothing without a RateButton.
    BindRateOffer();
    const GameManager* gm = gManag.get();
    if (source3 && gm) source3->SetVolume(gm->VolumeMusic);
    // Without a manager the mode is -1, which matches no case and starts no music.
    StartMusic(gm ? gm->Mode : -1);
    for (eng::AudioSource* s : {source1.get(), source2.get()})
        if (s && gm) s->SetVolume(gm->VolumeSoundEffect);
    eng::Time::SetTimeScale(1);
    eng::Time::SetMaximumDeltaTime(kMaxFrameSeconds);
    eng::Time::SetFixedDeltaTime(kStepSeconds);
}

void inGameManag::StartMusic(int mode) {
    eng::AudioSource* music = source3.get();
    if (!music) return;
    switch (mode) {
        case 1:
        case 2:
            if (Intro) {
                music->PlayOneShot(Intro);
                // An intro of 10 seconds puts the loop's start at 9.92.
                music->PlayDelayed(Intro->length() - kIntroOverlap);
            } else {
                music->Play();
            }
            break;
        case 3:
        case 4:
            music->clip = PlayerMusic2;
            music->Play();
            break;
        case 5:
            music->clip = PlayerMusicSurvival;
            music->Play();
            break;
        default:
            // The boss fight and the editor's test runs bring their own music, or none.
            break;
    }
}

void inGameManag::Play() {
    if (source3) source3->Play();
}

void inGameManag::MuteAll(bool on) {
    // The true takes in inactive objects too, so that a source switched on during the pause is
    // silent as well.
    for (eng::AudioSource* s : world().FindObjectsOfType<eng::AudioSource>(true)) s->SetMute(on);
}

void inGameManag::PauseG() {
    eng::Time::SetTimeScale(0);
    Show(Pause.get(), false);
    Show(PausePane2.get(), true);
    Open(PausePanel.get());
    MuteAll(true);
    Show(StatCanvas.get(), true);
}

void inGameManag::Continue() {
    eng::Log::Info("Continue GAME");
    eng::Time::SetTimeScale(1);
    Show(Pause.get(), true);
    Show(PausePane2.get(), false);
    // The panel stays active while it shrinks, so it is still on screen for 0.4 seconds after the
    // game has resumed.
    Close(PausePanel.get());
    MuteAll(false);
    Show(StatCanvas.get(), false);
}

void inGameManag::HomeG() {
    eng::Log::Info("HOME");
    // Leaving from the pause panel finds time stopped, and the home scene must not start that way.
    eng::Time::SetTimeScale(1);
    world().LoadScene(kHomeScene);
}

void inGameManag::ScheduleReload() {
    eng::Time::SetTimeScale(1);
    Open(transition.get());
    timeToReset = kResetFrames;
}

void inGameManag::Replay() {
    ScheduleReload();
    Show(ReplayButton.get(), false);
}

void inGameManag::Rate(int accept) {
    ScheduleReload();
    Show(RateButton.get(), false);
    // Written for either answer, so declining is recorded just like accepting.
    eng::Preferences::SetInt(kHasRated, 1);
    if (accept != 0) GameLinks::Open(GameLinks::kStore);
    eng::Preferences::Save();
}

// The rating offer's two buttons answer through Rate: "Rate" accepts, "NotNow" declines.
void inGameManag::BindRateOffer() {
    if (!RateButton) return;
    // The second name of each pair must be one that CallMethod knows. A missing child or button is
    // skipped.
    const std::pair<const char*, const char*> answers[] = {{"Rate", "Rate1"}, {"NotNow", "Rate0"}};
    for (auto [child, method] : answers)
        if (eng::Transform* t = RateButton->transform().Find(child))
            if (auto* button = t->gameObject()->GetComponent<eng::Button>()) button->AddCall(this, method, 0);
}

void inGameManag::Update() {
    if (timeToReset < 2) return;
    timeToReset -= 1;
    // Testing for exactly 2 asks for the load once: the next frame brings the count to 1, where it
    // rests.
    if (timeToReset == kReloadAt - 1) world().LoadScene(world().activeSceneName());
}

bool inGameManag::CallMethod(std::string_view method) {
    // Rate with its answer: "Rate1" accepts (the store page opens), "Rate0" declines.
    if (method == "Rate1") return Rate(1), true;
    if (method == "Rate0") return Rate(0), true;
    return eng::Dispatch(this, method,
                         {{"PauseG", &inGameManag::PauseG},
                          {"Continue", &inGameManag::Continue},
                          {"HomeG", &inGameManag::HomeG},
                          {"Replay", &inGameManag::Replay},
                          {"Play", &inGameManag::Play}});
}

}  // namespace game

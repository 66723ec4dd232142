/*
 * Slides the panel between two local x positions and leaves the staggered steps to coroutines: one
 * per button for its pop, and one that exchanges the open button and the cross. Hiding moves the
 * panel away but leaves it active, with the buttons at the scale they reached.
 */
#include "frontend/menu/settings_menu.h"

#include <utility>

#include "platform/ui/tween.h"

namespace game {

void SettingsMenu::ShowSettingsPanel() {
    // Each button starts 0.1 s after the one before: the first at 0.2 s, the last at 0.7 s, ending
    // at about 1.03 s.
    const std::pair<eng::Ref<eng::GameObject>, float> pops[] = {
        {audioButton, 0.2f},   {youtubeButton, 0.3f}, {instagramButton, 0.4f},
        {twitterButton, 0.5f}, {gdprButton, 0.6f},    {exitButton, 0.7f}};
    for (const auto& [button, wait] : pops) StartCoroutine(PopLater(this, button, wait));
    if (settingsPanel) {
        settingsPanel->SetActive(true);
        eng::Tween::MoveLocalX(settingsPanel.get(), shownX, 0.16f);
    }
    StartCoroutine(SwapFacesLater(this, true));
    // Collapses the popup, in case it was still open.
    if (gdprPopup) eng::Tween::Scale(gdprPopup.get(), {0, 0, 0}, 0.1f);
}

void SettingsMenu::HideSettingsPanel() {
    if (settingsPanel) eng::Tween::MoveLocalX(settingsPanel.get(), hiddenX, 0.16f);
    StartCoroutine(SwapFacesLater(this, false));
}

// Takes the reference by value because the array it comes from is gone before the wait ends; the
// button is tested again afterwards.
eng::Routine SettingsMenu::PopLater(SettingsMenu* self, eng::Ref<eng::GameObject> button, float wait) {
    co_await eng::WaitForSeconds(wait);
    if (button) {
        const float s = self->buttonScale;
        eng::Tween::Scale(button.get(), {s, s, s}, 0.33f).SetEase(eng::Ease::OutBack);
    }
}

eng::Routine SettingsMenu::SwapFacesLater(SettingsMenu* self, bool open) {
    // The short wait lets the press finish before the pressed button is switched off.
    co_await eng::WaitForSeconds(0.05f);
    if (self->settingsButton) self->settingsButton->SetActive(!open);
    if (self->croixButton) self->croixButton->SetActive(open);
}

bool SettingsMenu::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"ShowSettingsPanel", &SettingsMenu::ShowSettingsPanel},
                          {"HideSettingsPanel", &SettingsMenu::HideSettingsPanel}});
}

}  // namespace game

// A second way to slide the home menu's options in: the panel moves in from the side and its
// six buttons pop up one after another; a cross replaces the open button meanwhile.
#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace game {

class SettingsMenu : public eng::Behaviour<SettingsMenu> {
  public:
    eng::Ref<eng::GameObject> settingsPanel, settingsButton, croixButton, audioButton, youtubeButton,
        instagramButton, twitterButton, gdprButton, exitButton, gdprPopup;
    // Local x of the panel when shown and when hidden, and the scale the buttons pop up to.
    float shownX = 88.1f, hiddenX = 300;
    float buttonScale = 40;

    void ShowSettingsPanel();
    void HideSettingsPanel();
    bool CallMethod(std::string_view method) override;

  private:
    static eng::Routine PopLater(SettingsMenu* self, eng::Ref<eng::GameObject> button, float wait);
    static eng::Routine SwapFacesLater(SettingsMenu* self, bool open);
};

}  // namespace game

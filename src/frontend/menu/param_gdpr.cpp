/*
 * Runs the panel's scale tweens and switches the two helper objects around them, with a coroutine
 * for the step that has to wait until the shrink is over.
 */
#include "frontend/menu/param_gdpr.h"

#include "platform/ui/tween.h"

namespace game {

void ParamGDPR::ShowGDPRMenu() {
    if (gdprMenu)
        eng::Tween::Scale(gdprMenu.get(), {shownScale, shownScale, shownScale}, 0.62f)
            .SetEase(eng::Ease::OutCubic);
    if (gdprBackImage) gdprBackImage->SetActive(true);
    if (gdprSecurity) gdprSecurity->SetActive(false);
}

void ParamGDPR::HideGDPRMenu() {
    StartCoroutine(HideBackLater(this));
    if (gdprMenu) eng::Tween::Scale(gdprMenu.get(), {0, 0, 0}, 0.4f).SetEase(eng::Ease::InBack);
    if (gdprSecurity) gdprSecurity->SetActive(true);
}

eng::Routine ParamGDPR::HideBackLater(ParamGDPR* self) {
    // Same length as the shrink in HideGDPRMenu: change both together, or the back image goes too
    // early or lingers.
    co_await eng::WaitForSeconds(0.4f);
    if (self->gdprBackImage) self->gdprBackImage->SetActive(false);
}

// The strings are what callers bind to, so renaming a method means updating its entry and those
// callers.
bool ParamGDPR::CallMethod(std::string_view method) {
    return eng::Dispatch(
        this, method,
        {{"ShowGDPRMenu", &ParamGDPR::ShowGDPRMenu}, {"HideGDPRMenu", &ParamGDPR::HideGDPRMenu}});
}

}  // namespace game

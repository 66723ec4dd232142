/*
 * Scales the dialog in and out, switching its back image and cover to match; a separate behaviour
 * hides its own object once the object it watches is gone or inactive.
 */
#include "frontend/menu/quit_menu.h"

#include "platform/ui/tween.h"

namespace game {

void quitMenuTweening::ShowQuitMenu() {
    if (quitMenu) eng::Tween::Scale(quitMenu.get(), {1, 1, 1}, 0.62f).SetEase(eng::Ease::OutCubic);
    if (quitMenuImageBack) quitMenuImageBack->SetActive(true);
    if (quitMenuSecurity) quitMenuSecurity->SetActive(false);
}

void quitMenuTweening::HideQuitMenu() {
    StartCoroutine(HideBackLater(this));
    if (quitMenu) eng::Tween::Scale(quitMenu.get(), {0, 0, 0}, 0.4f).SetEase(eng::Ease::InBack);
    if (quitMenuSecurity) quitMenuSecurity->SetActive(true);
}

eng::Routine quitMenuTweening::HideBackLater(quitMenuTweening* self) {
    // Must equal the shrink time in HideQuitMenu, so that the back image stays until the dialog
    // has vanished.
    co_await eng::WaitForSeconds(0.4f);
    if (self->quitMenuImageBack) self->quitMenuImageBack->SetActive(false);
}

bool quitMenuTweening::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"ShowQuitMenu", &quitMenuTweening::ShowQuitMenu},
                          {"HideQuitMenu", &quitMenuTweening::HideQuitMenu}});
}

// A missing reference counts as gone. Nothing here switches the object on again.
void removeQuitButton::Update() {
    if (!IndiCQuit || !IndiCQuit->activeInHierarchy()) gameObject()->SetActive(false);
}

}  // namespace game

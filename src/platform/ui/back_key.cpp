/*
 * Turns Escape into a click on the back button of the first listed screen that is up.
 */
#include "platform/ui/back_key.h"

#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace eng {

namespace {
bool Shown(GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    const Vec3 s = o->transform().lossyScale();
    return s.x != 0 && s.y != 0;
}
}  // namespace

void BackKey::Add(GameObject* shown, Button* back) {
    screens.push_back({Ref<GameObject>(shown), Ref<Button>(back)});
}

bool BackKey::Press() {
    for (const Screen& s : screens) {
        if (!Shown(s.shown.get())) continue;
        Button* back = s.back.get();
        // Stops here instead of trying the next screen: a question without a usable button must
        // block the key from the screens beneath it.
        if (!back || !back->interactable) return false;
        back->Click();
        return true;
    }
    return false;
}

void BackKey::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Press();
}

}  // namespace eng

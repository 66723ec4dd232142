// EditorManag: what a desktop player has on top of the touches. The left button is touch 0
// already; the wheel zooms about the pointer, a right or middle drag pans whatever the tool,
// Delete or Backspace deletes the selection, 1 to 4 choose the tools, T opens the palette and
// Escape closes the open list or screen. Nothing here acts during a test run or while a button
// locks the tools, and no key here is one that drives the test figure (W A S D, the arrows,
// the keypad).
#include "editor/editor_geometry.h"
#include "editor/editor_manag.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {
bool Shown(const eng::Ref<eng::GameObject>& o) {
    return o && o->activeInHierarchy();
}
}  // namespace

void EditorManag::DesktopInput() {
    using eng::Input;
    using K = eng::KeyCode;
    if (sele || test) {
        rightPanning_ = false;
        return;
    }
    // A right or middle drag keeps the world point it grabbed under the pointer.
    if (Input::GetMouseButton(1) || Input::GetMouseButton(2)) {
        const eng::Vec2 at = WorldPoint(Input::mousePosition());
        if (rightPanning_)
            MoveView(rightGrab_ - at);
        else
            rightGrab_ = at;
        rightPanning_ = true;
    } else {
        rightPanning_ = false;
    }
    const bool listOpen = eng::UiSystem::Of(world()).openDropdown() != nullptr;
    // Over an open list the wheel scrolls the list instead.
    if (const float notches = Input::mouseScrollDelta().y; notches != 0 && !listOpen) WheelZoom(notches);

    if (Input::GetKeyDown(K::Escape) && CloseTopmost()) return;
    // Behind a screen or an open list only Escape acts, as a tap there reaches nothing else.
    if (listOpen || Shown(DeleteMapScreen)) return;
    if (Input::GetKeyDown(K::Delete) || Input::GetKeyDown(K::Backspace)) DeleteSelection();
    for (int i = 0; i < 4; ++i)
        if (Input::GetKeyDown(kToolKeys[i])) {
            SetObject(i);
            return;
        }
    if (Input::GetKeyDown(kPaletteKey)) {
        if (Shown(TileList))
            RemoveTiles();
        else
            afficheTile();
    }
}

void EditorManag::WheelZoom(float notches) {
    if (!camSettings) return;
    const eng::Vec2 pointer = eng::Input::mousePosition();
    const eng::Vec2 before = WorldPoint(pointer);
    camSettings->orthographicSize =
        editor_geometry::ClampZoom(camSettings->orthographicSize - notches * kWheelZoomStep);
    MoveView(before - WorldPoint(pointer));
}

void EditorManag::DeleteSelection() {
    PruneSelection();
    if (selectTiles.empty()) return;
    for (auto& t : selectTiles) world().Destroy(t.get());
    for (auto& t : selectTiles) SetSelected(t.get(), false);
    selectTiles.clear();
    pointMedian = {};
    Play(button_option);
}

bool EditorManag::CloseTopmost() {
    if (MapAffichage && MapAffichage->gameObject()->activeSelf()) {
        ShowDropdown(false);
        Play(button_option);
        return true;
    }
    if (Shown(DeleteMapScreen)) {
        RemoveDeleteMapScreen();
        return true;
    }
    if (Shown(TileList)) {
        RemoveTiles();
        Play(button_option);
        return true;
    }
    return false;
}

}  // namespace game

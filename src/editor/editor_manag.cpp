/*
 * Runs the editor's frame, its tool buttons, the tile selection and the lookup of methods by name.
 * Update prunes the selection, hands touches to the tap handlers, takes mouse and key input, then
 * gives only the first touch to the gesture handling, unless sele or test is set. OPTION and Type
 * carry the chosen tool and palette tile between the buttons and that handling, and the button
 * colours are rewritten whenever a tool or tile is picked. selectTiles can hold tiles destroyed
 * elsewhere, so it is pruned before it is counted or averaged. Delayed calls arrive as text and
 * end in CallMethod.
 */
#include "editor/editor_manag.h"

#include <algorithm>
#include <string>

#include "editor/editor_geometry.h"
#include "editor/maps/tile.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"
#include "state/game_manager.h"

namespace game {

namespace {
namespace geo = editor_geometry;

constexpr eng::Color kSelected{1, 1, 0, 0.5f};
constexpr eng::Color kChosenTool{0.2f, 0.9f, 0.3f, 1};
constexpr eng::Color kChosenTile{0, 0.8f, 0, 1};
// The view never sinks below this height for long.
constexpr float kViewFloor = -17;
// The opening transition grows from the middle of the screen until it has uncovered it.
constexpr float kOpeningWait = 0.1f;
constexpr float kOpeningSeconds = 0.5f;
constexpr float kOpeningScale = 44;

// The tween finishes long after this coroutine has handed it over, so its callback keeps a checked
// reference instead of the raw pointer and does nothing once the manager is gone.
eng::Routine Opening(EditorManag* self) {
    co_await eng::WaitForSeconds(kOpeningWait);
    if (eng::GameObject* t = self->editorTransition.get()) {
        eng::Ref<EditorManag> me(self);
        eng::Tween::Scale(t, {kOpeningScale, kOpeningScale, kOpeningScale}, kOpeningSeconds).OnComplete([me] {
            if (me) me->DisableEditTranz();
        });
    }
}
}  // namespace

// ---- Start and frame ----

void EditorManag::Start() {
    StartCoroutine(Opening(this));
    // The named object is tried first and the static instance second. Both can fail, in which case
    // gManag stays null and the source keeps its own volume.
    if (auto* obj = world().Find("GameManager")) gManag = obj->GetComponent<GameManager>();
    if (!gManag) gManag = GameManager::instance;
    if (source && gManag) source->SetVolume(gManag->VolumeSoundEffect);
    if (MapAffichage) {
        eng::Ref<EditorManag> me(this);
        MapAffichage->onValueChanged.push_back([me](int v) {
            if (me) me->LoadMapAff(v);
        });
    }
    selectTiles.clear();
    mapsOption.clear();
    // setmap builds the options from saveManag->saveFiles as they stand at that moment and does
    // not read the folder again, so the listing must be filled before the delay ends.
    Invoke("setmap", 0.1f);
    RecordRestPose();
    SetFigureControls(false);
    OPTION = kHand;
    ColorIcons();
}

void EditorManag::Update() {
    // Pruning comes first so that the marker below shows only while a living tile is selected.
    PruneSelection();
    if (Median) Median->SetActive(!selectTiles.empty());
    if (cam) {
        // Below the floor the view rises by a fraction of the missing height each frame. At y =
        // -21 with a fixed step of 0.02 the gap is 4, so the view moves up 0.08 to -20.92, and the
        // steps shrink as the gap closes.
        const eng::Vec3 p = cam->transform().position();
        if (p.y < kViewFloor)
            cam->transform().SetPosition({p.x, p.y + (kViewFloor - p.y) * eng::Time::fixedDeltaTime(), p.z});
    }
    ReleaseStep();

    const std::vector<eng::Touch> touches = eng::Input::touches();
    for (const eng::Touch& t : touches) {
        if (t.phase == eng::TouchPhase::Began) {
            // Both flags are cleared for each new touch, so an end reaches TapEnded only if
            // touchtileBegin has been set again since then.
            touchtileBegin = touchtileEnd = false;
            TapBegan(t);
        }
        const bool over = t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
        if (touchtileBegin && over) {
            touchtileEnd = false;
            TapEnded(t);
        }
    }
    DesktopInput();
    // The lock and the test run stop only the gestures; taps and desktop input have already been
    // offered above. The empty check also guards front().
    if (sele || test || touches.empty()) return;
    Gesture(touches.front());
}

// ---- Tools ----

void EditorManag::SetObject(int option) {
    eng::Log::Info("lol");
    OPTION = option;
    // While sele is set, Update skips Gesture; the delayed deselect clears it.
    sele = true;
    Invoke("deselect", kLockSeconds);
    // Tools 0 to 4 click here. Higher numbers, such as kMapAction, stay silent.
    if (option <= kPlace) Play(button_option);
    ColorIcons();
    for (auto& b : tilesBtn)
        if (b) b->color = eng::Color::White();
    PruneSelection();
    // Picking the delete tool with tiles selected deletes them at once, and OPTION stays kDelete.
    // The list is emptied in the same call, so no later step finds the destroyed tiles in it.
    if (OPTION == kDelete && !selectTiles.empty()) {
        for (auto& t : selectTiles) {
            if (t) world().Destroy(t.get());
            PlaceMedian();
        }
        for (auto& t : selectTiles) {
            eng::Log::Info("no selec");
            SetSelected(t.get(), false);
        }
        selectTiles.clear();
    }
}

// Type has to be set before RemoveTiles, which reads it to pick the icon shown on the closed
// palette. ChooseTile(3) turns tilesBtn[3] green and the other palette buttons white, clears the
// selection, closes the list and shows only TileSelIcon[3].
void EditorManag::ChooseTile(int tileType) {
    OPTION = kPlace;
    Type = tileType;
    Play(button_option);
    for (std::size_t i = 0; i < Icon.size() && i < 4; ++i)
        if (Icon[i]) Icon[i]->color = eng::Color::White();
    for (std::size_t i = 0; i < tilesBtn.size(); ++i)
        if (tilesBtn[i])
            tilesBtn[i]->color = static_cast<int>(i) == tileType ? kChosenTile : eng::Color::White();
    DeselectAll();
    RemoveTiles();
}

void EditorManag::afficheTile() {
    if (TileList) TileList->SetActive(true);
    if (TileButton) TileButton->SetActive(false);
    Play(button_option);
}

// The list and the button that opens it replace each other: afficheTile swaps them one way, this
// method the other.
void EditorManag::RemoveTiles() {
    if (TileList) TileList->SetActive(false);
    if (TileButton) TileButton->SetActive(true);
    for (std::size_t i = 0; i < TileSelIcon.size(); ++i)
        if (TileSelIcon[i]) TileSelIcon[i]->SetActive(static_cast<int>(i) == Type);
}

// A positive value enlarges the view's size and so shows more of the map: from 25, zoom(5) asks
// for 30, which ClampZoom may limit. Zooming also returns to the hand tool and, through SetObject,
// locks the gestures.
void EditorManag::zoom(float val) {
    if (camSettings) camSettings->orthographicSize = geo::ClampZoom(camSettings->orthographicSize + val);
    OPTION = kHand;
    SetObject(kHand);
    Play(button_zoom);
}

void EditorManag::quit() {
    world().LoadScene(0);
    Play(button_option);
}

void EditorManag::DisableEditTranz() {
    if (editorTransition) editorTransition->SetActive(false);
}

// An OPTION without an icon, such as kMapAction with four icons, leaves them all white.
void EditorManag::ColorIcons() {
    for (std::size_t i = 0; i < Icon.size(); ++i)
        if (Icon[i]) Icon[i]->color = static_cast<int>(i) == OPTION ? kChosenTool : eng::Color::White();
}

// ---- Selection ----

eng::Component* EditorManag::Overlay(eng::GameObject* tileObject) {
    return tileObject ? tileObject->GetComponent<eng::SpriteRenderer>() : nullptr;
}

// The cast is valid because Overlay returns either a sprite renderer or null. A null tile also
// ends up as a null overlay and is ignored.
void EditorManag::SetSelected(eng::GameObject* t, bool on) {
    auto* overlay = static_cast<eng::SpriteRenderer*>(Overlay(t));
    if (!overlay) return;
    overlay->color = kSelected;
    overlay->SetEnabled(on);
}

void EditorManag::ToggleSelected(eng::GameObject* t) {
    auto it = std::find(selectTiles.begin(), selectTiles.end(), t);
    if (it != selectTiles.end()) {
        SetSelected(t, false);
        selectTiles.erase(it);
    } else {
        SetSelected(t, true);
        selectTiles.emplace_back(t);
    }
    RecomputeMedian();
}

// The median point keeps its old value here; the marker disappears because Update hides it when
// the list is empty.
void EditorManag::DeselectAll() {
    for (auto& t : selectTiles) {
        eng::Log::Info("no selec");
        SetSelected(t.get(), false);
    }
    selectTiles.clear();
}

// Two cases are dropped: an empty reference, and one that still leads to an object already marked
// as destroyed.
void EditorManag::PruneSelection() {
    std::erase_if(selectTiles, [](const eng::Ref<eng::GameObject>& t) { return !t || t->isDestroyed(); });
}

// The point is the mean of the tile positions: tiles at (0, 0), (5, 0) and (10, 7.5) give (5,
// 2.5). An empty selection returns before the division, with the point at zero and the marker
// unmoved.
void EditorManag::RecomputeMedian() {
    PruneSelection();
    pointMedian = {};
    if (selectTiles.empty()) return;
    for (auto& t : selectTiles) {
        const eng::Vec3 p = t->transform().position();
        pointMedian += eng::Vec2{p.x, p.y};
    }
    pointMedian = pointMedian / static_cast<float>(selectTiles.size());
    PlaceMedian();
}

void EditorManag::PlaceMedian() {
    if (Median) Median->transform().SetPosition({pointMedian.x, pointMedian.y, 0});
}

void EditorManag::Play(const eng::ClipPtr& clip) const {
    if (source && clip) source->PlayOneShot(clip);
}

// ---- Views ----

eng::Vec2 EditorManag::WorldPoint(eng::Vec2 screen) const {
    // Without a camera the screen point comes back unconverted.
    if (!camSettings) return screen;
    const eng::Vec3 w = camSettings->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

eng::Vec2 EditorManag::ViewPosition() const {
    if (!cam) return {};
    const eng::Vec3 p = cam->transform().position();
    return {p.x, p.y};
}

// Shifts the view relative to where it is. The depth is written as -10 each time, the same as the
// scene's starting view.
void EditorManag::MoveView(eng::Vec2 by) {
    if (!cam) return;
    const eng::Vec3 p = cam->transform().position();
    cam->transform().SetPosition({p.x + by.x, p.y + by.y, -10});
}

// ---- Calls by name ----

bool EditorManag::CallMethod(std::string_view m) {
    // Numbered names are matched by building each candidate. Only tools 0 to 3 have one, so
    // "SetObject4" is not accepted here; "ChooseTile" numbers run up to the palette's size minus
    // one.
    for (int i = 0; i <= kBox; ++i)
        if (m == "SetObject" + std::to_string(i)) return SetObject(i), true;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
        if (m == "ChooseTile" + std::to_string(i)) return ChooseTile(i), true;
    if (m == "zoomOut") return zoom(5), true;
    if (m == "zoomIn") return zoom(-5), true;
    if (m == "CreateNewMap0") return CreateNewMap(0), true;
    if (m == "CreateNewMap1") return CreateNewMap(1), true;
    // The names passed to Invoke must match an entry here or a case above, so renaming a method
    // means changing its string in both places.
    return eng::Dispatch(this, m,
                         {{"afficheTile", &EditorManag::afficheTile},
                          {"RemoveTiles", &EditorManag::RemoveTiles},
                          {"quit", &EditorManag::quit},
                          {"deselect", &EditorManag::deselect},
                          {"DisableEditTranz", &EditorManag::DisableEditTranz},
                          {"SaveMap", &EditorManag::SaveMap},
                          {"LoadMap", &EditorManag::LoadMap},
                          {"ShowDeleteMapScreen", &EditorManag::ShowDeleteMapScreen},
                          {"RemoveDeleteMapScreen", &EditorManag::RemoveDeleteMapScreen},
                          {"DeleteMap", &EditorManag::DeleteMap},
                          {"setmap", &EditorManag::setmap},
                          {"sMap", &EditorManag::sMap},
                          {"lMap", &EditorManag::lMap},
                          {"confLoadFunct", &EditorManag::confLoadFunct},
                          {"cNMap", &EditorManag::cNMap},
                          {"DMap", &EditorManag::DMap},
                          {"destroyAllTile", &EditorManag::destroyAllTile},
                          {"testing", &EditorManag::testing},
                          {"testingEx", &EditorManag::testingEx},
                          {"Simul", &EditorManag::Simul}});
}

}  // namespace game

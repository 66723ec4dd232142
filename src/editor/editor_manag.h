// The map editor's controller. It turns touches into editing (drawing blocks on the 2.5-unit
// grid, placing objects, selecting tiles by tap or by a box, moving, rotating and deleting the
// selection, panning and zooming the view, scrolling it when a drag reaches the screen's edge),
// gives a desktop player the mouse wheel, a right or middle drag and a few keys on top, runs
// the map management (save, load, new, copy, delete) and the test run with the stick figure.
//
// Buttons act through delayed calls of its methods by name, and every tool button locks the
// tool gestures for half a second (`sele`), so that the touch that pressed a button never acts
// on the map. Its work is split by concern: editor_manag.cpp (start, frame, tools, selection),
// editor_gestures.cpp (touches), editor_desktop.cpp (mouse and keys), editor_map_actions.cpp
// (the map files) and editor_test_run.cpp (the test run).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/input.h"

namespace eng {
class AudioSource;
class BoxCollider2D;
class Camera;
class Dropdown;
class Graphic;
class Image;
class RectTransform;
class Rigidbody2D;
class Text;
}  // namespace eng

namespace game {

class camMapEdi;
class GameManager;
class LevelInputTest;
class Pied;
class SaveManager;
class Tile;

class EditorManag : public eng::Behaviour<EditorManag> {
  public:
    // Tool numbers (OPTION).
    static constexpr int kHand = 0, kRotate = 1, kDelete = 2, kBox = 3, kPlace = 4, kTesting = 5,
                         kMapAction = 8;
    // Palette indexes from this one on are objects placed at a point; below, blocks drawn as boxes.
    static constexpr int kFirstObject = 8;
    // How long a button locks the tool gestures.
    static constexpr float kLockSeconds = 0.5f;

    eng::Ref<eng::GameObject> editorTransition;
    int MAP_LIMIT = 99;  // the most map files the folder may hold for a new map
    int OPTION = kHand;
    int Type = 0;
    std::vector<std::string> tiles;              // object templates of the palette, by tile id
    std::vector<eng::Ref<eng::Image>> tilesBtn;  // the palette's buttons, by tile id
    eng::Vec2 startPos;
    eng::Ref<eng::RectTransform> rect;  // the interface canvas, whose width sets the cursor scale
    eng::Ref<eng::RectTransform> cursor;
    eng::Vec2 touc, touc2;
    eng::Vec2 tileBegin, tileEnd;
    eng::Ref<eng::GameObject> tile;        // the last tile the place tool made
    eng::Ref<eng::GameObject> tileSelect;  // the tile under the finger when the touch began
    bool touchtileBegin = false, touchtileEnd = false;
    std::vector<eng::Ref<eng::GameObject>> selectTiles;
    eng::Ref<eng::GameObject> cam;
    eng::Ref<eng::Camera> camSettings;
    eng::Vec2 pastPos;
    eng::Vec2 pointMedian;
    eng::Ref<eng::GameObject> Median;
    bool sele = false;
    std::vector<eng::Ref<eng::Graphic>> Icon;  // the tool buttons' icons, by tool 0 to 3
    eng::Vec2 pres, past;

    // ---- Map management ----
    eng::Ref<SaveManager> saveManag;
    eng::Ref<LevelInputTest> Methods;
    int loadedMap = 0, MapToSaveNum = 0;  // no behaviour reads them
    std::string MapToSave = "0";          // the open map's name, "01" to "99"
    int totMap = 0;
    // One drop-down is both the list of saved maps and the list the load button opens.
    eng::Ref<eng::Dropdown> mapList;
    std::vector<std::string> mapsOption;
    bool load = false;  // the open map has a file

    bool CreateTile = false;
    float minSize = 1;

    // ---- Test run ----
    bool test = false;
    eng::Ref<eng::Text> TestButton;                     // no behaviour reads it
    std::vector<eng::Ref<eng::GameObject>> RemoveTest;  // editing objects hidden during a run
    std::vector<eng::Ref<eng::GameObject>> AddForTest;  // objects shown only during a run
    eng::Ref<camMapEdi> camEdit;
    std::vector<eng::Ref<eng::Rigidbody2D>> bodyPart;  // the test figure's limbs
    std::vector<eng::Ref<Pied>> pieds;
    std::vector<eng::Vec2> originPose;
    int charReset = 0;
    // The figure's own movement and its human control, which run only during a run: a frozen
    // figure must neither swing its legs nor follow the keys.
    std::vector<eng::Ref<eng::Component>> figureControls;

    eng::Vec2 camPoint;  // the world point held under the finger while panning
    eng::Ref<eng::GameObject> SelectZone;
    eng::Ref<eng::BoxCollider2D> sec;
    eng::Ref<eng::Text> MapNum;
    eng::Vec2 posCamSelect;  // no behaviour reads it
    eng::Ref<eng::Dropdown> MapAffichage;
    eng::Ref<eng::GameObject> TileList, TileButton;
    std::vector<eng::Ref<eng::GameObject>> TileSelIcon;
    eng::Ref<eng::GameObject> stopButton, playButton;
    eng::Vec2 posSelect;  // the view's position when a touch began on a tile
    eng::Ref<eng::AudioSource> source;
    eng::Ref<GameManager> gManag;
    eng::ClipPtr button, button_option, button_place1, button_place2, button_zoom, button_test1,
        button_select, buttonerror, button_null;
    eng::Ref<eng::RectTransform> listTrans;  // no behaviour reads it
    eng::Ref<eng::GameObject> DeleteMapScreen;
    bool confirmLoad = false;

    // Desktop keys: the four tools and the palette. None of them drives the test figure.
    static constexpr eng::KeyCode kToolKeys[4] = {eng::KeyCode::Alpha1, eng::KeyCode::Alpha2,
                                                  eng::KeyCode::Alpha3, eng::KeyCode::Alpha4};
    static constexpr eng::KeyCode kPaletteKey = eng::KeyCode::T;
    // The view's size change per notch of the mouse wheel.
    static constexpr float kWheelZoomStep = 2.5f;

    // ---- Tools (buttons) ----
    void SetObject(int option);
    void ChooseTile(int tileType);
    void afficheTile();
    void RemoveTiles();
    void zoom(float val);
    void quit();
    void deselect() { sele = false; }
    void DisableEditTranz();

    // ---- Map management (buttons and scheduled steps) ----
    void SaveMap();
    void LoadMap();
    void CreateNewMap(int copy);
    void ShowDeleteMapScreen();
    void RemoveDeleteMapScreen();
    void DeleteMap();
    void LoadMapAff(int change);
    void setmap();
    void sMap();
    void lMap();
    void confLoadFunct();
    void cNMap();
    void DMap();
    void destroyAllTile();

    // ---- Test run ----
    void testing();
    void testingEx();
    void Simul();

    // The selection overlay of a tile object (the sprite renderer on the tile itself).
    static eng::Component* Overlay(eng::GameObject* tileObject);
    // The world point under a screen point, by the editor's view.
    eng::Vec2 WorldPoint(eng::Vec2 screen) const;

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    // Selection.
    void SetSelected(eng::GameObject* t, bool on);
    void ToggleSelected(eng::GameObject* t);
    void DeselectAll();
    void PruneSelection();
    void RecomputeMedian();
    void PlaceMedian();
    void ColorIcons();
    void Play(const eng::ClipPtr& clip) const;
    bool MapActionsLocked();

    // Touches (editor_gestures.cpp).
    void TapBegan(const eng::Touch& t);
    void TapEnded(const eng::Touch& t);
    // The tile object carrying a collider at that world point (the last found), and whether any
    // collider is there at all.
    eng::GameObject* TileAt(eng::Vec2 world, bool* anything = nullptr) const;
    void Gesture(const eng::Touch& t);
    void GestureBegan(const eng::Touch& t);
    void GestureMoved(const eng::Touch& t);
    void GestureStationary(const eng::Touch& t);
    void GestureEnded(const eng::Touch& t);
    void GestureCanceled(const eng::Touch& t);
    void AnchorHand(const eng::Touch& t);
    void ShowZoneAtCursor();
    void ResizeZone();
    void DragPlacement();
    void FinishPlacement(bool draw);
    void EndBox();
    void EdgeScroll(const eng::Touch& t, float lowX, float highX, float lowY, float highY);
    eng::Vec2 CursorCanvas() const;
    void SetCursorCanvas(eng::Vec2 c);
    eng::Vec2 CursorWorld() const;
    eng::Vec2 CanvasOfWorld(eng::Vec2 world) const;
    eng::Vec2 ViewPosition() const;
    void MoveView(eng::Vec2 by);

    // Mouse and keys (editor_desktop.cpp).
    void DesktopInput();
    void WheelZoom(float notches);
    void DeleteSelection();
    bool CloseTopmost();

    // The test run (editor_test_run.cpp).
    void RecordRestPose();
    void PutFigureAtRest(bool kinematic);
    void ReleaseStep();
    void SetFigureControls(bool on);

    // Map management (editor_map_actions.cpp).
    void Relist();
    void RebuildOptions();
    void ShowMapName(const std::string& text);
    void ShowDropdown(bool on);
    bool NewMapRefused();
    // Writes the scene under the lowest free number and opens that map; nothing without one.
    void SaveAsNewMap();

    bool rightPanning_ = false;
    eng::Vec2 rightGrab_;
};

}  // namespace game

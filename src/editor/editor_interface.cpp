// The map editor's interface on a canvas of 720 reference pixels in height: the map bar along
// the top (the open map's number, save, load, new, copy, delete, and the list of saved maps),
// the menu button on its left and the play button on its right, the tools down the left side,
// the palette in the bottom left corner, the zoom buttons in the bottom right one, a hint for
// the first visit, the delete confirmation, the cursor under the finger, and the sticks that
// drive the figure during a test run.
#include <string>

#include "editor/editor_manag.h"
#include "editor/editor_scene_parts.h"
#include "editor/editor_widgets.h"
#include "frontend/menu/menu_widgets.h"
#include "platform/core/world.h"
#include "platform/render/style.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {
namespace style = eng::style;
namespace ui = menu_ui;
using eng::Color;
using eng::Vec2;

const Color kToolFace = Color::Rgb8(52, 60, 88);
const Color kNeutral = Color::Rgb8(96, 104, 132);
const Color kPlay = Color::Rgb8(58, 170, 88);
const Color kStop = Color::Rgb8(220, 76, 62);
const Color kDanger = Color::Rgb8(206, 70, 62);
const Color kCardText = Color::Rgb8(36, 40, 58);
constexpr float kMargin = 16;

const char* const kTileNames[] = {"GROUND", "FALLING", "BOUNCY",   "CRATE", "BLINKING", "SHRINKING",
                                  "WALL",   "GRATING", "PLATFORM", "LIFT",  "HINGE"};

EditorIcon* Icon(eng::GameObject* parent, const std::string& name, EditorIcon::Shape shape, float size,
                 Vec2 at) {
    auto* o = ui::Group(parent, name, {size, size});
    ui::Rect(o)->SetAnchoredPosition(at);
    auto* icon = o->AddComponent<EditorIcon>();
    icon->shape = shape;
    return icon;
}

eng::Text* Hint(eng::GameObject* parent, const std::string& key, Vec2 at) {
    auto* t = ui::Label(parent, "Key", key, 15, at, style::kTextDim, true, {24, 22});
    t->outline = false;
    return t;
}

// A button showing an icon beside its label, the label keeping the rest of the button.
eng::GameObject* IconButton(eng::GameObject* parent, const std::string& name, const std::string& label,
                            EditorIcon::Shape shape, Vec2 size, Color color, EditorManag* e,
                            const char* method) {
    auto* b = ui::Button(parent, name, label, size, color, e, method, 28);
    if (auto* text = b->transform().Find("Text")) ui::Rect(text->gameObject())->SetAnchoredPosition({20, 0});
    Icon(b, "Icon", shape, size.y * 0.5f, {-size.x * 0.5f + size.y * 0.45f, 0});
    return b;
}

// The open map's number, the map buttons, and the drop-down of saved maps under LOAD.
void BuildMapBar(EditorBuild& b) {
    EditorManag* e = b.editor;
    auto* bar = ui::Panel(b.canvas, "MapPanel", {740, 84}, style::kPanel);
    ui::Place(bar, {0.5f, 1}, {0, -10});
    ui::Label(bar, "MapCaption", "MAP", 17, {-310, 19}, style::kTextDim, true, {100, 24});
    e->MapNum = ui::Label(bar, "MapNum", "x", 36, {-310, -11}, style::kAccent, true, {100, 44});
    struct Action {
        const char* name;
        const char* label;
        const char* method;
        Color color;
    };
    const Action actions[] = {{"SaveButton", "SAVE", "SaveMap", style::kButton},
                              {"LoadButton", "LOAD", "LoadMap", style::kButton},
                              {"NewButton", "NEW", "CreateNewMap0", style::kButton},
                              {"CopyButton", "COPY", "CreateNewMap1", style::kButton},
                              {"DeleteMapButton", "DELETE", "ShowDeleteMapScreen", kDanger}};
    e->RemoveTest.emplace_back(bar);
    float x = -186;
    for (const Action& a : actions) {
        auto* button = ui::Button(bar, a.name, a.label, {112, 60}, a.color, e, a.method, 23);
        ui::Rect(button)->SetAnchoredPosition({x, 0});
        e->RemoveTest.emplace_back(button);
        x += 120;
    }
    auto* list = eng::ui::CreateDropdown(bar, "MapList", {}, {240, 56});
    ui::Rect(list)->SetAnchoredPosition({-66, -80});
    auto* dropdown = list->GetComponent<eng::Dropdown>();
    dropdown->maxVisibleItems = 7;
    dropdown->notifyUnchangedPick = true;
    list->SetActive(false);
    e->mapList = dropdown;
    e->MapAffichage = dropdown;
    e->listTrans = ui::Rect(list);
}

// The four tools down the left side, each with its icon, its name and its key.
void BuildToolbar(EditorBuild& b) {
    EditorManag* e = b.editor;
    auto* bar = ui::Panel(b.canvas, "Tools", {108, 4 * 96 + 12}, style::kPanel);
    ui::Place(bar, {0, 0.5f}, {kMargin, 14});
    struct Tool {
        const char* name;
        const char* caption;
        EditorIcon::Shape shape;
    };
    const Tool tools[4] = {{"ToolHand", "MOVE", EditorIcon::Shape::Move},
                           {"ToolRotate", "TURN", EditorIcon::Shape::Rotate},
                           {"ToolDelete", "DELETE", EditorIcon::Shape::Trash},
                           {"ToolBox", "SELECT", EditorIcon::Shape::Box}};
    for (int i = 0; i < 4; ++i) {
        const std::string method = "SetObject" + std::to_string(i);
        auto* button = ui::Button(bar, tools[i].name, "", {88, 88}, kToolFace, e, method.c_str());
        ui::Rect(button)->SetAnchoredPosition({0, 144 - 96.0f * static_cast<float>(i)});
        e->Icon.emplace_back(Icon(button, "Icon", tools[i].shape, 48, {0, 9}));
        auto* caption =
            ui::Label(button, "Caption", tools[i].caption, 14, {0, -30}, style::kText, true, {86, 20});
        caption->outline = false;
        Hint(button, std::to_string(i + 1), {-32, 32});
    }
    e->RemoveTest.emplace_back(bar);
}

// The palette: a button showing the chosen tile, and the list of every tile it opens.
void BuildPalette(EditorBuild& b) {
    EditorManag* e = b.editor;
    auto* group = ui::Group(b.canvas, "Palette", {0, 0});
    ui::Rect(group)->Stretch();
    auto* button = ui::Button(group, "TileButton", "", {184, 128}, kToolFace, e, "afficheTile");
    ui::Place(button, {0, 0}, {kMargin, kMargin});
    for (int id = 0; id < static_cast<int>(e->tiles.size()); ++id) {
        auto* swatch = ui::Group(button, "Chosen " + std::to_string(id), {140, 58});
        ui::Rect(swatch)->SetAnchoredPosition({0, 16});
        auto* look = swatch->AddComponent<TileSwatch>();
        look->kind = id;
        look->look = LookOfTile(id);
        swatch->SetActive(id == e->Type);
        e->TileSelIcon.emplace_back(swatch);
    }
    ui::Label(button, "Caption", "TILES", 20, {0, -42}, style::kText, true, {150, 26});
    Hint(button, "T", {-76, 48});
    e->TileButton = button;

    const int columns = 4, rows = 3;
    const Vec2 card{140, 112};
    const Vec2 size{columns * card.x + (columns + 1) * 10, rows * card.y + (rows + 1) * 10 + 52};
    auto* list = ui::Panel(group, "TileList", size, style::kPanel);
    ui::Place(list, {0, 0}, {kMargin, kMargin});
    ui::Label(list, "Title", "CHOOSE A TILE", 24, {-size.x * 0.5f + 130, size.y * 0.5f - 28}, style::kText,
              true, {240, 34});
    auto* close = ui::Button(list, "CloseTiles", "X", {44, 44}, kNeutral, e, "RemoveTiles", 24);
    ui::Rect(close)->SetAnchoredPosition({size.x * 0.5f - 32, size.y * 0.5f - 28});
    for (int id = 0; id < static_cast<int>(e->tiles.size()); ++id) {
        const int col = id % columns, row = id / columns;
        const std::string method = "ChooseTile" + std::to_string(id);
        auto* c = ui::Button(list, "Tile " + std::to_string(id), "", card, Color::White(), e, method.c_str());
        ui::Rect(c)->SetAnchoredPosition(
            {-size.x * 0.5f + 10 + card.x * 0.5f + (card.x + 10) * static_cast<float>(col),
             size.y * 0.5f - 52 - card.y * 0.5f - (card.y + 10) * static_cast<float>(row)});
        e->tilesBtn.emplace_back(c->GetComponent<eng::Image>());
        auto* swatch = ui::Group(c, "Swatch", {112, 50});
        ui::Rect(swatch)->SetAnchoredPosition({0, 14});
        auto* look = swatch->AddComponent<TileSwatch>();
        look->kind = id;
        look->look = LookOfTile(id);
        const char* name = id < static_cast<int>(std::size(kTileNames)) ? kTileNames[id] : "TILE";
        auto* caption = ui::Label(c, "Caption", name, 16, {0, -36}, kCardText, true, {130, 22});
        caption->outline = false;
    }
    list->SetActive(false);
    e->TileList = list;
    e->RemoveTest.emplace_back(group);
}

void BuildZoom(EditorBuild& b) {
    EditorManag* e = b.editor;
    auto* group = ui::Group(b.canvas, "Zoom", {84, 176});
    ui::Place(group, {1, 0}, {-kMargin, kMargin});
    auto* in = ui::Button(group, "ZoomIn", "", {80, 80}, kToolFace, e, "zoomIn");
    ui::Rect(in)->SetAnchoredPosition({0, 46});
    Icon(in, "Icon", EditorIcon::Shape::Plus, 44, {0, 0});
    auto* out = ui::Button(group, "ZoomOut", "", {80, 80}, kToolFace, e, "zoomOut");
    ui::Rect(out)->SetAnchoredPosition({0, -46});
    Icon(out, "Icon", EditorIcon::Shape::Minus, 44, {0, 0});
    e->RemoveTest.emplace_back(group);
}

// What to do on a first visit; the first test run puts it away for good.
eng::GameObject* BuildHint(EditorBuild& b) {
    auto* hint = ui::Panel(b.canvas, "FirstRunHint", {780, 76}, style::kPanel.WithAlpha(0.85f));
    ui::Place(hint, {0.5f, 0}, {0, kMargin});
    hint->GetComponent<eng::Image>()->raycastTarget = false;
    auto* text = ui::Label(hint, "Text",
                           "Pick a tile and drag on the grid to draw it. The flags show where a match\n"
                           "starts its fighters: give them ground, then press PLAY to try your map.",
                           19, {0, 0}, style::kText, false, {760, 64});
    text->raycastTarget = false;
    return hint;
}

void BuildPlayButtons(EditorBuild& b) {
    EditorManag* e = b.editor;
    auto* play =
        IconButton(b.canvas, "PlayButton", "PLAY", EditorIcon::Shape::Play, {180, 76}, kPlay, e, "testing");
    ui::Place(play, {1, 1}, {-kMargin, -kMargin});
    if (auto* text = play->transform().Find("Text"))
        e->TestButton = text->gameObject()->GetComponent<eng::Text>();
    auto* stop =
        IconButton(b.canvas, "StopButton", "STOP", EditorIcon::Shape::Stop, {180, 76}, kStop, e, "testing");
    ui::Place(stop, {1, 1}, {-kMargin, -kMargin});
    stop->SetActive(false);
    e->playButton = play;
    e->stopButton = stop;
    auto* quit = ui::Button(b.canvas, "QuitButton", "MENU", {140, 64}, kNeutral, e, "quit", 26);
    ui::Place(quit, {0, 1}, {kMargin, -kMargin});
}

void BuildDeleteScreen(EditorBuild& b) {
    EditorManag* e = b.editor;
    auto* screen = ui::Stretched(b.canvas, "DeleteMapScreen", Color(0.02f, 0.03f, 0.06f, 0.6f), true);
    auto* panel = ui::Panel(screen, "Panel", {560, 250}, style::kPanel);
    auto* question = ui::Label(panel, "Question", "Delete map?", 36, {0, 56}, style::kText, true, {520, 50});
    question->raycastTarget = false;
    ui::Label(panel, "Note", "Its file is removed for good.", 20, {0, 10}, style::kTextDim, false, {520, 30});
    auto* yes = ui::Button(panel, "ConfirmDelete", "DELETE", {210, 72}, kDanger, e, "DeleteMap", 28);
    ui::Rect(yes)->SetAnchoredPosition({-120, -66});
    auto* no =
        ui::Button(panel, "CancelDelete", "CANCEL", {210, 72}, kNeutral, e, "RemoveDeleteMapScreen", 28);
    ui::Rect(no)->SetAnchoredPosition({120, -66});
    screen->SetActive(false);
    e->DeleteMapScreen = screen;
}

// The sticks and a caption, shown during a test run only.
void BuildTestOverlay(EditorBuild& b) {
    EditorManag* e = b.editor;
    auto* sticks = eng::ui::CreateCanvas(b.world, "JoystickCanvas", 10);
    // The figure is the editor's one human: it plays on the right stick (or either set of keys).
    eng::ui::CreateJoystick(sticks, "Joystick Right", eng::StickSide::Right, 200);
    sticks->SetActive(false);
    e->AddForTest.emplace_back(sticks);
    auto* caption = ui::Panel(b.canvas, "TestCaption", {660, 56}, style::kPanel.WithAlpha(0.8f));
    ui::Place(caption, {0.5f, 1}, {0, -kMargin});
    caption->GetComponent<eng::Image>()->raycastTarget = false;
    ui::Label(caption, "Text", "TEST RUN: drive the fighter with a stick, W A S D or the arrows", 19, {0, 0},
              style::kText, true, {640, 40});
    caption->SetActive(false);
    e->AddForTest.emplace_back(caption);
}
}  // namespace

void BuildEditorInterface(EditorBuild& b) {
    EditorManag* e = b.editor;
    e->rect = ui::Rect(b.canvas);
    // The cursor first, so that every panel is drawn over it.
    auto* cursor = ui::Group(b.canvas, "Cursor", {44, 44});
    cursor->AddComponent<EditorIcon>()->shape = EditorIcon::Shape::Cursor;
    e->cursor = ui::Rect(cursor);

    // The hint lies under the palette's list, which may open over it.
    eng::GameObject* hint = BuildHint(b);
    BuildMapBar(b);
    BuildToolbar(b);
    BuildPalette(b);
    // The hint is the ninth object a run puts away (after the map bar, its five buttons, the
    // tools and the palette), the one that does not come back.
    e->RemoveTest.emplace_back(hint);
    BuildZoom(b);
    BuildPlayButtons(b);
    BuildTestOverlay(b);
    BuildDeleteScreen(b);
}

void BuildEditorTransition(EditorBuild& b) {
    auto* layer = eng::ui::CreateCanvas(b.world, "TransitionCanvas", 100);
    auto* cover = ui::Group(layer, "EditorTransition", {0, 0});
    cover->AddComponent<IrisCover>()->color = Color::Rgb8(12, 14, 24);
    b.editor->editorTransition = cover;
}

}  // namespace game

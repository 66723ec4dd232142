/*
 * Builds the complete editor scene in one call and returns its manager. Gravity and the object
 * templates come first, then the camera, sounds, grid and start flags, and after them the manager,
 * into which the remaining steps store what they create. The order matters: the fighter templates
 * must be registered before the test figure is instantiated, and the manager must know its follow
 * camera before the figure is built, because the figure's chest becomes that camera's target. The
 * interface comes last, when the manager already has its camera, sounds, loader and figure.
 */
#include "editor/editor_scene.h"

#include <string>

#include "arena/duel_scene.h"
#include "arena/ingame/sound_components.h"
#include "editor/cam_map_edi.h"
#include "editor/editor_manag.h"
#include "editor/editor_scene_parts.h"
#include "editor/maps/level_input_test.h"
#include "editor/maps/save_manager.h"
#include "editor/maps/tile_templates.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_look.h"
#include "fighter/fighter_template.h"
#include "fighter/hum_cont.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_factory.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace game {

namespace {
namespace bp = blueprint;
using eng::Color;
using eng::Vec2;

constexpr int kEditorMode = -1;
// A magnitude without direction; the minus sign is applied where gravity is set.
constexpr float kGravity = 9.81f;
// The depth of -10 is also what the manager's MoveView writes, so panning keeps the camera at this
// distance.
constexpr eng::Vec3 kHomeView{3.87f, 4.31f, -10};
constexpr float kStartZoom = 25;
constexpr float kFollowSpeed = 3;
// Where the test figure stands (its feet) while the map is edited.
constexpr Vec2 kFigureAt{0, 0};
constexpr float kRestDrag = 1000;
const Color kBackground = Color::Rgb8(34, 46, 76);

// The grid: one picture of 8 by 8 steps of 2.5 units, repeated; every fourth line a little
// brighter, so that distances read at any zoom.
constexpr float kGridPixelsPerUnit = 8;
constexpr int kGridCells = 8;
constexpr Vec2 kGridCentre{0, 20};
// One picture spans 20 units, so this area holds 16 by 10 whole pictures, from x = -160 to 160 and
// from y = -80 to 120. All four edges are multiples of 2.5; other sizes or centres could move the
// drawn lines off the grid.
constexpr Vec2 kGridSize{320, 200};

eng::GameObject* BuildGrid(eng::World& w) {
    // 2.5 units at 8 pixels each make 20 pixels, and 8 cells make a picture of 160. The cast drops
    // fractions, so the pixel density must keep this product whole: at 5 pixels per unit, 12.5
    // would become 12 and the lines would sit 2.4 units apart.
    const int step = static_cast<int>(2.5f * kGridPixelsPerUnit);
    const int size = step * kGridCells;
    auto tex = std::make_shared<eng::Texture2D>(size, size);
    tex->Fill(Color::Clear());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Lines lie on pixels 0, 20, 40 up to 140, and the next repeat's pixel 0 closes the
            // last cell. Pixels 0 and 80 are the brighter lines, 10 units apart. Where a faint
            // line crosses a bright one, as at (20, 80), the bright value wins.
            const bool major = x % (4 * step) == 0 || y % (4 * step) == 0;
            if (x % step == 0 || y % step == 0) tex->SetPixel(x, y, Color(1, 1, 1, major ? 0.16f : 0.07f));
        }
    tex->filterMode = eng::FilterMode::Bilinear;
    tex->Apply();
    auto* grid = w.CreateObject("Grid");
    grid->transform().SetPosition({kGridCentre.x, kGridCentre.y, 5});
    auto* sr = grid->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Sprite::FromTexture(tex, kGridPixelsPerUnit);
    sr->drawMode = eng::SpriteDrawMode::Tiled;
    sr->size = kGridSize;
    sr->sortingLayerName = "Background";
    // Far below the flags' cloth, which uses order 1 in the same layer, so the grid stays behind
    // it.
    sr->sortingOrder = -50;
    return grid;
}

// A flag in the slot's team colour where a match puts that slot's fighter on a saved map.
void BuildStartFlag(eng::World& w, int slot) {
    // The slot indexes both the spawn points and the team colours, so it must be valid for both.
    // Names count from one: slot 0 becomes "Start 1".
    const Vec2 at = duel_scene::kDefaultSpawn[slot];
    auto* flag = w.CreateObject("Start " + std::to_string(slot + 1));
    flag->transform().SetPosition({at.x, at.y, 4});
    const Color team = eng::style::kTeam[slot].WithAlpha(0.7f);
    auto* pole = w.CreateObject("Pole", flag);
    // Half the pole's length of 3.6, so that its lower end stands on the spawn point.
    pole->transform().SetLocalPosition({0, 1.8f, 0});
    auto* ps = pole->AddComponent<eng::SpriteRenderer>();
    ps->sprite = eng::Sprite::Box({0.14f, 3.6f});
    ps->color = Color(0.85f, 0.88f, 0.95f, 0.5f);
    ps->sortingLayerName = "Background";
    auto* cloth = w.CreateObject("Cloth", flag);
    // Half the pole's width to the side and at its top: the triangle starts at the pole's edge and
    // hangs from 3.6 down to 2.6.
    cloth->transform().SetLocalPosition({0.07f, 3.6f, 0});
    auto* cs = cloth->AddComponent<eng::SpriteRenderer>();
    cs->sprite = eng::Sprite::Polygon({{0, 0}, {1.5f, -0.5f}, {0, -1.0f}});
    cs->color = team;
    cs->sortingLayerName = "Background";
    cs->sortingOrder = 1;
    auto* foot = w.CreateObject("Foot", flag);
    auto* fs = foot->AddComponent<eng::SpriteRenderer>();
    fs->sprite = eng::Sprite::Box({1.2f, 0.12f});
    fs->color = team;
    fs->sortingLayerName = "Background";
}

// The marker at the middle of the selection: a yellow ring round a dot.
eng::GameObject* BuildMedian(eng::World& w) {
    auto* median = w.CreateObject("Median");
    auto* ring = median->AddComponent<eng::SpriteRenderer>();
    ring->sprite = eng::Sprite::Circle(2.0f).WithOutline(0.22f);
    ring->color = Color::Rgb8(255, 214, 40, 200);
    // Orders 40 and 41 put the dot over its ring; the selection box uses 45 and 46 and so covers
    // both.
    ring->sortingOrder = 40;
    auto* dot = w.CreateObject("Dot", median);
    auto* ds = dot->AddComponent<eng::SpriteRenderer>();
    ds->sprite = eng::Sprite::Circle(0.6f).WithOutline(0.1f);
    ds->color = Color::Rgb8(40, 44, 60);
    ds->sortingOrder = 41;
    // Starts hidden; the manager's Update shows it while tiles are selected.
    median->SetActive(false);
    return median;
}

eng::GameObject* BuildSelectZone(eng::World& w, EditorManag* e) {
    auto* zone = w.CreateObject("SelectZone");
    zone->SetLayer(layers::kUI);  // no physics presence: only the box query looks at it
    auto* sr = zone->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Sprite::Box();
    sr->color = Color(0.55f, 0.82f, 1, 0.25f);
    sr->sortingOrder = 45;
    // The rim gets its colour and width here but no corner points, so whatever sizes the zone has
    // to set them.
    auto* rim = zone->AddComponent<eng::LineRenderer>();
    rim->loop = true;
    rim->startWidth = rim->endWidth = 0.18f;
    rim->SetColors(Color(0.7f, 0.9f, 1, 0.9f), Color(0.7f, 0.9f, 1, 0.9f));
    rim->sortingOrder = 46;
    auto* sec = zone->AddComponent<eng::BoxCollider2D>();
    // As a trigger the box reports overlaps without pushing anything.
    sec->SetTrigger(true);
    e->sec = sec;
    zone->SetActive(false);
    return zone;
}

// The test figure: the fighter of slot 0 in the editor's mode, a human on the sticks, kinematic
// on its rest pose until a run releases it.
void BuildFigure(eng::World& w, EditorManag* e) {
    auto* root = w.Instantiate(FighterTemplateName(0), eng::Vec3(kFigureAt), 0);
    // Without the template there is no figure: the manager's figure lists stay empty and the rest
    // of the scene is still built.
    if (!root) return;
    AddFighterLook(root);
    SetFighterColor(root, eng::style::TeamColor(0));
    auto* hp = root->GetComponent<CharHP>();
    if (hp) {
        // Set before InitPlayer so that the setup already runs with the editor flag on.
        hp->mapEditor = true;
        hp->InitPlayer(0, 0);
        // These components, together with the human control added further down, form the one list
        // by which the manager switches the figure's control on and off.
        for (auto* c : hp->scriptRemove)
            if (c) e->figureControls.emplace_back(c);
    }
    for (const bp::PartDef& part : bp::kParts) {
        auto* t = root->transform().Find(part.name);
        auto* rb = t ? t->gameObject()->GetComponent<eng::Rigidbody2D>() : nullptr;
        // A missing part is skipped without a placeholder, so an index into bodyPart matches one
        // in kParts only while every part is present.
        if (!rb) continue;
        // A kinematic body ignores gravity and forces, which keeps the limbs in their pose during
        // editing.
        rb->SetBodyType(eng::BodyType::Kinematic);
        rb->SetDrag(kRestDrag);
        e->bodyPart.emplace_back(rb);
    }
    if (auto* hub = root->transform().Find(FighterHubName(0))) {
        auto* pd = hub->gameObject()->GetComponent<PlayerDirection>();
        if (pd)
            for (auto* p : pd->pieds) e->pieds.emplace_back(p);
        if (auto* human = hub->gameObject()->GetComponent<humCont>()) e->figureControls.emplace_back(human);
    }
    // The camera follows the chest. This needs camEdit to be set already; otherwise the follower
    // is left without a target.
    if (auto* chest = root->transform().Find(bp::kParts[bp::kChest].name))
        if (e->camEdit) e->camEdit->player = chest->gameObject();
}
}  // namespace

EditorManag* BuildEditorScene(eng::World& w) {
    // Added only when the world has no physics yet, so a world that already has it does not get a
    // second one.
    if (!eng::PhysicsWorld::Of(w)) w.AddSystem<eng::PhysicsWorld>();
    SetupLayers();
    GameManager* gm = GameManager::instance.get();
    // The editor's own mode, for the figure's health and controls (the stored mode is kept).
    if (gm) gm->Mode = kEditorMode;
    // Gravity is zero only when a game manager exists and has it switched off. With no manager at
    // all, the normal downward pull applies.
    eng::Physics2D::SetGravity({0, gm && !gm->Gravity ? 0 : -kGravity});
    RegisterFighterTemplates(w);
    RegisterTileTemplates(w);

    auto* camObj = w.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition(kHomeView);
    auto* camera = camObj->AddComponent<eng::Camera>();
    camera->orthographicSize = kStartZoom;
    camera->backgroundColor = kBackground;
    auto* follow = camObj->AddComponent<camMapEdi>();
    follow->cam = camera;
    follow->speed = kFollowSpeed;
    // Off at first, because during editing the manager moves the camera itself and a follower
    // would pull it back to the figure.
    follow->SetEnabled(false);

    auto* effects = w.CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
    auto* music = w.CreateObject("Music");
    auto* musicSource = music->AddComponent<eng::AudioSource>();
    musicSource->clip = eng::SoundBank::Get("music_editor");
    musicSource->loop = true;
    musicSource->playOnAwake = true;
    // The clip starts playing at zero volume, so it stays silent until the volume is raised.
    musicSource->SetVolume(0);
    music->AddComponent<Sound>()->Music = true;

    BuildGrid(w);
    for (int s = 0; s < kFighterSlots; ++s) BuildStartFlag(w, s);

    auto* managerObj = w.CreateObject("EditorManag");
    auto* e = managerObj->AddComponent<EditorManag>();
    e->cam = camObj;
    e->camSettings = camera;
    e->camEdit = follow;
    e->source = effects;
    // The loader below gets the same list, so a tile id means the same template in the palette and
    // in a loaded map.
    e->tiles = TileTemplateNames();
    auto clip = [](const char* name) { return eng::SoundBank::Get(name); };
    e->button = clip("button");
    e->button_option = clip("button_option");
    e->button_place1 = clip("button_place1");
    e->button_place2 = clip("button_place2");
    e->button_zoom = clip("button_zoom");
    e->button_test1 = clip("button_test1");
    e->button_select = clip("button_select");
    e->buttonerror = clip("buttonerror");
    e->button_null = clip("button_null");

    e->saveManag = w.CreateObject("SaveManager")->AddComponent<SaveManager>();
    auto* loader = w.CreateObject("LevelInputTest")->AddComponent<LevelInputTest>();
    loader->TilePrefab = TileTemplateNames();
    // The link goes both ways: the loader knows the manager, and the manager saves and loads maps
    // through Methods.
    loader->EditorManag = e;
    e->Methods = loader;

    e->Median = BuildMedian(w);
    e->SelectZone = BuildSelectZone(w, e);
    // Must come after camEdit is assigned above, since the figure hands its chest to that camera.
    BuildFigure(w, e);

    // Both interface builders work on this one bundle of world, manager and canvas.
    EditorBuild b{w, e, eng::ui::CreateCanvas(w, "EditorCanvas", 0)};
    BuildEditorInterface(b);
    BuildEditorTransition(b);
    return e;
}

}  // namespace game

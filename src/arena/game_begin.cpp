/*
 * Turns the chosen map number into an arena ready to play. Start lists the saved maps, settles the
 * number, builds a built-in template, a survival course or a saved map's tiles, and then fits
 * fighters, sky and camera to the result. The fighters' bodies are held static meanwhile, until
 * the countdown in FixedUpdate frees them and switches the component off. RandomMap holds the
 * settled number and builtMap the built arena; PlaceFighters reads both, so it must come after the
 * building.
 */
#include "arena/game_begin.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "arena/arena_builder.h"
#include "arena/backdrop/parallax_backdrop.h"
#include "arena/map_table.h"
#include "editor/maps/adapt_sprite.h"
#include "editor/maps/save_data.h"
#include "editor/maps/save_system.h"
#include "editor/maps/tile.h"
#include "editor/maps/tile_loading.h"
#include "fighter/markers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/tween.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr float kGravity = 9.81f;
const eng::Vec3 kSavedSkyPosition{0.88f, 31.2f, 27.9f};
const eng::Vec3 kSavedSkyScale{3.15f, 118.77f, 1};
const eng::Color kSavedSkyStart{0.0667f, 0.5886f, 1};
const eng::Color kSavedSkyEnd{0.689f, 0.981f, 0.959f};
// Line height of READY and GO at rest scale, for a view of half height 22.
constexpr float kAnnouncementSize = 1.2f;
}  // namespace

// Draws again while the number is kRandomMap, which only asks for a draw and is no arena, or,
// without health bars, 22 or 39. The range must hold at least one allowed number, or the loop does
// not end. A negative count of saved maps is taken as 0.
int GameBegin::DrawRandomMap(int minMap, int savedMaps, bool healthBar) {
    // Upper bound included: the last saved map can be drawn.
    const int upper = kBuiltInMapCount + std::max(0, savedMaps);
    int n = 0;
    do {
        if (!healthBar) eng::Log::Info("Random Sans HP");
        n = eng::Random::Range(minMap, upper);
    } while (n == kRandomMap || (!healthBar && (n == 22 || n == 39)));
    return n;
}

eng::Routine GameBegin::ShowReady(GameBegin* self) {
    co_await eng::WaitForSeconds(0.1f);
    // The tween's end may come after this object is gone, so the callback holds a Ref and tests it
    // instead of keeping the bare pointer.
    eng::Ref<GameBegin> me = self;
    if (self->ready)
        eng::Tween::Scale(self->ready.get(), {2.8f, 2.8f, 0}, 0.3f)
            .SetEase(eng::Ease::OutBack)
            .OnComplete([me] {
                if (me) me->HideReady();
            });
}

// The times keep the two words apart: READY grows from 0.1 s to 0.4 s and has shrunk away by about
// 0.6 s, before GO starts at 0.8 s.
eng::Routine GameBegin::ShowGo(GameBegin* self) {
    co_await eng::WaitForSeconds(0.8f);
    eng::Ref<GameBegin> me = self;
    if (self->go)
        eng::Tween::Scale(self->go.get(), {2, 2, 0}, 0.3f).SetEase(eng::Ease::OutBack).OnComplete([me] {
            if (me) me->HideGo();
        });
}

void GameBegin::HideReady() {
    if (ready) eng::Tween::Scale(ready.get(), {0, 0, 0}, 0.2f).SetEase(eng::Ease::InCubic);
}

void GameBegin::HideGo() {
    if (go) eng::Tween::Scale(go.get(), {0, 0, 0}, 0.2f).SetEase(eng::Ease::InCubic);
}

// BuildSaved calls this by name half a second after placing the tiles, so their adaptSprite
// components get that long to work before they are switched off.
void GameBegin::inst() {
    for (adaptSprite* a : world().FindObjectsOfType<adaptSprite>(true)) a->SetEnabled(false);
}

void GameBegin::RepeatScene() {
    world().LoadScene(kArenaScene);
}

// Invoke passes a method's name as text, so the names here must match the strings used there.
bool GameBegin::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"HideReady", &GameBegin::HideReady},
                          {"HideGo", &GameBegin::HideGo},
                          {"inst", &GameBegin::inst},
                          {"RepeatScene", &GameBegin::RepeatScene}});
}

// Returns pointers to the fields themselves, in slot order, so that loops can use the slot number.
// The pointers are never null, but the references they lead to can be.
std::array<eng::Ref<eng::Rigidbody2D>*, 4> GameBegin::Bodies() {
    return {&rbjoueur1, &rbjoueur2, &rbjoueur3, &rbjoueur4};
}
std::array<eng::Ref<eng::GameObject>*, 4> GameBegin::Players() {
    return {&Player1, &Player2, &Player3, &Player4};
}

void GameBegin::Start() {
    // Both coroutines wait before they touch anything, so the announcements are sized by the rest
    // of Start before they appear.
    StartCoroutine(ShowReady(this));
    StartCoroutine(ShowGo(this));

    MapFolder::EnsureExists();
    // A saved map's place in this list decides its number: the first is kFirstSavedMap, the next
    // one more. The stem drops folder and extension, and BuildSaved loads by that name.
    saveMaps.clear();
    for (const std::string& path : MapFolder::ListMapFiles())
        saveMaps.push_back(std::filesystem::path(path).stem().string());

    if (!SkinChoose) SkinChoose = GameManager::instance;
    if (!SkinChoose)
        if (auto* o = world().Find("GameManager")) SkinChoose = o->GetComponent<GameManager>();
    GameManager* gm = SkinChoose.get();
    // Without a game state the fight has normal gravity and uses the MapSelection already set
    // here.
    const bool gravity = gm ? gm->Gravity : true;
    eng::Physics2D::SetGravity({0, gravity ? -kGravity : 0});
    const bool survival = gm && gm->Survival;
    if (survival && !gm->TwoPlayerSurvival) minMap = -1;

    // Static bodies hold the fighters in place while the arena is built around them.
    for (auto* rb : Bodies())
        if (*rb) (*rb)->SetBodyType(eng::BodyType::Static);

    // Outside survival the game state's map replaces MapSelection; survival uses MapSelection as
    // it stands.
    int number = MapSelection;
    if (!survival) number = MapSelection = gm ? gm->map : MapSelection;
    if (number == kRandomMap) {
        // A missing game state counts as no health bars, so maps 22 and 39 are left out of the
        // draw.
        RandomMap = DrawRandomMap(minMap, static_cast<int>(saveMaps.size()), gm && gm->HealthBar);
    } else if (survival) {
        minMap = -1;
        RandomMap = -1;
    } else {
        RandomMap = number;
    }

    // The two survival courses are chosen by mapSurvival, not by the map number: -1 takes
    // SurvivalMap under a grey sky, -2 SurvivalMap2 under a dark green one. If the template is not
    // registered, builtMap stays null and PlaceFighters moves nothing.
    if (survival && (gm->mapSurvival == -1 || gm->mapSurvival == -2)) {
        if (NuageSystem) NuageSystem->SetActive(false);
        const bool first = gm->mapSurvival == -1;
        SetSky(first ? eng::Color(1 / 3.0f, 1 / 3.0f, 1 / 3.0f) : eng::Color(0.051f, 0.2f, 0.121f),
               eng::Color::White());
        if (SwordCharge) SwordCharge->transform().SetLocalScale({5, 420, 1});
        const std::string& course = first ? SurvivalMap : SurvivalMap2;
        if (world().HasTemplate(course)) builtMap = world().Instantiate(course);
        eng::Log::Info(first ? "map1" : "map2");
        for (auto& b : LimiteDeLaMap)
            if (b) b->SetActive(false);
    } else {
        if (BarreGauche) BarreGauche->SetActive(true);
        if (BarreDroite) BarreDroite->SetActive(true);
    }

    ApplyOutlines();

    eng::Log::Info("MAP NUM = " + std::to_string(RandomMap));
    // The built-in table is asked first, so a number found there never reaches the saved maps.
    // Otherwise kFirstSavedMap + 2 gives index 2, the third saved name. Survival may have no arena
    // number, so it logs no error.
    if (const MapRow* row = FindMapRow(RandomMap))
        BuildBuiltIn(*row);
    else if (RandomMap >= kFirstSavedMap)
        BuildSaved(RandomMap - kFirstSavedMap);
    else if (!survival)
        eng::Log::Error("Map " + std::to_string(RandomMap) + ": no arena has that number");
    PlaceFighters();
    // The moving backdrop of a built-in arena, behind it and standing on its lowest spawn.
    if (const ArenaFrame* f =
            FindMapRow(RandomMap) && builtMap ? builtMap->GetComponent<ArenaFrame>() : nullptr)
        BuildParallaxBackdrop(
            world(),
            {RandomMap, f->viewCenter, f->viewSize,
             std::min({f->spawns[0].y, f->spawns[1].y, f->spawns[2].y, f->spawns[3].y}), builtMap.get()});

    // Done last, once the sky has its final colours: where the sky line does not reach, the view
    // shows its top colour.
    if (cam && SwordCharge) cam->backgroundColor = SwordCharge->startColor;
}

// Style 0 removes the fighter's Articulation objects altogether, style 2 paints them white, and
// any other style leaves them as they were made.
void GameBegin::ApplyOutlines() {
    GameManager* gm = SkinChoose.get();
    if (!gm) return;
    auto players = Players();
    for (int s = 0; s < 4; ++s) {
        eng::GameObject* root = players[static_cast<std::size_t>(s)]->get();
        if (!root) continue;
        const int style = gm->OutlineOf(s);
        for (Articulation* a : root->GetComponentsInChildren<Articulation>(true)) {
            if (style == 0)
                world().Destroy(a->gameObject());
            else if (style == 2)
                if (auto* sr = a->GetComponent<eng::SpriteRenderer>()) sr->color = eng::Color::White();
        }
    }
}

// Change the sky's colours through here, so that the half moon's shadow is matched to them again.
void GameBegin::SetSky(eng::Color start, eng::Color end) {
    if (SwordCharge) SwordCharge->SetColors(start, end);
    ShadeHalfMoon();
}

void GameBegin::ShadeHalfMoon() {
    // The half moon's shadow is a disc of the sky's colour at its height.
    if (!SEMIMOON || !SwordCharge) return;
    eng::Transform* shadow = SEMIMOON->transform().Find("Shadow");
    auto* sr = shadow ? shadow->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!sr) return;
    const eng::Transform& sky = SwordCharge->transform();
    // t is 0 at the top of the sky and 1 at its foot. With the sky as first built (top at 90,
    // height 160) and the shadow at y 35, t is 55 / 160, about 0.34. The lower limit on the height
    // prevents a division by zero, and the absolute value allows for a mirrored scale.
    const float height = std::max(1e-3f, std::fabs(sky.lossyScale().y));
    const float top = sky.position().y + height * 0.5f;
    const float t = eng::math::Clamp01((top - shadow->position().y) / height);
    sr->color = eng::Color::Lerp(SwordCharge->startColor, SwordCharge->endColor, t);
}

void GameBegin::BuildBuiltIn(const MapRow& row) {
    SetSky(row.skyStart, row.skyEnd);
    if (SwordCharge) {
        // Scale and position are optional in a row; without them the sky line keeps what the scene
        // gave it.
        if (row.skyScale) SwordCharge->transform().SetLocalScale(*row.skyScale);
        if (row.skyPosition) SwordCharge->transform().SetLocalPosition(*row.skyPosition);
    }
    if (!row.clouds && NuageSystem) NuageSystem->SetActive(false);
    if (row.moon == Moon::Full && FULLMOON) FULLMOON->SetActive(true);
    if (row.moon == Moon::Half && SEMIMOON) SEMIMOON->SetActive(true);
    ApplyBorders(row);
    // The arena is picked by the row's template number, which is separate from the map number.
    builtMap = world().Instantiate(ArenaTemplateName(row.templateNumber));
}

// Border numbers follow the scene's order: 0 left, 1 right, 2 top, 3 bottom. Each edit starts from
// the places given there and tolerates a missing border.
void GameBegin::ApplyBorders(const MapRow& row) {
    auto border = [&](int i) { return LimiteDeLaMap[static_cast<std::size_t>(i)].get(); };
    auto off = [&](int i) {
        if (auto* b = border(i)) b->SetActive(false);
    };
    switch (row.borders) {
        case BorderEdit::None:
            break;
        case BorderEdit::TopUp20:
            if (auto* b = border(2)) {
                eng::Transform& t = b->transform();
                t.SetPosition(t.position() + eng::Vec3(t.up() * 20));
            }
            break;
        case BorderEdit::AllOff:
            for (int i = 0; i < 4; ++i) off(i);
            break;
        case BorderEdit::BottomOff:
            off(3);
            break;
        case BorderEdit::TopAtBottomOff:
            if (auto* b = border(2)) b->transform().SetPosition({3.7f, 66.5f, 0});
            off(3);
            break;
        // Borders 0 and 1 change sides here: 0 goes from x -95 to 103.1 and 1 from 95 to -85.6.
        // After this edit an index no longer tells the side.
        case BorderEdit::Widened: {
            auto setX = [](eng::GameObject* b, float x) {
                eng::Vec3 p = b->transform().position();
                b->transform().SetPosition({x, p.y, p.z});
            };
            if (auto* b = border(0)) setX(b, 103.1f);
            if (auto* b = border(1)) setX(b, -85.6f);
            if (auto* b = border(2)) {
                eng::Vec3 p = b->transform().position();
                b->transform().SetPosition({p.x, 55.6f, p.z});
            }
            for (int i : {2, 3})
                if (auto* b = border(i)) {
                    eng::Vec3 s = b->transform().localScale();
                    b->transform().SetLocalScale({-210.14f, s.y, s.z});
                }
            break;
        }
    }
}

// index counts from 0 in saveMaps. When it is out of range nothing is built and builtMap stays
// null, so fighters and camera keep the places the scene gave them.
void GameBegin::BuildSaved(int index) {
    if (index < 0 || index >= static_cast<int>(saveMaps.size())) {
        eng::Log::Error("Map " + std::to_string(kFirstSavedMap + index) + ": no saved map has that number (" +
                        std::to_string(saveMaps.size()) + " saved)");
        return;
    }
    const std::string& name = saveMaps[static_cast<std::size_t>(index)];
    if (ManpNum) {
        ManpNum->gameObject()->SetActive(true);
        ManpNum->text = name;
    }
    for (auto& b : LimiteDeLaMap)
        if (b) b->SetActive(false);
    if (SwordCharge) {
        SwordCharge->transform().SetLocalPosition(kSavedSkyPosition);
        SwordCharge->transform().SetLocalScale(kSavedSkyScale);
    }
    SetSky(kSavedSkyStart, kSavedSkyEnd);
    // Without the template an empty object of the same name stands in, so builtMap is set either
    // way.
    builtMap = world().HasTemplate(mapEdit) ? world().Instantiate(mapEdit) : world().CreateObject(mapEdit);

    std::shared_ptr<SaveData> data = SaveSystem::LoadTile(name);
    // If the map cannot be loaded, its sky and name are already in place but no tiles follow, and
    // SaveData::current keeps its earlier value.
    if (!data) return;
    SaveData::current = data;
    const std::vector<TileList::Item> records(data->tiles.begin(), data->tiles.end());
    // A record that yields no tile is skipped and not counted, but the others still get their own
    // position in the list as their number.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (Tile* t = PlaceTile(world(), tile, records[i], name, static_cast<int>(i), 0)) {
            t->Test();
            ++tilesBuilt;
        }
    Invoke("inst", 0.5f);
}

// Everything here depends on the arena's ArenaFrame. Without one the method returns at once, and
// fighters, clouds, moons and camera stay where they are.
void GameBegin::PlaceFighters() {
    const ArenaFrame* frame = builtMap ? builtMap->GetComponent<ArenaFrame>() : nullptr;
    if (!frame) return;
    auto players = Players();
    for (std::size_t s = 0; s < 4; ++s) {
        eng::GameObject* root = players[s]->get();
        if (!root) continue;
        root->transform().SetPosition(frame->spawns[s]);
        // The bodies go with it now, keeping the pose, rather than before the next step: a weapon
        // armed in between is put where the hand's body is and would be left at the old place,
        // held by its hinge from across the arena (behind a wall, out of every fight).
        for (eng::Rigidbody2D* body : root->GetComponentsInChildren<eng::Rigidbody2D>(true))
            body->SetPosition(eng::Vec2(body->transform().position()));
    }
    // The sky's furniture sits in the top of the arena's view, sized with it.
    const float k = frame->viewSize / 22;
    // k is 1 for a view size of 22, the camera size the scene is built with; a view of 33 gives
    // 1.5.
    const eng::Vec2 c = frame->viewCenter;
    if (NuageSystem) {
        // Each arena its own sky: the clouds shift and mirror with the map number.
        const float shift = static_cast<float>((RandomMap * 37) % 30 - 15) * k;
        // Worked example: map 5 gives 185 % 30 - 15 = -10, so its clouds shift 10 * k to the left,
        // and as an odd number it is mirrored. Map 4 gives 13 and is not.
        const float mirror = RandomMap % 2 ? -1.0f : 1.0f;
        NuageSystem->transform().SetPosition({c.x + shift, c.y + frame->viewSize * 0.62f, 0});
        NuageSystem->transform().SetLocalScale({k * mirror, k, 1});
    }
    for (auto* moon : {FULLMOON.get(), SEMIMOON.get()})
        if (moon) {
            moon->transform().SetPosition({c.x + frame->viewSize * 1.1f, c.y + frame->viewSize * 0.55f, 0});
            moon->transform().SetLocalScale({k, k, 1});
        }
    if (cam) {
        const eng::Vec3 p = cam->transform().position();
        // Only x and y follow the arena; z is kept so the camera stays at its distance in front of
        // the scene.
        cam->transform().SetPosition({frame->viewCenter.x, frame->viewCenter.y, p.z});
        cam->orthographicSize = frame->viewSize;
    }
    // The announcements keep their share of the screen whatever the view's size.
    for (auto* o : {ready.get(), go.get()})
        if (auto* text = o ? o->GetComponent<eng::TextMesh>() : nullptr)
            text->characterSize = kAnnouncementSize * k;
    // The half moon and perhaps the sky have moved since the colours were set, so the shadow's
    // shade is worked out again at its new height.
    ShadeHalfMoon();
}

// The fighters are freed in the step that takes count from 2 to 1. Switching the component off
// then ends the countdown, so this happens once. A count of 0 or less never frees them.
void GameBegin::FixedUpdate() {
    if (count <= 0) return;
    const int before = count;
    count -= 1;
    if (before != 2) return;
    const GameManager* gm = SkinChoose.get();
    auto bodies = Bodies();
    for (std::size_t s = 0; s < 4; ++s) {
        if (gm && gm->TypePl[s] == -1) continue;
        if (eng::Rigidbody2D* rb = bodies[s]->get()) {
            rb->SetBodyType(eng::BodyType::Dynamic);
            rb->SetConstraints(eng::FreezeNone);
        }
    }
    SetEnabled(false);
}

}  // namespace game

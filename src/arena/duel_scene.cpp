/*
 * Assembles the arena scene in code and hands its parts to GameBegin, which later fits them to the
 * chosen map. Templates are registered first because the fighters are made from them. Scenery,
 * borders and announcements follow, then the fighters of the slots in use, and last the set-ups
 * that need those fighters to exist. The helpers each build one part and return the object or
 * component that GameBegin or another helper needs.
 */
#include "arena/duel_scene.h"

#include <string>

#include "arena/arena_layouts.h"
#include "arena/boss/anime_fight_data.h"
#include "arena/game_begin.h"
#include "arena/ingame/in_game_scene.h"
#include "arena/looks/set_colour.h"
#include "arena/looks/skin_distrib.h"
#include "arena/match/match_setup.h"
#include "arena/survival/survival_course.h"
#include "editor/maps/tile_templates.h"
#include "fighter/endgame.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_look.h"
#include "fighter/fighter_template.h"
#include "fighter/regroup.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace game {

namespace {
using namespace duel_scene;
using eng::Color;
using eng::Sprite;

// The orders passed here stack the background: the sky line is at -100, the moons at -90 to -88
// and the clouds at -80, so clouds pass in front of a moon.
eng::SpriteRenderer* Disc(eng::World& w, eng::GameObject* parent, const char* name, eng::Vec3 at, float d,
                          Color c, int order) {
    auto* o = w.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = Sprite::Circle(d);
    sr->color = c;
    sr->sortingLayerName = "Background";
    sr->sortingOrder = order;
    return sr;
}

// The line runs from local y 0.5 down to -0.5 and is stretched by the object's scale: 160 high
// around y 10, it reaches from 90 to -70. The first point is the top, so the start colour is the
// top colour; GameBegin relies on this when it shades the half moon.
eng::LineRenderer* BuildSky(eng::World& w) {
    auto* sky = w.CreateObject("Background (1)");
    sky->transform().SetLocalPosition(kSkyPosition);
    sky->transform().SetLocalScale(kSkyScale);
    auto* line = sky->AddComponent<eng::LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0.5f, 0}, {0, -0.5f, 0}});
    line->startWidth = line->endWidth = kSkyWidth;
    line->SetColors(eng::style::kSkyTop, eng::style::kSkyHorizon);
    line->sortingLayerName = "Background";
    line->sortingOrder = -100;
    return line;
}

// Soft clusters of white discs across the top of the view (the start places them over the arena).
eng::GameObject* BuildClouds(eng::World& w) {
    auto* clouds = w.CreateObject("NuageSystem");
    clouds->transform().SetLocalPosition({0, 32, 0});
    const eng::Vec3 places[] = {{-30, 1, 0}, {-10, 5, 0}, {9, -1, 0}, {27, 4, 0}, {-44, -4, 0}, {44, -3, 0}};
    int k = 0;
    for (eng::Vec3 at : places) {
        auto* cloud = w.CreateObject("Nuage", clouds);
        cloud->transform().SetLocalPosition(at);
        // The sizes cycle through 1, 1.25 and 1.5. The puffs' offsets and diameters are both
        // multiplied by s, so the cloud keeps its shape.
        const float s = 1.0f + 0.25f * static_cast<float>(k++ % 3);
        const Color c = Color(1, 1, 1, 0.82f);
        Disc(w, cloud, "Puff", {-2.6f * s, 0, 0}, 3.6f * s, c, -80);
        Disc(w, cloud, "Puff", {0, 0.9f * s, 0}, 5.0f * s, c, -80);
        Disc(w, cloud, "Puff", {2.8f * s, 0.1f * s, 0}, 3.8f * s, c, -80);
        Disc(w, cloud, "Puff", {0.2f * s, -0.6f * s, 0}, 4.2f * s, c, -80);
    }
    return clouds;
}

// Both moons start switched off, and GameBegin turns on the one its map row asks for. The position
// is provisional too: it changes when the arena has a frame.
eng::GameObject* BuildMoon(eng::World& w, const char* name, bool half) {
    auto* moon = w.CreateObject(name);
    moon->transform().SetLocalPosition({34, 34, 0});
    Disc(w, moon, "Glow", {0, 0, 0}, 11, Color(1, 0.98f, 0.85f, 0.18f), -90);
    Disc(w, moon, "Disc", {0, 0, 0}, 7, Color::Rgb8(250, 244, 214), -89);
    if (half) {
        // A sky-coloured disc laid over the moon leaves a crescent. GameBegin finds it by the name
        // "Shadow" to match it to the sky of the map, so the name must stay.
        Disc(w, moon, "Shadow", {2.2f, 1.0f, 0}, 6.4f, eng::style::kSkyTop, -88);
    } else {
        Disc(w, moon, "Crater", {-1.3f, 1.1f, 0}, 1.4f, Color::Rgb8(226, 218, 186), -88);
        Disc(w, moon, "Crater", {1.4f, -0.9f, 0}, 1.0f, Color::Rgb8(226, 218, 186), -88);
    }
    moon->SetActive(false);
    return moon;
}

// The collider is a unit square and the object's scale gives its real size: border 0 is 10 wide
// around x -95, so its inner edge is at -90.
eng::GameObject* BuildBorder(eng::World& w, int i) {
    auto* b = w.CreateObject("LimiteDeLaMap " + std::to_string(i));
    b->SetLayer(layers::kEnd);
    b->transform().SetPosition(kBorderPosition[i]);
    b->transform().SetLocalScale(kBorderScale[i]);
    b->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
    b->AddComponent<endgame>()->Arme_Data.soundHit = {eng::SoundBank::Get("hit")};
    return b;
}

// Starts at scale zero, so it is unseen until GameBegin grows it. As a child of the camera it
// keeps its place on the screen, 10 in front of it.
eng::GameObject* Announcement(eng::World& w, eng::GameObject* cam, const char* name, const char* text,
                              Color c) {
    auto* o = w.CreateObject(name, cam);
    o->transform().SetLocalPosition({0, 2, 10});
    o->transform().SetLocalScale({0, 0, 0});
    auto* t = o->AddComponent<eng::TextMesh>();
    t->text = text;
    t->fontSize = 20;
    t->color = c;
    t->sortingLayerName = "Foreground";
    t->sortingOrder = 100;
    return o;
}
}  // namespace

void BuildDuelScene(eng::World& w) {
    // A world that already has physics keeps it, so there is never a second system.
    if (!eng::PhysicsWorld::Of(w)) w.AddSystem<eng::PhysicsWorld>();
    SetupLayers();
    RegisterFighterTemplates(w);
    RegisterArenaTemplates(w);
    RegisterTileTemplates(w);
    RegisterSurvivalTemplates(w);

    auto* camObj = w.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 8, -10});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->orthographicSize = 22;
    w.CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();

    auto* beginObj = w.CreateObject("GameBegin");
    auto* gb = beginObj->AddComponent<GameBegin>();
    gb->cam = cam;
    // SwordCharge is the field through which GameBegin reaches the sky line.
    gb->SwordCharge = BuildSky(w);
    gb->NuageSystem = BuildClouds(w);
    gb->FULLMOON = BuildMoon(w, "FULLMOON", false);
    gb->SEMIMOON = BuildMoon(w, "SEMIMOON", true);
    for (int i = 0; i < 4; ++i) gb->LimiteDeLaMap[static_cast<std::size_t>(i)] = BuildBorder(w, i);
    gb->ready = Announcement(w, camObj, "READY", "READY", eng::style::kAccent);
    gb->go = Announcement(w, camObj, "GO", "GO!", eng::style::kText);
    // The sixth letter tells the two names apart: 'G' in BarreGauche, 'D' in BarreDroite. Both
    // bars stay hidden until GameBegin shows them.
    for (const char* name : {"BarreGauche", "BarreDroite"}) {
        auto* bar = w.CreateObject(name);
        bar->SetActive(false);
        (name[5] == 'G' ? gb->BarreGauche : gb->BarreDroite) = bar;
    }
    auto* mapName = w.CreateObject("ManpNum", camObj);
    mapName->transform().SetLocalPosition({0, 9, 10});
    auto* mapText = mapName->AddComponent<eng::TextMesh>();
    mapText->fontSize = 12;
    mapText->sortingLayerName = "Foreground";
    // Hidden here; GameBegin shows it with the map's name when it builds a saved map.
    mapName->SetActive(false);
    gb->ManpNum = mapText;
    gb->tile = TileTemplateNames();

    const GameManager* gm = GameManager::instance.get();
    // The boss fight draws its boss first: it fills slot 2 before the fighters are made.
    if (gm && gm->Mode == animeFightData::kBossMode) CreateBossFight(w);
    // These tables of pointers let the loop fill GameBegin's separately named fields by slot
    // number.
    eng::Ref<eng::GameObject>* players[4] = {&gb->Player1, &gb->Player2, &gb->Player3, &gb->Player4};
    eng::Ref<eng::Rigidbody2D>* bodies[4] = {&gb->rbjoueur1, &gb->rbjoueur2, &gb->rbjoueur3, &gb->rbjoueur4};
    for (int s = 0; s < kFighterSlots; ++s) {
        const std::size_t i = static_cast<std::size_t>(s);
        // Type -1 means an empty slot: its fields stay null, and later code has to test for that.
        // Without a game state all the slots are filled.
        if (gm && gm->TypePl[i] == -1) continue;
        auto* root = w.Instantiate(FighterTemplateName(s), eng::Vec3(kDefaultSpawn[s]), 0);
        if (!root) continue;
        AddFighterLook(root);
        *players[s] = root;
        // Out of view in zero gravity (or in two-human survival), a fighter is pulled back
        // toward the middle of the view.
        for (auto* regroup : root->GetComponentsInChildren<Regroup>(true)) regroup->dirAttir = camObj;
        // The chest's body is the one GameBegin holds still at the start and releases later.
        if (auto* chest = root->transform().Find(blueprint::kParts[blueprint::kChest].name))
            *bodies[s] = chest->gameObject()->GetComponent<eng::Rigidbody2D>();
    }
    // Their colours and accessories, painted and put on when the match starts.
    const std::array<eng::GameObject*, 4> fighters{gb->Player1.get(), gb->Player2.get(), gb->Player3.get(),
                                                   gb->Player4.get()};
    // This must follow the loop, as the pointers are read from GameBegin's fields; an empty slot
    // passes null.
    SetUpSetColour(w, fighters);
    SetUpSkinDistrib(w, fighters);
    // The referee, the slot set-up, the sticks and the rewards panel, once the fighters exist.
    SetUpMatch(w);
    SetUpInGame(w);
}

}  // namespace game

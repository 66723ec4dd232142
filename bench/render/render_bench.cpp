// One frame of a match at 1280x720 with the software renderer: four stick-figure ragdolls of
// rounded limbs, 200 particles, 30 tiles, a sky and an interface overlay. The goal is under
// 4 ms per frame on the development machine. A second case turns every limb a little each
// frame, as fighting ragdolls do, so that the shape pictures of the limbs are made anew.
// A third case draws a map of about 100 cells of the editor's textured blocks, tiled at a
// scale that is no whole number of texture pixels, with the four fighters on it; its second
// run turns every block.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "editor/maps/tile_templates.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace {

using namespace eng;

void Fighter(World& w, Vec2 at, int team, std::vector<Transform*>& limbs) {
    struct Part {
        const char* name;
        Vec2 pos;
        float rot;
        Vec2 size;
    };
    const Part parts[] = {
        {"Body", {0, 0.2f}, 0, {0.22f, 0.9f}},          {"ArmL1", {-0.3f, 0.45f}, 70, {0.16f, 0.5f}},
        {"ArmL2", {-0.6f, 0.35f}, 110, {0.15f, 0.45f}}, {"ArmR1", {0.3f, 0.45f}, -70, {0.16f, 0.5f}},
        {"ArmR2", {0.6f, 0.55f}, -40, {0.15f, 0.45f}},  {"LegL1", {-0.15f, -0.45f}, 15, {0.18f, 0.55f}},
        {"LegL2", {-0.25f, -0.95f}, 5, {0.17f, 0.5f}},  {"LegR1", {0.15f, -0.45f}, -15, {0.18f, 0.55f}},
        {"LegR2", {0.25f, -0.95f}, -5, {0.17f, 0.5f}},
    };
    auto* root = w.CreateObject("Stickman");
    root->transform().SetLocalPosition(at);
    for (auto& p : parts) {
        auto* o = w.CreateObject(p.name, root);
        o->transform().SetLocalPosition(p.pos);
        o->transform().SetLocalRotation(p.rot);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = Sprite::Capsule(p.size).WithOutline(0.04f);
        s->color = style::TeamColor(team);
        limbs.push_back(&o->transform());
    }
    auto* head = w.CreateObject("Head", root);
    head->transform().SetLocalPosition({0, 0.95f, 0});
    auto* hs = head->AddComponent<SpriteRenderer>();
    hs->sprite = Sprite::Circle(0.45f).WithOutline(0.04f);
    hs->color = style::TeamColor(team);
}

// Builds the match; returns its render system and fills limbs with the fighters' limbs.
RenderSystem* BuildMatch(World& w, std::vector<Transform*>& limbs) {
    w.AddSystem<UiSystem>();
    auto* rs = w.AddSystem<RenderSystem>(SdlRenderDevice::CreateOffscreen(1280, 720));
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->orthographicSize = 6;
    auto* sky = w.CreateObject("Sky")->AddComponent<LineRenderer>();
    sky->sortingLayerName = "Background";
    sky->SetPositions({{0, -7, 0}, {0, 7, 0}});
    sky->startWidth = sky->endWidth = 24;
    sky->SetColors(style::kSkyHorizon, style::kSkyTop);
    for (int i = 0; i < 30; ++i) {
        auto* t = w.CreateObject("Tile");
        t->transform().SetLocalPosition(
            {-9.5f + static_cast<float>(i % 15) * 1.35f, -4.5f - static_cast<float>(i / 15) * 1.2f, 0});
        auto* s = t->AddComponent<SpriteRenderer>();
        s->sprite = Sprite::RoundedBox({1.3f, 1.15f}).WithOutline(0.06f);
        s->color = style::kGround;
    }
    for (int i = 0; i < 4; ++i) Fighter(w, {-6.0f + 4.0f * static_cast<float>(i), -2.0f}, i, limbs);
    auto* fx = w.CreateObject("Sparks")->AddComponent<ParticleSystem>();
    fx->randomSeed = 7;
    fx->maxParticles = 200;
    fx->rateOverTime = 0;
    fx->looping = false;
    fx->startLifetime = 100;
    fx->shape = EmitShape::Circle;
    fx->radius = 4;
    fx->startSpeed = 0;
    fx->startSize = {0.1f, 0.25f};
    fx->startColor = style::kAccent;
    auto* canvas = ui::CreateCanvas(w, "Canvas");
    ui::CreateJoystick(canvas, "Left", StickSide::Left, 220);
    ui::CreateJoystick(canvas, "Right", StickSide::Right, 220);
    auto* hud = ui::CreatePanel(canvas, "Hud", {600, 70});
    hud->GetComponent<RectTransform>()->SetAnchor({0.5f, 1});
    hud->GetComponent<RectTransform>()->SetAnchoredPosition({0, -50});
    ui::CreateText(hud, "Score", "3 - 2", style::kHeadingSize, {600, 70});
    w.RunFixedFrames(2);
    fx->Emit(200);
    w.RunFixedFrames(1);
    return rs;
}

void BM_MatchFrame(benchmark::State& state) {
    World w;
    std::vector<Transform*> limbs;
    RenderSystem* rs = BuildMatch(w, limbs);
    for (auto _ : state) {
        rs->Render(w);
        benchmark::ClobberMemory();
    }
    state.counters["renderers"] = rs->drawnCount();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond);

void BM_MatchFrameTurningLimbs(benchmark::State& state) {
    World w;
    std::vector<Transform*> limbs;
    RenderSystem* rs = BuildMatch(w, limbs);
    for (auto _ : state) {
        // More than a degree a frame: no limb's picture can be reused.
        for (Transform* t : limbs) t->SetLocalRotation(t->localRotation() + 1.3f);
        rs->Render(w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MatchFrameTurningLimbs)->Unit(benchmark::kMillisecond);

// Blocks of the editor's templates as a map places them: kind, centre, scale (cells of one unit,
// half a unit for hooks).
struct MapBlock {
    int kind;
    Vec2 at, scale;
};
constexpr MapBlock kMap[] = {
    {0, {0, -6}, {22, 2}},                                      // floor: 44 cells
    {6, {-10.5f, -2.5f}, {1, 5}}, {6, {10.5f, -2.5f}, {1, 5}},  // walls: 10
    {1, {-6, -1}, {3, 1}},        {2, {-1.5f, -1}, {3, 1}},    {3, {3, -1}, {2, 1}},
    {4, {7, -1}, {3, 1}},         {5, {-7, 2}, {2, 1}},  // 13
    {6, {0, 1.5f}, {1, 4}},                              // pillar: 4
    {7, {-3.5f, 4}, {3, 1}},                             // hook plates: 12
    {0, {5, 3}, {4, 1}},          {2, {-8, 5}, {4, 1}},  // 8
    {1, {8, 5.5f}, {3, 3}},                              // 9
};

void BM_MapFrame(benchmark::State& state) {
    World w;
    w.AddSystem<PhysicsWorld>();  // the blocks' bodies, as in a match
    w.AddSystem<UiSystem>();
    auto* rs = w.AddSystem<RenderSystem>(SdlRenderDevice::CreateOffscreen(1280, 720));
    game::RegisterTileTemplates(w);
    auto* cam = w.CreateObject("Main Camera");
    // 51.4 pixels per unit: cells fall on no whole pixel grid.
    cam->AddComponent<Camera>()->orthographicSize = 7;
    auto* sky = w.CreateObject("Sky")->AddComponent<LineRenderer>();
    sky->sortingLayerName = "Background";
    sky->SetPositions({{0, -8, 0}, {0, 8, 0}});
    sky->startWidth = sky->endWidth = 26;
    sky->SetColors(style::kSkyHorizon, style::kSkyTop);
    int cells = 0;
    for (const MapBlock& b : kMap) {
        GameObject* o = w.Instantiate(game::kTileTemplates[static_cast<std::size_t>(b.kind)],
                                      {b.at.x, b.at.y, 0}, static_cast<float>(state.range(0)));
        o->transform().SetLocalScale({b.scale.x, b.scale.y, 1});
        cells += static_cast<int>(b.scale.x * b.scale.y) * (b.kind == 7 ? 4 : 1);
    }
    std::vector<Transform*> limbs;
    for (int i = 0; i < 4; ++i) Fighter(w, {-6.0f + 4.0f * static_cast<float>(i), 0.5f}, i, limbs);
    w.RunFixedFrames(3);
    for (auto _ : state) {
        rs->Render(w);
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = cells;
    state.counters["renderers"] = rs->drawnCount();
    // To look at what was measured.
    if (const char* file = std::getenv("RA_BENCH_MAP_PNG")) {
        rs->RequestScreenshotNow(file);
        w.RunFixedFrames(1);
    }
}
// Unturned blocks, then every block turned by a few degrees (the argument).
BENCHMARK(BM_MapFrame)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

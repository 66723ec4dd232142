// A real arena frame with the software renderer: the arena scene as the game builds it (backdrop,
// scenery, tiles, hazards), four level-3 bots with swords fighting (unhurt, so that the fight
// lasts), health bars and the sparks of their blows, drawn once the match has run a few seconds. Live, the
// match goes on a tick between two frames, as in the window (the camera moves and zooms, limbs turn: pictures
// are made anew); still, the same frame is drawn again and again. Only the drawing is timed. The frame time
// is reported next to a plain copy of one full-screen texture on the same target, in the same run: the least
// that any frame costs on this machine, whatever the scene. Both are also given in processor time
// (frame_cpu_ms, x_copy_cpu), which holds when other work shares the machine. made_per_frame counts the
// shape pictures a frame makes anew (turning limbs, a zooming camera), pictures those kept at the end.
//
// Arguments: the arena's map number, the width and the height of the target, live or still.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "arena/duel_scene.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "platform/window/presentation.h"
#include "state/game_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kArenaScene = 1;
constexpr int kFightFrames = 200;  // four seconds of play before the frame is measured
// Three seconds of play measured, the same frames in every run (the match is seeded).
constexpr int kMeasuredFrames = 150;
constexpr double kDt = 0.02;

// Seconds of processor time this thread has run: on a machine shared with other work, the
// figure that wall time only gives when the machine is quiet.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Seconds of one plain copy of a full-screen texture onto the device's target (the best of a few),
// in wall time and in processor time.
struct CopyTime {
    double wall = 0, cpu = 0;
};
CopyTime FullScreenCopySeconds(eng::SdlRenderDevice& device) {
    SDL_Renderer* r = device.renderer();
    const int w = device.width(), h = device.height();
    // In the target's own format: a copy that converts nothing.
    SDL_Texture* tex = SDL_CreateTexture(r, device.surface()->format->format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) return {};
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    CopyTime best{1e9, 1e9};
    for (int k = 0; k < 30; ++k) {
        const auto t0 = Clock::now();
        const double c0 = ThreadSeconds();
        SDL_RenderCopy(r, tex, nullptr, nullptr);
        SDL_RenderFlush(r);
        best.cpu = std::min(best.cpu, ThreadSeconds() - c0);
        best.wall = std::min(best.wall, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    SDL_DestroyTexture(tex);
    return best;
}

void BM_ArenaFrame(benchmark::State& state) {
    const int map = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    eng::Log::SetQuiet(true);
    const auto dir =
        std::filesystem::temp_directory_path() / ("arena_frame_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::Preferences::Open(dir);
    eng::SaveGame::Open(dir);
    eng::Random::Seed(3);
    {
        eng::World world;
        auto device = eng::SdlRenderDevice::CreateOffscreen(width, height);
        eng::SdlRenderDevice* sdl = device.get();
        eng::InstallPresentationSystems(world, std::move(device), nullptr);
        auto* rs = world.GetSystem<eng::RenderSystem>();
        rs->SetDrawOnlyScreenshots(true);  // the frames the match runs draw nothing
        world.RegisterScene(kArenaScene, "duel", game::BuildDuelScene);
        world.CreateObject("GameManager")->AddComponent<game::GameManager>();
        world.Frame(0);
        game::GameManager* gm = game::GameManager::instance.get();
        gm->Mode = 1;
        gm->map = map;
        gm->HealthBar = true;
        gm->TypePl = {3, 3, 3, 3};
        gm->TeamPl = {0, 1, 2, 3};
        gm->weaponB = gm->weaponR = gm->weaponG = gm->weaponP = 1;
        gm->damageMult = 0;  // the fight goes on for as long as the frames are measured
        world.LoadSceneImmediate(kArenaScene);
        world.Frame(0);
        for (int i = 0; i < kFightFrames; ++i) world.Frame(kDt);

        const CopyTime copy = FullScreenCopySeconds(*sdl);
        double spent = 0, cpu = 0;
        const std::size_t madeBefore = sdl->shapeCache().made();
        const bool live = state.range(3) != 0;
        for (auto _ : state) {
            if (live) world.Frame(kDt);
            const auto t0 = Clock::now();
            const double c0 = ThreadSeconds();
            rs->Render(world);
            cpu += ThreadSeconds() - c0;
            spent += std::chrono::duration<double>(Clock::now() - t0).count();
        }
        const double frame = spent / static_cast<double>(state.iterations());
        const double frameCpu = cpu / static_cast<double>(state.iterations());
        state.counters["frame_ms"] = 1e3 * frame;
        state.counters["copy_ms"] = 1e3 * copy.wall;
        state.counters["x_copy"] = copy.wall > 0 ? frame / copy.wall : 0;
        state.counters["frame_cpu_ms"] = 1e3 * frameCpu;
        state.counters["x_copy_cpu"] = copy.cpu > 0 ? frameCpu / copy.cpu : 0;
        state.counters["renderers"] = rs->drawnCount();
        state.counters["made_per_frame"] = static_cast<double>(sdl->shapeCache().made() - madeBefore) /
                                           static_cast<double>(state.iterations());
        state.counters["pictures"] =
            static_cast<double>(sdl->shapeCache().count() + sdl->imageCache().count());
        // To look at what was measured.
        if (const char* file = std::getenv("RA_BENCH_ARENA_PNG")) {
            rs->RequestScreenshotNow(std::string(file) + "-" + std::to_string(map) + "-" +
                                     std::to_string(width) + ".png");
            world.Frame(kDt);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ArenaFrame)
    ->ArgsProduct({{0, 16, 32}, {1280}, {720}, {1, 0}})
    ->ArgsProduct({{0, 16, 32}, {2400}, {1080}, {1, 0}})
    ->ArgNames({"map", "w", "h", "live"})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

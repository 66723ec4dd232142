/*
 * Connects a world to its output: a real SDL window with sound and input, or a device without a
 * window for headless runs. Either way the interface, audio and render systems are installed
 * through one function, which fixes their order. For a window, OpenWindow must succeed before
 * RunWindowLoop, which then feeds events to the input, advances the world by the measured time and
 * repeats until a quit or the time limit.
 */
#include "platform/window/presentation.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <limits>

#include "platform/app/app.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/ui/ui_system.h"

namespace eng {

// Can be used on a world that already has these systems. An existing AudioSystem stays and the
// mixer passed in is destroyed unused, while an existing RenderSystem takes over the new device.
void InstallPresentationSystems(World& world, std::unique_ptr<RenderDevice> device,
                                std::unique_ptr<Mixer> mixer) {
    // LateFrame order: interface events and tweens, then sound, then drawing.
    if (!world.GetSystem<UiSystem>()) world.AddSystem<UiSystem>();
    if (!world.GetSystem<AudioSystem>()) world.AddSystem<AudioSystem>(std::move(mixer));
    if (auto* rs = world.GetSystem<RenderSystem>())
        rs->ReplaceDevice(std::move(device));
    else
        world.AddSystem<RenderSystem>(std::move(device));
}

struct Presentation::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SdlRenderDevice* device = nullptr;  // owned by the RenderSystem
    bool videoStarted = false;
    int shotCount = 0;

    // Undoes OpenWindow in reverse, from whatever point it reached: gamepads are closed while
    // their subsystem still runs, the renderer goes before its window, and SDL's subsystems stop
    // last.
    ~Impl() {
        SdlInput::CloseGamepads();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    void UpdateScale() {
        if (!window || !device) return;
        device->UpdateOutputSize();
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        Screen::SetSize(device->width(), device->height());
        // SDL reports the mouse in window units, which on a high-density display are larger than
        // pixels. A window 960 wide with 1920 pixels of output gives a factor of 2.
        SdlInput::SetScreen(device->width(), device->height(),
                            static_cast<float>(device->width()) / static_cast<float>(std::max(ww, 1)));
    }
};

Presentation::Presentation() : impl_(std::make_unique<Impl>()) {}

Presentation::~Presentation() = default;

void Presentation::InstallHeadless(World& world, const RunOptions& options) {
    std::unique_ptr<RenderDevice> device;
    if (options.screenshot) {
        // The software surface gives the same pixels on every run.
        device = SdlRenderDevice::CreateOffscreen(options.screenWidth, options.screenHeight);
    }
    // Noted now, because the fallback below fills device in any case and the difference would be
    // lost.
    bool drawing = device != nullptr;
    if (!device) device = std::make_unique<NullRenderDevice>(options.screenWidth, options.screenHeight);
    InstallPresentationSystems(world, std::move(device), nullptr);
    if (options.screenshot) {
        auto* rs = world.GetSystem<RenderSystem>();
        // Only the saved frame is drawn: a long run with a picture takes as long as one without.
        rs->SetDrawOnlyScreenshots(true);
        if (drawing)
            rs->RequestScreenshot(*options.screenshot, options.screenshotAt);
        else
            Log::Error("Screenshot impossible: no off-screen drawing");
    }
}

bool Presentation::OpenWindow(World& world, const RunOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return false;
    }
    // Set before anything else can fail, so the destructor shuts the subsystems down even when no
    // window or renderer comes about.
    impl_->videoStarted = true;
    impl_->window =
        SDL_CreateWindow("Ragdoll Arena", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.screenWidth,
                         options.screenHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(impl_->window, 480, 270);
    impl_->renderer =
        SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to whatever renderer SDL can offer, possibly without vertical sync; the loop's
    // own delay then limits the speed.
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
    if (!impl_->renderer) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    auto device = std::make_unique<SdlRenderDevice>(impl_->renderer);
    // Keeps a plain pointer before ownership moves to the RenderSystem; UpdateScale below does
    // nothing without it.
    impl_->device = device.get();
    InstallPresentationSystems(world, std::move(device), CreateSdlMixer());
    impl_->UpdateScale();
    // A string_view need not end in a zero byte, which SDL_OpenURL requires, hence the copy.
    App::SetUrlOpener([](std::string_view url) { return SDL_OpenURL(std::string(url).c_str()) == 0; });
    SDL_Window* win = impl_->window;
    Screen::SetFullScreenHandler(
        [win](bool on) { SDL_SetWindowFullscreen(win, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); });
    if (options.screenshot)
        world.GetSystem<RenderSystem>()->RequestScreenshot(*options.screenshot, options.screenshotAt);
    return true;
}

void Presentation::RunWindowLoop(World& world, double maxSeconds) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // The limit counts the world's clock, not real time, and zero or less means none. The small
    // margin lets a sum of steps ending just short of 10 count as 10 instead of costing another
    // frame.
    while (!world.quitRequested && !App::quitRequested() &&
           (maxSeconds <= 0 || world.clock.time + 1e-9 < maxSeconds)) {
        Input::BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Does not leave at once: the remaining events and this frame are still handled before
            // the loop condition is tested again.
            if (e.type == SDL_QUIT) App::Quit();
            // Moving to another display can change the pixel density without a resize, so both
            // events refresh the scale.
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
                impl_->UpdateScale();
            // Repeats are skipped, or holding F11 would keep flipping full screen and holding F12
            // would save a stream of pictures.
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) Screen::SetFullScreen(!Screen::fullScreen());
                if (e.key.keysym.scancode == SDL_SCANCODE_F12) {
                    auto file = App::PersistentDataPath() / "screenshots" /
                                ("shot-" + std::to_string(std::time(nullptr)) + "-" +
                                 std::to_string(++impl_->shotCount) + ".png");
                    world.GetSystem<RenderSystem>()->RequestScreenshotNow(file);
                }
            }
            SdlInput::Feed(e);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // Measured from one frame's start to the next, so event handling and the delay below are
        // included and the world keeps pace with real time.
        double dt = static_cast<double>(now - last) / freq;
        last = now;
        world.Frame(dt);
        // Without vertical sync, do not spin faster than the screen can show.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        // A frame done in under about 4.2 ms did not wait for the screen, so it sleeps 2 ms to
        // spare the processor.
        if (spent < 1.0 / 240) SDL_Delay(2);
    }
}

}  // namespace eng

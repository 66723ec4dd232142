// What a player sees, hears and touches, put together for one run of the game.
//
// The window mode opens a resizable, high-density-aware window with a renderer and the sound
// mixer and runs the main loop: events into Input, World::Frame with the real frame time,
// drawing by the RenderSystem; F11 switches fullscreen, F12 saves a screenshot into the data
// folder, closing the window quits. Batch runs (headless) get the same systems with a null
// drawing device and a null mixer, or with an off-screen software device when a screenshot
// is asked for, so the scene code is the same in both.
//
// One Presentation per process, created and used on the main thread; it adds its systems to
// the World given (UI events and tweens first, then sound, then drawing) and must outlive the
// World's frames.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/app/options.h"

namespace eng {

class World;

class Presentation {
  public:
    Presentation();
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // Batch mode: null back-ends, or off-screen drawing when options ask for a screenshot
    // (saved at the first frame whose game time reaches options.screenshotAt).
    void InstallHeadless(World& world, const RunOptions& options);
    // Window mode; false (and a log line) when no window can be opened.
    bool OpenWindow(World& world, const RunOptions& options);
    // Runs frames until quit, or until maxSeconds of game time when above zero.
    void RunWindowLoop(World& world, double maxSeconds);

    // The size of the off-screen target of batch screenshots.
    static constexpr int kShotWidth = 1280;
    static constexpr int kShotHeight = 720;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Puts the presentation systems into a world (tests, tools): UI first, then sound, then
// drawing with the given device (null device when none).
void InstallPresentationSystems(World& world, std::unique_ptr<class RenderDevice> device,
                                std::unique_ptr<class Mixer> mixer);

}  // namespace eng

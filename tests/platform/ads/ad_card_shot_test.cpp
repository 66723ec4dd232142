// The placeholder card drawn by the real software renderer: it covers the whole screen (the
// game under it cannot be seen or touched) and its close button sits in the card's corner.
// Set RA_SHOT_DIR to keep the pictures ("ad_card_interstitial.png", "ad_card_rewarded.png").
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ads/ad_card.h"
#include "platform/ads/ad_network.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/ui/ui_system.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Rgb c{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return c;
}

TEST(AdCardPicture, CoversTheScreenInTheInterfaceStyle) {
    eng::Log::SetQuiet(true);
    const char* keep = std::getenv("RA_SHOT_DIR");
    const fs::path dir = keep ? fs::path(keep) : fs::temp_directory_path() / "ra_ad_card_shots";
    fs::create_directories(dir);
    for (eng::AdKind kind : {eng::AdKind::Interstitial, eng::AdKind::Rewarded}) {
        const bool rewarded = kind == eng::AdKind::Rewarded;
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        eng::World world;
        world.AddSystem<eng::UiSystem>();
        world.AddSystem<eng::RenderSystem>(eng::SdlRenderDevice::CreateOffscreen(1280, 720));
        // Something bright under the card, that must not show through.
        auto* cam = world.CreateObject("Main Camera")->AddComponent<eng::Camera>();
        cam->backgroundColor = eng::Color(1, 0, 1, 1);
        auto& net = eng::AdNetwork::Of(world);
        net.behaviour.initDelay = net.behaviour.loadDelay = 0;
        net.behaviour.rewardCountdown = 5;
        net.SetSdkKey("key");
        net.SetHasUserConsent(!rewarded);
        net.InitializeSdk();
        world.RunFixedFrames(1);
        net.Load(kind, "0123456789abcdef");
        world.RunFixedFrames(1);
        net.Show(kind, "0123456789abcdef");
        world.RunFixedFrames(60);  // 1.2 s of the countdown
        ASSERT_TRUE(net.adOnScreen());

        const fs::path file = dir / (rewarded ? "ad_card_rewarded.png" : "ad_card_interstitial.png");
        fs::remove(file);
        world.GetSystem<eng::RenderSystem>()->RequestScreenshotNow(file);
        world.RunFixedFrames(1);
        ASSERT_TRUE(fs::exists(file));
        SDL_Surface* shot = IMG_Load(file.string().c_str());
        ASSERT_NE(shot, nullptr);
        for (auto [x, y] : {std::pair{3, 3}, std::pair{1276, 716}, std::pair{640, 700}}) {
            Rgb c = PixelAt(shot, x, y);
            EXPECT_FALSE(c.r > 200 && c.g < 60 && c.b > 200) << "the game shows through at " << x << "," << y;
        }
        // The close button: the red team colour near the card's top right corner.
        const Rgb close = PixelAt(shot, 640 + 430 - 56 - 20, 360 - 260 + 56);
        const eng::Color red = eng::style::kTeam[1];
        EXPECT_NEAR(close.r, red.r * 255, 30);
        EXPECT_NEAR(close.g, red.g * 255, 30);
        SDL_FreeSurface(shot);
        if (!keep) fs::remove(file);
    }
}

}  // namespace

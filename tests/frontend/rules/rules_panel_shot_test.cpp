// The rules panel drawn by the real software renderer on desktop, phone and tablet screens: the
// switch marks read green for ON and red for OFF. Set RA_SHOT_DIR to keep the pictures
// ("rules_panel_desktop.png" and so on).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/rules/param_manager.h"
#include "frontend/rules/rules_panel.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/style.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "state/game_manager.h"
#include "support/scratch_stores.h"

namespace {

namespace fs = std::filesystem;

// Reads the colour drawn at a screen point. The surface is first converted to RGBA32, so the bytes
// come in the order red, green, blue, alpha whatever format the file loaded as. The caller keeps
// ownership of s; only the converted copy is freed here. The point must lie inside the picture,
// because the offset is used as it is.
eng::Color PixelAt(SDL_Surface* s, eng::Vec2 screen) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Screen points count from the bottom; picture rows from the top.
    const int x = static_cast<int>(screen.x), y = rgba->h - 1 - static_cast<int>(screen.y);
    // The row step is pitch, in bytes, since rows may be padded beyond four bytes a pixel. In a
    // 720-row picture, screen y 0 lands on row 719.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    eng::Color c = eng::Color::Rgb8(p[0], p[1], p[2]);
    // The colour is already copied out, as p points into this surface.
    SDL_FreeSurface(rgba);
    return c;
}

TEST(RulesPanelPicture, SwitchMarksReadOnAndOffOnDesktopAndPhone) {
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {{"desktop", 1280, 720}, {"phone", 1560, 720}, {"tablet", 1024, 768}};
    eng::Log::SetQuiet(true);
    eng::App::SetSystemLanguage("English");
    test_support::ScratchStores stores("ra_rules_shot");
    const char* keep = std::getenv("RA_SHOT_DIR");
    const fs::path dir = keep ? fs::path(keep) : fs::temp_directory_path() / "ra_rules_shots";
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The instance is shared by the whole process, so each case drops it before building its
        // own world.
        game::GameManager::instance.reset();
        eng::World world;
        world.AddSystem<eng::UiSystem>();
        world.AddSystem<eng::RenderSystem>(eng::SdlRenderDevice::CreateOffscreen(c.w, c.h));
        world.CreateObject("Main Camera")->AddComponent<eng::Camera>()->backgroundColor =
            eng::style::kMenuBackground;
        auto* gm = world.CreateObject("GameManager")->AddComponent<game::GameManager>();
        eng::GameObject* canvas = eng::ui::CreateCanvas(world, "Canvas");
        eng::GameObject* panel = game::BuildRulesPanel(world, canvas);
        world.RunFixedFrames(1);
        // The rules are set before the panel is shown, because opening it is what reads them.
        // Gravity on and bullet collision off give one ON mark and one OFF mark to sample.
        gm->Gravity = true;
        gm->bulletColWall = false;
        gm->damageMult = 1.5f;
        panel->SetActive(true);
        world.RunFixedFrames(2);

        const fs::path file = dir / (std::string("rules_panel_") + c.name + ".png");
        // An old picture must go first, or a failed capture would go unnoticed and the stale file
        // would be checked.
        fs::remove(file);
        world.GetSystem<eng::RenderSystem>()->RequestScreenshotNow(file);
        world.RunFixedFrames(1);
        SDL_Surface* shot = IMG_Load(file.string().c_str());
        // A fatal check, since the pixel reads below need a loaded surface.
        ASSERT_NE(shot, nullptr);
        auto* pm = panel->GetComponent<game::ParamManager>();
        // A point of the pill a little off its centre, beside the state text.
        auto pill = [&](const eng::Ref<eng::GameObject>& mark) {
            return PixelAt(shot, mark->GetComponent<eng::RectTransform>()->LocalToScreen({-40, 0}));
        };
        const eng::Color on = pill(pm->ON_OFF_G[0]), off = pill(pm->ON_OFF_B[1]);
        // The margin makes a grey or yellow pixel fail, where red and green are nearly equal.
        EXPECT_GT(on.g, on.r + 0.2f);
        EXPECT_GT(off.r, off.g + 0.2f);
        SDL_FreeSurface(shot);
        if (!keep) fs::remove(file);
        game::GameManager::instance.reset();
    }
}

}  // namespace

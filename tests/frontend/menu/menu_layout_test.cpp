// The home menu's screens on every shape of window the game opens in (4:3, 16:9, a 20:9 phone, a
// small 800x600 window): nothing shown leaves the screen, overlaps, or hides a text.
#include <functional>
#include <string>

#include "frontend/menu/param_gdpr.h"
#include "menu_fixture.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "support/layout_check.h"

namespace menu_test {
namespace {

// Runs every screen of the menu once for each window size and reports each layout fault as its own
// failure. StartAt gives the world a drawing device of that size and then loads the menu, and the
// screen's own action opens it from there.
struct WindowSize {
    int width, height;
};

class MenuLayout : public MenuTest, public ::testing::WithParamInterface<WindowSize> {
  protected:
    void StartAt(int exp) {
        // Device and experience are both set before Start, because the menu is built and laid out
        // from them when it loads.
        world->GetSystem<eng::RenderSystem>()->ReplaceDevice(
            std::make_unique<eng::NullRenderDevice>(GetParam().width, GetParam().height));
        eng::Preferences::SetInt("exp", exp);
        Start();
    }
};

TEST_P(MenuLayout, EveryScreenFitsWithoutOverlapOrHiddenText) {
    struct Screen {
        const char* name;
        int exp;  // 0: level 0, two modes locked; 1200: level 10, every mode open
        // Called only after StartAt, when the fixture's menu pointer has been set.
        std::function<void()> open;
    };
    const Screen screens[] = {
        {"home, two modes locked", 0, [] {}},
        {"home, every mode open", 1200, [] {}},
        {"mode screen, one against one", 0, [&] { Mode("Player1Button"); }},
        {"mode screen, four fighters", 1200, [&] { Mode("Player4Button"); }},
        {"rules", 0,
         [&] {
             Mode("Player1Button");
             menu->Param();
         }},
        {"options", 0, [&] { Tap("OptionButton", 0.5); }},
        {"audio", 0, [&] { menu->audioSettings(); }},
        {"quit dialog", 0,
         [&] {
             menu->quitButton();
             menu->ShowQuitWindow();
         }},
        {"a link popup", 0, [&] { menu->ShowYoutubePopup(); }},
        {"consent", 0,
         [&] {
             menu->PrivacyButton();
             Obj("PanelCanvas/Gdp")->GetComponent<game::ParamGDPR>()->ShowGDPRMenu();
         }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        // The framework sets the fixture up once per window size, so the test renews it by hand
        // for each screen. In this order the last pass leaves a live fixture for the final
        // TearDown.
        TearDown();
        SetUp();
        StartAt(s.exp);
        s.open();
        // Lets opening transitions finish, so that the resting layout is checked.
        Run(0.8);
        for (const std::string& fault : test_support::LayoutCheck::Faults(*world)) ADD_FAILURE() << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayout,
                         ::testing::Values(WindowSize{1024, 768}, WindowSize{1280, 720},
                                           WindowSize{2400, 1080}, WindowSize{800, 600}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence
                             // 1024x768 with a plain x.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace menu_test

// The map selector, the options and audio panels, the quit dialog, the links, the consent
// answers, the back key on every screen, and the small components of the menu's panels.
#include <fstream>
#include <functional>

#include "frontend/menu/make_view.h"
#include "frontend/menu/map_preview.h"
#include "frontend/menu/scene_fades.h"
#include "menu_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/graphic.h"
#include "state/game_links.h"

namespace menu_test {
namespace {

std::vector<int> ShownPreviews(eng::World& w) {
    std::vector<int> out;
    for (auto* p : w.FindObjectsOfType<game::map>(true))
        if (p->gameObject()->activeSelf()) out.push_back(p->MapNum);
    return out;
}

TEST_F(MenuTest, TheMapArrowsStepThroughArenasAndSavedMaps) {
    SaveMap("01.fun");
    SaveMap("02.fun");
    SaveMap("07.fun");
    Start();
    Mode("Player1Button");
    menu->mapBattle = 0;
    menu->mapMinus();
    EXPECT_EQ(menu->mapBattle, 44);
    EXPECT_EQ(menu->MapEdit[0]->text, "07");  // the third saved map
    EXPECT_FLOAT_EQ(menu->MapEdit[0]->fontSize, 65);
    EXPECT_TRUE(ShownPreviews(*world).empty());
    menu->mapPlus();
    EXPECT_EQ(menu->mapBattle, 0);
    EXPECT_EQ(menu->MapEdit[0]->text, "");
    EXPECT_EQ(ShownPreviews(*world), std::vector<int>{0});
    for (int i = 0; i < 4; ++i) menu->mapMinus();  // 44, 43, 42, then the last arena
    EXPECT_EQ(menu->mapBattle, 41);
    EXPECT_EQ(ShownPreviews(*world), std::vector<int>{41});
    // The arrows' interface buttons call the same steps.
    Obj("MapPlus")->GetComponent<eng::Button>()->Click();
    Run(0.1);
    EXPECT_EQ(menu->mapBattle, 42);
    EXPECT_EQ(menu->MapEdit[0]->text, "01");

    // In survival the two courses alternate and the battle map stays.
    Mode("SurvivalButton");
    EXPECT_EQ(menu->mapSurvival, -1);
    EXPECT_EQ(ShownPreviews(*world), std::vector<int>{-1});
    menu->mapPlus();
    EXPECT_EQ(menu->mapSurvival, -2);
    EXPECT_EQ(ShownPreviews(*world), std::vector<int>{-2});
    EXPECT_EQ(menu->MapEdit[0]->text, "");
    menu->mapMinus();
    EXPECT_EQ(menu->mapSurvival, -1);
    EXPECT_EQ(menu->mapBattle, 42);
}

TEST_F(MenuTest, WithNoSavedMapTheArrowsWrapOverTheBuiltInArenas) {
    Start();
    Mode("Player2Button");
    menu->mapBattle = 41;
    menu->mapPlus();
    EXPECT_EQ(menu->mapBattle, 0);
    menu->mapMinus();
    EXPECT_EQ(menu->mapBattle, 41);
    EXPECT_EQ(ShownPreviews(*world), std::vector<int>{41});
}

TEST_F(MenuTest, TheVolumeSlidersSetTheGameStateAndTheSources) {
    Start();
    played->clear();
    menu->musicBar->SetValue(1);
    EXPECT_FLOAT_EQ(gm->VolumeMusic, 0.2f);
    EXPECT_FLOAT_EQ(menu->source->volume(), 0.2f);
    EXPECT_FLOAT_EQ(menu->MusicImage->fillAmount, 1);
    // Closed panel: a change from code is silent.
    menu->seBar->SetValue(0.2f);
    EXPECT_EQ(CountPlayed("bip"), 0);
    menu->audioSettings();
    ASSERT_TRUE(Shown(menu->ParamMusic));
    menu->seBar->SetValue(1);
    EXPECT_FLOAT_EQ(gm->VolumeSoundEffect, 0.25f);
    EXPECT_FLOAT_EQ(menu->soundEffect->volume(), 0.25f);
    EXPECT_FLOAT_EQ(menu->SFImage->fillAmount, 1);
    menu->seBar->SetValue(0.5f);
    EXPECT_EQ(CountPlayed("bip"), 2);  // a sample at each change while the panel is open
    menu->removeAudioSettings();
    EXPECT_FALSE(Shown(menu->ParamMusic));
    EXPECT_TRUE(Shown(menu->Sound));
    // Stored at the next hand-over.
    menu->TransfertData();
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("music"), 0.2f);
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("se"), 0.125f);
}

TEST_F(MenuTest, TheQuitDialogAndTheAudioPanelExcludeEachOther) {
    Start();
    menu->audioSettings();
    menu->quitButton();
    EXPECT_FALSE(Shown(menu->QuitWindow));
    menu->removeAudioSettings();
    menu->Option();
    Obj("Exit")->GetComponent<eng::Button>()->Click();
    Run(0.7);
    EXPECT_TRUE(Shown(menu->QuitWindow));
    EXPECT_FALSE(Shown(menu->OptionPannel));
    EXPECT_TRUE(Shown(menu->optionButton[1]));
    EXPECT_FLOAT_EQ(menu->QuitWindow->transform().localScale().x, 1);
    menu->audioSettings();
    EXPECT_FALSE(Shown(menu->ParamMusic));
    menu->CancelQuit();
    EXPECT_FALSE(Shown(menu->QuitWindow));
    // Quitting keeps a volume changed since the last match.
    menu->musicBar->SetValue(0.25f);
    menu->AcceptQuit();
    EXPECT_TRUE(eng::App::quitRequested());
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("music"), 0.05f);
}

TEST_F(MenuTest, TheOptionsPanelSlidesInAndOut) {
    Start();
    Obj("OptionButton")->GetComponent<eng::Button>()->Click();
    Run(0.4);
    EXPECT_TRUE(Shown(menu->OptionPannel));
    EXPECT_TRUE(Shown(menu->optionButton[0]));
    EXPECT_FALSE(Shown(menu->optionButton[1]));
    EXPECT_FLOAT_EQ(menu->OptionPannel->transform().localPosition().x, menu->optionShownX);
    Obj("CloseOptionButton")->GetComponent<eng::Button>()->Click();
    Run(0.4);
    EXPECT_FALSE(Shown(menu->OptionPannel));
    EXPECT_TRUE(Shown(menu->optionButton[1]));
    EXPECT_FLOAT_EQ(menu->OptionPannel->transform().localPosition().x, menu->optionHiddenX);
}

TEST_F(MenuTest, LinksOpenTheConfiguredAddresses) {
    std::ofstream(stores->dir() / "links.json")
        << R"({"twitter": "https://example.org/our-page", "youtube": ""})";
    Start(0.3);
    // Taps are ignored for the menu's first 0.7 s.
    Tap("Xpromo", 0.1);
    EXPECT_TRUE(opened.empty());
    Run(0.4);
    Tap("Xpromo", 0.3);
    menu->Twitter();
    menu->Youtube();
    menu->Insta();
    menu->Terms();
    menu->PrivacyPolicies();
    const std::vector<std::string> want = {
        std::string(game::GameLinks::Default(game::GameLinks::kSibling)),
        "https://example.org/our-page",
        std::string(game::GameLinks::Default(game::GameLinks::kYoutube)),  // an empty entry keeps the default
        std::string(game::GameLinks::Default(game::GameLinks::kInstagram)),
        std::string(game::GameLinks::Default(game::GameLinks::kTerms)),
        std::string(game::GameLinks::Default(game::GameLinks::kPrivacy))};
    EXPECT_EQ(opened, want);
    EXPECT_EQ(game::GameLinks::Default(game::GameLinks::kSibling),
              "market://details?id=com.Ostrilund.Pellagrin");
    // A popup opens over its back image and goes again with it 0.4 s after it is hidden.
    menu->ShowYoutubePopup();
    Run(0.7);
    EXPECT_TRUE(Shown(menu->youtubeBackImage));
    EXPECT_FALSE(Shown(menu->youtubeSecurity));
    EXPECT_FLOAT_EQ(menu->youtubePopup->transform().localScale().x, 1);
    menu->HideYoutubePopup();
    EXPECT_TRUE(Shown(menu->youtubeSecurity));
    Run(0.3);
    EXPECT_TRUE(Shown(menu->youtubeBackImage));
    Run(0.2);
    EXPECT_FALSE(Shown(menu->youtubeBackImage));
    EXPECT_FLOAT_EQ(menu->youtubePopup->transform().localScale().x, 0);
}

TEST_F(MenuTest, TheConsentAnswersStoreTheChoiceAndStartTheAds) {
    struct Case {
        const char* answer;
        int persoAd;
        bool hiddenAtOnce;
    };
    const Case cases[] = {{"AcceptGDPR", 1, false}, {"RefuseGDPR", 0, true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        eng::App::SetSystemLanguage("French");
        Start();
        ASSERT_TRUE(Shown("Gdp")) << "a European player is asked first";
        EXPECT_EQ(FakeAds::started, 0);
        menu->CallMethod(c.answer);
        EXPECT_EQ(Shown("Gdp"), !c.hiddenAtOnce) << c.answer;
        Run(0.12);
        EXPECT_FALSE(Shown("Gdp")) << c.answer;
        EXPECT_EQ(eng::Preferences::GetInt("PersoAd", -1), c.persoAd) << c.answer;
        EXPECT_EQ(eng::Preferences::GetInt("Eu"), 1) << c.answer;
        EXPECT_EQ(FakeAds::started, 1) << c.answer;
        EXPECT_FALSE(gm->ActiveAd) << c.answer;
        // Opened again from the options, a new answer changes only "PersoAd".
        menu->Option();
        menu->PrivacyButton();
        EXPECT_TRUE(Shown("Gdp"));
        EXPECT_FALSE(Shown(menu->OptionPannel));
        EXPECT_TRUE(eng::Log::Contains("ACTIVE PRIVACY BUTTON"));
        menu->CallMethod(c.persoAd ? "RefuseGDPR" : "AcceptGDPR");
        EXPECT_EQ(eng::Preferences::GetInt("PersoAd", -1), 1 - c.persoAd) << c.answer;
        EXPECT_EQ(eng::Preferences::GetInt("Eu"), 1) << c.answer;
    }
    // Once answered, the next run asks no more.
    const auto dir = stores->dir();
    world.reset();
    game::GameManager::instance.reset();
    eng::Preferences::Open(dir);
    NewWorld();
    Start();
    EXPECT_FALSE(Shown("Gdp"));
    EXPECT_EQ(FakeAds::started, 3);
}

// Tapped on the panel, either answer does its work and nothing else: no warning in the log, the
// panel gone, the answer stored, the ads started; the panel opens again whole from the options.
TEST_F(MenuTest, TappingEitherConsentAnswerLeavesThePanelCleanly) {
    struct Case {
        const char* button;
        int persoAd;
    };
    for (const Case& c : {Case{"Refuse", 0}, Case{"Accept", 1}}) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        eng::App::SetSystemLanguage("French");
        Start();
        ASSERT_TRUE(Shown("Gdp"));
        Run(0.7);  // the panel has grown in
        eng::Log::Clear();
        Tap((std::string("PanelCanvas/Gdp/gdprMenu/") + c.button).c_str(), 1.0);
        for (const auto& line : eng::Log::Lines()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
        EXPECT_FALSE(Shown("Gdp"));
        EXPECT_EQ(eng::Preferences::GetInt("PersoAd", -1), c.persoAd);
        EXPECT_EQ(FakeAds::started, 1);
        Obj("PanelCanvas/OptionPannel/Privacy")->GetComponent<eng::Button>()->Click();
        Run(0.7);
        EXPECT_TRUE(Shown("PanelCanvas/Gdp/gdprMenu"));
        EXPECT_FLOAT_EQ(Obj("PanelCanvas/Gdp/gdprMenu")->transform().localScale().x, 1);
        EXPECT_FALSE(Shown("PanelCanvas/Gdp/gdprMenu/Security")) << "the panel takes taps again";
    }
}

// Escape (a phone's back key) does what the way back of the screen shown does.
TEST_F(MenuTest, EscapeLeavesEachScreenByItsWayBack) {
    struct Case {
        const char* screen;
        std::function<void()> open;
        std::function<bool()> left;  // the screen is left as its back button leaves it
    };
    const Case cases[] = {
        {"main page: the quit dialog", [] {}, [&] { return Shown(menu->QuitWindow); }},
        {"quit dialog",
         [&] {
             menu->quitButton();
             menu->ShowQuitWindow();
         },
         [&] { return !Shown(menu->QuitWindow) && Shown("Title"); }},
        {"options", [&] { Tap("OptionButton", 0.5); }, [&] { return !Shown(menu->OptionPannel); }},
        {"audio", [&] { menu->audioSettings(); }, [&] { return !Shown(menu->ParamMusic); }},
        {"a link popup",
         [&] {
             menu->ShowYoutubePopup();
             Run(0.7);
         },
         [&] {
             return menu->youtubePopup->transform().localScale().x == 0 && !Shown(menu->youtubeBackImage);
         }},
        {"mode screen: home", [&] { Mode("Player1Button"); },
         // A fresh menu: by names, the menu of before is gone.
         [&] { return world->sceneLoadCount() == 2 && Shown("Title") && !Shown("home"); }},
        {"rules",
         [&] {
             Mode("Player1Button");
             menu->Param();
         },
         [&] { return !Shown(menu->ParamPanel) && Shown(menu->home); }},
    };
    auto escape = [&] {
        eng::Input::BeginFrame();
        eng::Input::Key(eng::KeyCode::Escape, true);
        world->Frame(0.02);
        eng::Input::BeginFrame();
        eng::Input::Key(eng::KeyCode::Escape, false);
        world->Frame(0.02);
        Run(0.8);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TearDown();
        SetUp();
        Start();
        c.open();
        Run(0.3);
        ASSERT_FALSE(c.left());
        escape();
        EXPECT_TRUE(c.left());
    }
    // The consent question must be answered: the key leaves it up and opens nothing over it.
    TearDown();
    SetUp();
    eng::App::SetSystemLanguage("French");
    Start();
    escape();
    EXPECT_TRUE(Shown("Gdp"));
    EXPECT_FALSE(Shown(menu->QuitWindow));
}

TEST(MenuParts, APulsingButtonBreathesAroundItsScale) {
    eng::World w;
    auto* o = w.CreateObject("New");
    auto* pulse = o->AddComponent<game::makeview>();
    w.Frame(0);
    float low = 10, high = 0;
    for (int i = 0; i < 400; ++i) {
        w.Frame(0.02);
        low = std::min(low, o->transform().localScale().x);
        high = std::max(high, o->transform().localScale().x);
    }
    // One step of 1/150 past each bound before it turns.
    EXPECT_NEAR(high, 1.1f, 1.0f / 150 + 1e-4f);
    EXPECT_GT(high, 1.1f);
    EXPECT_NEAR(low, 1 / 1.1f, 1.0f / 150 + 1e-4f);
    EXPECT_LT(low, 1 / 1.1f);
    EXPECT_FLOAT_EQ(pulse->normaltaille, 1);
}

TEST(MenuParts, TheBlackCoverFadesOutAtStartAndInWhenSwitchedOnAgain) {
    eng::World w;
    auto* o = w.CreateObject("TransitionScene");
    auto* img = o->AddComponent<eng::Image>();
    auto* fade = o->AddComponent<game::TransisionScene>();
    fade->Transparent = 1;
    w.Frame(0);
    for (int i = 0; i < 30; ++i) w.Frame(0.02);
    EXPECT_FLOAT_EQ(fade->Transparent, 0);
    EXPECT_FLOAT_EQ(img->color.a, 0);
    o->SetActive(false);
    o->SetActive(true);
    for (int i = 0; i < 10; ++i) w.Frame(0.02);
    EXPECT_NEAR(fade->Transparent, 0.5f, 1e-4f);
    EXPECT_EQ(img->color.r, 0);

    // The in-scene flash rises to about 0.9 and falls back, unless it is a one-time fade.
    auto* flashObj = w.CreateObject("Transition");
    flashObj->AddComponent<eng::Image>();
    auto* flash = flashObj->AddComponent<game::transitionInScene>();
    w.Frame(0.02);
    flashObj->SetActive(false);
    flashObj->SetActive(true);
    float peak = 0;
    for (int i = 0; i < 40; ++i) {
        w.Frame(0.02);
        peak = std::max(peak, flash->Transparent);
    }
    EXPECT_NEAR(peak, 0.9f, 0.11f);
    EXPECT_FLOAT_EQ(flash->Transparent, 0);
}

}  // namespace
}  // namespace menu_test

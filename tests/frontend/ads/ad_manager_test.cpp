// The advertising glue in a small two-scene world (the home menu with the game state and the
// ad manager, an arena with the interstitial policy): the back-off of failed loads, the battle
// counter "mat", the frozen and silent game while an interstitial is shown, the single instance,
// the consent answer and the settings file.
#include "frontend/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <vector>

#include "arena/survival/createrrain.h"
#include "arena/survival/survivor_map_generation.h"
#include "frontend/ads/ad_glue.h"
#include "frontend/ads/ads_show_game.h"
#include "platform/ads/ad_network.h"
#include "platform/app/app.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/preferences.h"
#include "state/game_manager.h"
#include "support/scratch_stores.h"

namespace {

using eng::AdKind;
using game::AdManager;
using game::GameManager;

// Drives the ad manager against the simulated network of a world whose frames are stepped by hand,
// so that delays can be measured in game time. StartMenu loads the scene that creates the manager,
// and the arena then goes on using that same manager, so it comes first in a test. Tests act
// through AdManager::Instance() and read the outcome from Net(), the log and the preferences.
// GameManager::instance is static and outlives a world, so SetUp and TearDown both reset it. The
// derived fixtures add the consent answers and an ads.json of the test's own.
constexpr const char* kValidKey =
    "PtYgjmUhBel31iEl2hpChYgCfrL1spNxnyVmihA_2O76UMFxFkM_R5Kjp1vRt-1fjORS_6ilI8ihN5KXSc7Tvo";

class AdGlue : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        eng::App::SetHeadless(false);
        eng::App::SetPersistentDataPath(stores_.dir());
        eng::App::SetSystemLanguage(language);
        GameManager::instance.reset();
        world_.RegisterScene(0, "Menu", [](eng::World& w) {
            w.CreateObject("Gdp")->SetActive(false);
            w.CreateObject("GameManager")->AddComponent<GameManager>();
            game::BuildAdManager(w);
            w.CreateObject("Menu Music")->AddComponent<eng::AudioSource>();
        });
        world_.RegisterScene(1, "duel", [this](eng::World& w) {
            w.CreateObject("Transition");
            w.CreateObject("Music")->AddComponent<eng::AudioSource>();
            // Muted by the scene itself, which tells a restored mute state from a plain unmuting
            // of every source once an ad closes.
            auto* already = w.CreateObject("Muted Before")->AddComponent<eng::AudioSource>();
            already->SetMute(true);
            if (withPolicy) game::AddAdsShowGame(w);
        });
    }
    void TearDown() override { GameManager::instance.reset(); }

    eng::AdNetwork& Net() { return eng::AdNetwork::Of(world_); }
    GameManager* Gm() { return GameManager::instance.get(); }
    // Rounds to the nearest frame, because the float quotient can fall just under a whole number:
    // 0.06 s has to give 3 frames and not 2.
    void Run(float seconds) { world_.RunFixedFrames(static_cast<int>(std::lround(seconds / 0.02f))); }

    // The home menu with the network answering loads at once; both ads loaded.
    void StartMenu(bool networkStarts = true) {
        world_.LoadSceneImmediate(0);
        // Set while the network is still in its start-up delay, so the first loads already answer
        // without waiting.
        Net().behaviour.loadDelay = 0;
        Run(0.5f);  // the network's start-up delay
        // With networkStarts false this checks the opposite, that the network stayed off after the
        // same wait.
        ASSERT_EQ(Net().isInitialized(), networkStarts);
    }
    void EnterArena() {
        world_.LoadSceneImmediate(1);
        Run(0.06f);
    }

    // Game times between successive load requests of a kind from the index given.
    std::vector<double> Gaps(AdKind kind, std::size_t from = 0) {
        std::vector<double> times;
        const auto& loads = Net().loadRequests();
        // The index counts requests of both kinds, so a test can take the list's size as a
        // starting mark before it knows which kind comes next.
        for (std::size_t i = from; i < loads.size(); ++i)
            if (loads[i].kind == kind) times.push_back(loads[i].gameTime);
        std::vector<double> gaps;
        // One gap fewer than requests: loads at 1, 3 and 7 s give {2, 4}, and a single load gives
        // an empty list.
        for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }
    static void ExpectGaps(const std::vector<double>& got, const std::vector<double>& want) {
        // Fatal, since the loop below indexes got by the size of want.
        ASSERT_EQ(got.size(), want.size());
        // The tolerance is one and a half frames of 0.02 s, as a retry can only go out on a frame.
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.03) << "gap " << i;
    }
    // Shows the interstitial and closes it: the reload that follows is the one to watch.
    void ShowAndCloseInterstitial() {
        AdManager::Instance()->ShowVideo();
        Run(0.04f);
        // A fatal failure here leaves only this helper; the calling test runs on, so later
        // failures in it may just follow from this one.
        ASSERT_TRUE(Net().adOnScreen());
        Net().CloseAd();
        Run(0.04f);
    }

    // Read in SetUp, so a change made in a test body comes too late to have an effect.
    std::string language = "English";
    // Read when the arena is built. A test that shows ads by hand clears it before EnterArena, so
    // that no interstitial of the policy's own mixes in.
    bool withPolicy = true;
    // Declared before the world so that it is destroyed after it: the data folder is still there
    // while the world's objects go.
    test_support::ScratchStores stores_{"ra_ads"};
    eng::World world_;
};

TEST_F(AdGlue, StartsTheNetworkAndLoadsBothKindsFromTheShippedSettings) {
    StartMenu();
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->InitMobilAd);
    EXPECT_TRUE(eng::Log::Contains("init"));
    EXPECT_TRUE(Net().isInitialized());
    EXPECT_TRUE(game::IsValidSdkKey(Net().sdkKey()));
    EXPECT_TRUE(Net().IsInterstitialReady(ads->InterstitialAdUnitId));
    EXPECT_TRUE(Net().IsRewardedAdReady(ads->RewardedAdUnitId));
    EXPECT_TRUE(ads->BannerAdUnitId.empty());
}

TEST_F(AdGlue, FailedLoadsBackOffTwoFourEightAndASuccessResets) {
    StartMenu();
    // Leaves out the loads made at start-up; the first request counted from here is the reload
    // after the ad is closed.
    const std::size_t from = Net().loadRequests().size();
    Net().FailNextLoads(AdKind::Interstitial, 3);
    ShowAndCloseInterstitial();
    // The three waits add up to 14 s, which leaves 2 s for the fourth request to go out and
    // succeed.
    Run(16);
    ExpectGaps(Gaps(AdKind::Interstitial, from), {2, 4, 8});
    EXPECT_EQ(AdManager::Instance()->retryAttempt, 0);

    const std::size_t again = Net().loadRequests().size();
    Net().FailNextLoads(AdKind::Interstitial, 1);
    ShowAndCloseInterstitial();
    Run(3);
    // The wait is 2 s again and not 16, which shows that the success cleared the count for the
    // next failure as well.
    ExpectGaps(Gaps(AdKind::Interstitial, again), {2});
}

TEST_F(AdGlue, TheDelayStopsGrowingAtSixtyFourSeconds) {
    StartMenu();
    const std::size_t from = Net().loadRequests().size();
    Net().FailNextLoads(AdKind::Interstitial, 8);
    ShowAndCloseInterstitial();
    // Eight failures mean nine requests. The doubling ends with the sixth wait, and the seventh
    // and eighth stay at 64 s; the last second lets the ninth request answer.
    Run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 1);
    ExpectGaps(Gaps(AdKind::Interstitial, from), {2, 4, 8, 16, 32, 64, 64, 64});
    EXPECT_TRUE(Net().IsInterstitialReady(AdManager::Instance()->InterstitialAdUnitId));
}

TEST_F(AdGlue, BothKindsShareOneFailureCount) {
    StartMenu();
    const std::size_t from = Net().loadRequests().size();
    Net().FailNextLoads(AdKind::Interstitial, 2);
    ShowAndCloseInterstitial();  // first failure: count 1, retry after 2 s
    // Ordered before the rewarded ad is shown, because the reload that has to fail is sent as soon
    // as that ad closes.
    Net().FailNextLoads(AdKind::Rewarded, 1);
    AdManager::Instance()->ShowRewardVideo();
    Run(0.04f);
    Net().CloseAd();  // the reload fails: count 2, retry after 4 s
    Run(0.04f);
    // The interstitial fails again about 2 s in and then waits 8 s, so its last request goes out
    // near 10 s. The rewarded success near 4 s comes in between and does not shorten that wait.
    Run(8 + 4);
    ExpectGaps(Gaps(AdKind::Rewarded, from), {4});
    // The interstitial's second failure counts 3: 8 seconds.
    ExpectGaps(Gaps(AdKind::Interstitial, from), {2, 8});
}

TEST_F(AdGlue, EverySixthBattleStartShowsAnInterstitialAndSurvivalLeavesTheCount) {
    StartMenu();
    for (int battle = 1; battle <= 6; ++battle) {
        SCOPED_TRACE(battle);
        EnterArena();
        EXPECT_EQ(eng::Preferences::GetInt("mat"), battle);
        // The count is stored before the decision: starts 1 to 5 show nothing, and the sixth
        // brings the only interstitial so far.
        EXPECT_EQ(Net().showCount(AdKind::Interstitial), battle == 6 ? 1 : 0);
    }
    EXPECT_TRUE(Net().adOnScreen());
    EXPECT_FALSE(world_.Find("Transition")->activeSelf());
    Net().CloseAd();
    Run(0.1f);

    Gm()->Survival = true;
    for (int start = 0; start < 4; ++start) {
        EnterArena();
        EXPECT_EQ(eng::Preferences::GetInt("mat"), 6);
        // Whether a survival start shows an ad is left open here, since only the counter is under
        // test. One that is up gets closed so that it does not carry over into the next start.
        if (Net().adOnScreen()) Net().CloseAd();
        Run(0.1f);
    }
}

TEST_F(AdGlue, TheBattleCountStopsAtTheLimit) {
    StartMenu();
    // One more step from here would overflow a signed int, so the counter has to hold its value
    // instead of wrapping to a negative number.
    eng::Preferences::SetInt("mat", INT_MAX);
    EnterArena();
    EXPECT_EQ(eng::Preferences::GetInt("mat"), INT_MAX);
}

TEST_F(AdGlue, AnInterstitialFreezesAndSilencesTheGameUntilItIsClosed) {
    struct Case {
        const char* what;
        double before, after;
    };
    // A paused match stays paused after the ad; a running one runs again.
    const Case cases[] = {{"running", 1, 1}, {"slowed", 0.25, 1}, {"paused", 0, 0}};
    withPolicy = false;
    StartMenu();
    EnterArena();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's ad hid this object, so it is shown again; otherwise the check below
        // would pass without the ad doing anything.
        world_.Find("Transition")->SetActive(true);
        world_.clock.timeScale = c.before;
        AdManager::Instance()->ShowVideo();
        Run(0.04f);
        ASSERT_TRUE(Net().adOnScreen());
        EXPECT_EQ(world_.clock.timeScale, 0);
        // The true argument takes in sources on inactive objects too.
        for (auto* s : world_.FindObjectsOfType<eng::AudioSource>(true)) EXPECT_TRUE(s->mute()) << s->name();
        EXPECT_FALSE(world_.Find("Transition")->activeSelf());

        Net().CloseAd();
        Run(0.04f);
        EXPECT_EQ(world_.clock.timeScale, c.after);
        EXPECT_FALSE(world_.Find("Music")->GetComponent<eng::AudioSource>()->mute());
        EXPECT_TRUE(world_.Find("Muted Before")->GetComponent<eng::AudioSource>()->mute());
        // The paused case leaves the clock at 0, so the normal speed is put back before the next
        // ad is awaited.
        world_.clock.timeScale = 1;
        Run(0.04f);  // the next interstitial loads
    }
}

TEST_F(AdGlue, AShowWhileAnAdIsOnScreenIsIgnored) {
    StartMenu();
    AdManager* ads = AdManager::Instance();
    ads->ShowVideo();
    // No frame passes between the three requests, so the later two must be turned away without
    // waiting for one.
    ads->ShowVideo();
    ads->ShowRewardVideo();
    Run(0.1f);
    EXPECT_EQ(Net().showCount(AdKind::Interstitial), 1);
    EXPECT_EQ(Net().showCount(AdKind::Rewarded), 0);
    // The refused request did not use up the loaded rewarded ad, which is why it can be shown
    // further down without a new load.
    EXPECT_TRUE(Net().IsRewardedAdReady(ads->RewardedAdUnitId));
    EXPECT_TRUE(ads->adOnScreen());
    Net().CloseAd();
    Run(0.1f);
    EXPECT_FALSE(ads->adOnScreen());
    ads->ShowRewardVideo();
    Run(0.04f);
    EXPECT_EQ(Net().showCount(AdKind::Rewarded), 1);
}

TEST_F(AdGlue, NoAdReadyMeansNothingIsShown) {
    StartMenu();
    Net().SetOffline(true);
    ShowAndCloseInterstitial();  // the reload fails; nothing is ready now
    AdManager::Instance()->ShowVideo();
    Run(0.1f);
    // The one show counted is the ad loaded before the network went offline.
    EXPECT_EQ(Net().showCount(AdKind::Interstitial), 1);
    EXPECT_FALSE(AdManager::Instance()->adOnScreen());
}

TEST_F(AdGlue, ASecondHomeMenuLoadKeepsTheFirstInstance) {
    StartMenu();
    AdManager* first = AdManager::Instance();
    EnterArena();
    world_.LoadSceneImmediate(0);
    Run(0.1f);
    EXPECT_EQ(AdManager::Instance(), first);
    // The menu's builder ran twice, so the second manager must have removed itself; the network
    // also keeps its single initialisation.
    EXPECT_EQ(world_.FindObjectsOfType<AdManager>(true).size(), 1u);
    EXPECT_EQ(Net().initializeCalls(), 1);
}

class AdConsent : public AdGlue {};

// The player's answer reaches the network before it starts: a refusal means non-personalised ads.
TEST_F(AdConsent, TheAnswerIsPassedBeforeTheNetworkStarts) {
    // A row with startsAtOnce has its answer stored before the menu loads. The other rows load
    // first, find the network waiting, and give the answer afterwards.
    struct Case {
        const char* what;
        const char* language;
        int eu;       // -1: never answered
        int persoAd;  // -1: absent
        bool startsAtOnce;
        bool consent;
    };
    const Case cases[] = {
        {"not asked", "English", -1, -1, true, true},     {"accepted earlier", "French", 1, 1, true, true},
        {"refused earlier", "French", 1, 0, true, false}, {"refuses now", "German", -1, 0, false, false},
        {"accepts now", "German", -1, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a first start of its own, so the preferences, the game state and the
        // world are all made anew.
        eng::Preferences::DeleteAll();
        GameManager::instance.reset();
        eng::World world;
        world.RegisterScene(0, "Menu", [](eng::World& w) {
            w.CreateObject("Gdp")->SetActive(false);
            w.CreateObject("GameManager")->AddComponent<GameManager>();
            game::BuildAdManager(w);
        });
        eng::App::SetSystemLanguage(c.language);
        if (c.eu >= 0) eng::Preferences::SetInt("Eu", c.eu);
        if (c.persoAd >= 0 && c.startsAtOnce) eng::Preferences::SetInt("PersoAd", c.persoAd);
        world.LoadSceneImmediate(0);
        world.RunFixedFrames(2);
        auto& net = eng::AdNetwork::Of(world);
        EXPECT_EQ(net.initializeCalls(), c.startsAtOnce ? 1 : 0);
        if (!c.startsAtOnce) {
            // The consent panel's answer.
            eng::Preferences::SetInt("PersoAd", c.persoAd);
            eng::Preferences::SetInt("Eu", 1);
            GameManager::instance->ActiveAd = true;
            GameManager::instance->activateAd();
        }
        // Reads the consent held at the moment of initialisation, so an answer passed on too late
        // would fail here even if it arrived in the end.
        EXPECT_EQ(net.consentAtInitialize(), std::optional<bool>(c.consent));
        GameManager::instance.reset();
    }
}

TEST_F(AdConsent, ALaterAnswerStillReachesTheNetwork) {
    StartMenu();
    EXPECT_EQ(Net().consent(), std::optional<bool>(true));
    eng::Preferences::SetInt("PersoAd", 0);
    Gm()->ActiveAd = true;
    Gm()->activateAd();
    // The new answer replaces the consent in a network that is already running, without
    // initialising it again.
    EXPECT_EQ(Net().consent(), std::optional<bool>(false));
    EXPECT_EQ(Net().initializeCalls(), 1);
}

class AdSettingsFile : public AdGlue {
  protected:
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Call it before StartMenu, since the settings are taken when the manager is built.
    void WriteOwn(const std::string& json) { std::ofstream(stores_.dir() / "ads.json") << json; }
};

TEST_F(AdSettingsFile, ValuesAreCheckedForTheirForm) {
    struct Case {
        const char* value;
        bool key, unit;
    };
    // One character shorter than kValidKey. It is a named string because the table keeps only a
    // pointer into it.
    const std::string key85(85, 'a');
    const Case cases[] = {
        {kValidKey, true, false},           {"f16947ccf25ec84d", false, true},
        {"F16947CCF25EC84D", false, false},  // upper case
        {"f16947ccf25ec84", false, false},   // 15
        {"f16947ccf25ec84g", false, false},  // not hex
        {key85.c_str(), false, false},      {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(game::IsValidSdkKey(c.value), c.key);
        EXPECT_EQ(game::IsValidAdUnitId(c.value), c.unit);
    }
    std::string withSpace = kValidKey;
    withSpace[10] = ' ';
    EXPECT_FALSE(game::IsValidSdkKey(withSpace));
}

TEST_F(AdSettingsFile, TheDataFolderFileWinsAndBadValuesAreLoggedAndLeftUnused) {
    WriteOwn(std::string(R"({"SdkKey": ")") + kValidKey +
             R"(", "InterstitialAdUnitId": "0123456789abcdef", "RewardedAdUnitId": "0123456789ABCDEF"})");
    StartMenu();
    AdManager* ads = AdManager::Instance();
    EXPECT_EQ(ads->InterstitialAdUnitId, "0123456789abcdef");
    EXPECT_TRUE(ads->RewardedAdUnitId.empty());
    EXPECT_TRUE(eng::Log::Contains("Ad settings: malformed RewardedAdUnitId"));
    EXPECT_TRUE(Net().IsInterstitialReady("0123456789abcdef"));
    // A malformed unit must not be requested at all. The ready interstitial above proves that this
    // list is not empty.
    for (const auto& load : Net().loadRequests()) EXPECT_EQ(load.kind, AdKind::Interstitial);
}

TEST_F(AdSettingsFile, AMalformedKeyKeepsTheNetworkOff) {
    // Both unit ids are well formed, so the key alone keeps the network off.
    WriteOwn(
        R"({"SdkKey": "short", "InterstitialAdUnitId": "0123456789abcdef", "RewardedAdUnitId": "0123456789abcdef"})");
    StartMenu(false);
    EXPECT_TRUE(eng::Log::Contains("Ad settings: malformed SdkKey"));
    EXPECT_EQ(Net().initializeCalls(), 0);
    EXPECT_FALSE(AdManager::Instance()->InitMobilAd);
    AdManager::Instance()->ShowVideo();
    Run(0.1f);
    EXPECT_FALSE(Net().adOnScreen());
}

TEST_F(AdSettingsFile, ACorruptFileIsLoggedAndTreatedAsEmpty) {
    WriteOwn("{ not json");
    StartMenu(false);
    // The shipped settings hold a valid key, yet none is found: a data folder file that cannot be
    // parsed still takes their place.
    EXPECT_TRUE(eng::Log::Contains("Ad settings: no SdkKey"));
    EXPECT_EQ(Net().initializeCalls(), 0);
}

// The reward continues a lost survival run; in the home menu it does nothing.
TEST_F(AdGlue, TheRewardReachesSurvivalOutsideTheMenuOnly) {
    struct Case {
        const char* what;
        int scene;
        bool rewarded;
    };
    // The menu row has to come first, because StartMenu leaves the world in that scene and only
    // the arena row loads another.
    const Case cases[] = {{"in the menu", 0, false}, {"in the arena", 1, true}};
    withPolicy = false;
    StartMenu();
    Net().behaviour.rewardCountdown = 0.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scene == 1) EnterArena();
        auto* gen = world_.CreateObject("Generator")->AddComponent<game::SurvivorMapGeneration>();
        // The reward is still expected to reach the generator, so the search for it has to include
        // inactive objects.
        gen->gameObject()->SetActive(false);
        auto* dropper = world_.CreateObject("Dropper")->AddComponent<game::Createrrain>();
        auto* idle = world_.CreateObject("Idle Dropper")->AddComponent<game::Createrrain>();
        Run(0.04f);
        // Cleared after two frames, so that nothing the components do on starting can be mistaken
        // for the reward.
        dropper->active = false;
        idle->active = false;
        // Unlike the generator, a dropper on an inactive object must be passed over by the reward.
        idle->gameObject()->SetActive(false);
        gen->RewardDisplay = false;
        AdManager::Instance()->ShowRewardVideo();
        // Outlasts the 0.2 s countdown, so the reward is earned before the ad is closed.
        Run(0.4f);
        Net().CloseAd();
        Run(0.04f);
        EXPECT_EQ(gen->RewardDisplay, c.rewarded);
        EXPECT_EQ(dropper->active, c.rewarded);
        EXPECT_FALSE(idle->active);
        world_.Destroy(gen->gameObject());
        world_.Destroy(dropper->gameObject());
        world_.Destroy(idle->gameObject());
        Run(0.04f);
    }
}

}  // namespace

// The ad network stand-in on its own: initialisation, loads, scripted failures, the card and
// the rewarded countdown on unscaled time.
#include "platform/ads/ad_network.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ads/ad_card.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

using eng::AdEventType;
using eng::AdKind;

// Both ad kinds use this one id, so the tests also show that readiness is kept per kind and not
// just per unit.
const std::string kUnit = "0123456789abcdef";

// Gives each test a world of its own and that world's ad network, with delays short enough to step
// through. Events of both kinds go into one list in order of arrival. A test calls the network,
// lets time pass with Run, then compares the list. Nothing moves between calls to Run, so a check
// made before it sees the state with no delay yet elapsed.
class Network : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        // Settled before Of is called: the batch test below sets this flag around Of alone, and a
        // network made that way closes its card by itself.
        eng::App::SetHeadless(false);
        net_ = &eng::AdNetwork::Of(world_);
        net_->behaviour.initDelay = 0.1f;
        net_->behaviour.loadDelay = 0.2f;
        net_->behaviour.rewardCountdown = 1;
        for (AdKind k : {AdKind::Interstitial, AdKind::Rewarded})
            for (AdEventType t : {AdEventType::Loaded, AdEventType::LoadFailed, AdEventType::Displayed,
                                  AdEventType::DisplayFailed, AdEventType::Clicked, AdEventType::Hidden,
                                  AdEventType::RewardReceived, AdEventType::RevenuePaid})
                net_->Subscribe(k, t, [this](const eng::AdEvent& e) { events_.push_back(e); });
    }
    // A frame is 0.02 s. Adding a half rounds to the nearest frame instead of cutting off, so 0.3
    // s gives 15 frames even if the division lands just under 15.
    void Run(float seconds) { world_.RunFixedFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }
    // The key has to be set before InitializeSdk, which refuses to start without one. The 0.2 s
    // run outlasts the 0.1 s initialisation delay.
    void Start() {
        net_->SetSdkKey("key");
        net_->InitializeSdk();
        Run(0.2f);
        ASSERT_TRUE(net_->isInitialized());
    }
    // Keeps only the types, so a test can compare a whole sequence at once, and an extra or
    // misplaced event fails it.
    std::vector<AdEventType> Types() const {
        std::vector<AdEventType> out;
        for (auto& e : events_) out.push_back(e.type);
        return out;
    }
    eng::World world_;
    eng::AdNetwork* net_ = nullptr;
    std::vector<eng::AdEvent> events_;
};

TEST_F(Network, StartsOnlyWithAKeyAndAfterItsDelay) {
    net_->InitializeSdk();
    // Five times the initialisation delay, so the network is still down for want of a key and not
    // because it is too early.
    Run(0.5f);
    EXPECT_FALSE(net_->isInitialized());
    EXPECT_TRUE(eng::Log::Contains("Ad network: no SDK key, not initialised"));

    int ready = 0;
    net_->SubscribeSdkInitialized([&](const eng::AdEvent&) { ++ready; });
    net_->SetSdkKey("key");
    net_->InitializeSdk();
    // A second call while the first is pending must not bring a second callback; ready is expected
    // to be 1.
    net_->InitializeSdk();
    EXPECT_FALSE(net_->isInitialized());  // the answer comes later
    Run(0.2f);
    EXPECT_TRUE(net_->isInitialized());
    EXPECT_EQ(ready, 1);
}

TEST_F(Network, RecordsTheConsentInForceAtInitialisation) {
    net_->SetSdkKey("key");
    net_->SetHasUserConsent(false);
    net_->InitializeSdk();
    net_->SetHasUserConsent(true);
    // No frame has run: the value is taken during the InitializeSdk call, and the later change
    // reaches consent() alone.
    EXPECT_EQ(net_->consentAtInitialize(), std::optional<bool>(false));
    EXPECT_EQ(net_->consent(), std::optional<bool>(true));
}

TEST_F(Network, LoadsAnswerLaterAndScriptedFailuresComeFirst) {
    Start();
    // The one scripted failure is used up by the first load below, so the load after it succeeds.
    net_->FailNextLoads(AdKind::Interstitial, 1);
    net_->LoadInterstitial(kUnit);
    net_->LoadInterstitial(kUnit);  // one load at a time per unit
    EXPECT_TRUE(events_.empty());
    Run(0.3f);
    // Exactly one answer for two calls: the second load was dropped while the first was pending.
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].type, AdEventType::LoadFailed);
    EXPECT_EQ(events_[0].errorCode, 204);
    EXPECT_FALSE(net_->IsInterstitialReady(kUnit));

    net_->LoadInterstitial(kUnit);
    Run(0.3f);
    EXPECT_EQ(events_.back().type, AdEventType::Loaded);
    EXPECT_TRUE(net_->IsInterstitialReady(kUnit));
    EXPECT_FALSE(net_->IsRewardedAdReady(kUnit));  // kinds are separate

    net_->SetOffline(true);
    net_->LoadRewardedAd(kUnit);
    Run(0.3f);
    EXPECT_EQ(events_.back().type, AdEventType::LoadFailed);
    EXPECT_EQ(events_.back().kind, AdKind::Rewarded);
    EXPECT_EQ(events_.back().errorCode, -1009);
}

TEST_F(Network, ShowingWithoutAReadyAdOrOverAnotherFailsToDisplay) {
    Start();
    net_->ShowInterstitial(kUnit);
    Run(0.05f);
    ASSERT_EQ(Types(), std::vector<AdEventType>{AdEventType::DisplayFailed});
    EXPECT_FALSE(net_->adOnScreen());

    net_->LoadInterstitial(kUnit);
    net_->LoadRewardedAd(kUnit);
    Run(0.3f);
    events_.clear();
    // Both shows come before a frame runs. The interstitial takes the screen, so the rewarded ad
    // is refused, and a refusal does not raise its show count.
    net_->ShowInterstitial(kUnit);
    net_->ShowRewardedAd(kUnit);
    Run(0.05f);
    EXPECT_EQ(Types(), (std::vector<AdEventType>{AdEventType::Displayed, AdEventType::DisplayFailed}));
    EXPECT_EQ(net_->showCount(AdKind::Interstitial), 1);
    EXPECT_EQ(net_->showCount(AdKind::Rewarded), 0);
    EXPECT_TRUE(net_->IsRewardedAdReady(kUnit));  // refused, not used up
    EXPECT_FALSE(net_->IsInterstitialReady(kUnit));

    // The card is closed before the next show, so the failure comes from the script and not from
    // an occupied screen. Unlike the refusal above, a scripted failure uses up the loaded ad.
    net_->FailNextShow(AdKind::Rewarded);
    net_->CloseAd();
    net_->ShowRewardedAd(kUnit);
    Run(0.05f);
    EXPECT_EQ(Types().back(), AdEventType::DisplayFailed);
    EXPECT_FALSE(net_->IsRewardedAdReady(kUnit));
    EXPECT_FALSE(net_->adOnScreen());
}

TEST_F(Network, InterstitialCardClosesWithHiddenAndReportsClicks) {
    Start();
    net_->LoadInterstitial(kUnit);
    Run(0.3f);
    events_.clear();
    net_->ShowInterstitial(kUnit);
    Run(0.05f);
    ASSERT_TRUE(net_->adOnScreen());
    eng::GameObject* card = net_->card()->gameObject();
    EXPECT_NE(card->GetComponent<eng::AdCard>(), nullptr);
    net_->ClickAd();
    net_->CloseAd();
    Run(0.05f);
    // The full sequence for an interstitial has no RevenuePaid, which the rewarded sequence in the
    // next test does have.
    EXPECT_EQ(Types(),
              (std::vector<AdEventType>{AdEventType::Displayed, AdEventType::Clicked, AdEventType::Hidden}));
    EXPECT_FALSE(net_->adOnScreen());
    EXPECT_EQ(world_.Find("AdCard"), nullptr);
}

// The rewarded countdown runs on unscaled time: a frozen game still earns the reward, and a
// card closed early earns none.
TEST_F(Network, RewardOnlyAfterTheCountdownEvenWhileTheGameIsFrozen) {
    struct Case {
        const char* what;
        float watched;
        bool rewarded;
    };
    // Against a countdown of 1 s, 0.5 s is 25 frames and falls short, while 1.2 s is 60 frames and
    // passes the end.
    const Case cases[] = {{"closed early", 0.5f, false}, {"watched to the end", 1.2f, true}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net_->LoadRewardedAd(kUnit);
        Run(0.3f);
        events_.clear();
        // Frozen only once the load has been answered, so the show, the countdown and the close
        // all run at zero scale. It is set back to 1 before the next round loads its ad.
        world_.clock.timeScale = 0;
        net_->ShowRewardedAd(kUnit);
        Run(c.watched);
        // Read before CloseAd, while the card is still on screen.
        EXPECT_EQ(net_->card()->rewardEarned(), c.rewarded);
        net_->CloseAd();
        Run(0.05f);
        world_.clock.timeScale = 1;
        // Revenue is reported in both cases; the reward depends on the countdown and arrives
        // before Hidden.
        std::vector<AdEventType> expected{AdEventType::Displayed, AdEventType::RevenuePaid};
        if (c.rewarded) expected.push_back(AdEventType::RewardReceived);
        expected.push_back(AdEventType::Hidden);
        EXPECT_EQ(Types(), expected);
    }
}

TEST_F(Network, BatchRunsCloseTheCardByThemselves) {
    eng::World batch;
    eng::App::SetHeadless(true);
    auto& net = eng::AdNetwork::Of(batch);
    // Switched back at once, since the flag is global and the network already has its batch
    // settings.
    eng::App::SetHeadless(false);
    ASSERT_GE(net.behaviour.autoCloseSeconds, 0);
    net.behaviour.loadDelay = 0;
    net.behaviour.initDelay = 0;
    net.SetSdkKey("key");
    net.InitializeSdk();
    batch.RunFixedFrames(1);
    net.LoadInterstitial(kUnit);
    batch.RunFixedFrames(1);
    net.ShowInterstitial(kUnit);
    batch.RunFixedFrames(2);
    ASSERT_TRUE(net.adOnScreen());
    // Nothing calls CloseAd here. The frames cover the automatic delay, with 5 more as a margin
    // for rounding and for the closing itself.
    batch.RunFixedFrames(static_cast<int>(net.behaviour.autoCloseSeconds / 0.02f) + 5);
    EXPECT_FALSE(net.adOnScreen());
}

}  // namespace
